-- The tables that single windows read or write by SQL.

create table stockriskset (
    c_type text, l_branch_id integer default -1, l_project_id integer default -1,
    l_workgroup_id integer default -1, vc_stock_type text default '',
    c_exchange_type text default '', vc_stock_code text default '', c_flag text,
    l_level integer default -1, c_check_type text default '', en_balance numeric default 0,
    en_loss_first_percent numeric default 0, en_profit_first_percent numeric default 0,
    en_loss_second_percent numeric default 0, en_profit_second_percent numeric default 0,
    en_loss_third_percent numeric default 0, en_profit_third_percent numeric default 0,
    en_loss_fourth_percent numeric default 0, en_profit_fourth_percent numeric default 0,
    en_loss_fifth_percent numeric default 0, en_profit_fifth_percent numeric default 0,
    en_base_price numeric default 0, en_max_close_price numeric default 0,
    l_base_date integer default 0);

create table tradeabledate (
    l_tradeable_date integer, l_workgroup_id integer, c_exchange_type text, vc_stock_code text,
    vc_reserve text);

create table messageinfo (l_msg_id integer primary key, vc_msg_name text);
insert into messageinfo values
    (1, '风控预警'), (2, '资金变动'), (3, '成交回报'), (4, '权益提醒'), (5, '系统通知');

-- Who gets which message: today's, and those of earlier business days.
create table msgsubscribe (
    l_date integer, l_msg_serial_no integer, l_subscribe_op integer, c_msg_status text default '0',
    l_distribute_date integer default 0, l_distribute_time integer default 0,
    l_read_date integer default 0, l_read_time integer default 0);
create table kvdathis2_msgsubscribe as select * from msgsubscribe;
