-- "Robot Kelime Kayıtları": the word list ordered by the correct word, or the one row of a
-- correct word (kelime) or a key (anahtar) when given. Staff only.
create or replace function sirket.ap_robotliste(kelime text default null, anahtar integer default null)
returns table (inckeyno integer, d_kelime text, y_kelime text)
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  perform sirket.af_metin_siniri(kelime, 100, 'Doğru Kelime');
  perform sirket.af_personel_gerekli();
  return query
    select r.inckeyno, r.d_kelime, r.y_kelime
    from sirket.tb_robot r
    where (kelime is null or r.d_kelime = kelime)
      and (anahtar is null or r.inckeyno = anahtar)
    order by r.d_kelime;
end $$;

comment on function sirket.ap_robotliste(text, integer) is 'Robot word list (all, or one word or key); staff only.';
revoke all on function sirket.ap_robotliste(text, integer) from public;
grant execute on function sirket.ap_robotliste(text, integer) to bayi_client;
