-- Saves a robot word: with a key the row is changed, without one the word is added (a word
-- that exists already gets the new wrong forms). Both texts must have content. Answers the
-- row's key. Staff only.
create or replace function sirket.ap_robotkaydet(anahtar integer, dkelime text, ykelime text)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  v_no integer;
begin
  perform sirket.af_metin_siniri(dkelime, 100, 'Doğru Kelime');
  perform sirket.af_metin_siniri(ykelime, 2000, 'Yanlış Kelimeler');
  perform sirket.af_personel_gerekli();
  if coalesce(btrim(dkelime), '') = '' or coalesce(btrim(ykelime), '') = '' then
    raise exception 'Doğru kelime ve yanlış kelimeler boş geçilemez' using errcode = '22023';
  end if;
  if anahtar is null then
    insert into sirket.tb_robot as r (d_kelime, y_kelime) values (btrim(dkelime), btrim(ykelime))
    on conflict (d_kelime) do update set y_kelime = excluded.y_kelime
    returning r.inckeyno into v_no;
  else
    update sirket.tb_robot r set d_kelime = btrim(dkelime), y_kelime = btrim(ykelime)
    where r.inckeyno = anahtar
    returning r.inckeyno into v_no;
    if v_no is null then
      raise exception 'Kayıt bulunamadı' using errcode = 'P0002';
    end if;
  end if;
  return v_no;
end $$;

comment on function sirket.ap_robotkaydet(integer, text, text) is 'Adds or changes a robot word; answers its key. Staff only.';
revoke all on function sirket.ap_robotkaydet(integer, text, text) from public;
grant execute on function sirket.ap_robotkaydet(integer, text, text) to bayi_client;
