-- One row per object, alert kind (l_key) and level (l_value). The column of the row's object level
-- holds the object's id, or 0 for the level's default; the other object columns hold -1.
create table alertset (
    l_branch_id integer default -1, l_project_id integer default -1,
    l_workgroup_id integer default -1, l_assetgroup_id integer default -1,
    vc_contract_id text default '-1', l_key integer not null, l_value integer not null,
    en_ratio numeric default 0, vc_ratio text, en_seg_value numeric default 0,
    vc_caption text default '', c_enable text default '1');
create index alertset_by_kind on alertset (l_key);

-- Writes a whole set, in place of the object's earlier one:
--     insert into thresholdsets values (kind, level, object id, five thresholds);
-- Level 'every' is account, project, department and asset group at once, and 'global' no object.
-- A null threshold writes no row, and a text goes into vc_ratio.
create view thresholdsets (l_key, vc_level, id, t1, t2, t3, t4, t5) as
select 0, '', 0, 0, 0, 0, 0, 0 where false;

create trigger write_thresholdset instead of insert on thresholdsets when new.vc_level <> 'every'
begin
    delete from alertset
    where l_key = new.l_key
      and l_branch_id = iif(new.vc_level = 'department', new.id, -1)
      and l_project_id = iif(new.vc_level = 'project', new.id, -1)
      and l_workgroup_id = iif(new.vc_level = 'account', new.id, -1)
      and l_assetgroup_id = iif(new.vc_level = 'assetgroup', new.id, -1)
      and vc_contract_id = iif(new.vc_level = 'contract', new.id, -1);
    insert into alertset (l_branch_id, l_project_id, l_workgroup_id, l_assetgroup_id,
                          vc_contract_id, l_key, l_value, en_ratio, vc_ratio)
    select iif(new.vc_level = 'department', new.id, -1), iif(new.vc_level = 'project', new.id, -1),
           iif(new.vc_level = 'account', new.id, -1), iif(new.vc_level = 'assetgroup', new.id, -1),
           iif(new.vc_level = 'contract', new.id, -1), new.l_key, key + 1,
           iif(type = 'text', 0, value), iif(type = 'text', value, null)
    from json_each(json_array(new.t1, new.t2, new.t3, new.t4, new.t5))
    where value is not null;
end;

create trigger write_every_thresholdset instead of insert on thresholdsets
when new.vc_level = 'every'
begin
    insert into thresholdsets
    select new.l_key, column1, new.id, new.t1, new.t2, new.t3, new.t4, new.t5
    from (values ('account'), ('project'), ('department'), ('assetgroup'));
end;
