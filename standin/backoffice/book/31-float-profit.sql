-- The thresholds of the floating profit monitor. A department has a set for each band of the
-- holding ratio: the larger a holding, the less it may lose.
insert into thresholdsets values (10, 'every', 0, -3, -6, -10, -15, -20);

with bands (branch, up_to, thresholds) as (values
    (1, 5,  '[-4, -8, -12, -16, -20]'),
    (1, 10, '[-3, -6, -9, -12, -15]'),
    (1, 30, '[-2, -4, -6, -8, -10]'),
    (2, 50, '[-0.1, -0.5, -1, -2, -3]'),
    (3, 50, '[-0.5, -2, -4, -6, -8]'))
insert into alertset (l_branch_id, l_key, l_value, en_ratio, en_seg_value)
select branch, 10, key + 1, value, up_to from bands, json_each(thresholds);
