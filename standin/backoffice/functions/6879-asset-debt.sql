-- Assets over debt per account. By l_cal_way the debt is 0 what was paid in, 1 the loan, with the
-- interest so far taken off the assets, or 2 the loan and all its interest. An account without a
-- loan owes what was paid in.
-- serves 6879 as account
with debts as (
    select *, en_total_asset - iif(:l_cal_way = 1, ifnull(en_interest, 0), 0) as assets,
           case when :l_cal_way = 0 or en_loan_balance = 0 then en_begin_invest
                else en_loan_balance + iif(:l_cal_way = 2, ifnull(en_due_interest, 0), 0) end as debt
    from object_assets left join loanterms on l_workgroup_id = l_object_id
    where vc_level = :level and in_list(l_object_id, :s_workgroup_id)),
ratios as (
    select *, percent(assets, debt) as ratio, threshold(43, :level, l_object_id, 3) as en_ratio_3,
           threshold(43, :level, l_object_id, 5) as en_ratio_5,
           (select min(l_assetgroup_id) from assetgroupmember
            where l_workgroup_id = l_object_id) as l_assetgroup_id,
           (select group_concat(vc_property, '') from projectgroup join project using (l_project_id)
            where l_workgroup_id = l_object_id) as vc_property
    from debts)
select :l_date as l_date, l_object_id, vc_object_name, l_assetgroup_id, vc_assetgroup_name,
       vc_property, en_enable_balance, en_market_value as en_sz_balance, en_total_asset,
       en_begin_invest, en_loan_balance + ifnull(en_interest, 0) as en_loan_balance,
       en_loan_balance as en_loan_bal_noprofit, ifnull(en_t0_balance, 0) as en_t0_balance,
       percent(en_loan_balance, en_begin_invest - en_loan_balance) as en_pzbl,
       printf('%.2f', percent(en_market_value, en_total_asset)) as en_cw_sz, ratio as en_debt_ratio,
       alert_level(43, :level, l_object_id, ratio, '<') as status,
       alert_threshold(43, :level, l_object_id, ratio, '<') as en_ratio,
       next_level(43, :level, l_object_id, ratio, '<') as next_status,
       next_threshold(43, :level, l_object_id, ratio, '<') as en_next_ratio,
       en_ratio_3, ratio - en_ratio_3 as en_diff_3,
       max(debt * en_ratio_3 / 100 - assets, 0) as en_require_bal_3,
       en_ratio_5, ratio - en_ratio_5 as en_diff_5,
       max(debt * en_ratio_5 / 100 - assets, 0) as en_require_bal_5
from ratios left join assetgroupinfo using (l_assetgroup_id)
order by l_object_id;
