-- The terms of the treasury bonds: face value 100, one coupon a year, the next on l_fx_date.
create table bondterms (
    vc_stock_code text primary key, en_coupon real, l_begin_date integer, l_fx_date integer,
    l_end_date integer, c_appraise text default '1');
insert into bondterms (vc_stock_code, en_coupon, l_begin_date, l_fx_date, l_end_date)
select column1, column2, add_days(today(), column3 - 730), add_days(today(), column3),
       add_days(today(), column3 + 365 * column4)
from (values ('019901', 3.25, 3, 4), ('019902', 0, 160, 0), ('019903', 2.60, 48, 2),
             ('019904', 3.40, 0, 3), ('019905', 4.30, 200, 8), ('109906', 3.55, 95, 1));
insert into rollingdates
values ('bondterms', 'l_begin_date'), ('bondterms', 'l_fx_date'), ('bondterms', 'l_end_date');

-- The yield is the simple one, in percent.
create view bond_figures as
select *, (en_coupon + (100 - en_last_price) / en_years) / en_last_price * 100 as en_yield
from (select *, days_between(today(), l_end_date) as l_left_days,
             days_between(today(), l_end_date) / 365.0 as en_years,
             en_coupon * (365 - days_between(today(), l_fx_date)) / 365 as en_accrued
      from bondterms join stockcodes using (vc_stock_code));

-- The yield that a department aims at for a bond, and how far it may stray to either side.
create table bondbands (
    l_branch_id integer, vc_stock_code text, en_estimate real, en_float real,
    primary key (l_branch_id, vc_stock_code));
insert into bondbands select l_branch_id, vc_stock_code, 3, 0.35 from branch, bondterms;

-- What the custodian holds for each department; the other departments park cash in bonds.
create view branch_bonds as
select l_branch_id, vc_stock_code, sum(l_current_amount) as l_current_amount
from groupstock join workgroup using (l_workgroup_id) join bondterms using (vc_stock_code)
group by l_branch_id, vc_stock_code
union all
values (1, '019901', 20000), (1, '019902', 15000), (1, '019903', 8000), (1, '109906', 12000),
       (3, '019902', 30000), (3, '019904', 5000);
