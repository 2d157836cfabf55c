-- The stocks whose trading is suspended. c_stop is a value of dictionary 1010.

create table suspensions (vc_stock_code text primary key, c_stop text, l_since_date integer);
insert into suspensions values
    ('009206', '3', add_days(today(), -75)), ('609106', '3', add_days(today(), -41)),
    ('009204', '3', add_days(today(), -23)), ('009203', '3', add_days(today(), -12)),
    ('609107', '3', add_days(today(), -7)),  ('609103', '3', add_days(today(), -3)),
    ('009205', '2', add_days(today(), -1));
insert into rollingdates values ('suspensions', 'l_since_date');

insert into thresholdsets values (47, 'assetgroup', 0, 5, 10, 20, 30, 60);
