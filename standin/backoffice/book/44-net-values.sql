-- A product is a project's accounts, sold in shares that were issued at 1.
create table product (
    vc_product_id text primary key, vc_product_name text, l_assetgroup_id integer,
    l_project_id integer);
insert into product values
    ('CC0011', '青岚成长1期', 51, 11), ('CC0012', '望舒价值1期', 52, 12),
    ('CC0013', '栖梧精选1期', 52, 13), ('CC0021', '砚池稳健1期', 53, 21),
    ('CC0031', '衡岫对冲1期', 54, 31), ('CC0032', '归帆套利1期', 55, 32);

insert into thresholdsets values
    (6, 'assetgroup', 0, 0.98, 0.95, 0.92, 0.88, 0.85),  -- unit net value
    (6, 'assetgroup', 53, 1.03, 1.01, 1, 0.98, 0.95),
    (6, 'account', 0, 0.98, 0.95, 0.92, 0.88, 0.84),
    (7, 'assetgroup', 0, 98, 95, 92, 88, 85);            -- valued unit net value, in percent
