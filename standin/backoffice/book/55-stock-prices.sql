-- The monitors of circulating shares, price rise and amplitude, and the statistics of a stock.

insert into thresholdsets values
    (4,  'account',    0, 1, 2, 3, 5, null),     -- share of the circulating shares
    (4,  'project',    0, 1, 2, 3, 5, null),
    (4,  'department', 0, 1, 2, 3, 5, null),
    (6,  'global',     0, 1, 3, 6, 10, null),    -- price rise
    (14, 'global',     0, 8, 10, 12, 15, null);  -- amplitude

-- How each security's price went from the request's l_start_date or l_begin_date to its l_end_date.
create view price_moves as
with period as (
    select *, first_value(en_price) over (partition by vc_stock_code order by l_date) as en_first
    from stockprices
    where l_date between coalesce(request('l_start_date'), request('l_begin_date'))
                     and ifnull(request('l_end_date'), today()))
select vc_stock_code, vc_stock_name, c_exchange_type, c_stock_type, en_last_price,
       avg(en_price) as en_mean_price, percent(en_last_price - en_first, en_first) as en_rise,
       percent(max(en_price) - min(en_price), en_first) as en_amplitude
from period join stockcodes using (vc_stock_code)
group by vc_stock_code;

-- The daily returns in percent of the request's vc_stock_code (y) and of the index (x), with the
-- straight line that fits them best.
create view fitted_returns as
with returns as (
    select vc_stock_code, l_date, 100 * (en_price / lag(en_price)
               over (partition by vc_stock_code order by l_date) - 1) as en_return
    from stockprices where vc_stock_code in (request('vc_stock_code'), 'Z00300')),
pairs as (
    select l_date, i.en_return as x, s.en_return as y
    from returns s join returns i using (l_date)
    where s.vc_stock_code = request('vc_stock_code') and i.vc_stock_code = 'Z00300'
      and l_date between request('l_start_date') and request('l_end_date') and x is not null),
line as (
    select avg(x) as mean_x, avg(y) as mean_y,
           ifnull((avg(x * y) - avg(x) * avg(y)) / (avg(x * x) - avg(x) * avg(x)), 0) as beta
    from pairs)
select *, mean_y + beta * (x - mean_x) as fitted, y - mean_y - beta * (x - mean_x) as residual
from pairs, line;
