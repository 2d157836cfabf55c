-- Each contract's assets against what was entrusted.
-- serves 6809 as contract
select l_object_id, vc_object_name, printf('%.2f', en_total_asset) as contract_cur_asset,
       printf('%.2f', en_begin_invest) as contract_begin_asset, asset_ratio,
       alert_level(5, :level, l_object_id, asset_ratio, '<') as status
from (select *, percent(en_total_asset, en_begin_invest) as asset_ratio
      from object_assets where vc_level = :level)
order by l_object_id;
