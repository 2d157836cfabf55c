-- What the fund accounts own.

-- c_bs is '1' for a long and '2' for a short position. en_untransfered_invest is the cost of what
-- is held, en_realized_profit the gain on what was sold, en_bonus the dividends received.
create table groupstock (
    l_workgroup_id integer, vc_stock_code text, l_current_amount integer,
    en_untransfered_invest real, en_realized_profit real default 0, en_bonus real default 0,
    l_buy_date integer default 0, c_bs text default '1',
    primary key (l_workgroup_id, vc_stock_code, c_bs));
with sample (account, code, amount, cost_price, realized, bonus, days_held, side) as (values
    (101, '609101',  800000,   7.90, 120000, 96000, 80, '1'),
    (101, '609103',  200000,  27.40,      0, 60000, 64, '1'),
    (101, '009201',  150000,  39.50, 210000,     0, 45, '1'),
    (101, '509301', 2000000,   1.08,      0,     0, 70, '1'),
    (102, '609102', 1000000,   5.80,  35000, 80000, 85, '1'),
    (102, '009202',   50000,  84.20,      0, 45000, 30, '1'),
    (102, '609107',  120000,  14.60,      0,     0,  3, '1'),
    (103, '609102',  600000,   6.05,      0, 30000, 52, '1'),
    (103, '009203',  200000,  19.90, -40000,     0, 21, '1'),
    (103, '519302',  800000,   2.38,      0, 12000, 40, '1'),
    (104, '609101',  500000,   8.80,      0, 25000, 33, '1'),
    (104, '609104',  400000,  13.70, -90000,     0, 58, '1'),
    (104, '009206',  300000,  10.55,      0,     0, 75, '1'),
    (105, '609104',  300000,  13.40, -60000,     0, 26, '1'),
    (105, '009204',  700000,   7.15, -85000, 14000, 48, '1'),
    (105, '169303', 1500000,   0.93,      0,     0, 15, '1'),
    (106, '609105',  180000,  28.90, -70000,     0, 37, '1'),
    (106, '009203',  150000,  21.30, -45000,     0, 19, '1'),
    (106, '009206',  100000,  10.90,      0,     0, 66, '1'),
    (107, '609106', 1200000,   5.20, -260000,    0, 55, '1'),
    (107, '009205',  160000,  26.40, -120000,    0, 12, '1'),
    (201, '019901',  120000, 100.40,  18000, 310000, 88, '1'),
    (201, '019902',   80000,  98.10,      0,      0, 60, '1'),
    (201, '019904',   60000, 101.90,      0, 150000, 72, '1'),
    (202, '019903',   50000, 100.05,      0,  62000, 50, '1'),
    (202, '019905',   40000, 104.70,      0,  84000, 81, '1'),
    (202, '109906',   30000,  99.60,      0,  36000, 24, '1'),
    (202, '609102',  300000,   5.71,      0,  24000, 42, '1'),
    (301, '609101',  400000,   8.20,  54000,  48000, 62, '1'),
    (301, '009202',   60000,  83.10,      0,  54000, 62, '1'),
    (301, 'QF01',         7, 3825.0,  26000,      0, 10, '2'),
    (302, '609107',  100000,  14.90,      0,      0,  1, '1'),
    (302, 'QF01',         6, 3898.0, -32000,      0,  6, '1'),
    (302, 'QF02',         8, 3790.0,  15000,      0, 18, '1'),
    (303, '009204',  250000,   6.85, -30000,      0, 86, '1'),
    (303, '509301',  500000,   1.10,      0,      0, 86, '1'))
insert into groupstock
select account, code, amount, round(amount * cost_price * ifnull(l_multiplier, 1), 2), realized,
       bonus, add_days(today(), -days_held), side
from sample left join futurescodes on vc_stock_code = code;
insert into rollingdates values ('groupstock', 'l_buy_date');

create view projectstock as
select l_project_id, vc_stock_code, c_bs, sum(l_current_amount) as l_current_amount
from groupstock join projectgroup using (l_workgroup_id)
group by l_project_id, vc_stock_code, c_bs;

-- en_begin_invest is what was paid in, the loan included; en_current_balance is the cash.
create table groupfund (
    l_workgroup_id integer primary key, en_begin_invest real, en_loan_balance real default 0,
    en_current_balance real default 0);
insert into groupfund (l_workgroup_id, en_begin_invest, en_loan_balance) values
    (101, 25000000, 0), (102, 15000000, 0), (103, 10000000, 0), (104, 15000000, 6000000),
    (105, 11000000, 6500000), (106, 10000000, 6500000), (107, 11000000, 7500000),
    (201, 30000000, 0), (202, 15000000, 3000000), (301, 12000000, 0), (302, 5000000, 0),
    (303, 3000000, 0);
update groupfund set en_current_balance = en_begin_invest + (
    select total(en_realized_profit + en_bonus - iif(l_multiplier, 0, en_untransfered_invest))
    from groupstock left join futurescodes using (vc_stock_code)
    where l_workgroup_id = groupfund.l_workgroup_id);
