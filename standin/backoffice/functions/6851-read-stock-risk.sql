-- The tiers of one single-stock or total-inventory threshold.
select * from stockriskset
where (c_type, l_branch_id, l_project_id, vc_stock_type, c_exchange_type, vc_stock_code)
    = (:c_type, :l_branch_id, :l_project_id, :vc_stock_type, :c_exchange_type, :vc_stock_code)
order by c_flag;
