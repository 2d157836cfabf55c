-- The share of each project's assets that is held in securities: 1 is too low, 5 too high.
-- serves 6828 as project
select :l_query_date as l_query_date, l_object_id, vc_object_name, en_market_value as en_sz,
       en_total_asset - en_market_value as en_balance, en_ratio,
       case when en_ratio > threshold(20, 'global', 0, 5) then 5
            when en_ratio < threshold(20, 'global', 0, 1) then 1 else 0 end as status
from (select *, percent(en_market_value, en_total_asset) as en_ratio
      from object_assets where vc_level = :level and in_list(l_object_id, :ids))
order by l_object_id;
