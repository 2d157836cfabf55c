-- Exchanges, securities and their prices.

create table exchangesinfo (
    c_exchange_type text primary key, vc_exchange_name text, vc_exchange_caption text,
    l_am_open_time integer default 93000, l_am_close_time integer default 113000,
    l_pm_open_time integer default 130000, l_pm_close_time integer default 150000,
    vc_property text default '', c_stop text default '0', c_square_times text default '1',
    c_stockholder_register text default '1', l_account_len integer default 10);
insert into exchangesinfo (c_exchange_type, vc_exchange_name, vc_exchange_caption) values
    ('1', '上海A股', '上海A股市场'), ('2', '深圳A股', '深圳A股市场'), ('5', '金融期货', '金融期货市场');

create table stocktypes (
    c_exchange_type text, c_stock_type text, vc_stocktype_caption text,
    l_amount_per_hand integer default 100, en_face_value numeric default 1,
    en_price_step numeric default 0.01, en_max_percent numeric default 10,
    l_buy_unit integer default 100, l_sale_unit integer default 1,
    c_fund_frozen_type text default '0', vc_entrust_permit text default '12',
    vc_operate_permit text default '', c_fund_realback text default '1',
    c_stock_realback text default '0', c_report_unit_type text default '0',
    c_default_price text default '0', primary key (c_exchange_type, c_stock_type));
insert into stocktypes
    (c_exchange_type, c_stock_type, vc_stocktype_caption, l_amount_per_hand, en_face_value)
values
    ('1', '1', '股票', 100, 1), ('1', '2', '封闭基金', 100, 1), ('1', '3', '开放基金', 100, 1),
    ('1', '0', '新股申购', 1000, 1), ('1', 'z', '指数', 1, 1),
    ('1', 'A', '记帐国债', 10, 100), ('1', 'B', '贴现国债', 10, 100), ('1', 'C', '浮息国债', 10, 100),
    ('1', 'D', '凭证国债', 10, 100), ('1', 'E', '特别国债', 10, 100),
    ('2', '1', '股票', 100, 1), ('2', '2', '封闭基金', 100, 1), ('2', '3', '开放基金', 100, 1),
    ('2', 'A', '记帐国债', 10, 100),
    ('5', 'F', '股指期货', 1, 1);

create table entrustdirections (
    c_entrust_direction text primary key, vc_direction_name text, c_stock_bs text, c_fund_bs text,
    c_report_bs text, vc_direction_caption text);
insert into entrustdirections values
    ('1', '买入', '1', '2', '1', '证券买入'), ('2', '卖出', '2', '1', '2', '证券卖出'),
    ('3', '融资回购', '2', '1', '1', '债券融资回购'), ('4', '融券回购', '1', '2', '2', '债券融券回购');

-- en_close_price is yesterday's close; l_turnover_amount counts the circulating shares.
create table stockcodes (
    vc_stock_code text primary key, c_exchange_type text, c_stock_type text, vc_stock_name text,
    vc_assistant_code text default '', en_last_price real default 0, en_close_price real default 0,
    l_turnover_amount integer default 0, l_total_amount integer default 0,
    vc_industry text default '', vc_report_code text default '', vc_frozen_code text default '',
    en_uplimited_price real default 0, en_downlimited_price real default 0);
insert into stockcodes (
    vc_stock_code, c_exchange_type, c_stock_type, vc_stock_name, vc_assistant_code,
    en_last_price, en_close_price, l_turnover_amount, l_total_amount, vc_industry)
values
    ('609101', '1', '1', '澜川电力', 'LCDL',   8.64,   8.52,  84000000, 900000000, '公用事业'),
    ('609102', '1', '1', '岫云银行', 'XYYH',   5.92,   5.90, 176000000, 2400000000, '金融'),
    ('609103', '1', '1', '沐禾食品', 'MHSP',  32.50,  31.10,  12000000, 150000000, '消费'),
    ('609104', '1', '1', '砺锋机械', 'LFJX',  12.18,  12.60,   7200000,  80000000, '制造'),
    ('609105', '1', '1', '汀兰医药', 'TLYY',  24.30,  25.80,   2400000,  48000000, '医药'),
    ('609106', '1', '1', '屿帆航运', 'YFHY',   4.05,   4.50,   6000000, 120000000, '运输'),
    ('609107', '1', '1', '朔岭矿业', 'SLKY',  15.40,  14.00,  18000000, 200000000, '资源'),
    ('009201', '2', '1', '星澈电子', 'XCDZ',  45.80,  43.20,   5000000,  70000000, '科技'),
    ('009202', '2', '1', '禾望川酒', 'HWCJ',  88.00,  87.45,   8000000, 100000000, '消费'),
    ('009203', '2', '1', '栖霁软件', 'QJRJ',  18.75,  19.10,   3000000,  45000000, '科技'),
    ('009204', '2', '1', '茗溪地产', 'MXDC',   6.30,   6.48,   4000000, 160000000, '地产'),
    ('009205', '2', '1', '岚岳新材', 'LYXC',  21.06,  22.60,   1600000,  32000000, '材料'),
    ('009206', '2', '1', '棠序传媒', 'TXCM',   9.80,   9.80,  10000000,  75000000, '传媒'),
    ('509301', '1', '2', '基金青渚', 'JJQZ',  1.126,  1.120, 500000000, 500000000, ''),
    ('519302', '1', '3', '澄川红利', 'CCHL',  2.348,  2.361, 300000000, 300000000, ''),
    ('169303', '2', '3', '澄川创新', 'CCCX',  0.874,  0.889, 200000000, 200000000, ''),
    ('019901', '1', 'A', '记帐九一', 'JZJY', 101.35, 101.30, 280000000, 280000000, ''),
    ('019902', '1', 'B', '贴现九二', 'TXJE',  98.72,  98.70, 100000000, 100000000, ''),
    ('019903', '1', 'C', '浮息九三', 'FXJS', 100.18, 100.22, 150000000, 150000000, ''),
    ('019904', '1', 'D', '凭证九四', 'PZJS', 102.60, 102.55, 120000000, 120000000, ''),
    ('019905', '1', 'E', '特别九五', 'TBJW', 105.90, 106.10, 300000000, 300000000, ''),
    ('109906', '2', 'A', '记帐九六', 'JZJL',  99.45,  99.41, 200000000, 200000000, ''),
    ('QF01',   '5', 'F', '期指当月', 'QZDY', 3862.0, 3840.4, 0, 0, ''),
    ('QF02',   '5', 'F', '期指下季', 'QZXJ', 3815.6, 3798.0, 0, 0, ''),
    ('QF00',   '5', 'F', '期指到期', 'QZDQ', 3790.2, 3790.2, 0, 0, ''),
    ('Z00300', '1', 'z', '沪深300',  'HS300', 3871.25, 3848.60, 0, 0, '');
update stockcodes set vc_report_code = vc_stock_code,
    en_uplimited_price = round(en_close_price * 1.1, 2),
    en_downlimited_price = round(en_close_price * 0.9, 2);

create table futurescodes (
    c_exchange_type text, vc_stock_code text primary key, l_end_date integer,
    l_multiplier integer default 300, en_margin_ratio real default 0.12);
insert into futurescodes (c_exchange_type, vc_stock_code, l_end_date) values
    ('5', 'QF01', add_days(today(), 20)), ('5', 'QF02', add_days(today(), 110)),
    ('5', 'QF00', add_days(today(), -10));

-- The closes of the last 90 days: two waves around yesterday's close, another pair per security.
create table closeprices (
    vc_stock_code text, l_date integer, en_price real, primary key (vc_stock_code, l_date))
    without rowid;
with recursive days (ago, l_date) as (
    select 0, add_days(today(), -1) union all
    select ago + 1, add_days(l_date, -1) from days where ago < 89)
insert into closeprices
select vc_stock_code, l_date,
       round(en_close_price * (1 + iif(c_stock_type between 'A' and 'E', 0.002, 0.03)
           * (2 * sin(ago / (s.rowid % 9 - 4.5) / 4) + sin(ago * (1 + s.rowid / 7.0)) / 2)), 3)
from stockcodes s, days;

-- One price per security and day, today's being the last price.
create view stockprices as
select * from closeprices union all select vc_stock_code, today(), en_last_price from stockcodes;

insert into rollingdates values ('futurescodes', 'l_end_date'), ('closeprices', 'l_date');
