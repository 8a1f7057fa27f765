-- The product list of the equivalents definition window (staff only): products whose stock
-- code, name or producer code contains the quick-search text (compared like the search:
-- Turkish upper case, folded letters, codes without blanks and punctuation), of the supplier
-- and of the equivalence group when those are given; at most 1 000 rows in stock-code order.
-- A group id that is not a whole number lists nothing.
create or replace function sirket.ap_hizlistok(p_metin text, p_marka text, p_muadilid text)
returns table (img integer, stok_kodu text, stok_adi text, uretici_kodu text, stok_bakiye numeric,
               satis1 numeric, muadil_kod text, marka text, grup_kodu text,
               kod_1 text, kod_2 text, kod_3 text, kod_4 text, kod_5 text,
               kull1s text, kull2s text, kull3s text, kull4s text, kull5s text, kull6s text,
               kull7s text, kull8s text)
language plpgsql stable security definer set search_path = sirket, public, pg_catalog
as $$
#variable_conflict use_column
declare
  v_metin text := sirket.af_arama_normal(btrim(coalesce(p_metin, '')));
  v_kod text := sirket.af_arama_kod(btrim(coalesce(p_metin, '')));
  v_marka text := nullif(btrim(coalesce(p_marka, '')), '');
  v_muadil text := nullif(btrim(coalesce(p_muadilid, '')), '');
begin
  perform sirket.af_metin_siniri(p_metin, 1000, 'metin');
  perform sirket.af_metin_siniri(p_marka, 1000, 'marka');
  perform sirket.af_metin_siniri(p_muadilid, 1000, 'muadilid');
  perform sirket.af_personel_gerekli();
  if v_muadil is not null and v_muadil !~ '^[0-9]{1,9}$' then
    return;
  end if;
  return query
    select (exists (select 1 from sirket.tb_stok_resim r where r.stok_kodu = s.stok_kodu))::integer,
           s.stok_kodu, s.stok_adi, s.uretici_kodu, coalesce(b.bakiye, 0), s.liste_fiyati,
           coalesce(nullif(s.muadilid, 0), 0)::text, coalesce(s.marka, ''), s.grup_kodu,
           s.kod_1, s.kod_2, ''::text, ''::text, ''::text,
           coalesce(e.kull1s, ''), coalesce(e.kull2s, ''), coalesce(e.kull3s, ''),
           ''::text, ''::text, ''::text, ''::text, ''::text
    from sirket.tb_stoksabit s
    left join sirket.tb_depo d on d.sutun = 0
    left join sirket.tb_stok_bakiye b on b.stok_kodu = s.stok_kodu and b.depo_kodu = d.depo_kodu
    left join erp.tblstsabitek e on e.stok_kodu = s.stok_kodu
    where (v_metin = ''
           or strpos(sirket.af_arama_normal(s.stok_adi), v_metin) > 0
           or (v_kod <> '' and (strpos(sirket.af_arama_kod(s.stok_kodu), v_kod) > 0
                                or strpos(sirket.af_arama_kod(s.uretici_kodu), v_kod) > 0)))
      and (v_marka is null or sirket.af_arama_normal(s.marka) = sirket.af_arama_normal(v_marka))
      and (v_muadil is null or s.muadilid = v_muadil::integer)
    order by s.stok_kodu
    limit 1000;
end $$;

comment on function sirket.ap_hizlistok(text, text, text) is 'The product list of the equivalents definition window (staff).';
grant execute on function sirket.ap_hizlistok(text, text, text) to bayi_client;
