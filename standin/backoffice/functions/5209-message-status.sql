-- Sets the status of a message for one subscriber, or with l_subscribe_op 0 for all.
select refuse(130, '消息不存在') where (:l_date, :l_msg_serial_no) not in (
    select l_date, l_msg_serial_no from messages);

update msgsubscribe set c_msg_status = :c_msg_status
where l_date = :l_date and l_msg_serial_no = :l_msg_serial_no
  and :l_subscribe_op in (0, l_subscribe_op);
update kvdathis2_msgsubscribe set c_msg_status = :c_msg_status
where l_date = :l_date and l_msg_serial_no = :l_msg_serial_no
  and :l_subscribe_op in (0, l_subscribe_op);
