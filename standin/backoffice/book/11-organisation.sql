-- Departments, projects, fund accounts, asset groups and contracts. Status '1' is active.

create table branch (
    l_branch_id integer primary key, vc_branch_name text, vc_branch_caption text default '',
    c_branch_status text default '1', l_create_date integer default 20150105);
insert into branch (l_branch_id, vc_branch_name, vc_branch_caption, c_branch_status) values
    (1, '权益投资部', '澄川资管权益投资部', '1'),
    (2, '固定收益部', '澄川资管固定收益部', '1'),
    (3, '量化对冲部', '澄川资管量化对冲部', '1'),
    (4, '海外业务部', '澄川资管海外业务部（已撤销）', '2');

-- Property '5' marks a structured project, '6' an umbrella project.
create table project (
    l_project_id integer primary key, l_branch_id integer, vc_project_name text,
    vc_project_caption text default '', c_project_status text default '1',
    vc_property text default '', l_create_date integer default 20180301,
    vc_permit_stock_types text default '', vc_permit_directions text default '',
    c_overdraft text default '0');
insert into project
    (l_project_id, l_branch_id, vc_project_name, vc_project_caption, c_project_status, vc_property)
values
    (11, 1, '青岚成长', '青岚成长集合资产管理计划', '1', ''),
    (12, 1, '望舒价值', '望舒价值结构化资产管理计划', '1', '5'),
    (13, 1, '栖梧精选', '栖梧精选伞形资产管理计划', '1', '6'),
    (21, 2, '砚池稳健', '砚池稳健债券资产管理计划', '1', ''),
    (31, 3, '衡岫对冲', '衡岫量化对冲资产管理计划', '1', ''),
    (32, 3, '归帆套利', '归帆套利资产管理计划（清算中）', '2', '');

-- A main account names itself in l_main_account. Property 'G' marks one that trades futures.
create table workgroup (
    l_workgroup_id integer primary key, l_branch_id integer, vc_workgroup_name text,
    l_main_account integer, c_workgroup_status text default '1', vc_property text default '');
insert into workgroup values
    (101, 1, '青岚一号', 101, '1', ''),
    (102, 1, '青岚二号', 101, '1', ''),
    (103, 1, '青岚三号', 101, '1', ''),
    (104, 1, '望舒优先', 104, '1', ''),
    (105, 1, '望舒进取', 104, '1', ''),
    (106, 1, '栖梧一号', 106, '1', ''),
    (107, 1, '栖梧二号', 107, '1', ''),
    (201, 2, '砚池纯债', 201, '1', ''),
    (202, 2, '砚池增利', 202, '1', ''),
    (301, 3, '衡岫中性', 301, '1', 'G'),
    (302, 3, '衡岫趋势', 302, '1', 'G'),
    (303, 3, '归帆一号', 303, '2', '');

create table projectgroup (
    l_project_id integer, l_workgroup_id integer, primary key (l_project_id, l_workgroup_id));
insert into projectgroup values
    (11, 101), (11, 102), (11, 103), (12, 104), (12, 105), (13, 106), (13, 107),
    (21, 201), (21, 202), (31, 301), (31, 302), (32, 303);

-- Here status '0' is active.
create table assetgroupinfo (
    l_assetgroup_id integer primary key, vc_assetgroup_name text,
    c_assetgroup_status text default '0');
insert into assetgroupinfo values
    (51, '成长组合', '0'), (52, '价值组合', '0'), (53, '固收组合', '0'), (54, '对冲组合', '0'),
    (55, '到期组合', '1');

create table assetgroupmember (
    l_assetgroup_id integer, l_workgroup_id integer, primary key (l_assetgroup_id, l_workgroup_id));
insert into assetgroupmember values
    (51, 101), (51, 102), (51, 103), (52, 104), (52, 105), (52, 106), (52, 107),
    (53, 201), (53, 202), (54, 301), (54, 302), (54, 303), (55, 303);

-- A management contract entrusts one fund account. Status '1' and '2' are in force.
create table contract (
    vc_contract_id text primary key, vc_contract_name text, l_workgroup_id integer,
    c_contract_status text default '1');
insert into contract values
    ('7001', '沐禾实业委托', 101, '1'), ('7002', '听澜商贸委托', 103, '1'),
    ('7003', '松砚文化委托', 104, '1'), ('7004', '鹿汀置业委托', 105, '2'),
    ('7005', '晴渚物流委托', 106, '1'), ('7006', '岚桥科技委托', 107, '1'),
    ('7007', '芷汀基金会委托', 201, '1'), ('7008', '归帆到期委托', 303, '3');

create view vbranchview as select * from branch where c_branch_status = '1';
create view vprojectview as select * from project where c_project_status = '1';
create view vworkgroupview as select * from workgroup where c_workgroup_status = '1';

-- The brokers' branch offices, each with a front end at its address.
create table departmentinfo (
    l_department_no integer primary key, vc_department_no text, vc_department_name text,
    vc_department_caption text, c_department_kind text, vc_server_name text,
    l_trans_department_no integer, vc_ip text, vc_address text, vc_property text default '');
insert into departmentinfo values
    (1, '0101', '临溪营业部', '临溪大道证券营业部', '0', 'front01', 101, '192.0.2.11', '临溪大道18号', ''),
    (2, '0102', '云麓营业部', '云麓路证券营业部', '0', 'front02', 102, '192.0.2.12', '云麓路206号', ''),
    (3, '0201', '枫浦营业部', '枫浦街期货营业部', '1', 'front03', 201, '192.0.2.13', '枫浦街9号', ''),
    (4, '0202', '南汀营业部', '南汀路证券营业部', '0', '', 202, '', '南汀路77号', '');
