-- The thresholds of the total profit monitor. They put the accounts 103 to 107 at levels 1 to 5.
insert into thresholdsets values
    (1,  'every', 0, -1, -2, -3, -5, -7),                              -- growth of the profit
    (11, 'every', 0, -2, -5, -8, -12, -16),                            -- income rate
    (21, 'every', 0, -3, -6, -10, -14, -20),                           -- stock profit ratio
    (31, 'every', 0, '(-5,-2)', '(-8,-5)', '(-12,-8)', '(-18,-12)', '(-inf,-18)'), -- floating rate
    (32, 'every', 0, -50000, -120000, -200000, -300000, -600000),      -- profit of the period
    (33, 'every', 0, -200000, -600000, -1000000, -1300000, -2000000),  -- total income
    (44, 'every', 0, -1, -2, -3, -5, -7),                              -- income rate of the period
    -- The bond account and its project are held to a narrower band.
    (11, 'account', 201, -0.5, -1, -2, -3, -5),
    (11, 'project', 21, -0.5, -1, -2, -3, -5);
