-- Profit and loss from l_start_date to today. With vc_check "1," dividends lower the cost.
-- serves 6800 as department
-- serves 6801 as project
-- serves 6802 as account
-- serves 6829 as assetgroup
with held as (
    select l_object_id,
           round(total(l_units * (en_last_price - en_begin_price)), 2) as period_profit,
           total(en_total_profit) filter (where vc_class = 'stock') as stock_profit,
           total(en_untransfered_invest) filter (where vc_class = 'stock') as stock_cost,
           total(en_untransfered_invest - iif(:vc_check like '1%', en_bonus, 0))
               filter (where vc_class <> 'futures') as cost
    from object_holdings where vc_level = :level group by l_object_id),
figures as (
    select l_object_id, vc_object_name, en_enable_balance, en_net_value,
           en_begin_invest as begin_invest, en_total_asset as total_asset,
           en_market_value as price_asset, ifnull(cost, 0) as untransfered_invest,
           en_total_asset - en_begin_invest - ifnull(period_profit, 0) as begin_profit,
           en_total_asset - en_begin_invest as end_profit,
           ifnull(period_profit, 0) as total_profit,
           percent(period_profit, en_begin_invest) as en_ratio,
           en_total_asset - en_begin_invest as total_syl,
           percent(en_total_asset - en_begin_invest, en_begin_invest) as syl,
           ifnull(stock_profit, 0) as stock_profit,
           percent(stock_profit, stock_cost) as stock_en_ratio,
           percent(en_market_value - cost, cost) as float_en_ratio,
           percent(period_profit, en_total_asset - period_profit) as current_syl
    from object_assets left join held using (l_object_id)
    where vc_level = :level and in_list(l_object_id, :ids))
select :l_start_date as l_start_date, :l_end_date as l_end_date, *,
       alert_level(32, :level, l_object_id, total_profit, '<') as total_profit_status,
       alert_level(1, :level, l_object_id, en_ratio, '<') as status,
       alert_level(33, :level, l_object_id, total_syl, '<') as total_syl_status,
       alert_level(11, :level, l_object_id, syl, '<') as syl_status,
       alert_level(21, :level, l_object_id, stock_en_ratio, '<') as stock_status,
       alert_level(44, :level, l_object_id, current_syl, '<') as current_syl_status,
       threshold(31, :level, l_object_id, 1) as alert_ratio1,
       threshold(31, :level, l_object_id, 2) as alert_ratio2,
       threshold(31, :level, l_object_id, 3) as alert_ratio3,
       threshold(31, :level, l_object_id, 4) as alert_ratio4,
       threshold(31, :level, l_object_id, 5) as alert_ratio5
from figures
order by l_object_id;
