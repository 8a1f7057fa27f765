-- Deletes the customer's lines of a scope. Answers how many went. Definer: the client role
-- has no DELETE right on the basket (that right would let it lock the whole table); the
-- caller must be allowed to act for the customer.
create or replace function sirket.ap_sepetdelete(carikod text, plasiyermi text, plasiyerkodu text,
    terminalno integer, tumu boolean)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp set lock_timeout = '10s'
as $$
#variable_conflict use_column
declare
  v_adet integer;
begin
  perform sirket.af_metin_siniri(carikod, 50, 'Cari kodu');
  perform sirket.af_metin_siniri(plasiyermi, 5, 'Plasiyer mi');
  perform sirket.af_metin_siniri(plasiyerkodu, 50, 'Plasiyer kodu');
  perform sirket.af_cari_erisim_gerekli(carikod);
  delete from sirket.tb_sepet s
  where s.cari_kodu = ap_sepetdelete.carikod
    and sirket.af_sepet_kapsam(s.plasiyermi, s.plasiyer_kodu, s.terminal_no, ap_sepetdelete.plasiyermi,
                               ap_sepetdelete.plasiyerkodu, ap_sepetdelete.terminalno, ap_sepetdelete.tumu);
  get diagnostics v_adet = row_count;
  return v_adet;
end $$;

comment on function sirket.ap_sepetdelete(text, text, text, integer, boolean) is 'Deletes the customer''s basket lines of a scope.';
grant execute on function sirket.ap_sepetdelete(text, text, text, integer, boolean) to bayi_client;
