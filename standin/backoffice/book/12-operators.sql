-- The manager (1001) may see and do everything. The clerk (1002) of the fixed-income department
-- sees it, one more project and one more account, opens every window, and holds no right inside
-- any: he sets no threshold.

create table operators (
    l_op_code integer primary key, vc_op_name text, l_branch_id integer,
    c_op_status text default '1', vc_op_role text default '', c_menu_kind text default '0',
    c_instruction_mode text default '0', l_op_registerdate integer default 20190408,
    l_op_canceldate integer default 0, vc_op_personalid text default '',
    vc_op_address text default '', vc_op_telno text default '', vc_op_zip text default '',
    vc_op_email text default '', vc_summary text default '');
insert into operators (l_op_code, vc_op_name, l_branch_id, vc_op_role, vc_summary) values
    (1001, '沈知衡', 1, '17', '风控主管'),
    (1002, '陆晚晴', 2, '2', '风控专员');

-- Filled from the settings whenever the book is opened.
create table oppasswords (l_op_code integer primary key, vc_hash text);

create table oprights (l_op_code integer, l_menu_id integer, primary key (l_op_code, l_menu_id));
with recursive menus (id) as (select 641 union all select id + 1 from menus where id < 692)
insert into oprights select l_op_code, id from operators, menus;
insert into oprights select 1001, column1 from (values
    (-6411), (-6421), (-6431), (-6441), (-6836), -- setting thresholds in a window
    (-6885),                                     -- writing thresholds at all
    (6631), (6691), (6781),                      -- pages of a window
    (382), (4042));                              -- commands of the sibling modules

create table opbranchs (
    l_op_code integer, l_branch_id integer, primary key (l_op_code, l_branch_id));
insert into opbranchs select 1001, l_branch_id from branch union values (1002, 2);

create table opprojects (
    l_op_code integer, l_project_id integer, primary key (l_op_code, l_project_id));
insert into opprojects select 1001, l_project_id from project union values (1002, 11), (1002, 21);

create table opworkgroups (
    l_op_code integer, l_workgroup_id integer, primary key (l_op_code, l_workgroup_id));
insert into opworkgroups select 1001, l_workgroup_id from workgroup
    union values (1002, 103), (1002, 201), (1002, 202);

create table vopassetgroup (
    l_op_code integer, l_assetgroup_id integer, primary key (l_op_code, l_assetgroup_id));
insert into vopassetgroup select 1001, l_assetgroup_id from assetgroupinfo union values (1002, 53);

-- Role '7' may place orders for the project.
create table projectentruster (l_project_id integer, l_op_code integer, c_op_role text);
insert into projectentruster values
    (11, 1001, '7'), (12, 1001, '7'), (31, 1001, '7'), (21, 1002, '7');
