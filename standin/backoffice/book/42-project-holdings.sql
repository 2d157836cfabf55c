-- The least (level 1) and the greatest (level 5) share of a project's assets held in securities.
insert into thresholdsets values (20, 'global', -1, 60, null, null, null, 95);
