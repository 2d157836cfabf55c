-- Total assets against their thresholds, and for accounts their change since yesterday too. A list
-- of accounts comes in three pieces, which may be cut inside an id.
-- serves 6847 as account
-- serves 6849 as assetgroup
with asked (kind, ids) as (
    select iif(:level = 'account', 22, 25),
           ifnull(:s_assetgroup_id, :s_workgroup_id_1 || :s_workgroup_id_2 || :s_workgroup_id_3))
select l_object_id, vc_object_name, en_total_asset, en_last_total_asset, en_sz_ratio,
       alert_level(kind, :level, l_object_id, en_total_asset, '<') as status,
       alert_threshold(kind, :level, l_object_id, en_total_asset, '<') as en_ratio,
       next_level(kind, :level, l_object_id, en_total_asset, '<') as next_status,
       next_threshold(kind, :level, l_object_id, en_total_asset, '<') as en_next_ratio,
       en_since_yesterday as en_last_ratio,
       alert_level(26, :level, l_object_id, en_since_yesterday, '<') as l_last_status,
       alert_threshold(26, :level, l_object_id, en_since_yesterday, '<') as en_last_26,
       next_level(26, :level, l_object_id, en_since_yesterday, '<') as l_last_next_status,
       next_threshold(26, :level, l_object_id, en_since_yesterday, '<') as en_last_next_26
from object_changes, asked
where vc_level = :level and in_list(l_object_id, ids)
order by l_object_id;
