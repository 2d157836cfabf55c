-- The system's own state: business date, switches and configuration.

-- The date columns of the sample that move along when a stored book is opened on a later day.
create table rollingdates (vc_table text, vc_column text, primary key (vc_table, vc_column));

create table systeminfo (
    vc_company_name text, vc_company_caption text, l_lastinit_date integer, l_init_date integer,
    vc_product_id text, c_liquidate_match text, c_square_match text, c_liquidate_flag text);
insert into systeminfo values
    ('澄川资管', '澄川资产管理有限公司', add_days(today(), -1), today(), 'SAMPLE', '1', '1', '0');
insert into rollingdates values ('systeminfo', 'l_lastinit_date'), ('systeminfo', 'l_init_date');

create table kvdatsql2_kvbackup (c_backup_type text, c_backup_flag text);
insert into kvdatsql2_kvbackup values ('1', '1'), ('2', '0'), ('3', '1'), ('4', '0');

create table switchset (
    l_key integer, l_value integer, c_status text, vc_caption text, primary key (l_key, l_value));
insert into switchset values
    (2, 32, '0', '止损按首次买入日计算'),
    (2, 34, '1', '启用止损止盈警戒价格'),
    (2, 37, '0', '总盈亏预警按绝对值着色'),
    (2, 38, '1', '启用盈亏预警确认'),
    (2, 49, '1', '启用扩展监控项'),
    (4, 11, '0', '启用业务复核'),
    (4, 13, '0', '只列出正常项目'),
    (4, 25, '1', '止损预警弹出提示'),
    (4, 72, '0', '启用柜台业务复核'),
    (5, 28, '1', '启用新股提醒'),
    (5, 58, '1', '按委托方向着色');

create table branchswitchset (
    l_branch_id integer, l_key integer, l_value integer, c_status text,
    primary key (l_branch_id, l_key, l_value));
insert into branchswitchset values (3, 4, 25, '0');

create table sysconfig (
    config_id integer, config_type text default '0', int_config integer default 0,
    str_config text default '', vc_caption text default '', l_branch_id integer default -1,
    l_op_code integer default -1, l_project_id integer default -1);
insert into sysconfig (config_id, config_type, int_config, str_config, vc_caption) values
    (1050, '0', 0, '|1|43|', '需要复核的预警类型'),
    (2027, '0', 1, '',       '新股提醒显示扩展列'),
    (8001, '8', 1, '',       '启用产品保证金监控'),
    (9005, '0', 2, '',       '数量精度'),
    (9006, '0', 3, '',       '价格精度'),
    (9025, '0', 0, '1;2',    '止损止盈算法'),
    (9027, '0', 0, '1',      '启用T日止损');

create table businflags (
    l_busin_flag integer primary key, c_busin_type text, vc_busin_caption text);
insert into businflags values
    (10701, '1', '资金存入'), (10702, '1', '资金取出'),
    (20013, '2', '预警阀值增加'), (20014, '2', '预警阀值修改'), (20015, '2', '预警阀值删除'),
    (20301, '2', '证券转入'), (20302, '2', '证券转出'),
    (30401, '3', '证券买入'), (30402, '3', '证券卖出'),
    (41001, '4', '红利入帐'), (43001, '4', '利息归本');

-- The business that is reviewed while the review switches are on.
create table checkinfo (l_busin_flag integer primary key, c_enable text, c_counter_enable text);
insert into checkinfo values (20013, '1', '1'), (20014, '1', '1'), (20015, '1', '1');
