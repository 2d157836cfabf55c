-- Adds (l_action_in 1) or modifies (2) one tier of a single-stock or total-inventory threshold, or
-- deletes (3) all its tiers.
select refuse(102, '阀值维护的操作或类别不正确')
where ifnull(:l_action_in, 0) not in (1, 2, 3) or ifnull(:c_type, '') not in ('1', '2');

create temp table tiers as
select rowid as id, c_flag from stockriskset
where (c_type, l_branch_id, l_project_id, vc_stock_type, c_exchange_type, vc_stock_code)
    = (:c_type, :l_branch_id, :l_project_id, :vc_stock_type, :c_exchange_type, :vc_stock_code);

select refuse(105, '该预警阀值已经存在') from tiers where :l_action_in = 1 and c_flag = :c_flag;
select refuse(106, '该预警阀值不存在') where :l_action_in > 1 and not exists (select 1 from tiers);

delete from stockriskset
where rowid in (select id from tiers where :l_action_in = 3 or c_flag = :c_flag);

insert into stock_risk_sets
select :c_type, :c_flag, :l_branch_id, :l_project_id, :vc_stock_type, :c_exchange_type,
       :vc_stock_code, :en_balance, :en_loss_fifth_percent, :en_loss_fourth_percent,
       :en_loss_third_percent, :en_loss_second_percent, :en_loss_first_percent,
       :en_profit_first_percent, :en_profit_second_percent, :en_profit_third_percent,
       :en_profit_fourth_percent, :en_profit_fifth_percent
where :l_action_in < 3;

drop table tiers;
select 0 as error_no, '' as error_info;
