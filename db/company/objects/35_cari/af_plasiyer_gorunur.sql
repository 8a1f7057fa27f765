-- May the caller see this representative's register entry (tb_plskayit)? Representatives and
-- staff see every entry, a customer only the representative responsible for its own account;
-- nobody logged in sees none. Granted: the view calls it with the reader's rights.
create or replace function sirket.af_plasiyer_gorunur(p_plasiyer_kodu text) returns boolean
language sql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
  select coalesce((
    select o.kullanici_tipi in (1, 2)
           or exists (select 1 from sirket.tb_carisabit c
                      where c.cari_kod = o.cari_kodu and c.plasiyer_kodu = p_plasiyer_kodu)
    from sirket.af_oturum() o), false)
$$;

comment on function sirket.af_plasiyer_gorunur(text) is 'Whether the caller may see a representative''s register entry.';
grant execute on function sirket.af_plasiyer_gorunur(text) to bayi_client;
