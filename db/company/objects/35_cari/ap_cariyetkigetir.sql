-- The rights of a customer as the program loads them after a customer's login. The caller
-- must be allowed to act for the customer. A customer always gets the rights of the terminal
-- it logged in on (TERMINALNO cannot pick another terminal's rights); representatives and
-- staff name the terminal. No row when the customer has no rights defined.
create or replace function sirket.ap_cariyetkigetir(carikod text, terminalno integer)
returns table (siparis_gecme boolean, arama_yapsin boolean, hareket_gorme boolean,
               yaslandirma_gorme boolean, pos_kullanim boolean, beklemevrak_gorme boolean,
               encoksatan_gorme boolean, repxpert_gorme boolean, resim_goster boolean,
               muadil_goster boolean, miktar_gosterme boolean)
language plpgsql stable security definer set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  v_terminal integer;
begin
  perform sirket.af_metin_siniri(carikod, 50, 'Cari kodu');
  perform sirket.af_cari_erisim_gerekli(carikod);
  select case when o.kullanici_tipi = 0 then o.terminal_no else ap_cariyetkigetir.terminalno end
  into v_terminal from sirket.af_oturum() o;
  return query
    select y.siparis_gecme, y.arama_yapsin, y.hareket_gorme, y.yaslandirma_gorme, y.pos_kullanim,
           y.beklemevrak_gorme, y.encoksatan_gorme, y.repxpert_gorme, y.resim_goster,
           y.muadil_goster, y.miktar_gosterme
    from sirket.af_cari_yetki(carikod, v_terminal) y;
end $$;

comment on function sirket.ap_cariyetkigetir(text, integer) is 'The rights of a customer as the client loads them after login.';
grant execute on function sirket.ap_cariyetkigetir(text, integer) to bayi_client;
