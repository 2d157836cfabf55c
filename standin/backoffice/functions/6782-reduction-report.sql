-- The holdings with an unlock date whose sales up to l_end_date call for the reminder l_action_in.
-- The account and the code "0" stand for all. The day's sales are those from l_begin_date on.
with unlocked as (
    select l_workgroup_id, vc_stock_code, min(l_tradeable_date) as l_tradeable_date
    from tradeabledate join opworkgroups using (l_workgroup_id)
    where l_op_code = :l_op_code and :l_workgroup_id in (0, l_workgroup_id)
      and :vc_stock_code in ('', '0', vc_stock_code)
    group by l_workgroup_id, vc_stock_code),
sold as (
    select l_workgroup_id, vc_stock_code, l_tradeable_date, sum(l_amount) as l_total_sale_amount,
           sum(l_amount * (l_date >= :l_begin_date)) as l_sale_amount,
           sum(l_amount * (l_date > add_days(:l_end_date, -183))) as l_half_year
    from unlocked join stocksales using (l_workgroup_id, vc_stock_code)
    where l_date between l_tradeable_date and :l_end_date
    group by l_workgroup_id, vc_stock_code),
reminders (l_type, vc_reserve, en_from) as (values
    (1, '当日减持达到总股本的5%', 5), (2, '连续6个月减持达到总股本的5%', 5),
    (3, '持股变动达到总股本的1%', 1), (4, '持股变动超过公司股份的5%', 5))
select :l_end_date as l_date, l_workgroup_id, vc_workgroup_name, vc_stock_code, vc_stock_name,
       l_total_amount, l_sale_amount, l_total_sale_amount, l_tradeable_date,
       ifnull(l_current_amount, 0) as l_current_amount,
       percent(l_total_sale_amount, l_total_amount) as en_sale_rate,
       percent(l_current_amount, l_total_amount) as en_hold_rate,
       days_between(l_tradeable_date, :l_end_date) / 30 as l_month_count, vc_reserve
from sold join workgroup using (l_workgroup_id) join stockcodes using (vc_stock_code)
     left join groupstock using (l_workgroup_id, vc_stock_code)
     join reminders on l_type = :l_action_in
where percent(case l_type when 1 then l_sale_amount when 2 then l_half_year
                          else l_total_sale_amount end, l_total_amount) >= en_from
order by l_workgroup_id, vc_stock_code;
