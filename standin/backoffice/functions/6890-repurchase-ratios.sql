-- The agreed repurchase contracts on each day of the period; the ratio is a fraction.
with valued as (
    select l_date, l_project_id, vc_project_name, l_workgroup_id, vc_workgroup_name, vc_contract_id,
           l_amount * en_price as en_sz_balance, en_balance,
           l_amount * en_price / en_balance as en_repurchase_ratio,
           alert_level(58, 'global', 0, percent(l_amount * en_price, en_balance), '<') as status
    from agreedrepurchase join stockprices using (vc_stock_code)
         join workgroup using (l_workgroup_id) join opworkgroups using (l_workgroup_id)
         join projectgroup using (l_workgroup_id) join project using (l_project_id)
    where l_op_code = :l_op_code and l_date between :l_date_begin and :l_date_end
      and in_list(l_project_id, :vc_project_id) and in_list(l_workgroup_id, :vc_workgroup_id))
select * from valued where in_codes(status, :vc_status) order by l_date, vc_contract_id;
