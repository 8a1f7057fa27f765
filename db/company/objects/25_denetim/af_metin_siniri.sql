-- Text parameters of the client-callable functions have a largest length: a longer value is
-- refused with a message naming the field (SQLSTATE 22001), before any work is done with it.
-- Answers the value itself, so that a function can check and use it in one place.
create or replace function sirket.af_metin_siniri(p_deger text, p_en_fazla integer, p_ad text) returns text
language plpgsql immutable parallel safe set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  if char_length(p_deger) > p_en_fazla then
    raise exception '% en fazla % karakter olabilir.', p_ad, p_en_fazla using errcode = '22001';
  end if;
  return p_deger;
end $$;

comment on function sirket.af_metin_siniri(text, integer, text) is 'Refuses a text parameter longer than its limit (22001); answers the value.';
grant execute on function sirket.af_metin_siniri(text, integer, text) to bayi_client;
