-- The search text of a product (its name, stock code, producer code and OEM codes, each
-- normalised, in tb_stok_arama with one trigram index) follows the products: statement
-- triggers on tb_stoksabit write it for new products, rewrite it when the name or the
-- producer code changes, and delete it with the product.
create or replace function sirket.af_stok_arama_stok_tetik() returns trigger
language plpgsql security definer set search_path = sirket, public, pg_catalog, pg_temp
as $$
begin
  if tg_op = 'INSERT' then
    perform sirket.af_stok_arama_yenile(array(select n.stok_kodu from yeni n));
  elsif tg_op = 'DELETE' then
    delete from sirket.tb_stok_arama a where a.stok_kodu in (select o.stok_kodu from eski o);
  else
    delete from sirket.tb_stok_arama a
    where a.stok_kodu in (select o.stok_kodu from eski o except select n.stok_kodu from yeni n);
    perform sirket.af_stok_arama_yenile(array(
      select n.stok_kodu from yeni n left join eski o on o.stok_kodu = n.stok_kodu
      where o.stok_kodu is null or (o.stok_adi, o.uretici_kodu) is distinct from (n.stok_adi, n.uretici_kodu)));
  end if;
  return null;
end $$;

create or replace trigger tb_stoksabit_arama_ekle after insert on sirket.tb_stoksabit
  referencing new table as yeni for each statement execute function sirket.af_stok_arama_stok_tetik();

create or replace trigger tb_stoksabit_arama_degis after update on sirket.tb_stoksabit
  referencing old table as eski new table as yeni for each statement execute function sirket.af_stok_arama_stok_tetik();

create or replace trigger tb_stoksabit_arama_sil after delete on sirket.tb_stoksabit
  referencing old table as eski for each statement execute function sirket.af_stok_arama_stok_tetik();

comment on function sirket.af_stok_arama_stok_tetik() is 'Trigger: keeps the product search text in step with the products.';
