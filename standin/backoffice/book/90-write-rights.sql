-- The server, not the window, decides who writes thresholds: an operator needs the right -6885
-- for the threshold tables and -6836 for stop-loss settings. The book's own statements belong to
-- no login and pass.
create view write_refusals (vc_table, error_no, error_info) as
with rights (vc_table, l_right, vc_what) as (
    values ('alertset', -6885, '设置预警阀值'), ('stockriskset', -6885, '设置预警阀值'),
           ('bondbands', -6885, '设置预警阀值'), ('stoplossset', -6836, '设置止损'))
select vc_table, 101, '操作员没有' || vc_what || '的权限[' || l_right || ']'
from rights
where login() is not null and not exists (
    select 1 from oprights where l_op_code = login() and l_menu_id = l_right);

create trigger alertset_insert before insert on alertset
begin select refuse(error_no, error_info) from write_refusals where vc_table = 'alertset'; end;
create trigger alertset_update before update on alertset
begin select refuse(error_no, error_info) from write_refusals where vc_table = 'alertset'; end;
create trigger alertset_delete before delete on alertset
begin select refuse(error_no, error_info) from write_refusals where vc_table = 'alertset'; end;

create trigger stockriskset_insert before insert on stockriskset
begin select refuse(error_no, error_info) from write_refusals where vc_table = 'stockriskset'; end;
create trigger stockriskset_update before update on stockriskset
begin select refuse(error_no, error_info) from write_refusals where vc_table = 'stockriskset'; end;
create trigger stockriskset_delete before delete on stockriskset
begin select refuse(error_no, error_info) from write_refusals where vc_table = 'stockriskset'; end;

create trigger bondbands_insert before insert on bondbands
begin select refuse(error_no, error_info) from write_refusals where vc_table = 'bondbands'; end;
create trigger bondbands_update before update on bondbands
begin select refuse(error_no, error_info) from write_refusals where vc_table = 'bondbands'; end;
create trigger bondbands_delete before delete on bondbands
begin select refuse(error_no, error_info) from write_refusals where vc_table = 'bondbands'; end;

create trigger stoplossset_insert before insert on stoplossset
begin select refuse(error_no, error_info) from write_refusals where vc_table = 'stoplossset'; end;
create trigger stoplossset_update before update on stoplossset
begin select refuse(error_no, error_info) from write_refusals where vc_table = 'stoplossset'; end;
create trigger stoplossset_delete before delete on stoplossset
begin select refuse(error_no, error_info) from write_refusals where vc_table = 'stoplossset'; end;
