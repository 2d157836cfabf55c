-- The thresholds of the sectional stop-loss monitor: in every department, for all its projects,
-- accounts and securities. A tier holds from a market value of en_balance on.
with tiers (c_flag, l_level, en_balance, loss, profit) as (values
    ('3', 1, 0, 15, 0), ('3', 2, 4000000, 10, 0), ('4', 1, 0, 0, 20), ('4', 2, 6000000, 0, 15))
insert into stockriskset (c_type, l_branch_id, l_project_id, l_workgroup_id, c_flag, l_level,
                          en_balance, en_loss_first_percent, en_profit_first_percent)
select column1, l_branch_id, 0, column2, tiers.*
from (values ('3', -1), ('4', 0)), vbranchview, tiers;

insert into stockriskset (
    c_type, l_branch_id, l_project_id, c_flag,
    en_loss_first_percent, en_loss_second_percent, en_loss_third_percent, en_loss_fourth_percent,
    en_loss_fifth_percent, en_profit_first_percent, en_profit_second_percent,
    en_profit_third_percent, en_profit_fourth_percent, en_profit_fifth_percent, l_base_date)
select '5', l_branch_id, 0, '5', 12, 3, 4, 5, 6, 15, 5, 8, 10, 12, add_days(today(), -30)
from vbranchview;

-- The securities of account 101 have sets of their own, there and in its project: the threshold
-- dialog of a monitor's row shows only the set of that very security.
insert into stockriskset
select c_type, l_branch_id, 11, iif(c_type = '4', 101, -1), c.c_stock_type, c.c_exchange_type,
       c.vc_stock_code, c_flag, l_level, c_check_type, en_balance,
       en_loss_first_percent, en_profit_first_percent,
       en_loss_second_percent, en_profit_second_percent,
       en_loss_third_percent, en_profit_third_percent,
       en_loss_fourth_percent, en_profit_fourth_percent,
       en_loss_fifth_percent, en_profit_fifth_percent, 0, 0, l_base_date
from groupstock h join stockcodes c using (vc_stock_code), stockriskset
where h.l_workgroup_id = 101 and l_branch_id = 1 and c_type in ('3', '4', '5')
order by l_level;
insert into rollingdates values ('stockriskset', 'l_base_date');
