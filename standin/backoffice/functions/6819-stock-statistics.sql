-- The β of one security against the index, with its interval at a confidence of 95%.
with sums as (
    select beta, count(*) as n, total(residual * residual) as unexplained,
           total(pow(x - mean_x, 2)) as spread_x, total(pow(y - mean_y, 2)) as spread_y
    from fitted_returns)
select vc_stock_code, vc_stock_name, beta as B_value, spread_y / (n - 1) as equa,
       1 - unexplained / spread_y as R2, '95%' as trust,
       beta - 1.96 * sqrt(unexplained / (n - 2) / spread_x) as trust_range1,
       beta + 1.96 * sqrt(unexplained / (n - 2) / spread_x) as trust_range2
from sums, stockcodes
where vc_stock_code = :vc_stock_code and n > 2;
