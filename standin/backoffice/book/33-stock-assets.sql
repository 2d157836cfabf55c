-- The thresholds of the stock asset ratio and the stock holding ratio monitors. Departments are
-- held to a wider spread than accounts and projects.
insert into thresholdsets values
    (3,  'every',      0, 20, 28, 35, 42, 50),  -- a holding against total assets
    (3,  'department', 0,  6,  9, 11, 15, 20),
    (49, 'every',      0, 20, 28, 35, 42, 50),  -- the same at the average price of five days
    (49, 'department', 0,  6,  9, 11, 15, 20),
    (13, 'every',      0, 20, 25, 33, 45, 60),  -- an industry against all stocks
    (13, 'department', 0, 10, 14, 17, 25, 35);
