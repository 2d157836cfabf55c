-- The thresholds of the stock profit ratio monitor; those of the income rate (kind 10) it shares
-- with the floating profit monitor.
insert into thresholdsets values
    (2,  'every', 0, -65, -75, -85, -90, -95),  -- share of the total profit
    (12, 'every', 0, -3, -6, -10, -15, -20),    -- floating rate
    (14, 'every', 0, -4, -7, -10, -15, -20),    -- profit ratio of the period
    (34, 'every', 0, -2, -4, -6, -8, -10);      -- floating profit against total assets

-- The holdings whose alerts an operator has confirmed.
create table stockvalidate (
    vc_level text, l_object_id integer, vc_stock_code text, l_op_code integer, l_date integer,
    primary key (vc_level, l_object_id, vc_stock_code));
insert into stockvalidate values
    ('account', 103, '009203', 1001, add_days(today(), -1)),
    ('project', 11, '009203', 1001, add_days(today(), -1)),
    ('department', 1, '009203', 1001, add_days(today(), -1));

-- Shares from a first issue, which must be sold by l_clear_date.
create table newstock (
    l_workgroup_id integer, vc_stock_code text, vc_stock_name text, l_newstock_amount integer,
    l_clear_date integer);
insert into newstock values
    (101, '609188', '初晓光能', 12000, add_days(today(), 6)),
    (101, '009288', '新篁生物', 3500, add_days(today(), 21)),
    (104, '609188', '初晓光能', 8000, add_days(today(), 6));

insert into rollingdates values ('stockvalidate', 'l_date'), ('newstock', 'l_clear_date');
