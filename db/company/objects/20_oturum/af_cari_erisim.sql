-- May the caller act for this customer? A customer: its own account, and the accounts of its
-- group when the company works with linked accounts. A representative: the customers of the
-- representatives he may serve (all when he has no restriction). Staff: every customer.
-- PL/pgSQL, so that its plans stay cached in the session: it is asked for every row a
-- filtered view reads.
create or replace function sirket.af_cari_erisim(p_cari_kod text) returns boolean
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  o record;
begin
  select * into o from sirket.af_oturum();
  if o.giris_id is null then
    return false;
  elsif o.kullanici_tipi = 2 then
    return exists (select 1 from sirket.tb_carisabit c where c.cari_kod = p_cari_kod);
  elsif o.kullanici_tipi = 1 then
    return exists (
      select 1 from sirket.tb_carisabit c
      where c.cari_kod = p_cari_kod
        and (not exists (select 1 from sirket.tb_plasiyer_kisit k where k.plasiyer_kodu = o.plasiyer_kodu)
             or c.plasiyer_kodu in (select k.izinli_plasiyer_kodu from sirket.tb_plasiyer_kisit k
                                    where k.plasiyer_kodu = o.plasiyer_kodu)));
  else
    return coalesce(p_cari_kod = o.cari_kodu, false)
      or exists (
        select 1 from sirket.tb_carisabit own, sirket.tb_carisabit c, sirket.tb_ayarlar a
        where own.cari_kod = o.cari_kodu and c.cari_kod = p_cari_kod
          and a.coklucari = 'E' and own.aynicari <> '' and c.aynicari = own.aynicari);
  end if;
end $$;

comment on function sirket.af_cari_erisim(text) is 'Whether the caller may act for the customer.';
grant execute on function sirket.af_cari_erisim(text) to bayi_client;
