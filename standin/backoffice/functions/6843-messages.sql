-- The messages that the operator vc_operator_id gets and that are not cancelled for him
-- (l_action_in 0), or all that the operators of that list have made (1).
select m.*, m.l_date as l_end_date, vc_msg_name, vc_op_name, w.l_branch_id, vc_branch_name,
       l_project_id, vc_project_name, vc_workgroup_name, c_exchange_type, vc_stock_name,
       iif(vc_stock_name is null, '', 'B880000' || l_workgroup_id) as vc_stockholder_id
from messages m join messageinfo using (l_msg_id) join operators on l_op_code = l_operator_id
     join workgroup w using (l_workgroup_id) join branch b on b.l_branch_id = w.l_branch_id
     join projectgroup using (l_workgroup_id) join project using (l_project_id)
     left join stockcodes using (vc_stock_code)
where l_date between :l_begin_date and :l_end_date
  and in_list(l_msg_id, :vc_msg_id) and in_codes(l_msg_level, :vc_msg_level)
  and in_list(w.l_branch_id, :vc_branch_id) and in_list(l_project_id, :vc_project_id)
  and in_list(l_workgroup_id, :vc_workgroup_id) and in_codes(c_exchange_type, :vc_exchange_type)
  and in_codes(m.vc_stock_code, :vc_stock_code)
  and iif(:l_action_in = 1, in_list(l_operator_id, :vc_operator_id), (l_date, l_msg_serial_no) in (
          select l_date, l_msg_serial_no
          from (select * from msgsubscribe union all select * from kvdathis2_msgsubscribe)
          where in_list(l_subscribe_op, :vc_operator_id) and c_msg_status <> '2'))
order by l_date, l_msg_serial_no;
