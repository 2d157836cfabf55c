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
insert into rollingdates values ('stockriskset', 'l_base_date');
