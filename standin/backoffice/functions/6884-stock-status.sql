-- What asset groups hold in suspended stocks. c_stop "0" takes every kind of suspension, and
-- l_N_days above 0 only those that began within so many days. The request names no operator.
with stopped as (
    select vc_stock_code, vc_caption as vc_stock_status,
           days_between(l_since_date, today()) as l_suspension_days
    from suspensions join dictionary on l_key = 1010 and c_value = c_stop
    where :c_stop in ('0', c_stop) and :vc_stock_code in ('', vc_stock_code)
      and (:l_N_days <= 0 or l_since_date >= add_days(today(), -:l_N_days)))
select l_assetgroup_id, vc_assetgroup_name, c_exchange_type, vc_stock_code, vc_stock_name,
       sum(l_current_amount) as l_current_amount, total(en_market_value) as en_sz,
       total(en_untransfered_invest) as en_untransfered_invest, total(en_float_profit) as en_fdyk,
       total(en_realized_profit + en_bonus) as en_ljyk,
       total(en_float_profit + en_realized_profit + en_bonus) as en_zyk,
       vc_stock_status, l_suspension_days,
       next_threshold(47, 'assetgroup', l_assetgroup_id, l_suspension_days, '>') as en_next_value,
       alert_level(47, 'assetgroup', l_assetgroup_id, l_suspension_days, '>') as status
from stopped join account_holdings using (vc_stock_code)
     join assetgroupmember using (l_workgroup_id) join assetgroupinfo using (l_assetgroup_id)
where c_assetgroup_status = '0' and in_list(l_assetgroup_id, :vc_assetgroup_id)
  and in_codes(c_exchange_type, :vc_exchange_type)
group by l_assetgroup_id, vc_stock_code
order by l_assetgroup_id, vc_stock_code;
