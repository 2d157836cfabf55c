-- For each day the squares of a security's fitted return and of what the fit leaves over.
select round(fitted * fitted, 6) as y2, round(residual * residual, 6) as e2
from fitted_returns
order by l_date;
