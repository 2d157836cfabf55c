-- Sets the band of one bond (l_same 0), of all bonds (1) or of those of one type (2).
select refuse(120, '债券[' || :vc_stock_code || ']不存在')
where :l_same = 0 and :vc_stock_code not in (select vc_stock_code from bondterms);

update bondbands
set en_estimate = cast(:en_estimate_float as real), en_float = cast(:en_float_percent as real)
where l_branch_id = :l_branch_id and vc_stock_code in (
    select vc_stock_code from stockcodes
    where case :l_same when 1 then true when 2 then c_stock_type = :c_stock_type
                       else vc_stock_code = :vc_stock_code end);
