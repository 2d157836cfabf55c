-- The assets of each customer total account against its closing line.
select :l_qry_date as l_date, l_id, vc_name,
       printf('%.2f', en_pz_asset + en_db_asset) as en_total_asset,
       printf('%.2f', en_close_line) as en_entrust_asset, en_ratio,
       alert_level(7, 'global', 0, en_ratio, '<') as status
from (select *, percent(en_pz_asset + en_db_asset, en_close_line) as en_ratio from customer_assets)
order by l_id;
