-- The representatives a staff member may name on an ERP document ("Plasiyer Kodu" of the
-- order window): active representatives and staff with their names. Staff only.
create or replace function sirket.ap_getplasiyer()
returns table (plasiyer_kodu text, plasiyer_aciklama text)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
#variable_conflict use_column
begin
  perform sirket.af_personel_gerekli();
  return query
  select p.plasiyer_kodu, p.plasiyer_adi
  from sirket.tb_plasiyer p
  where p.aktif
  order by p.plasiyer_kodu;
end $$;

comment on function sirket.ap_getplasiyer() is 'Active representatives with their names (order window). Staff only.';
grant execute on function sirket.ap_getplasiyer() to bayi_client;
