-- Deletes the customer's lines of a scope. Answers how many went.
create or replace function sirket.ap_sepetdelete(carikod text, plasiyermi text, plasiyerkodu text,
    terminalno integer, tumu boolean)
returns integer
language plpgsql volatile set search_path = sirket, pg_catalog
as $$
#variable_conflict use_column
declare
  v_adet integer;
begin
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
