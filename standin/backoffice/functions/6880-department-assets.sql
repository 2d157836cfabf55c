-- The change of each department's assets since the start (kind 23) and since yesterday (kind 24).
-- serves 6880 as department
select l_object_id, vc_object_name, en_total_asset, en_last_total_asset, en_begin_invest,
       en_since_start as en_rate_1, en_since_yesterday as en_rate_2, en_sz_ratio,
       alert_level(23, :level, l_object_id, en_since_start, '<') as status_23,
       alert_threshold(23, :level, l_object_id, en_since_start, '<') as en_ratio_23,
       next_level(23, :level, l_object_id, en_since_start, '<') as next_status_23,
       next_threshold(23, :level, l_object_id, en_since_start, '<') as en_next_ratio_23,
       alert_level(24, :level, l_object_id, en_since_yesterday, '<') as status_24,
       alert_threshold(24, :level, l_object_id, en_since_yesterday, '<') as en_ratio_24,
       next_level(24, :level, l_object_id, en_since_yesterday, '<') as next_status_24,
       next_threshold(24, :level, l_object_id, en_since_yesterday, '<') as en_next_ratio_24,
       iif(en_since_start < 0, '总资产低于期初投入', '') as vc_reserve
from object_changes
where vc_level = :level and in_list(l_object_id, :ids)
order by l_object_id;
