-- The collection list of the representative page: one row per representative, customer and
-- day between p_bas and p_bit (both included) on which a visit or a collection was recorded,
-- with the sum of that day's collections (TAHSILAT, 0 for a visit without one).
--
-- For representatives and staff, over the customers the caller may serve. A
-- representative's code p_plskodu narrows it to what he recorded and to the customers whose
-- card names him; null, empty or a staff member's code: everything the caller may see.
create or replace function sirket.ap_ziyaretlistesi(p_plskodu text, p_bas date, p_bit date)
returns table (plasiyer_kodu text, tarih date, cari_kod text, cari_isim text, il text, ilce text,
               tahsilat numeric(18,2))
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
declare
  v_oturum record;
  v_pls text := nullif(btrim(coalesce(p_plskodu, '')), '');
begin
  perform sirket.af_metin_siniri(p_plskodu, 1000, 'plskodu');
  perform sirket.af_oturum_gerekli();
  select * into v_oturum from sirket.af_oturum();
  if v_oturum.kullanici_tipi not in (1, 2) then
    raise exception 'Bu işlem için yetkiniz yok' using errcode = '42501';
  end if;
  if exists (select 1 from sirket.tb_plasiyer p where p.plasiyer_kodu = v_pls and p.kullanici_tipi = 2) then
    v_pls := null;
  end if;
  return query
    with kayit as (
      select t.tl_kaydeden as pls, t.tl_carikod as cari, t.tl_tarih as gun, t.tl_miktar as miktar
      from sirket.tb_tahsilatlistesi t
      where t.tl_tarih between coalesce(p_bas, '-infinity'::date) and coalesce(p_bit, 'infinity'::date)
      union all
      select z.kaydeden, z.cari_kod, z.tarih, 0
      from sirket.tb_ziyaret z
      where z.tarih between coalesce(p_bas, '-infinity'::date) and coalesce(p_bit, 'infinity'::date)
    )
    select k.pls, k.gun, c.cari_kod, c.cari_isim, c.il, c.ilce, sum(k.miktar)::numeric(18,2)
    from kayit k
    join sirket.tb_carisabit c on c.cari_kod = k.cari
    where (v_pls is null or k.pls = v_pls or c.plasiyer_kodu = v_pls)
      and sirket.af_cari_erisim(c.cari_kod)
    group by k.pls, k.gun, c.cari_kod, c.cari_isim, c.il, c.ilce
    order by k.gun, k.pls, c.cari_kod;
end $$;

comment on function sirket.ap_ziyaretlistesi(text, date, date) is
  'Visits and collections per representative, customer and day of a period, for representatives and staff.';
grant execute on function sirket.ap_ziyaretlistesi(text, date, date) to bayi_client;
