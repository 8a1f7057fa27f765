-- "Sipariş içeriğini sepete ekle": the lines of an order go back into its customer's basket
-- by the rules of adding a product: one basket line per product (a product the basket holds
-- gets the order's quantity on top, keeping its discount and special price), the quantity a
-- whole multiple of the product's minimum order quantity, no product without a list price or
-- no longer sold. Prices are not copied: the basket prices its lines by the one price
-- function, as of today. The writer columns come from the session identity (the basket's
-- trigger); the representative, terminal and writer parameters are not trusted. The order is
-- read under a share lock, so a staff correction of it counts either wholly or not at all.
-- Answers how many products went into the basket and which were left out.
create or replace function sirket.ap_siparistosepet(sipno integer, plasiyermi text, plasiyerkodu text,
    terminalno integer, kayitid text)
returns table (eklenen integer, atlanan text)
language plpgsql volatile security definer set search_path = sirket, pg_catalog
as $$
declare
  v_cari     text;
  v_durum    text;
  v_eklenen  integer := 0;
  v_atlanan  text[] := '{}';
  r          record;
  v_key      integer;
begin
  perform sirket.af_metin_siniri(plasiyermi, 1000, 'plasiyermi');
  perform sirket.af_metin_siniri(plasiyerkodu, 1000, 'plasiyerkodu');
  perform sirket.af_metin_siniri(kayitid, 1000, 'kayitid');
  perform sirket.af_oturum_gerekli();
  select s.cari_kodu, s.onaylanmis into v_cari, v_durum
  from sirket.tb_siparis s where s.siparis_no = sipno
  for share;
  if not found or not sirket.af_cari_erisim(v_cari) then
    raise exception 'Sipariş bulunamadı: %', coalesce(sipno::text, '') using errcode = '42501';
  end if;
  if v_durum = 'S' then
    raise exception 'Silinmiş sipariş sepete eklenemez.' using errcode = 'P0001';
  end if;

  for r in
    select d.stok_kodu, sum(d.miktar) as miktar, p.stok_kodu is not null and p.aktif and p.liste_fiyati > 0 as satilir,
           greatest(ceil(coalesce(p.min_siparis, 1)), 1) as kat
    from sirket.tb_siparisdetay d
    left join sirket.tb_stoksabit p on p.stok_kodu = d.stok_kodu
    where d.siparis_no = sipno
    group by d.stok_kodu, p.stok_kodu, p.aktif, p.liste_fiyati, p.min_siparis
    order by min(d.sira), d.stok_kodu
  loop
    if not r.satilir or r.miktar <= 0 then
      v_atlanan := v_atlanan || r.stok_kodu;
      continue;
    end if;
    perform pg_advisory_xact_lock(hashtextextended('tb_sepet:' || v_cari || chr(31) || r.stok_kodu, 0));
    select s.inckeyno into v_key from sirket.tb_sepet s where s.cari_kodu = v_cari and s.stok_kodu = r.stok_kodu;
    if v_key is null then
      insert into sirket.tb_sepet (cari_kodu, stok_kodu, miktar, cep_isk, sp_not, ozelfiyat)
      values (v_cari, r.stok_kodu, ceil(r.miktar / r.kat) * r.kat, 0, '', 0);
    else
      update sirket.tb_sepet s set miktar = ceil((s.miktar + r.miktar) / r.kat) * r.kat where s.inckeyno = v_key;
    end if;
    v_eklenen := v_eklenen + 1;
  end loop;
  eklenen := v_eklenen;
  atlanan := array_to_string(v_atlanan, ', ');
  return next;
end $$;

comment on function sirket.ap_siparistosepet(integer, text, text, integer, text) is 'Puts an order''s products back into its customer''s basket by the rules of adding a product.';
grant execute on function sirket.ap_siparistosepet(integer, text, text, integer, text) to bayi_client;
