-- Before a basket line is written, whoever writes it, with a message the user can read:
--  * the quantity is more than 0 and at most 999 999, whole for a product sold in a counted
--    unit (af_miktar_denetle); the extra discount 0 .. 100 %, the special price
--    0 .. 99 999 999; the note at most 100 characters;
--  * a customer puts no withdrawn (passive) product into its basket and raises no quantity
--    of one (representatives and staff, who see passive products, may);
--  * a basket holds at most 1000 lines.
-- Definer: the product table is not the client's to read.
create or replace function sirket.af_sepet_satir_denetimi() returns trigger
language plpgsql security definer set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  v_birim text;
  v_aktif boolean;
begin
  if tg_op = 'UPDATE' and (new.stok_kodu, new.miktar, new.cep_isk, new.ozelfiyat, new.sp_not)
                          is not distinct from (old.stok_kodu, old.miktar, old.cep_isk, old.ozelfiyat, old.sp_not) then
    return new;
  end if;
  select s.birim, s.aktif into v_birim, v_aktif from sirket.tb_stoksabit s where s.stok_kodu = new.stok_kodu;
  new.miktar := sirket.af_miktar_denetle(new.miktar, v_birim, new.stok_kodu);
  new.cep_isk := sirket.af_aralik_denetle(coalesce(new.cep_isk, 0), 0, 100, 'Ekstra iskonto');
  new.ozelfiyat := sirket.af_aralik_denetle(coalesce(new.ozelfiyat, 0), 0, 99999999, 'Özel fiyat');
  new.sp_not := sirket.af_metin_siniri(coalesce(new.sp_not, ''), 100, 'Satır notu');
  if not coalesce(v_aktif, true)
     and (tg_op = 'INSERT' or new.stok_kodu <> old.stok_kodu or new.miktar > old.miktar)
     and coalesce((select o.kullanici_tipi = 0 from sirket.af_oturum() o), false) then
    raise exception 'Satıştan kaldırılmış ürün sepete eklenemez: %', new.stok_kodu using errcode = 'P0001';
  end if;
  if tg_op = 'INSERT'
     and not exists (select 1 from sirket.tb_sepet s where s.cari_kodu = new.cari_kodu and s.stok_kodu = new.stok_kodu)
     and (select count(*) from sirket.tb_sepet s where s.cari_kodu = new.cari_kodu) >= 1000 then
    raise exception 'Sepette en fazla 1000 kalem olabilir.' using errcode = '54000';
  end if;
  return new;
end $$;

create or replace trigger tb_sepet_denetim before insert or update on sirket.tb_sepet
  for each row execute function sirket.af_sepet_satir_denetimi();

comment on function sirket.af_sepet_satir_denetimi() is 'Trigger: quantity, discount, special price and note of a basket line in range; no withdrawn product from a customer; at most 1000 lines.';
