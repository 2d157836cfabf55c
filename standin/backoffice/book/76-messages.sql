-- The system messages of today and of the two days before.
create table messages (
    l_date integer, l_msg_serial_no integer, l_time integer, l_msg_id integer, l_msg_level integer,
    l_operator_id integer, l_workgroup_id integer, vc_stock_code text, l_busin_flag integer,
    vc_msg text, vc_reserve text);
insert into messages
select add_days(today(), column1), column2, column3, column4, column5, column6, column7, column8,
       column9, column10, column11
from (values
    ( 0, 1,  91502, 2, 1, 1002, 201, '',       10701, '资金存入2,000,000.00元', ''),
    ( 0, 2,  93417, 3, 1, 1001, 101, '609103', 30401, '买入沐禾食品20,000股已全部成交', ''),
    ( 0, 3,  94108, 1, 3, 1001, 107, '609106', 30402, '屿帆航运跌停，帐号接近止损线', '已电话通知'),
    ( 0, 4,  95230, 4, 2, 1002, 201, '019904', 43001, '凭证九四今日付息', ''),
    (-1, 1, 145501, 1, 2, 1001, 106, '609105', 30402, '汀兰医药浮亏超过15%', ''),
    (-2, 1, 160000, 5, 1, 1001, 301, '',       10702, '期货保证金划转已完成', ''));

-- Both operators get every message. The manager has read the first two of each day.
create temp view subscriptions as
select l_date, l_msg_serial_no, l_op_code, iif(seen, '1', '0'), l_date as l_distribute_date, l_time,
       iif(seen, l_date, 0), iif(seen, l_time + 200, 0)
from (select *, l_op_code = 1001 and l_msg_serial_no <= 2 as seen from messages, operators);
insert into msgsubscribe select * from subscriptions where l_date = today();
insert into kvdathis2_msgsubscribe select * from subscriptions where l_date < today();
drop view subscriptions;

insert into rollingdates values
    ('messages', 'l_date'),
    ('msgsubscribe', 'l_date'), ('msgsubscribe', 'l_distribute_date'),
    ('msgsubscribe', 'l_read_date'),
    ('kvdathis2_msgsubscribe', 'l_date'), ('kvdathis2_msgsubscribe', 'l_distribute_date'),
    ('kvdathis2_msgsubscribe', 'l_read_date');
