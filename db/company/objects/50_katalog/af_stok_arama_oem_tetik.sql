-- The search text of a product follows its OEM codes: statement triggers on tb_stok_oem
-- rewrite it for every product whose OEM codes were added, changed or deleted.
create or replace function sirket.af_stok_arama_oem_tetik() returns trigger
language plpgsql security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
begin
  if tg_op = 'INSERT' then
    perform sirket.af_stok_arama_yenile(array(select distinct stok_kodu from yeni));
  elsif tg_op = 'DELETE' then
    perform sirket.af_stok_arama_yenile(array(select distinct stok_kodu from eski));
  else
    perform sirket.af_stok_arama_yenile(array(select stok_kodu from yeni union select stok_kodu from eski));
  end if;
  return null;
end $$;

create or replace trigger tb_stok_oem_arama_ekle after insert on sirket.tb_stok_oem
  referencing new table as yeni for each statement execute function sirket.af_stok_arama_oem_tetik();

create or replace trigger tb_stok_oem_arama_degis after update on sirket.tb_stok_oem
  referencing old table as eski new table as yeni for each statement execute function sirket.af_stok_arama_oem_tetik();

create or replace trigger tb_stok_oem_arama_sil after delete on sirket.tb_stok_oem
  referencing old table as eski for each statement execute function sirket.af_stok_arama_oem_tetik();

comment on function sirket.af_stok_arama_oem_tetik() is 'Trigger: keeps the product search text in step with the OEM codes.';
