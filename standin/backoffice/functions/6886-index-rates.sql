-- The daily rates of an index, as fractions. The book keeps an index under "Z" and the last five
-- digits of its code.
select l_date, rate as en_idx_rate, rate as en_stock_rate, 0 as l_flag
from (select l_date, round(en_price / lag(en_price) over (order by l_date) - 1, 8) as rate
      from stockprices where vc_stock_code = 'Z' || substr(:vc_idx_code, 2))
where rate is not null and l_date between :l_begin_date and :l_end_date
order by l_date;
