-- The search-log report: searches between two days (both included), with the customer's or
-- representative's name. A representative sees his own searches and those of the customers
-- he may serve; staff see everyone's. p_plakodu narrows it to one representative: his own
-- searches and those of the customers whose card names him.
create or replace function sirket.ap_aramasorgulama(p_plakodu text, p_bastarih date, p_bittarih date)
returns table (kullid text, cari_isim text, zamani timestamp, kisit1 text, sonuc integer)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
declare
  v_oturum record;
  v_pls text := nullif(btrim(coalesce(p_plakodu, '')), '');
begin
  perform sirket.af_metin_siniri(p_plakodu, 50, 'Plasiyer kodu');
  perform sirket.af_oturum_gerekli();
  select * into v_oturum from sirket.af_oturum();
  if v_oturum.kullanici_tipi not in (1, 2) then
    raise exception 'Bu işlem için yetkiniz yok' using errcode = '42501';
  end if;
  return query
    select a.kullid, coalesce(c.cari_isim, p.plasiyer_adi, ''), a.zamani, a.kisit1, a.sonuc
    from sirket.tb_arama a
    left join sirket.tb_carisabit c on c.cari_kod = a.kullid
    left join sirket.tb_plasiyer p on p.plasiyer_kodu = a.kullid and c.cari_kod is null
    where a.zamani >= coalesce(p_bastarih, '-infinity'::date)
      and a.zamani < coalesce(p_bittarih + 1, 'infinity'::date)
      and (v_pls is null or a.kullid = v_pls or c.plasiyer_kodu = v_pls)
      and (v_oturum.kullanici_tipi = 2
           or a.kullid = v_oturum.plasiyer_kodu
           or (c.cari_kod is not null
               and (not exists (select 1 from sirket.tb_plasiyer_kisit k where k.plasiyer_kodu = v_oturum.plasiyer_kodu)
                    or c.plasiyer_kodu in (select k.izinli_plasiyer_kodu from sirket.tb_plasiyer_kisit k
                                           where k.plasiyer_kodu = v_oturum.plasiyer_kodu))))
    order by a.zamani desc, a.id desc;
end $$;

comment on function sirket.ap_aramasorgulama(text, date, date) is 'The search-log report for representatives and staff.';
grant execute on function sirket.ap_aramasorgulama(text, date, date) to bayi_client;
