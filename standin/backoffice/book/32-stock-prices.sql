-- The thresholds of the stock profit and loss monitor: market price against cost price.
insert into thresholdsets values
    (100, 'account',    0, -2, -6, -10, -15, -20),
    (100, 'project',    0, -2, -6, -10, -15, -20),
    (100, 'department', 0, -2, -6, -10, -15, -20);
