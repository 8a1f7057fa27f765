-- The rights row that applies to a customer on a terminal: no row when none is defined.
-- For the functions that enforce a right; it checks nobody (not granted to clients).
create or replace function sirket.af_cari_yetki(p_cari_kod text, p_terminal_no integer)
returns setof sirket.tb_cari_yetki
language sql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
  select * from sirket.tb_cari_yetki y
  where y.cari_kod = p_cari_kod and (y.terminal_no = p_terminal_no or y.terminal_no is null)
  order by y.terminal_no nulls last
  limit 1
$$;

comment on function sirket.af_cari_yetki(text, integer) is 'The rights row that applies to a customer on a terminal. Checks nobody.';
