-- What share of each security's circulating shares one object holds, with the period's averages.
-- serves 6814 as department
-- serves 6815 as project
-- serves 6816 as account
select l_object_id, vc_object_name, vc_stock_code, h.vc_stock_name,
       l_current_amount / max(days_between(:l_start_date, :l_end_date), 1) as avg_entrust_balance,
       printf('%.2f', l_current_amount * en_mean_price) as avg_asset,
       percent(l_current_amount, l_turnover_amount) as en_ratio,
       alert_level(4, :level, l_object_id, round(percent(l_current_amount, l_turnover_amount), 2),
                   '>') as status
from object_holdings h join price_moves using (vc_stock_code) join stockcodes using (vc_stock_code)
where vc_level = :level and l_object_id = :ids and vc_class <> 'futures'
order by vc_stock_code;
