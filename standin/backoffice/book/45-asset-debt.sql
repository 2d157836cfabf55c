-- The interest on an account's loan, so far and by its end, and what it has borrowed for the day.
create table loanterms (
    l_workgroup_id integer primary key, en_interest real, en_due_interest real, en_t0_balance real);
insert into loanterms values
    (104, 110000, 450000, 0), (105, 120000, 490000, 250000), (106, 130000, 520000, 0),
    (107, 150000, 600000, 0), (202, 40000, 180000, 800000);

insert into thresholdsets values (43, 'account', 0, 98, 95, 92, 88, 84);
