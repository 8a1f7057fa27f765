-- The equivalents window: every product of an equivalence group with the search's own
-- figures for the customer (state and balance of the first three warehouse columns, prices,
-- purchase and basket marks), in stock-code order. The same rules as the search: the caller
-- must be logged in and may act for the customer, a customer's session lists active products
-- only, quantities are empty when the customer may not see them. A group id that is not a
-- whole number above 0 lists nothing.
create or replace function sirket.ap_muadilstok(p_carikod text, p_muadilid text, p_isplasiyer boolean)
returns table (img integer, stok_kodu text, stok_adi text, marka text, uretici_kodu text,
               br1_payda integer, br2_payda integer, stokicon text,
               stok_durum text, stok_durum1 text, stok_durum2 text,
               stok_bakiye numeric, stok_bakiye1 numeric, stok_bakiye2 numeric,
               netmaliyet numeric, kdvnetmaliyet numeric)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog
as $$
begin
  perform sirket.af_metin_siniri(p_carikod, 1000, 'carikod');
  perform sirket.af_metin_siniri(p_muadilid, 1000, 'muadilid');
  perform sirket.af_oturum_gerekli();
  if btrim(coalesce(p_muadilid, '')) !~ '^[0-9]{1,9}$' or btrim(p_muadilid)::integer = 0 then
    return;
  end if;
  return query
    select l.img, l.stok_kodu, l.stok_adi, l.marka, l.uretici_kodu,
           ceil(coalesce(l.br1_payda, 0))::integer, ceil(coalesce(l.br2_payda, 0))::integer, l.stokicon,
           l.stok_durum, l.stok_durum1, l.stok_durum2, l.stok_bakiye, l.stok_bakiye1, l.stok_bakiye2,
           l.netmaliyet, l.kdvnetmaliyet
    from sirket.af_liste_ara('', '', p_carikod, '', '', '', '', '', btrim(p_muadilid), '', '', false, false,
                             p_isplasiyer, false) l
    order by l.stok_kodu;
end $$;

comment on function sirket.ap_muadilstok(text, text, boolean) is 'The products of an equivalence group with the customer''s figures, for the equivalents window.';
grant execute on function sirket.ap_muadilstok(text, text, boolean) to bayi_client;
