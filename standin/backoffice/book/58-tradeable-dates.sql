-- When locked shares became tradeable, and what has been sold of them since.

insert into tradeabledate values
    (add_days(today(), -200), 101, '2', '009201', '首发限售股，第一批'),
    (add_days(today(), -20),  101, '2', '009201', '首发限售股，第二批'),
    (add_days(today(), -95),  104, '1', '609104', '定向增发'),
    (add_days(today(), -150), 106, '1', '609105', '股权分置改革'),
    (add_days(today(), -60),  107, '2', '009205', '定向增发'),
    (add_days(today(), -45),  103, '2', '009203', '网下配售');

create table stocksales (
    l_workgroup_id integer, vc_stock_code text, l_date integer, l_amount integer);
insert into stocksales values
    (101, '009201', add_days(today(), -120), 2900000), (101, '009201', today(), 700000),
    (104, '609104', add_days(today(), -30), 600000),   (104, '609104', today(), 4100000),
    (106, '609105', today(), 2500000),                 (107, '009205', today(), 400000),
    (103, '009203', add_days(today(), -10), 500000);

insert into rollingdates values ('tradeabledate', 'l_tradeable_date'), ('stocksales', 'l_date');
