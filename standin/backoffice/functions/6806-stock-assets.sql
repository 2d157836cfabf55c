-- Each holding against its object's total assets, with a row "ALL" for their sum. The level is
-- that of the market value (l_action_in 0), of the cost (1), or of the higher of the two (2).
-- vc_check "1," takes frozen objects in.
-- serves 6806 as department
-- serves 6807 as project
-- serves 6808 as account
select set_request(column1, 1)
from (values ('l_workgroup_status'), ('l_project_status'), ('l_branch_status'))
where :vc_check like '1%';

with held as materialized (
    select l_object_id, vc_stock_code, vc_stock_name, c_bs, en_market_value as stockasset,
           en_untransfered_invest,
           l_current_amount * (select avg(en_price) from stockprices
                               where vc_stock_code = h.vc_stock_code
                                 and l_date > add_days(today(), -5)) as stockasset_5
    from object_holdings h
    where vc_level = :level and in_list(l_object_id, :ids) and vc_class in ('stock', 'fund')),
figures as (
    select h.*, vc_object_name, :l_end_date as l_date,
           percent(stockasset, en_total_asset) as stockratio,
           percent(en_untransfered_invest, en_total_asset) as cbratio,
           percent(stockasset_5, en_total_asset) as stockratio_5,
           percent(en_untransfered_invest, en_total_asset - en_loan_balance) as en_invest_ratio
    from (select * from held union all
          select l_object_id, 'ALL', '汇总', '1', total(stockasset), total(en_untransfered_invest),
                 total(stockasset_5)
          from held group by l_object_id) h
         join object_assets using (l_object_id)
    where vc_level = :level)
select *,
       iif(vc_stock_code = 'ALL', 0, alert_level(3, :level, l_object_id,
           case :l_action_in when 0 then stockratio when 1 then cbratio
                             else max(stockratio, cbratio) end, '>')) as status,
       iif(vc_stock_code = 'ALL', 0, alert_level(49, :level, l_object_id, stockratio_5, '>'))
           as status_5
from figures
where in_codes(status, :vc_status)
order by l_object_id, vc_stock_code;
