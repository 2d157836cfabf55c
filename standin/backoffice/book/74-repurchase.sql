-- Agreed repurchase: an amount lent against securities.
create table agreedrepurchase (
    vc_contract_id text primary key, l_workgroup_id integer, vc_stock_code text, l_amount integer,
    en_balance real);
insert into agreedrepurchase values
    ('YD2401', 101, '609103', 120000, 2000000), ('YD2402', 103, '609102', 500000, 1800000),
    ('YD2403', 104, '609104', 250000, 2000000), ('YD2404', 105, '009204', 400000, 1750000),
    ('YD2405', 106, '609105', 100000, 1800000), ('YD2406', 107, '609106', 600000, 2000000),
    ('YD2407', 202, '609101', 300000, 1200000);

-- Quoted repurchase: the bonds in the pool, and how much each account has drawn on it.
create table pledgedbonds (
    l_workgroup_id integer, vc_stock_code text, l_margin_amount integer, en_convert_rate real,
    en_drawn_ratio real, primary key (l_workgroup_id, vc_stock_code));
insert into pledgedbonds values
    (201, '019901', 90000, 0.98, 0.55), (201, '019902', 60000, 0.95, 0.72),
    (201, '019904', 40000, 0.99, 0.78), (202, '019903', 35000, 0.97, 0.83),
    (202, '019905', 30000, 1.02, 0.88), (202, '109906', 20000, 0.96, 0.94);

insert into thresholdsets values
    (58, 'global', 0, 170, 160, 150, 140, 130),   -- performance ratio
    (46, 'account', 0, 30, 25, 20, 15, 10);       -- reserve of the pledged bonds
