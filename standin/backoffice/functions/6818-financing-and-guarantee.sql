-- The two parts of each customer total account, each with its level.
select :l_qry_date as l_date, l_id, vc_name,
       en_pz_asset, en_pz_ratio, alert_level(8, 'global', 0, en_pz_ratio, '<') as pz_status,
       en_db_asset, en_db_ratio, alert_level(9, 'global', 0, en_db_ratio, '<') as db_status
from customer_assets
order by l_id;
