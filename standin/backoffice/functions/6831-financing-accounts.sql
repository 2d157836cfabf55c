-- Each financing account against its loan.
select :l_qry_date as l_date, vc_name, l_pz_account as l_workgroup_id,
       vc_pz_name as vc_workgroup_name, en_pz_asset as en_sz, en_loan_balance as en_low_balance,
       en_pz_ratio as en_ratio, alert_level(8, 'global', 0, en_pz_ratio, '<') as status
from customer_assets
order by l_pz_account;
