-- Moves the marked lines of a customer's basket to another customer. TUMSEPET: every marked
-- line; otherwise the marked lines the given representative wrote. The caller must be allowed
-- to act for both customers. A product the target basket already holds gets the moved
-- quantity added to its line. Answers how many lines moved. Both baskets are locked for the
-- move (af_kilitle, in the order of their codes, so that two opposite moves do not deadlock).
create or replace function sirket.ap_sepetcaridegisim(eskicarikod text, yenicarikod text,
    plasiyerkodu text, tumsepet boolean)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp set lock_timeout = '10s'
as $$
declare
  v_pls   text;
  r       record;
  v_adet  integer := 0;
begin
  perform sirket.af_metin_siniri(eskicarikod, 50, 'Cari kodu');
  perform sirket.af_metin_siniri(yenicarikod, 50, 'Yeni cari kodu');
  perform sirket.af_metin_siniri(plasiyerkodu, 50, 'Plasiyer kodu');
  v_pls := sirket.af_plasiyer_kanonik(coalesce(plasiyerkodu, ''));
  perform sirket.af_cari_erisim_gerekli(eskicarikod);
  if coalesce(yenicarikod, '') = '' or yenicarikod = eskicarikod then
    raise exception 'Yeni cari Kod girmelisiniz.' using errcode = '22023';
  end if;
  if not exists (select 1 from sirket.tb_carisabit c where c.cari_kod = yenicarikod) then
    raise exception 'Cari bulunamadı: %', yenicarikod using errcode = '22023';
  end if;
  perform sirket.af_cari_erisim_gerekli(yenicarikod);
  perform sirket.af_kilitle('sepet:' || least(eskicarikod, yenicarikod collate "C"));
  perform sirket.af_kilitle('sepet:' || greatest(eskicarikod, yenicarikod collate "C"));

  for r in
    select s.* from sirket.tb_sepet s
    where s.cari_kodu = eskicarikod and s.sp_onay = 1
      and (coalesce(tumsepet, false) or s.plasiyer_kodu = v_pls)
    order by s.inckeyno
    for update
  loop
    update sirket.tb_sepet t set miktar = t.miktar + r.miktar
    where t.cari_kodu = yenicarikod and t.stok_kodu = r.stok_kodu;
    if found then
      delete from sirket.tb_sepet where inckeyno = r.inckeyno;
    else
      update sirket.tb_sepet set cari_kodu = yenicarikod where inckeyno = r.inckeyno;
    end if;
    v_adet := v_adet + 1;
  end loop;
  return v_adet;
end $$;

comment on function sirket.ap_sepetcaridegisim(text, text, text, boolean) is 'Moves the marked basket lines to another customer.';
grant execute on function sirket.ap_sepetcaridegisim(text, text, text, boolean) to bayi_client;
