-- The regional aging list: one row per active customer of a region, with its balance split
-- by the days its open debts are late into six columns S1 .. S6 (limits in
-- tb_ayarlar.yaslandirma_sinirlari; S1 also holds what is not due yet, S6 what is older than
-- the last limit), so the columns add up to the balance when it is a debit.
--
-- For representatives and staff. The rows are the customers the caller may serve; a
-- representative's code p_plasiyerkodu narrows them to his region: the customers whose card
-- names him or a representative he serves. Null, empty or a staff member's code: everything
-- the caller may serve. With p_tarih the list as it stood at the end of that day.
create or replace function sirket.ap_bolgeyaslandirmalistesi(p_plasiyerkodu text, p_tarih date)
returns table (kod_aciklama text, plasiyer_kodu text, il text, ilce text, cari_kod text, cari_isim text,
               kosul_kodu text, vade integer, bakiye numeric(18,2), kilit text, s1 numeric(18,2),
               s2 numeric(18,2), s3 numeric(18,2), s4 numeric(18,2), s5 numeric(18,2), s6 numeric(18,2))
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
declare
  v_oturum record;
  v_tarih date := coalesce(p_tarih, current_date);
  v_pls text := nullif(btrim(coalesce(p_plasiyerkodu, '')), '');
  v_sinir integer[];
  v_cariler text[];
begin
  perform sirket.af_metin_siniri(p_plasiyerkodu, 1000, 'plasiyerkodu');
  perform sirket.af_oturum_gerekli();
  select * into v_oturum from sirket.af_oturum();
  if v_oturum.kullanici_tipi not in (1, 2) then
    raise exception 'Bu işlem için yetkiniz yok' using errcode = '42501';
  end if;
  if exists (select 1 from sirket.tb_plasiyer p where p.plasiyer_kodu = v_pls and p.kullanici_tipi = 2) then
    v_pls := null;
  end if;
  select a.yaslandirma_sinirlari into v_sinir from sirket.tb_ayarlar a order by a.id limit 1;
  v_sinir := coalesce(v_sinir, '{0,15,30,45,90}');

  select array_agg(c.cari_kod) into v_cariler
  from sirket.tb_carisabit c
  where c.aktif
    and (v_pls is null or c.plasiyer_kodu = v_pls
         or c.plasiyer_kodu in (select k.izinli_plasiyer_kodu from sirket.tb_plasiyer_kisit k
                                where k.plasiyer_kodu = v_pls))
    and sirket.af_cari_erisim(c.cari_kod);

  return query
    with bakiye as (
      select h.cari_kod, sum(h.borc - h.alacak) as tutar
      from erp.tblcahar h
      where h.cari_kod = any (v_cariler) and h.tarih <= v_tarih
      group by h.cari_kod
    ), dilim as (
      select k.cari_kod,
             sum(k.tutar) filter (where k.gun <= v_sinir[1]) as s1,
             sum(k.tutar) filter (where k.gun > v_sinir[1] and k.gun <= v_sinir[2]) as s2,
             sum(k.tutar) filter (where k.gun > v_sinir[2] and k.gun <= v_sinir[3]) as s3,
             sum(k.tutar) filter (where k.gun > v_sinir[3] and k.gun <= v_sinir[4]) as s4,
             sum(k.tutar) filter (where k.gun > v_sinir[4] and k.gun <= v_sinir[5]) as s5,
             sum(k.tutar) filter (where k.gun > v_sinir[5]) as s6
      from sirket.af_yaslandirma_kalemleri(v_cariler, v_tarih) k
      group by k.cari_kod
    )
    select coalesce(b.kod_aciklama, ''), coalesce(c.plasiyer_kodu, ''), c.il, c.ilce, c.cari_kod, c.cari_isim,
           coalesce(c.kosul_kodu, ''), coalesce(e.vade_gunu, 0), coalesce(bk.tutar, 0)::numeric(18,2),
           c.cari_durumu,
           coalesce(d.s1, 0)::numeric(18,2), coalesce(d.s2, 0)::numeric(18,2), coalesce(d.s3, 0)::numeric(18,2),
           coalesce(d.s4, 0)::numeric(18,2), coalesce(d.s5, 0)::numeric(18,2), coalesce(d.s6, 0)::numeric(18,2)
    from sirket.tb_carisabit c
    left join sirket.tb_bolge b on b.bolge_kodu = c.bolge_kodu
    left join erp.tblcasabit e on e.cari_kod = c.cari_kod
    left join bakiye bk on bk.cari_kod = c.cari_kod
    left join dilim d on d.cari_kod = c.cari_kod
    where c.cari_kod = any (v_cariler)
    order by coalesce(b.kod_aciklama, ''), coalesce(c.plasiyer_kodu, ''), c.cari_kod;
end $$;

-- The list of today.
create or replace function sirket.ap_bolgeyaslandirmalistesi(p_plasiyerkodu text)
returns table (kod_aciklama text, plasiyer_kodu text, il text, ilce text, cari_kod text, cari_isim text,
               kosul_kodu text, vade integer, bakiye numeric(18,2), kilit text, s1 numeric(18,2),
               s2 numeric(18,2), s3 numeric(18,2), s4 numeric(18,2), s5 numeric(18,2), s6 numeric(18,2))
language sql stable security definer set search_path = sirket, pg_catalog
as $$
  select * from sirket.ap_bolgeyaslandirmalistesi(p_plasiyerkodu, current_date)
$$;

comment on function sirket.ap_bolgeyaslandirmalistesi(text, date) is
  'Regional aging list as it stood at the end of a day: balance and six age columns per customer of a region.';
comment on function sirket.ap_bolgeyaslandirmalistesi(text) is 'Regional aging list of today.';
grant execute on function sirket.ap_bolgeyaslandirmalistesi(text, date) to bayi_client;
grant execute on function sirket.ap_bolgeyaslandirmalistesi(text) to bayi_client;
