-- Current over entrusted assets, in percent. The first contract's client is the most demanding.
insert into thresholdsets values
    (5, 'contract', 0, 98, 95, 92, 88, 84),
    (5, 'contract', '7001', 105, 100, 98, 95, 90);
