-- Confirms the alerts of a holding (l_action_in 1), or takes that back (3).
create temp table meant as
select case when :l_workgroup_id <> -1 then 'account' when :l_project_id <> -1 then 'project'
            else 'department' end as vc_level,
       max(:l_workgroup_id, :l_project_id, :l_branch_id) as l_object_id,
       :vc_stock_code as vc_stock_code;

select refuse(685501, '确认的操作类别不正确') where ifnull(:l_action_in, 0) not in (1, 3);
select refuse(685502, '该记录已经确认')
from stockvalidate natural join meant where :l_action_in = 1;

delete from stockvalidate where (vc_level, l_object_id, vc_stock_code) in meant;
insert into stockvalidate select *, :l_op_code, :l_date from meant where :l_action_in = 1;

drop table meant;
select 0 as error_no, '' as error_info;
