-- "Seçilenleri Muadilden Çıkar" (staff only): the given products leave their equivalence
-- groups (group 0), in the caller's one transaction. Answers how many products changed.
create or replace function sirket.ap_muadilcikar(p_kodlar text[])
returns integer
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog
as $$
declare
  v_adet integer;
begin
  perform sirket.af_personel_gerekli();
  update sirket.tb_stoksabit s set muadilid = 0
  where s.stok_kodu = any(coalesce(p_kodlar, '{}')) and coalesce(s.muadilid, 0) <> 0;
  get diagnostics v_adet = row_count;
  return v_adet;
end $$;

comment on function sirket.ap_muadilcikar(text[]) is 'Takes the given products out of their equivalence groups (staff); answers how many changed.';
grant execute on function sirket.ap_muadilcikar(text[]) to bayi_client;
