-- The settings of the stop-loss monitor, per object and security. The row of object 0 without a
-- code is the level's default, and an estimate of 0 stands for the cost price.
create table stoplossset (
    vc_level text, l_object_id integer, vc_stock_code text, en_estimate_price numeric,
    en_loss_percent numeric, en_pre_loss_percent numeric, en_alert_loss_percent numeric,
    en_alert_profit_percent numeric, en_pre_profit_percent numeric, en_profit_percent numeric,
    en_loss_price_set numeric, en_profit_price_set numeric, en_absolute_balance numeric,
    primary key (vc_level, l_object_id, vc_stock_code));
insert into stoplossset values
    ('account',    0,   '',       0,  18, 14, 9, 8, 12, 17, 0,   0, 0),
    ('project',    0,   '',       0,  18, 14, 9, 8, 12, 17, 0,   0, 0),
    ('department', 0,   '',       0,  18, 14, 9, 8, 12, 17, 0,   0, 0),
    ('assetgroup', 0,   '',       0,  10,  0, 0, 0,  0,  0, 0,   0, 0),
    ('account',    105, '169303', 1,  20, 15, 0, 0,  0,  0, 0.9, 0, 0),
    ('project',    12,  '009206', 10, 20, 15, 0, 0,  0,  0, 0,   0, 150000);

-- Securities other than futures, with the department and the project in which their holder lies.
create view placed_holdings as
select * from object_holdings
     join (select vc_level, l_object_id, min(l_workgroup_id) as l_first_account
           from object_accounts group by vc_level, l_object_id) using (vc_level, l_object_id)
     join (select l_workgroup_id as l_first_account, l_branch_id, vc_branch_name, l_project_id,
                  vc_project_name
           from projectgroup join project using (l_project_id) join branch using (l_branch_id))
         using (l_first_account)
where vc_class <> 'futures';
