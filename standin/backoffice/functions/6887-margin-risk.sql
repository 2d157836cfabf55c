-- The margin of each account, with a reserve for a move of en_confidence times en_idx_sigma.
with accounts as (
    select *, percent(en_begin_margin, en_begin_right) as en_static_risk_ratio,
           percent(en_float_profit, en_cost) as en_profit_ratio,
           en_value * :en_idx_sigma * :en_confidence as en_reserve_margin,
           en_lot_value * (en_margin_ratio + :en_idx_sigma * :en_confidence) as en_single_balance,
           total(en_available) over (partition by l_project_id) as en_pro_enable_balance,
           total(en_value) over (partition by l_project_id) as en_project_value
    from futures_figures)
select l_project_id, vc_project_name, l_workgroup_id, vc_workgroup_name,
       en_rights - en_day_profit as en_current_balance, en_available as en_enable_balance,
       en_value as en_market_value, en_rights as en_rights_balance, en_begin_margin,
       en_margin as en_current_margin, en_net_value as en_net_balance, en_static_risk_ratio,
       alert_level(55, 'project', l_project_id, en_static_risk_ratio, '>') as c_static_risk_status,
       en_risk_ratio,
       alert_level(54, 'project', l_project_id, en_risk_ratio, '>') as c_risk_ratio_status,
       en_cost as en_cost_balance, en_float_profit as en_profit, en_profit_ratio,
       alert_level(56, 'project', l_project_id, en_profit_ratio, '<') as c_profit_loss_status,
       alert_level(57, 'project', l_project_id, en_profit_ratio, '>') as c_profit_status,
       :en_idx_sigma as en_idx_sigma, en_lot_value as en_single_market_value,
       en_lot_value * 0.000023 as en_single_fare, en_single_balance, en_reserve_margin,
       max(cast((en_available - en_reserve_margin) / en_single_balance as integer), 0)
           as l_group_open_amount,
       max(en_available, 0) / en_value as en_group_rise_ratio, en_pro_enable_balance,
       max(cast(en_pro_enable_balance / en_single_balance as integer), 0) as l_project_open_amount,
       max(en_pro_enable_balance, 0) / en_project_value as en_pro_rise_ratio,
       max(en_reserve_margin - en_available, 0) as en_add_margin
from accounts
where in_list(l_project_id, :vc_project_id) and in_list(l_workgroup_id, :vc_workgroup_id)
order by l_project_id, l_workgroup_id;
