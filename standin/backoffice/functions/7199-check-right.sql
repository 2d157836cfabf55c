-- Whether the operator holds the right l_menu_id.
select refuse(101, '操作员没有权限[' || :l_menu_id || ']')
where not exists (select 1 from oprights where l_op_code = :l_op_code and l_menu_id = :l_menu_id);

select :l_menu_id as l_menu_id;
