-- The amplitude of the stocks of departments (l_query_type 1), projects (2) or accounts (3), or the
-- ten largest (4).
select :l_start_date as l_start_date, :l_end_date as l_end_date, vc_stock_code, vc_stock_name,
       c_exchange_type, en_last_price, en_amplitude as stockratio,
       alert_level(14, 'global', 0, en_amplitude, '>') as status
from price_moves
where c_stock_type = '1' and (:l_query_type = 4 or vc_stock_code in (
    select vc_stock_code from object_holdings
    where (l_current_amount or not :l_cc_zero) and case :l_query_type
        when 1 then vc_level = 'department' and in_list(l_object_id, :vc_branch_id)
        when 2 then vc_level = 'project' and in_list(l_object_id, :vc_project_id)
            and l_object_id in (
                select l_project_id from project where in_list(l_branch_id, :vc_branch_id))
        when 3 then vc_level = 'account' and in_list(l_object_id, :vc_workgroup_id) end))
order by en_amplitude desc
limit iif(:l_query_type = 4, 10, -1);
