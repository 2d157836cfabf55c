-- The rise of the stocks of departments (l_type 1), projects (2) or accounts (3), and by how much
-- their amplitude exceeds that of the index vc_stock_code.
select refuse(111, '指数[' || :vc_stock_code || ']不存在')
where :vc_stock_code not in (select vc_stock_code from stockcodes);

select :l_begin_date as l_begin_date, s.vc_stock_code, s.vc_stock_name, s.c_exchange_type,
       s.en_last_price, s.en_rise as en_stockratio,
       percent(s.en_amplitude - i.en_amplitude, i.en_amplitude) as en_ratio_compare
from price_moves s join price_moves i on i.vc_stock_code = :vc_stock_code
where s.c_stock_type = '1' and (not :l_show_per or en_ratio_compare > :en_percent)
  and s.vc_stock_code in (
      select vc_stock_code from object_holdings
      where vc_level = case :l_type when 1 then 'department' when 2 then 'project'
                                    else 'account' end
        and in_list(l_object_id, :vc_id) and (l_current_amount or not :l_cc_zero))
order by s.vc_stock_code;
