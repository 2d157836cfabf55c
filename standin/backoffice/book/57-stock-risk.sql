-- The rows of stockriskset that belong to the single-stock ('1') and total-inventory ('2') alerts.
-- A single stock has two tiers: '1' holds for a cost above en_balance ten thousands, '2' up to it.

create view stock_risk_sets as
select c_type, c_flag, l_branch_id, l_project_id, vc_stock_type, c_exchange_type, vc_stock_code,
       en_balance, en_loss_fifth_percent as l5, en_loss_fourth_percent as l4,
       en_loss_third_percent as l3, en_loss_second_percent as l2, en_loss_first_percent as l1,
       en_profit_first_percent as p1, en_profit_second_percent as p2, en_profit_third_percent as p3,
       en_profit_fourth_percent as p4, en_profit_fifth_percent as p5
from stockriskset where c_type in ('1', '2');

create trigger write_stock_risk_set instead of insert on stock_risk_sets
begin
    insert into stockriskset (
        c_type, c_flag, l_branch_id, l_project_id, vc_stock_type, c_exchange_type, vc_stock_code,
        en_balance, en_loss_fifth_percent, en_loss_fourth_percent, en_loss_third_percent,
        en_loss_second_percent, en_loss_first_percent, en_profit_first_percent,
        en_profit_second_percent, en_profit_third_percent, en_profit_fourth_percent,
        en_profit_fifth_percent)
    values (new.c_type, new.c_flag, new.l_branch_id, new.l_project_id, new.vc_stock_type,
            new.c_exchange_type, new.vc_stock_code, new.en_balance + 0, new.l5 + 0, new.l4 + 0,
            new.l3 + 0, new.l2 + 0, new.l1 + 0, new.p1 + 0, new.p2 + 0, new.p3 + 0, new.p4 + 0,
            new.p5 + 0);
end;

with tiers (flag, step) as (values ('1', 4), ('2', 5))
insert into stock_risk_sets
select '1', flag, l_branch_id, l_project_id, '', c_exchange_type, vc_stock_code, 500,
       -5 * step, -4 * step, -3 * step, -2 * step, -step,
       step, 2 * step, 3 * step, 4 * step, 5 * step
from projectstock join project using (l_project_id) join stockcodes using (vc_stock_code), tiers
where c_stock_type = '1';

insert into stock_risk_sets values
    ('2', '', 1, -1, '1', '', '', 0, -10, -8, -5, -3, -1, 2, 4, 6, 8, 10),
    ('2', '', 1, -1, '2', '', '', 0, -10, -8, -5, -3, -1, 1, 2, 4, 8, 10),
    ('2', '', 1, -1, '3', '', '', 0, -10, -8, -5, -3, -1, 2, 4, 6, 8, 10),
    ('2', '', 2, -1, 'A', '', '', 0, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5),
    ('2', '', 3, -1, '1', '', '', 0, -10, -8, -5, -3, -1, 2, 4, 6, 8, 10);
