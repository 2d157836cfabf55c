-- Adds or modifies (l_flag 1, 2) or deletes (3) the set of one kind for a list of objects. The id
-- 0 is the level's default and -1 the set of no object. Changes are never held back for review.
select refuse(error_no, error_info) from write_refusals where vc_table = 'alertset';
select refuse(102, '阀值维护的操作或对象类别不正确')
where ifnull(:l_flag, 0) not in (1, 2, 3) or ifnull(:l_action, 0) not in (1, 2, 3, 4);

create temp table chosen as
select value as id,
       case :l_action when 1 then 'account' when 2 then 'department' when 3 then 'assetgroup'
                      else 'project' end as vc_level
from json_each('[' || rtrim(case :l_action when 2 then :vc_branch_id when 3 then :vc_assetgroup_id
                                           else :vc_workgroup_id end, ', ') || ']');

select refuse(103, '没有指定预警对象') where not exists (select 1 from chosen);
select refuse(104, '预警对象[' || id || ']不存在') from chosen
where :l_flag <> 3 and id not in (0, -1) and (vc_level, id) not in (
    select 'account', l_workgroup_id from workgroup union
    select 'project', l_project_id from project union
    select 'department', l_branch_id from branch union
    select 'assetgroup', l_assetgroup_id from assetgroupinfo);

insert into thresholdsets
select :l_key, vc_level, id, null, null, null, null, null from chosen where :l_flag = 3
union all
select :l_key, vc_level, id, :en_ratio1, :en_ratio2, :en_ratio3, :en_ratio4, :en_ratio5
from chosen where :l_flag <> 3;

update alertset
set c_enable = request('c_enable' || l_value), vc_caption = request('vc_caption' || l_value)
where l_key = :l_key and vc_contract_id = -1
  and (l_workgroup_id, l_branch_id, l_assetgroup_id, l_project_id) in (
      select iif(:l_action = 1, id, -1), iif(:l_action = 2, id, -1), iif(:l_action = 3, id, -1),
             iif(:l_action = 4, id, -1) from chosen);

-- For these kinds the editor shows, and may change, the level names of the dictionary.
update dictionary set vc_caption = request('vc_caption' || c_value)
where l_key = 700001 and :l_key in (41, 43) and request('vc_caption' || c_value) <> '';

drop table chosen;
select 0 as error_no, '' as error_info;
