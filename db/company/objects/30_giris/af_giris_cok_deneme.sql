-- Wrong passwords in a row for one code: after this many within the window the code is
-- refused for the rest of the window.
create or replace function sirket.af_giris_cok_deneme(p_kod_normal text, p_isplasiyer boolean)
returns boolean
language sql stable security definer set search_path = sirket, pg_catalog
as $$
  select count(*) >= 10
  from sirket.tb_giris_deneme d
  where d.kod_normal = p_kod_normal and d.isplasiyer = p_isplasiyer and d.sonuc = 7
    and d.zaman > now() - interval '15 minutes'
    and d.zaman > coalesce((select max(s.zaman) from sirket.tb_giris_deneme s
                            where s.kod_normal = p_kod_normal and s.isplasiyer = p_isplasiyer
                              and s.sonuc = 0), '-infinity')
$$;

comment on function sirket.af_giris_cok_deneme(text, boolean) is 'Whether a login code has had too many wrong passwords within the window.';
