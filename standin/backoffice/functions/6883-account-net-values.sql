-- The accounts' net values, as of l_end_date.
-- serves 6883 as account
select :l_end_date as l_date, l_object_id, vc_object_name, en_total_asset as en_net_asset_now,
       en_begin_invest, en_net_value as en_net_price_now,
       alert_level(6, :level, l_object_id, en_net_value, '<') as status,
       alert_threshold(6, :level, l_object_id, en_net_value, '<') as en_ratio,
       threshold(6, :level, l_object_id, 1) as en_ratio1,
       threshold(6, :level, l_object_id, 2) as en_ratio2,
       threshold(6, :level, l_object_id, 3) as en_ratio3,
       threshold(6, :level, l_object_id, 4) as en_ratio4,
       threshold(6, :level, l_object_id, 5) as en_ratio5
from object_assets
where vc_level = :level and in_list(l_object_id, :ids) and in_codes(status, :vc_status)
order by l_object_id;
