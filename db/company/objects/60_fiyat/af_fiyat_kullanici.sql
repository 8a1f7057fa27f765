-- What the price function needs to know of the caller (session facts, read once by the
-- caller and passed on): the multipliers of the user's own sales-price columns ("Sizin
-- Fiyatınız": a customer's from its customer row, a representative's or staff member's from
-- his own row, read from the row as it is, so that a database without these columns prices
-- with 1 and 1), and whether the caller sees special prices (staff, and representatives
-- entitled to give them).
create or replace function sirket.af_fiyat_kullanici(p_kullanici_tipi integer, p_plasiyer_kodu text,
    p_cari_kod text, out kl_carpan numeric, out kl_iskcarpan numeric, out ozel_gorur boolean)
language plpgsql stable
as $$
declare
  v_satir jsonb;
begin
  if p_kullanici_tipi = 0 then
    select to_jsonb(c) into v_satir from sirket.tb_carisabit c where c.cari_kod = p_cari_kod;
    ozel_gorur := false;
  else
    select to_jsonb(p) into v_satir from sirket.tb_plasiyer p where p.plasiyer_kodu = p_plasiyer_kodu;
    ozel_gorur := p_kullanici_tipi = 2 or coalesce((v_satir ->> 'isozelfiyat')::boolean, false);
  end if;
  kl_carpan := coalesce(nullif(v_satir ->> 'kl_carpan', '')::numeric, 1);
  kl_iskcarpan := coalesce(nullif(v_satir ->> 'kl_iskcarpan', '')::numeric, 1);
end $$;

comment on function sirket.af_fiyat_kullanici(integer, text, text) is 'What the price function needs of the caller: price-column multipliers, whether special prices show.';
