-- The products' net values, as of l_end_date. With l_action_in 1 closed asset groups count too.
-- The valuation is yesterday's assets less the fees that are due.
with sums as (
    select l_assetgroup_id, vc_assetgroup_name, vc_product_id, vc_product_name, l_project_id,
           vc_project_name, total(en_total_asset) as en_net_asset_now,
           total(en_total_asset - en_day_profit) as en_net_asset_last,
           total(en_begin_invest) as shares, total(en_market_value) as market_value,
           total((select total(en_untransfered_invest) from account_holdings h
                  where h.l_workgroup_id = a.l_workgroup_id and vc_class <> 'futures')) as cost
    from product join assetgroupinfo using (l_assetgroup_id)
         join vopassetgroup using (l_assetgroup_id) join project using (l_project_id)
         join projectgroup using (l_project_id) join account_assets a using (l_workgroup_id)
    where l_op_code = :l_op_code and in_list(l_assetgroup_id, :vc_assetgroup_id)
      and (c_assetgroup_status = '0' or :l_action_in = 1)
    group by vc_product_id),
valued as (
    select *, shares as en_product_share, shares as en_product_share_last,
           en_net_asset_now / shares as en_net_price_now,
           en_net_asset_last / shares as en_net_price_last,
           en_net_asset_last - shares * 0.0016 as en_net_asset,
           en_net_asset_last / shares - 0.0016 as en_net_price,
           shares * 0.0004 as en_receive_balance, shares * 0.002 as en_pay_balance,
           shares * -0.0016 as en_receive_pay,
           shares * 0.0012 as en_pay_glf, shares * 0.0002 as en_pay_tgf, 0 as en_pay_yjtc,
           shares * 0.0005 as en_pay_yjglf, shares * 0.0001 as en_pay_otherf,
           shares * 0.0036 as en_glf, shares * 0.0006 as en_tgf, 0 as en_yjtc,
           shares * 0.0015 as en_yjglf, shares * 0.0003 as en_otherf,
           en_net_asset_now / en_net_asset_last - 1 as en_ad_ratio,
           cost / en_net_asset_now as en_cw, market_value / en_net_asset_now as en_cw_sz
    from sums)
select :l_end_date as l_date, *,
       alert_level(6, 'assetgroup', l_assetgroup_id, en_net_price_now, '<') as status,
       alert_threshold(6, 'assetgroup', l_assetgroup_id, en_net_price_now, '<') as en_ratio,
       alert_level(7, 'assetgroup', l_assetgroup_id, en_net_price * 100, '<')
           as l_gz_net_price_status,
       alert_threshold(7, 'assetgroup', l_assetgroup_id, en_net_price * 100, '<')
           as en_gz_net_price_ratio,
       threshold(6, 'assetgroup', l_assetgroup_id, 1) as en_ratio1,
       threshold(6, 'assetgroup', l_assetgroup_id, 2) as en_ratio2,
       threshold(6, 'assetgroup', l_assetgroup_id, 3) as en_ratio3,
       threshold(6, 'assetgroup', l_assetgroup_id, 4) as en_ratio4,
       threshold(6, 'assetgroup', l_assetgroup_id, 5) as en_ratio5
from valued
where in_codes(status, :vc_status)
order by vc_product_id;
