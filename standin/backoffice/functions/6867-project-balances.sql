-- Each project's cash. The monitored balance is what margins leave of it.
-- serves 6867 as project
select l_branch_id, vc_branch_name, l_object_id, vc_object_name, en_current_balance,
       en_enable_balance as en_monitor_current_balance, c_project_status as c_status
from object_assets join project on l_project_id = l_object_id join branch using (l_branch_id)
where vc_level = :level and in_list(l_object_id, :ids) and in_list(l_branch_id, :vc_branch_id)
order by l_object_id;
