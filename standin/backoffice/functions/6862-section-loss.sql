-- Holdings against the narrowest set of stockriskset that covers them: by the tier of their market
-- value for projects (l_action_in 0) and accounts (1), or by the drift from a base price (2).
-- vc_check is the bonus flag and the drift level n: "1,3,". At level n a holding that has risen by
-- the (n+1)th take-profit percentage is stopped when it gives back the (n+1)th stop-loss one.
with held as (
    select *, en_cost_price - iif(:vc_check like '1%', en_bonus / l_current_amount, 0) as cost,
           substr(:vc_check, 3, 1) + 0 as n
    from placed_holdings
    where vc_level = iif(:l_action_in = 1, 'account', 'project')
      and in_list(l_branch_id, :vc_branch_id) and in_list(l_project_id, :vc_project_id)
      and in_list(l_object_id, :vc_workgroup_id)),
covering as (
    select h.l_object_id, h.vc_stock_code, c_flag, s.rowid as tier,
           row_number() over (
               partition by h.l_object_id, h.vc_stock_code, c_flag
               order by s.vc_stock_code desc, s.l_workgroup_id desc, s.l_project_id desc,
                        s.vc_stock_type desc, s.c_exchange_type desc, en_balance desc) as place
    from held h join stockriskset s
        on c_type = cast(:l_action_in + 3 as text) and s.l_branch_id = h.l_branch_id
       and s.l_project_id in (0, h.l_project_id) and s.l_workgroup_id in (-1, 0, h.l_object_id)
       and in_codes(c_stock_type, vc_stock_type) and s.c_exchange_type in ('', h.c_exchange_type)
       and s.vc_stock_code in ('', h.vc_stock_code) and en_balance <= en_market_value),
tiers as (
    select l_object_id, vc_stock_code, max(tier) filter (where c_flag <> '4') as loss_tier,
           max(tier) filter (where c_flag <> '3') as profit_tier
    from covering where place = 1 group by l_object_id, vc_stock_code),
figures as (
    select h.*, ifnull(l.l_base_date, 0) as l_base_date,
           iif(l.en_base_price > 0, l.en_base_price, cost) as base,
           max(ifnull(l.en_max_close_price, 0),
               (select ifnull(max(en_price), 0) from closeprices
                where vc_stock_code = h.vc_stock_code and l_date >= h.l_buy_date)) as highest,
           ifnull(l.en_balance, 0) as loss_bound, ifnull(l.en_loss_first_percent, 0) as loss,
           ifnull(p.en_balance, 0) as profit_bound, ifnull(p.en_profit_first_percent, 0) as profit,
           case n when 1 then p.en_profit_second_percent when 2 then p.en_profit_third_percent
                  when 3 then p.en_profit_fourth_percent when 4 then p.en_profit_fifth_percent
           end as rise,
           case n when 1 then l.en_loss_second_percent when 2 then l.en_loss_third_percent
                  when 3 then l.en_loss_fourth_percent when 4 then l.en_loss_fifth_percent
           end as fall
    from held h left join tiers using (l_object_id, vc_stock_code)
         left join stockriskset l on l.rowid = loss_tier
         left join stockriskset p on p.rowid = profit_tier),
drifts as (
    select *, percent(en_last_price - base, base) as drift, percent(highest - base, base) as peak
    from figures)
select l_branch_id, vc_branch_name, l_project_id, vc_project_name,
       l_object_id as l_workgroup_id, vc_object_name as vc_workgroup_name, c_exchange_type,
       c_stock_type, vc_stock_code, vc_stock_name, c_bs, l_current_amount, en_last_price,
       cost as en_cost_price, percent(en_last_price - cost, cost) as en_syl,
       base as en_base_price, l_base_date, highest as en_max_close_price,
       peak as en_max_zhd_percent, drift as en_zhd_percent,
       cost * (1 + profit / 100.0) * (profit > 0) as en_effect_profit,
       cost * (1 - loss / 100.0) * (loss > 0) as en_effect_loss,
       profit_bound as en_effect_profit_ratio, profit as en_set_profit,
       loss_bound as en_effect_loss_ratio, loss as en_set_loss,
       case when :l_action_in <> 2 then ''
            when rise > 0 and peak >= rise and peak - drift >= fall then n || '级止盈后止损'
            when profit > 0 and drift >= profit then '止盈预警'
            when loss > 0 and drift <= -loss then '止损预警' else '正常' end as vc_status
from drifts
order by l_object_id, vc_stock_code;
