-- Futures risk: per account of a department (l_action_in 0), per asset group (1), or estimated for
-- tomorrow (2). With 1 vc_workgroup_id lists asset groups, and with 2 it is the greatest loss in
-- percent. Each action fills its own columns of the one reply.
with accounts as (
    select f.*, a.en_current_balance as en_cash_asset,
           p.en_total_asset + total(en_rights) over (partition by l_project_id)
               as en_project_total_asset,
           abs(f.en_net_value) * cast(:vc_workgroup_id as real) / 100 as en_loss
    from futures_figures f join account_assets a using (l_workgroup_id)
         join object_assets p on p.vc_level = 'project' and p.l_object_id = l_project_id
    where :l_action_in = 0 and l_branch_id = :l_branch_id
       or :l_action_in = 2 and in_list(l_project_id, :vc_project_id)),
per_account as (
    select l_project_id, vc_project_name, l_workgroup_id, today() as l_date,
           format('%.2f', en_margin) as en_untransfered_invest,
           format('%.2f', en_rights) as en_rights, en_risk_ratio as en_bzjbl,
           alert_level(41, 'department', l_branch_id, en_risk_ratio, '>') as status,
           alert_level(42, 'department', l_branch_id, en_margin, '>') as l_margin_status,
           format('%.2f', en_cash_asset) as en_cash_asset,
           alert_level(48, 'department', l_branch_id, percent(en_margin, en_cash_asset), '>')
               as l_margin_status_cash,
           en_project_total_asset, percent(en_rights, en_project_total_asset) as en_right_bl,
           alert_level(45, 'department', l_branch_id, percent(en_rights, en_project_total_asset),
                       '>') as l_right_bl_status,
           en_begin_right, en_available as en_available_balance, l_buy_amount, l_sale_amount,
           l_buy_amount + l_sale_amount as l_total_amount, en_begin_margin, en_day_profit as en_fy,
           en_close_profit, en_day_profit + en_close_profit as en_current_profit, en_fare,
           en_margin as en_end_margin, en_rights as en_end_right,
           en_rights - en_day_profit as en_current_balance, en_loss,
           max(en_loss - en_available, 0) as en_add_margin, en_risk_ratio
    from accounts),
products as (
    select g.l_object_id, g.vc_object_name, g.en_market_value, g.en_stock_value,
           g.en_total_asset, total(f.en_value) as en_value, total(f.en_rights) as en_rights,
           g.en_total_asset + total(f.en_rights) as en_whole
    from object_assets g join assetgroupmember on l_assetgroup_id = l_object_id
         join futures_figures f using (l_workgroup_id)
    where :l_action_in = 1 and vc_level = 'assetgroup' and in_list(l_object_id, :vc_workgroup_id)
    group by l_object_id),
ratios as (
    select *, percent(en_value, en_whole) as en_net_ratio,
           percent(en_value, en_market_value) as en_actuals_ratio,
           percent(en_rights, en_whole) as en_qy_ratio,
           percent(en_total_asset, en_whole) as en_account_ratio
    from products),
per_product as (
    select l_object_id as l_assetgroup_id, vc_object_name as vc_assetgroup_name,
           en_whole as en_net_value, en_stock_value,
           percent(en_value, en_stock_value) as en_equity_ratio, en_net_ratio, en_actuals_ratio,
           en_qy_ratio, en_account_ratio,
           max(en_value - en_whole * threshold(50, 'assetgroup', l_object_id, 1) / 100, 0)
               as en_over_sz1,
           max(en_value - en_market_value * threshold(51, 'assetgroup', l_object_id, 1) / 100, 0)
               as en_over_sz2,
           alert_level(50, 'assetgroup', l_object_id, en_net_ratio, '>') as c_net_value_status,
           alert_level(51, 'assetgroup', l_object_id, en_actuals_ratio, '>') as c_actuals_status,
           alert_level(52, 'assetgroup', l_object_id, en_qy_ratio, '>') as c_qy_status,
           alert_level(53, 'assetgroup', l_object_id, en_account_ratio, '>') as c_account_status
    from ratios)
select *, ifnull(en_rights, en_stock_value) as en_current_rights
from per_account full join per_product on false
order by l_project_id, l_workgroup_id, l_assetgroup_id;
