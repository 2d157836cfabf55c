-- The new shares in the operator's accounts, and the days that are left to sell them.
select l_workgroup_id, vc_object_name as vc_workgroup_name, vc_stock_code, vc_stock_name,
       l_newstock_amount, days_between(today(), l_clear_date) as remain_day
from newstock join object_accounts using (l_workgroup_id)
where vc_level = 'account'
order by l_workgroup_id, vc_stock_code;
