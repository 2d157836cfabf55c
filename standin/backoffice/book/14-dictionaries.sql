-- The captions of coded values.

create table dictionary (
    l_key integer, c_value text, vc_caption text, primary key (l_key, c_value));
insert into dictionary values
    -- suspension flag
    (1010, '1', '正常交易'), (1010, '2', '临时停牌'), (1010, '3', '连续停牌'),
    -- status of a message
    (1135, '0', '未读'), (1135, '1', '已读'), (1135, '2', '作废'),
    -- level of a message
    (100080, '1', '一般'), (100080, '2', '重要'), (100080, '3', '紧急'),
    -- side of a holding
    (100081, '1', '买入'), (100081, '2', '卖出'),
    -- stop-loss level
    (100114, '1', '达到止盈价'), (100114, '2', '达到止盈预警价'), (100114, '3', '达到止盈警戒价'),
    (100114, '6', '达到止损警戒价'), (100114, '7', '达到止损预警价'), (100114, '8', '达到止损价'),
    -- single-stock and total-inventory alert
    (100116, '0', '正常'), (100116, '1', '接近限额'), (100116, '2', '超过限额'),
    -- alert level
    (100117, '0', '正常'), (100117, '1', '关注'), (100117, '2', '严重关注'), (100117, '3', '警戒'),
    (100117, '4', '严重警戒'), (100117, '5', '客户通知'),
    -- credit rating
    (100125, '1', 'AAA'), (100125, '2', 'AA+'), (100125, '3', 'AA'), (100125, '4', 'A'),
    -- the level names that the firm may change
    (700001, '1', '关注'), (700001, '2', '严重关注'), (700001, '3', '警戒'), (700001, '4', '严重警戒'),
    (700001, '5', '客户通知');

insert into dictionary select distinct 301206, c_stock_type, vc_stocktype_caption from stocktypes;
insert into dictionary select 301301, c_exchange_type, vc_exchange_name from exchangesinfo;
