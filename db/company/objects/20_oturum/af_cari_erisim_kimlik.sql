-- May a login with these facts (as af_oturum() returns them) act for this customer? The rule
-- behind af_cari_erisim, for callers that read who is asking once and then decide for many
-- customers (the basket marks of one search) instead of looking the
-- session up again for each. A customer: its own account, and the accounts of its group when
-- the company works with linked accounts. A representative: the customers of the
-- representatives he may serve (all when he has no restriction). Staff: every customer. No
-- login (p_giris_id null): none. Not for clients: it believes the facts it is given.
create or replace function sirket.af_cari_erisim_kimlik(
    p_giris_id bigint, p_kullanici_tipi integer, p_kendi_cari text, p_plasiyer_kodu text,
    p_cari_kod text)
returns boolean
language plpgsql stable set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  if p_giris_id is null then
    return false;
  elsif p_kullanici_tipi = 2 then
    return exists (select 1 from sirket.tb_carisabit c where c.cari_kod = p_cari_kod);
  elsif p_kullanici_tipi = 1 then
    return exists (
      select 1 from sirket.tb_carisabit c
      where c.cari_kod = p_cari_kod
        and (not exists (select 1 from sirket.tb_plasiyer_kisit k where k.plasiyer_kodu = p_plasiyer_kodu)
             or c.plasiyer_kodu in (select k.izinli_plasiyer_kodu from sirket.tb_plasiyer_kisit k
                                    where k.plasiyer_kodu = p_plasiyer_kodu)));
  else
    return coalesce(p_cari_kod = p_kendi_cari, false)
      or exists (
        select 1 from sirket.tb_carisabit own, sirket.tb_carisabit c, sirket.tb_ayarlar a
        where own.cari_kod = p_kendi_cari and c.cari_kod = p_cari_kod
          and a.coklucari = 'E' and own.aynicari <> '' and c.aynicari = own.aynicari);
  end if;
end $$;

comment on function sirket.af_cari_erisim_kimlik(bigint, integer, text, text, text) is 'Whether a login with the given session facts may act for the customer (the rule of af_cari_erisim). Not for clients.';
revoke all on function sirket.af_cari_erisim_kimlik(bigint, integer, text, text, text) from public;
