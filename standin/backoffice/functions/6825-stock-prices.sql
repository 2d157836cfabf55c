-- Market price against cost price of each holding of one object.
-- serves 6825 as department
-- serves 6826 as project
-- serves 6827 as account
select *, alert_level(100, :level, l_object_id, en_ratio, '<') as status
from (select :l_start_date as l_start_date, :l_end_date as l_end_date, l_object_id, vc_object_name,
             vc_stock_code, vc_stock_name, en_cost_price as avgprice, en_last_price as curprice,
             percent(en_float_profit, en_untransfered_invest) as en_ratio, c_bs
      from object_holdings where vc_level = :level and l_object_id = :ids)
order by vc_stock_code, c_bs;
