-- The floating profit of each holding of one object. The client works out a department's levels
-- from branch_float_ratio, the holding's share of the total assets.
-- serves 6832 as department
-- serves 6833 as project
-- serves 6834 as account
select *, iif(:level = 'department', -1,
              alert_level(10, :level, l_object_id, float_profit_ratio, '<')) as status
from (select l_object_id, h.vc_object_name, :l_end_date as l_date, vc_stock_code, vc_stock_name,
             format('%.2f', en_float_profit) as float_profit,
             format('%.2f', abs(en_realized_profit) * 8) as transfered_invest,
             format('%.2f', en_untransfered_invest) as untransfered_invest,
             percent(en_float_profit, en_untransfered_invest) as float_profit_ratio, c_bs,
             round(percent(h.en_market_value, en_total_asset), 2) as branch_float_ratio
      from object_holdings h join object_assets using (vc_level, l_object_id)
      where vc_level = :level and l_object_id = :ids)
order by vc_stock_code, c_bs;
