-- The pool of quoted repurchase as it stands today, whatever the period; ratios are fractions.
-- An l_limit_days above 0 leaves only the bonds that mature within so many days.
with pool as (
    select *, l_margin_amount * en_convert_rate as l_converted_amount,
           en_years / (1 + en_coupon * en_years / 200) as en_duration
    from pledgedbonds join bond_figures using (vc_stock_code)
         join workgroup using (l_workgroup_id) join opworkgroups using (l_workgroup_id)
         join projectgroup using (l_workgroup_id) join project using (l_project_id)
    where l_op_code = :l_op_code),
shares as (
    select *, l_converted_amount / total(l_converted_amount) over () as en_zzyk_ratio,
           total(en_duration * l_converted_amount) over () / total(l_converted_amount) over ()
               as en_all_duration
    from pool)
select today() as l_date, l_project_id, vc_project_name, l_workgroup_id, vc_workgroup_name,
       'B880000' || l_workgroup_id as vc_stockholder_id, c_exchange_type, vc_stock_code,
       vc_stock_name, en_last_price, en_last_price + en_accrued as en_last_price2,
       en_years as en_termtomaturity, en_duration, en_duration * (en_duration + 1) as en_convexity,
       c_appraise, l_end_date, l_fx_date, l_left_days as l_remind_date,
       days_between(today(), l_fx_date) as l_remind_dispose, l_margin_amount, en_convert_rate,
       l_converted_amount, en_zzyk_ratio, l_converted_amount * 100 as en_total_balance,
       1 - en_drawn_ratio as en_actual_ratio,
       alert_level(46, 'account', l_workgroup_id, 100 * (1 - en_drawn_ratio), '<') as status,
       en_yield / 100 as en_syl, en_all_duration
from shares
where in_list(l_project_id, :vc_project_id) and in_list(l_workgroup_id, :vc_workgroup_id)
  and in_codes(vc_stock_code, :vc_stock_code)
  and (:l_limit_days <= 0 or l_left_days <= :l_limit_days)
order by l_workgroup_id, vc_stock_code;
