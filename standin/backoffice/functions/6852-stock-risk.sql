-- The holdings of projects (l_action_in 1), or the departments' inventory per stock type (2),
-- against their thresholds. A threshold of 0 is not watched. The colour code is 1 from the first
-- level on and 2 from the third. The figures are today's, whatever l_start_date says.
with held as (
    select l_branch_id, l_object_id as l_project_id, vc_object_name as vc_project_name, h.*
    from object_holdings h join project on l_project_id = l_object_id
    where vc_level = 'project' and vc_class <> 'futures' and in_list(l_branch_id, :vc_branch_id)
      and in_list(l_object_id, :vc_project_id) and in_codes(c_stock_type, :vc_stock_type)
      and in_codes(c_exchange_type, :vc_exchange_type) and :vc_stock_code in ('', vc_stock_code)),
positions as (
    select cast(:l_action_in as text) as c_type, l_branch_id,
           iif(:l_action_in = 1, l_project_id, -1) as l_project_id, vc_project_name,
           iif(:l_action_in = 1, '', c_stock_type) as vc_stock_type,
           iif(:l_action_in = 1, c_exchange_type, '') as c_exchange_type,
           iif(:l_action_in = 1, vc_stock_code, '') as vc_stock_code, vc_stock_name,
           en_last_price, en_cost_price, sum(l_current_amount) as l_current_amount,
           total(en_untransfered_invest) as en_untransfered_invest,
           total(en_float_profit) as float_profit,
           percent(total(en_float_profit), total(en_untransfered_invest)) as en_percent
    from held group by 2, 3, 5, 6, 7),
tiers as (
    select p.*, c_flag, en_balance, l1, l2, l3, l4, l5, p1, p2, p3, p4, p5
    from positions p left join stock_risk_sets
         using (c_type, l_branch_id, l_project_id, vc_stock_type, c_exchange_type, vc_stock_code)),
crossed as (
    select t.*, key % 5 + 1 as l_level, value as en_crossed
    from tiers t left join json_each(json_array(l1, l2, l3, l4, l5, p1, p2, p3, p4, p5))
         on c_flag in ('', iif(en_untransfered_invest > en_balance * 10000, '1', '2'))
        and (value < 0 and en_percent < value or value > 0 and en_percent > value)),
gravest as (
    select *, max(ifnull(l_level, 0)) as l_gravest
    from crossed group by l_branch_id, l_project_id, vc_stock_type, c_exchange_type, vc_stock_code),
prices as (
    select l_project_id, vc_stock_code, c_flag, cent * (100 + l5) as l5, cent * (100 + l4) as l4,
           cent * (100 + l3) as l3, cent * (100 + l2) as l2, cent * (100 + l1) as l1,
           cent * (100 + p1) as p1, cent * (100 + p2) as p2, cent * (100 + p3) as p3,
           cent * (100 + p4) as p4, cent * (100 + p5) as p5
    from (select *, en_cost_price / 100 as cent from tiers))
select g.l_branch_id, vc_branch_name, g.l_project_id, vc_project_name, g.c_exchange_type,
       g.vc_stock_code, g.vc_stock_name, l_current_amount, en_untransfered_invest, en_cost_price,
       g.en_last_price, en_percent, l_total_amount,
       percent(l_current_amount, l_total_amount) as en_proportion_percent,
       u.l5 as en_loss_fifth_price_up, u.l4 as en_loss_fourth_price_up,
       u.l3 as en_loss_third_price_up, u.l2 as en_loss_second_price_up,
       u.l1 as en_loss_first_price_up, u.p1 as en_profit_first_price_up,
       u.p2 as en_profit_second_price_up, u.p3 as en_profit_third_price_up,
       u.p4 as en_profit_fourth_price_up, u.p5 as en_profit_fifth_price_up,
       d.l5 as en_loss_fifth_price_down, d.l4 as en_loss_fourth_price_down,
       d.l3 as en_loss_third_price_down, d.l2 as en_loss_second_price_down,
       d.l1 as en_loss_first_price_down, d.p1 as en_profit_first_price_down,
       d.p2 as en_profit_second_price_down, d.p3 as en_profit_third_price_down,
       d.p4 as en_profit_fourth_price_down, d.p5 as en_profit_fifth_price_down,
       (select vc_stocktype_caption from stocktypes where c_stock_type = g.vc_stock_type)
           as vc_stocktype_caption,
       float_profit, en_percent as en_profit_percent,
       g.l5 as en_loss_fifth_price, g.l4 as en_loss_fourth_price, g.l3 as en_loss_third_price,
       g.l2 as en_loss_second_price, g.l1 as en_loss_first_price, g.p1 as en_profit_first_price,
       g.p2 as en_profit_second_price, g.p3 as en_profit_third_price,
       g.p4 as en_profit_fourth_price, g.p5 as en_profit_fifth_price,
       ifnull(en_crossed, 0) as cause_ratio, min((l_gravest + 1) / 2, 2) as color
from gravest g join branch using (l_branch_id) left join stockcodes using (vc_stock_code)
     left join prices u on (u.l_project_id, u.vc_stock_code, u.c_flag)
                         = (g.l_project_id, g.vc_stock_code, '1')
     left join prices d on (d.l_project_id, d.vc_stock_code, d.c_flag)
                         = (g.l_project_id, g.vc_stock_code, '2')
order by g.l_branch_id, g.l_project_id, g.vc_stock_type, g.vc_stock_code;
