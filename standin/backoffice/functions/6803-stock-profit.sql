-- Profit and loss per holding. The flags of vc_check: unused, reference cost (realized profits
-- lower the cost), totals, frozen objects, for departments frozen projects, and dividends.
-- serves 6803 as department
-- serves 6804 as project
-- serves 6805 as account
select set_request(case :level when 'account' then 'l_workgroup_status'
                               when 'project' then 'l_project_status' else 'l_branch_status' end, 1)
where substr(:vc_check, 7, 1) = '1';
select set_request('l_project_status', 1)
where :level = 'department' and substr(:vc_check, 9, 1) = '1';

with held as materialized (
    select l_object_id, vc_object_name, vc_stock_code, vc_stock_name,
           total(en_total_profit) as stockprofit, total(en_untransfered_invest) as invest,
           total(en_market_value) as en_stock_asset,
           total(en_untransfered_invest - iif(substr(:vc_check, 3, 1) = '1', en_realized_profit, 0)
                 - iif(:vc_check like '%1,', en_bonus, 0)) as en_untransfered_invest,
           total(l_units * (en_last_price - en_begin_price)) as en_dqsy
    from object_holdings
    where vc_level = :level and in_list(l_object_id, :ids) and vc_class <> 'futures'
      and (:level <> 'project' or l_object_id in (
               select l_project_id from project where in_list(l_branch_id, :vc_branch_id)))
    group by l_object_id, vc_stock_code),
totals as materialized (
    select l_object_id, vc_object_name, 'ALL', '汇总', total(stockprofit), total(invest),
           total(en_stock_asset), total(en_untransfered_invest), total(en_dqsy)
    from held group by l_object_id),
wholes as materialized (
    select l_object_id, en_total_asset, total(abs(stockprofit)) as all_profit
    from held join object_assets using (l_object_id) where vc_level = :level group by l_object_id),
figures as (
    select h.*, percent(stockprofit, all_profit) as stockratio, percent(stockprofit, invest) as syl,
           percent(en_stock_asset - en_untransfered_invest, en_untransfered_invest) as fdyk_ratio,
           percent(en_dqsy, en_stock_asset - en_dqsy) as en_dqsy_ratio,
           percent(en_stock_asset - en_untransfered_invest, en_total_asset) as en_fdyk_ratio
    from (select * from held union all select * from totals where substr(:vc_check, 5, 1) = '1') h
         join wholes using (l_object_id))
select f.*, :l_end_date as l_date,
       iif(f.vc_stock_code = 'ALL', 0, alert_level(2, :level, f.l_object_id, stockratio, '<'))
           as status,
       alert_level(10, :level, f.l_object_id, syl, '<') as syl_status,
       alert_level(12, :level, f.l_object_id, fdyk_ratio, '<') as fdyk_status,
       alert_level(14, :level, f.l_object_id, en_dqsy_ratio, '<') as l_dqsy_status,
       alert_level(34, :level, f.l_object_id, en_fdyk_ratio, '<') as l_fdyk_status,
       ifnull(v.l_op_code, 0) as l_op_code, ifnull(v.l_date, 0) as l_validate_date,
       case when v.l_date then 1 when f.vc_stock_code = 'ALL' then 0 else 2 end as c_validate_status
from figures f left join stockvalidate v
     on (v.vc_level, v.l_object_id, v.vc_stock_code) = (:level, f.l_object_id, f.vc_stock_code)
where in_codes(fdyk_status, :vc_fdyk_status) and (:l_falg <> 1 or v.l_date is null)
order by f.l_object_id, f.vc_stock_code;
