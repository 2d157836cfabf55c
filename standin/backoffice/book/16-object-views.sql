-- Holdings and assets per object level, of the objects that the operator of the request sees.

-- The fund accounts behind each object that the operator sees: his own accounts, and the whole
-- of his projects, departments and asset groups, so that an object's figures are its own. Frozen
-- accounts, projects and departments count only when the request's l_workgroup_status,
-- l_project_status or l_branch_status is 1.
create view object_accounts as
with accounts as (
    select * from workgroup
    where c_workgroup_status = '1' or request('l_workgroup_status') = 1
          or request('l_project_status') = 1 and l_workgroup_id in (
              select l_workgroup_id from projectgroup join project using (l_project_id)
              where c_project_status <> '1'))
select 'account' as vc_level, l_workgroup_id as l_object_id, vc_workgroup_name as vc_object_name,
       l_workgroup_id
from accounts join opworkgroups using (l_workgroup_id)
where l_op_code = request('l_op_code')
union all
select 'project', l_project_id, vc_project_name, l_workgroup_id
from accounts join projectgroup using (l_workgroup_id) join project using (l_project_id)
     join opprojects using (l_project_id)
where l_op_code = request('l_op_code')
  and (c_project_status = '1' or request('l_project_status') = 1)
union all
select 'department', l_branch_id, vc_branch_name, l_workgroup_id
from accounts join branch using (l_branch_id)
where (c_branch_status = '1' or request('l_branch_status') = 1)
  and l_branch_id in (select l_branch_id from opbranchs where l_op_code = request('l_op_code')
                      union
                      select l_branch_id from operators where l_op_code = request('l_op_code'))
union all
select 'assetgroup', l_assetgroup_id, vc_assetgroup_name, l_workgroup_id
from accounts join assetgroupmember using (l_workgroup_id)
     join assetgroupinfo using (l_assetgroup_id) join vopassetgroup using (l_assetgroup_id)
where l_op_code = request('l_op_code') and c_assetgroup_status = '0'
union all
select 'contract', vc_contract_id, vc_contract_name, l_workgroup_id
from accounts join opworkgroups using (l_workgroup_id) join contract using (l_workgroup_id)
where l_op_code = request('l_op_code') and c_contract_status in ('1', '2');

-- Every position of every account, valued. l_units is what a rise of the price by 1 gains.
create view account_holdings as
select *, l_sign * l_current_amount * l_multiplier as l_units,
       l_current_amount * l_multiplier * en_last_price as en_market_value,
       l_sign * (l_current_amount * l_multiplier * en_last_price - en_untransfered_invest)
           as en_float_profit,
       l_current_amount * l_multiplier * en_last_price * en_margin_ratio as en_margin
from (select g.*, c_exchange_type, c_stock_type, vc_stock_name, en_last_price, en_close_price,
             iif(c_bs = '2', -1, 1) as l_sign, ifnull(l_multiplier, 1) as l_multiplier,
             ifnull(en_margin_ratio, 0) as en_margin_ratio,
             case when l_multiplier then 'futures' when c_stock_type in ('2', '3') then 'fund'
                  when c_stock_type between 'A' and 'E' then 'bond' else 'stock' end as vc_class
      from groupstock g join stockcodes using (vc_stock_code)
           left join futurescodes using (c_exchange_type, vc_stock_code));

-- One row per object, security and side. en_begin_price is the last close up to the request's
-- l_start_date, or the earliest one known; without that field it is yesterday's.
create view object_holdings as
select vc_level, l_object_id, vc_object_name, vc_stock_code, vc_stock_name, c_exchange_type,
       c_stock_type, vc_class, c_bs, en_last_price, en_close_price,
       coalesce((select en_price from closeprices where vc_stock_code = h.vc_stock_code
                 and l_date <= ifnull(request('l_start_date'), today()) order by l_date desc),
                (select en_price from closeprices where vc_stock_code = h.vc_stock_code
                 order by l_date),
                en_close_price) as en_begin_price,
       min(l_buy_date) as l_buy_date, sum(l_current_amount) as l_current_amount,
       sum(l_units) as l_units, total(en_untransfered_invest) as en_untransfered_invest,
       ifnull(total(en_untransfered_invest) / abs(sum(l_units)), 0) as en_cost_price,
       total(en_market_value) as en_market_value, total(en_margin) as en_margin,
       total(en_float_profit) as en_float_profit, total(en_realized_profit) as en_realized_profit,
       total(en_bonus) as en_bonus,
       total(en_float_profit + en_realized_profit + en_bonus) as en_total_profit
from object_accounts join account_holdings h using (l_workgroup_id)
group by vc_level, l_object_id, vc_stock_code, c_bs;

-- Futures add their floating profit to the assets and bind margin; they are no market value.
create view account_assets as
select f.*,
       total(en_market_value) filter (where vc_class <> 'futures') as en_market_value,
       total(en_market_value) filter (where vc_class = 'stock') as en_stock_value,
       total(en_market_value) filter (where vc_class = 'futures') as en_futures_value,
       total(en_margin) as en_margin,
       total(l_units * (en_last_price - en_close_price)) as en_day_profit,
       en_current_balance + total(iif(vc_class = 'futures', en_float_profit, en_market_value))
           as en_total_asset
from groupfund f left join account_holdings using (l_workgroup_id)
group by l_workgroup_id;

-- One row per object. Shares were issued at 1, so the net value is assets over what was paid in.
create view object_assets as
select vc_level, l_object_id, vc_object_name, total(en_begin_invest) as en_begin_invest,
       total(en_loan_balance) as en_loan_balance, total(en_current_balance) as en_current_balance,
       total(en_current_balance - en_margin) as en_enable_balance,
       total(en_market_value) as en_market_value, total(en_stock_value) as en_stock_value,
       total(en_futures_value) as en_futures_value, total(en_margin) as en_margin,
       total(en_total_asset) as en_total_asset,
       total(en_total_asset - en_day_profit) as en_last_total_asset,
       ifnull(total(en_total_asset) / total(en_begin_invest), 0) as en_net_value
from object_accounts join account_assets using (l_workgroup_id)
group by vc_level, l_object_id;
