-- The stocks of one department (l_action_id 1), project (2) or account (3), by industry
-- (l_group_type 1) or by the size of their share capital (2). Only industries have levels.
with held as (
    select vc_level, l_object_id, vc_object_name, en_market_value,
           iif(:l_group_type = 1, vc_industry, '') as vc_hy,
           case when :l_group_type = 1 then '' when l_total_amount < 100000000 then '1亿股以下'
                when l_total_amount < 500000000 then '1亿至5亿股' else '5亿股以上' end as vc_gb
    from object_holdings join stockcodes using (vc_stock_code)
    where vc_class = 'stock'
      and vc_level = case :l_action_id when 1 then 'department' when 2 then 'project'
                                       else 'account' end
      and in_list(l_object_id, :vc_branch_id || :vc_project_id || :vc_workgroup_id)),
summed as (
    select *, total(en_market_value) as en_sz,
           total(total(en_market_value)) over (partition by l_object_id) as en_sz_all
    from held group by l_object_id, vc_hy, vc_gb)
select l_object_id as l_branch_id, vc_object_name as vc_branch_name,
       l_object_id as l_project_id, vc_object_name as vc_project_name,
       l_object_id as l_workgroup_id, vc_object_name as vc_workgroup_name,
       vc_hy, vc_gb, en_sz, en_sz_all, percent(en_sz, en_sz_all) as en_ratio,
       iif(:l_group_type = 1,
           alert_level(13, vc_level, l_object_id, percent(en_sz, en_sz_all), '>'), 0) as status
from summed
order by l_object_id, en_sz desc;
