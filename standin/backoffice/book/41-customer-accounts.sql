-- A customer total account: an account that trades with a loan (pz), and one that guarantees it
-- (db) up to en_guaranteed. Both are closed out when their assets together fall to en_close_line.
create table customeraccount (
    l_id integer primary key, vc_name text, l_pz_account integer, l_db_account integer,
    en_guaranteed real, en_close_line real);
insert into customeraccount values
    (9001, '顾云岫', 202, 201, 15000000, 25000000),
    (9002, '程砚秋', 104, 102, 10000000, 21000000),
    (9003, '林望川', 105, 103,  7500000, 15500000),
    (9004, '许栖迟', 106, 302,  4600000, 11800000),
    (9005, '周听澜', 107, 301,  9000000, 20500000);

-- Those whose two accounts the operator may see, with the assets of each.
create view customer_assets as
with accounts as (select * from object_assets where vc_level = 'account')
select c.*, pz.vc_object_name as vc_pz_name, pz.en_loan_balance,
       pz.en_total_asset as en_pz_asset, db.en_total_asset as en_db_asset,
       percent(pz.en_total_asset, pz.en_loan_balance) as en_pz_ratio,
       percent(db.en_total_asset, en_guaranteed) as en_db_ratio
from customeraccount c join accounts pz on pz.l_object_id = l_pz_account
     join accounts db on db.l_object_id = l_db_account;

insert into thresholdsets values
    (7, 'global', -1, 150, 130, 120, 110, 105),  -- both accounts over the closing line
    (8, 'global', -1, 200, 160, 140, 130, 120),  -- the financing account over its loan
    (9, 'global', -1, 160, 140, 130, 120, 100);  -- the guarantee account over what it guarantees
