-- The change of each holding's market value since l_start_date, split into what its price and
-- what its size brought, in percent. The sample keeps no history of trades: half of a holding
-- that was bought during the period counts as older.
-- serves 6810 as department
-- serves 6811 as project
-- serves 6812 as account
select :l_start_date as l_start_date, :l_end_date as l_end_date, vc_stock_code, vc_stock_name,
       start_amount, l_current_amount as end_amount, format('%.3f', en_begin_price) as start_price,
       format('%.3f', en_last_price) as end_price,
       format('%.2f', en_total_profit - l_units * (en_last_price - en_begin_price)) as start_profit,
       format('%.2f', en_total_profit) as end_profit,
       percent(en_last_price - en_begin_price, en_begin_price) as price_factor,
       percent((l_current_amount - start_amount) * en_last_price, start_amount * en_begin_price)
           as amount_factor, c_bs
from (select *, l_current_amount / iif(l_buy_date > :l_start_date, 2, 1) as start_amount
      from object_holdings where vc_level = :level and l_object_id = :ids)
order by vc_stock_code, c_bs;
