-- The futures sub-accounts as the broker reports them, all in the nearest contract. en_cost_price
-- is the mean price of the open lots.
create table futuresaccounts (
    l_workgroup_id integer primary key, en_begin_right real, l_buy_amount integer,
    l_sale_amount integer, en_cost_price real, en_close_profit real, en_fare real);
insert into futuresaccounts values
    (101, 3000000, 0,  8, 3875.0,  12400, 420),
    (103, 1100000, 0,  5, 3810.0,      0,   0),
    (104, 1400000, 1,  6, 3775.0,  -8600, 310),
    (105, 1080000, 6,  0, 3990.0, -15200, 560),
    (106, 1000000, 0,  6, 3700.0,      0,   0),
    (107,  700000, 5,  0, 4080.0, -21000, 640),
    (202,  900000, 0,  2, 4010.0,   5200, 105),
    (301, 2400000, 0,  7, 3825.0,  26000, 380),
    (302, 2200000, 14, 0, 3836.0, -17000, 735);
update workgroup set vc_property = 'G'
where l_workgroup_id in (select l_workgroup_id from futuresaccounts);

-- Valued, for the accounts that the operator of the request may see.
create view futures_figures as
select *, en_rights - en_margin as en_available, percent(en_margin, en_rights) as en_risk_ratio
from (
    select f.*, l_project_id, vc_project_name, w.l_branch_id, vc_workgroup_name, en_margin_ratio,
           en_last_price * l_multiplier as en_lot_value,
           (l_buy_amount + l_sale_amount) * l_multiplier * en_last_price as en_value,
           (l_buy_amount - l_sale_amount) * l_multiplier * en_last_price as en_net_value,
           (l_buy_amount + l_sale_amount) * l_multiplier * en_cost_price as en_cost,
           round((l_buy_amount - l_sale_amount) * l_multiplier * (en_last_price - en_cost_price), 2)
               as en_float_profit,
           round((l_buy_amount + l_sale_amount) * l_multiplier * en_close_price
                     * en_margin_ratio, 2) as en_begin_margin,
           round((l_buy_amount + l_sale_amount) * l_multiplier * en_last_price * en_margin_ratio, 2)
               as en_margin,
           round((l_buy_amount - l_sale_amount) * l_multiplier
                     * (en_last_price - en_close_price), 2) as en_day_profit,
           round(en_begin_right + en_close_profit - en_fare + (l_buy_amount - l_sale_amount)
                     * l_multiplier * (en_last_price - en_close_price), 2) as en_rights
    from futuresaccounts f join workgroup w using (l_workgroup_id)
         join projectgroup using (l_workgroup_id) join project using (l_project_id)
         join opworkgroups using (l_workgroup_id),
         stockcodes join futurescodes using (c_exchange_type, vc_stock_code)
    where l_op_code = request('l_op_code') and vc_stock_code = 'QF01');

insert into thresholdsets values
    (41, 'department', 0, 60, 70, 80, 90, 100),                         -- risk ratio
    (42, 'department', 0, 800000, 950000, 1100000, 1500000, 2500000),   -- margin
    (48, 'department', 0, 50, 100, 150, 200, 300),                      -- margin against cash
    (45, 'department', 0, 2.5, 4, 5, 8, 13.5),                          -- rights in the project
    (50, 'assetgroup', 0, 20, 40, 60, 80, 100),                         -- value in the product
    (51, 'assetgroup', 0, 40, 60, 80, 100, 300),                        -- value against securities
    (52, 'assetgroup', 0, 8, 12, 16, 20, 30),                           -- rights in the product
    (53, 'assetgroup', 0, 98.5, 99, 99.4, 99.7, 99.9),                  -- securities in the product
    (54, 'project', 0, 60, 70, 80, 90, 100),                            -- risk ratio
    (55, 'project', 0, 70, 80, 90, 100, 110),                           -- static risk ratio
    (56, 'project', 0, -2, -3, -4, -5, -8),                             -- floating loss
    (57, 'project', 0, 2, 3, 4, 5, 8);                                  -- floating profit
