-- Holdings with the prices that follow from their stop-loss settings. The prices with "_1" are
-- measured from the highest close of the last l_day_num days.
with held as (
    select h.*, vc_stocktype_caption,
           en_cost_price - iif(:l_bonus_profit = 1, en_bonus / l_current_amount, 0) as cost,
           (select max(en_price) from closeprices where vc_stock_code = h.vc_stock_code
            and l_date >= add_days(today(), -max(:l_day_num, 1))) as highest,
           (select rowid from stoplossset where vc_level = h.vc_level
            and l_object_id in (0, h.l_object_id) and vc_stock_code in ('', h.vc_stock_code)
            order by l_object_id desc) as setting
    from placed_holdings h join stocktypes using (c_exchange_type, c_stock_type)
    where vc_level = case :l_action_in when 0 then 'account' when 1 then 'assetgroup'
                                       when 2 then 'project' else 'department' end
      and in_list(l_branch_id, :vc_branch_id) and in_list(l_project_id, :vc_project_id)
      and in_list(l_object_id, :vc_workgroup_id) and in_list(l_object_id, :vc_assetgroup_id)),
based as (
    select *, iif(:l_cost_price = 1 or en_estimate_price = 0, cost, en_estimate_price) as base,
           iif(:l_flag = 1, en_loss_percent * 0.8, en_pre_loss_percent) as pre_loss
    from held join stoplossset s on s.rowid = setting)
select l_branch_id, vc_branch_name, l_project_id, vc_project_name,
       l_object_id as l_workgroup_id, vc_object_name as vc_workgroup_name,
       l_object_id as l_assetgroup_id, vc_object_name as vc_assetgroup_name,
       c_exchange_type, c_stock_type as vc_stock_type, vc_stocktype_caption, vc_stock_code,
       vc_stock_name, c_bs, l_current_amount, en_last_price, en_close_price,
       round(cost, 3) as en_cost_price, round(base, 3) as en_estimate_price,
       printf('%.2f', percent(en_last_price - base, base)) as en_percent,
       en_loss_percent, en_pre_loss_percent, en_alert_loss_percent,
       en_profit_percent, en_pre_profit_percent, en_alert_profit_percent,
       en_loss_price_set, en_profit_price_set, en_absolute_balance,
       round(base * (1 - en_loss_percent / 100.0), 3) * (en_loss_percent > 0) as en_loss_price,
       round(base * (1 - pre_loss / 100.0), 3) * (pre_loss > 0) as en_pre_loss_price,
       round(base * (1 - en_alert_loss_percent / 100.0), 3) * (en_alert_loss_percent > 0)
           as en_alert_loss_price,
       round(base * (1 + en_profit_percent / 100.0), 3) * (en_profit_percent > 0)
           as en_profit_price,
       round(base * (1 + en_pre_profit_percent / 100.0), 3) * (en_pre_profit_percent > 0)
           as en_pre_profit_price,
       round(base * (1 + en_alert_profit_percent / 100.0), 3) * (en_alert_profit_percent > 0)
           as en_alert_profit_price,
       highest as en_max_last_price,
       round(highest * (1 - en_loss_percent / 100.0), 3) * (en_loss_percent > 0)
           as en_loss_price_1,
       round(highest * (1 - pre_loss / 100.0), 3) * (pre_loss > 0) as en_pre_loss_price_1,
       round(base * l_current_amount * en_loss_percent / 100, 2) as en_fxed
from based
order by l_object_id, vc_stock_code;
