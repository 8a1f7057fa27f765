-- The ERP's picture table as the client reads it: the pictures of the products, and only a
-- logged-in session sees rows. Where the ERP stand-in has it as a table, that is kept.
do $$
begin
  if to_regclass('erp.tblevrak') is null
     or exists (select 1 from pg_views where schemaname = 'erp' and viewname = 'tblevrak') then
    create or replace view erp.tblevrak as
      select sr.stok_kodu as kod, sr.sira, r.dosyaadi, r.bilgi
      from sirket.tb_stok_resim sr
      join sirket.tb_resim r on r.resim_id = sr.resim_id
      where exists (select 1 from sirket.af_oturum());
    comment on view erp.tblevrak is 'Product pictures as the client reads them; logged-in sessions only.';
    grant select on erp.tblevrak to bayi_client;
  end if;
end $$;
