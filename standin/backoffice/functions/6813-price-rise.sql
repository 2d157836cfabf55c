-- The rise since l_start_date of the stocks that the chosen objects hold; 6813 gives the top ten.
-- serves 6822 as department
-- serves 6823 as project
-- serves 6824 as account
select :l_start_date as l_start_date, :l_end_date as l_end_date, vc_stock_code, vc_stock_name,
       c_exchange_type, en_last_price, en_rise as stockratio,
       alert_level(6, 'global', 0, en_rise, '>') as status
from price_moves
where c_stock_type = '1' and (:level is null or vc_stock_code in (
    select vc_stock_code from object_holdings
    where vc_level = :level and in_list(l_object_id, :ids) and (l_current_amount or not :l_cc_zero)
      and (:level <> 'project' or l_object_id in (
          select l_project_id from project where in_list(l_branch_id, :vc_branch_id)))))
order by en_rise desc
limit iif(:level is null, 10, -1);
