-- The thresholds of the total asset monitor: amounts, and changes in percent.
insert into thresholdsets values
    (22, 'account', 0, 10000000, 9500000, 9000000, 8000000, 3000000),
    (26, 'account', 0, -1, -2, -3, -5, -7),                             -- since yesterday
    (23, 'department', 0, -1, -2, -5, -8, -12),                         -- since the start
    (23, 'department', 2, 4, 2, 0, -2, -5),
    (24, 'department', 0, -0.5, -1, -2, -3, -5),                        -- since yesterday
    (25, 'assetgroup', 0, 50000000, 45000000, 30000000, 20000000, 10000000);

create view object_changes as
select *, percent(en_total_asset - en_begin_invest, en_begin_invest) as en_since_start,
       percent(en_total_asset - en_last_total_asset, en_last_total_asset) as en_since_yesterday,
       percent(en_stock_value, en_total_asset) / 100 as en_sz_ratio
from object_assets;
