-- A success clears the count.
create or replace function sirket.af_deneme_sifirla(p_sayac text) returns void
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  perform setval(format('sirket.%I', p_sayac), 1, false);
end $$;
comment on function sirket.af_deneme_sifirla(text) is 'Clears an attempt counter after a success.';
revoke all on function sirket.af_deneme_sifirla(text) from public;
