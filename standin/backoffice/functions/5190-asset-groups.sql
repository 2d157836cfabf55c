-- The operator's asset groups; the closed ones too when l_show_flag is 1.
select l_assetgroup_id, vc_assetgroup_name, c_assetgroup_status
from assetgroupinfo join vopassetgroup using (l_assetgroup_id)
where l_op_code = :l_op_code and in_list(l_assetgroup_id, :vc_assetgroup_id)
  and (c_assetgroup_status = '0' or :l_show_flag = 1)
order by l_assetgroup_id;
