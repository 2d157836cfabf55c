-- The treasury bonds of a department, with their yields and the bands around their targets.
select c_exchange_type, vc_stock_code, vc_stock_name, c_stock_type, l_current_amount, en_last_price,
       l_begin_date as en_begin_date, l_end_date as en_end_date, l_left_days as en_left_days,
       en_coupon as en_interest_per_hundred, en_coupon * en_years as en_left_interest,
       en_last_price as en_net_price, en_accrued as en_interest_attach,
       en_last_price + en_accrued as en_all_price, en_yield as en_dq_syl_estimate,
       en_estimate as en_syl_estimate, en_estimate + en_float as en_syl_fdsx,
       en_estimate - en_float as en_syl_fdxx
from branch_bonds join bond_figures using (vc_stock_code)
     join bondbands using (l_branch_id, vc_stock_code)
where l_branch_id = :l_branch_id
order by vc_stock_code;
