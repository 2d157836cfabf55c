-- Adds one row to a set of stockriskset (l_action_in 1), or deletes the whole set (3).
select refuse(122, '阀值维护的操作不正确') where ifnull(:l_action_in, 0) not in (1, 3);

delete from stockriskset
where :l_action_in = 3
  and (c_type, l_branch_id, l_project_id, l_workgroup_id, vc_stock_type, c_exchange_type,
       vc_stock_code)
    = (:c_type, :l_branch_id, :l_project_id, :l_workgroup_id, :vc_stock_type, :c_exchange_type,
       :vc_stock_code);

insert into stockriskset
select :c_type, :l_branch_id, :l_project_id, :l_workgroup_id, :vc_stock_type, :c_exchange_type,
       :vc_stock_code, :c_flag, :l_level, :c_check_type, :en_balance,
       :en_loss_first_percent, :en_profit_first_percent,
       :en_loss_second_percent, :en_profit_second_percent,
       :en_loss_third_percent, :en_profit_third_percent,
       :en_loss_fourth_percent, :en_profit_fourth_percent,
       :en_loss_fifth_percent, :en_profit_fifth_percent,
       :en_base_price, :en_max_close_price, :l_base_date
where :l_action_in = 1;

select 0 as error_no, '' as error_info;
