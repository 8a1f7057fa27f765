-- "Seçilenleri Muadil yap" (staff only): the given products form one new equivalence group,
-- leaving the groups they were in. The new id is one above the largest in use (1 when there
-- is none), taken under a lock so that two staff members never get the same id, and every
-- product changes in the caller's one transaction: all or nothing. Unknown codes are
-- skipped. Answers the new group id; 0 when no product was given.
create or replace function sirket.ap_muadilyap(p_kodlar text[])
returns integer
language plpgsql volatile security definer set search_path = sirket, public, pg_catalog
as $$
declare
  v_id integer;
begin
  perform sirket.af_personel_gerekli();
  if coalesce(cardinality(p_kodlar), 0) = 0 then
    return 0;
  end if;
  perform pg_advisory_xact_lock(hashtextextended('tb_stoksabit.muadilid', 0));
  select coalesce(max(s.muadilid), 0) + 1 into v_id from sirket.tb_stoksabit s;
  update sirket.tb_stoksabit s set muadilid = v_id where s.stok_kodu = any(p_kodlar);
  return v_id;
end $$;

comment on function sirket.ap_muadilyap(text[]) is 'Puts the given products into one new equivalence group (staff); answers its id.';
grant execute on function sirket.ap_muadilyap(text[]) to bayi_client;
