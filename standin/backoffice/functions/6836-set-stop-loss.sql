-- Stores the stop-loss settings of one security, or without a code those of every security of a
-- type, valued at its last price. An id up to 0 stands for all objects within the others.
select refuse(120, '证券代码[' || :vc_stock_code || ']不存在')
where :vc_stock_code <> '' and :vc_stock_code not in (select vc_stock_code from stockcodes);

create temp table chosen as
select distinct vc_level, l_object_id
from object_accounts join projectgroup using (l_workgroup_id) join project using (l_project_id)
where vc_level = case :l_action_in when 1 then 'assetgroup' when 2 then 'project'
                                   when 3 then 'department' else 'account' end
  and (:l_branch_id <= 0 or l_branch_id = :l_branch_id)
  and (:l_project_id <= 0 or l_project_id = :l_project_id)
  and (:l_workgroup_id <= 0 or l_workgroup_id = :l_workgroup_id)
  and (:l_assetgroup_id <= 0 or l_object_id = :l_assetgroup_id);
select refuse(121, '没有找到要设置的对象') where not exists (select 1 from chosen);

insert or replace into stoplossset
select vc_level, l_object_id, vc_stock_code,
       iif(:vc_stock_code = '', en_last_price, :en_estimate_price + 0),
       :en_loss_percent + 0, :en_pre_loss_percent + 0, ifnull(:en_alert_loss_percent + 0, 0),
       ifnull(:en_alert_profit_percent + 0, 0), :en_pre_profit_percent + 0, :en_profit_percent + 0,
       :en_loss_price + 0, :en_profit_price + 0, :en_absolute_balance + 0
from chosen, stockcodes
where iif(:vc_stock_code <> '', vc_stock_code = :vc_stock_code,
          :c_exchange_type in ('', '0', c_exchange_type)
              and in_codes(c_stock_type, :vc_stock_type));

drop table chosen;
select 0 as error_no, '' as error_info;
