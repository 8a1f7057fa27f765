-- af_liste_ara: what ap_Liste and ap_ListeNew return. Parameters and their meaning:
--
-- METIN  free text. Compared upper-cased the Turkish way, legacy look-alike letters read as
--        Turkish letters, and folded to plain Latin letters (İ=I, Ş=S, ...). The text is split
--        into words at blanks; a product matches when every word is found in its name, stock
--        code, producer code or one of its OEM codes, where codes are compared with spaces,
--        dots, dashes, slashes and underscores left out. A product whose stock, producer or
--        OEM code contains the whole text read as one code matches as well. Quotes, %, _ and
--        backslashes are ordinary characters. A text whose longest word has fewer than three
--        letters or digits is searched as the beginning of a stock, producer or OEM code only.
--        Products whose stock, producer or OEM code equals the whole text come first.
-- MARKA  supplier, compared like METIN; an unknown supplier finds nothing.
-- CARIKOD  the customer whose prices, discounts, purchases and basket marks are shown. The
--        caller must be allowed to act for it; empty: list prices only, no customer marks.
-- ANAGRUP  a main category code followed by "%" (the category and everything below it).
-- ALTGRUP1 a sub-category code (the sub-category and everything below it).
-- ALTGRUP2 a third-level category name.
--        The company setting tb_ayarlar.arama_varyanti changes these three: 'A': ALTGRUP2 "E"
--        = spare parts only; 'B': ALTGRUP1 "E" = spare parts only, ALTGRUP2 "E" = opportunity
--        products only; 'C': ANAGRUP = (part of) a producer code, ALTGRUP1 = a group code,
--        "E" = opportunity products only.
-- ARACMARKA, ARACMODEL  products fitted to a model of the vehicle brand / the named model.
-- MUADIL  an equivalence group id: the products of that group.
-- TAMAMLAYICI  a list " ('AB1','CD2')" of stock codes: those products (never run as SQL;
--        another shape is refused with an error).
-- STOKDURUM  " " or "": no filter; "S1".."S8": the main store's state is 1VAR, 2KRT, 3YOL,
--        4SU, 5YOK, 3ARA, 3MAL, 3TOP; any other code finds nothing.
-- KMP    only products with a campaign valid today.  YENI  only new products.
-- ISPLASIYER  with a representative's or staff session: passive products are listed too.
--        A customer's session never lists them.
-- Each filter left empty does not restrict; without any criterion the catalogue is listed
-- from its first stock code.
--
-- Limits, refused before any work with a message naming the field (22001, 54000 for the
-- number of words): METIN 200 characters and 16 words (every word must match, so more find
-- nothing in practice, while each costs a pass over the search text); MARKA, the category and
-- vehicle parameters 100 characters; CARIKOD 50; MUADIL 20; STOKDURUM 10; TAMAMLAYICI 20 000
-- characters and 1 000 codes (a complementary list is built from the groups of one product).
-- A customer without the search right on its terminal is refused (af_arama_yetkisi_gerekli).
-- Equivalents of a code: with the company setting MUADILGELSIN ('E') a free-text search also
-- lists the other members of the equivalence groups of the products whose stock, producer or
-- OEM code equals the whole text, when they pass the same filters, after the hits themselves
-- (within the row limit). Such a row names in MUADIL_BULGU the hit it is an equivalent of;
-- every other row has it empty.
--
-- At most tb_ayarlar.arama_satir_limiti rows (500 unless set), exact code matches first,
-- then by stock code. Without free text they are the lowest stock codes that match. With
-- free text matching more products than that, the search stops at the limit: the rows are
-- the first matches found (every exact code match among them), and narrowing the search
-- shows the others. toplam_sayi (the same in every row) is the number of products found: the
-- rows returned, or, when the limit cut the result, the products matching, counted up to
-- twice the limit (twice the limit plus one stands for more): the selection reads up to that
-- many and the first of them are returned, so a cut search still costs one selection. Stock
-- quantities are left empty when the customer may not see them.
-- Who is asking is read once per search; the prices come from af_fiyat_toplu_ic with the
-- session facts of af_fiyat_kullanici.
create or replace function sirket.af_liste_ara(
    p_metin text, p_marka text, p_carikod text, p_anagrup text, p_altgrup1 text, p_altgrup2 text,
    p_aracmarka text, p_aracmodel text, p_muadil text, p_tamamlayici text, p_stokdurum text,
    p_kmp boolean, p_yeni boolean, p_isplasiyer boolean, p_resimli boolean)
returns table (
  img integer, stok_img bytea, stok_kodu text, stok_adi text, stoknot integer, uretici_kodu text,
  marka text, aciklama text, aciklama1 text, aciklama2 text, stokicon text, arac_marka text,
  muadil integer, muadil_kod text, tamamlayici integer, kmp_aciklama integer, olcu_br1 text,
  br1_payda numeric, br2_payda numeric, stok_durum text, stok_durum1 text, stok_durum2 text,
  stok_durum3 text, tstokdurum integer, girismik numeric, cikismik numeric, stok_bakiye numeric,
  stok_bakiye1 numeric, stok_bakiye2 numeric, stok_bakiye3 numeric, kampanya integer,
  kampanya_fiyati numeric, dov_fiat numeric, doviz_aciklama text, liste_fiat numeric,
  stokpuan numeric, stokpuandeger numeric, oran1 numeric, oran2 numeric, oran3 numeric,
  oran4 numeric, oran5 numeric, oran6 numeric, oran7 numeric, netmaliyet numeric,
  kdvnetmaliyet numeric, sizin_fiat numeric, iskfiat numeric, raf_kodu text, renk1 integer,
  muadil_bulgu text, toplam_sayi integer)
-- No JIT: compiling costs far more than these short queries run. Generic plans: the statements
-- are planned once per connection, not again for every call with its list of found codes as
-- constants (estimating a 500-code list against every table cost more than running the query).
-- The selection itself is an EXECUTE and is planned with its values each time.
language plpgsql stable security definer set search_path = sirket, public, pg_catalog, pg_temp set jit = off
  set plan_cache_mode = force_generic_plan
as $$
declare
  v_oturum record;
  v_varyant text;
  v_limit integer;
  v_metin text := btrim(coalesce(p_metin, ''));
  v_kelimeler text[];
  v_ad_desen text[] := '{}';
  v_kod_desen text[] := '{}';
  v_ad_ham text[] := '{}';
  v_kod_ham text[] := '{}';
  v_kelime_sart text := '';
  v_tam text;
  v_tam_desen text;
  v_kisa_desen text;
  v_uzun integer := 0;
  v_i integer := 0;
  v_w text;
  v_k text;
  v_marka text;
  v_kat integer[];
  v_kat_parca integer[];
  v_model integer[];
  v_muadil integer;
  v_tamamlayici text[];
  v_durum text;
  v_uretici_desen text;
  v_grup_kodu text;
  v_yedek boolean := false;
  v_firsat boolean := false;
  v_cari text;
  v_ana_depo integer;
  v_filtre text := '';
  v_secim text;
  v_kodlar text[];
  v_miktar_gorur boolean;
  v_yil integer;
  v_sutun boolean[];
  v_kullanici record;
  v_normal text;
  v_arac_marka text;
  v_arac_model text;
  v_tam_kodlar text[];
  v_muadil_kodlar text[];
  v_muadil_kaynak text[];
  v_muadil_gelsin boolean;
  v_toplam integer;
begin
  perform sirket.af_metin_siniri(p_metin, 200, 'Arama metni');
  perform sirket.af_metin_siniri(p_marka, 100, 'Marka');
  perform sirket.af_metin_siniri(p_carikod, 50, 'Cari kodu');
  perform sirket.af_metin_siniri(p_anagrup, 100, 'Ana grup');
  perform sirket.af_metin_siniri(p_altgrup1, 100, 'Alt grup');
  perform sirket.af_metin_siniri(p_altgrup2, 100, 'Alt grup 2');
  perform sirket.af_metin_siniri(p_aracmarka, 100, 'Araç markası');
  perform sirket.af_metin_siniri(p_aracmodel, 100, 'Araç modeli');
  perform sirket.af_metin_siniri(p_muadil, 20, 'Muadil');
  perform sirket.af_metin_siniri(p_tamamlayici, 20000, 'Tamamlayıcı ürün listesi');
  perform sirket.af_metin_siniri(p_stokdurum, 10, 'Stok durumu');

  -- Who is asking, read once; a customer needs the search right (the client asks too).
  select * into v_oturum from sirket.af_oturum();
  perform sirket.af_arama_yetkisi_gerekli();
  select a.arama_varyanti, a.arama_satir_limiti, a.muadilgelsin = 'E' into v_varyant, v_limit, v_muadil_gelsin
  from sirket.tb_ayarlar a where a.id = 1;
  v_varyant := coalesce(v_varyant, '');
  v_limit := coalesce(v_limit, 500);

  if btrim(coalesce(p_carikod, '')) <> '' then
    if not sirket.af_cari_erisim(p_carikod) then
      perform sirket.af_cari_erisim_gerekli(p_carikod);
    end if;
    v_cari := p_carikod;
  end if;

  -- Free text: per word its name form and code form, as a LIKE pattern and as it is.
  if v_metin <> '' then
    v_kelimeler := array(select w from regexp_split_to_table(sirket.af_arama_normal(v_metin), '\s+') w
                         where w <> '');
    if cardinality(v_kelimeler) > 16 then
      raise exception 'Arama metni en fazla 16 kelime olabilir.' using errcode = '54000';
    end if;
    v_tam := sirket.af_arama_kod(v_metin);
    foreach v_w in array v_kelimeler loop
      v_i := v_i + 1;
      v_k := nullif(sirket.af_arama_kod(v_w), '');
      v_ad_desen := v_ad_desen || ('%' || sirket.af_like_kacis(v_w) || '%');
      v_kod_desen := v_kod_desen || ('%' || sirket.af_like_kacis(v_k) || '%');
      v_ad_ham := v_ad_ham || v_w;
      v_kod_ham := v_kod_ham || v_k;
      v_uzun := greatest(v_uzun, char_length(regexp_replace(v_w, '[^[:alnum:]]', '', 'g')));
      -- Forms of three characters or more go through the trigram index; shorter ones are
      -- checked on the rows the others found. Only the word's number enters the text.
      v_kelime_sart := v_kelime_sart || ' and ('
        || case when char_length(v_w) >= 3 then format('a.metin like ($1)[%s]', v_i)
                else format('strpos(a.metin, ($3)[%s]) > 0', v_i) end
        || case when v_k is null or v_k = v_w then ''
                when char_length(v_k) >= 3 then format(' or a.metin like ($2)[%s]', v_i)
                else format(' or strpos(a.metin, ($4)[%s]) > 0', v_i) end
        || ')';
    end loop;
    if v_uzun < 3 then
      if v_tam = '' then
        return;
      end if;
      v_kisa_desen := sirket.af_like_kacis(v_tam) || '%';
    elsif char_length(v_tam) >= 3 and cardinality(v_kelimeler) > 1 then
      v_tam_desen := '%' || sirket.af_like_kacis(v_tam) || '%';
    end if;
  end if;

  -- Supplier.
  if btrim(coalesce(p_marka, '')) <> '' then
    v_normal := sirket.af_arama_normal(btrim(p_marka));
    select m.marka into v_marka from sirket.tb_marka m
    where sirket.af_arama_normal(m.marka) = v_normal limit 1;
    if v_marka is null then
      return;
    end if;
  end if;

  -- Categories, and the company's other meanings of these parameters.
  if btrim(coalesce(p_anagrup, '')) <> '' then
    if v_varyant = 'C' then
      v_k := sirket.af_arama_kod(p_anagrup);
      if v_k <> '' then
        v_uretici_desen := '%' || sirket.af_like_kacis(v_k) || '%';
      end if;
    else
      v_kat := array(select k.id from sirket.af_kategori_agaci() k where k.kod like p_anagrup escape '');
    end if;
  end if;
  if btrim(coalesce(p_altgrup1, '')) <> '' then
    if v_varyant = 'B' and btrim(p_altgrup1) = 'E' then
      v_yedek := true;
    elsif v_varyant = 'C' then
      if btrim(p_altgrup1) = 'E' then
        v_firsat := true;
      else
        v_grup_kodu := sirket.af_arama_normal(btrim(p_altgrup1));
      end if;
    else
      v_kat_parca := array(select k.id from sirket.af_kategori_agaci() k
                           where left(k.kod, char_length(p_altgrup1)) = p_altgrup1);
      v_kat := case when v_kat is null then v_kat_parca
                    else array(select unnest(v_kat) intersect select unnest(v_kat_parca)) end;
    end if;
  end if;
  if btrim(coalesce(p_altgrup2, '')) <> '' then
    if v_varyant = 'A' and btrim(p_altgrup2) = 'E' then
      v_yedek := true;
    elsif v_varyant = 'B' and btrim(p_altgrup2) = 'E' then
      v_firsat := true;
    else
      v_normal := sirket.af_arama_normal(btrim(p_altgrup2));
      v_kat_parca := array(select k.id from sirket.tb_kategori k where k.seviye = 3
                           and sirket.af_arama_normal(k.ad) = v_normal);
      v_kat := case when v_kat is null then v_kat_parca
                    else array(select unnest(v_kat) intersect select unnest(v_kat_parca)) end;
    end if;
  end if;
  if v_kat is not null and cardinality(v_kat) = 0 then
    return;
  end if;

  -- Vehicle.
  -- The texts are normalised once here, not once per model row.
  if btrim(coalesce(p_aracmarka, '')) <> '' or btrim(coalesce(p_aracmodel, '')) <> '' then
    v_arac_marka := nullif(sirket.af_arama_normal(btrim(coalesce(p_aracmarka, ''))), '');
    v_arac_model := nullif(sirket.af_arama_normal(btrim(coalesce(p_aracmodel, ''))), '');
    v_model := array(
      select mo.id from sirket.tb_arac_model mo join sirket.tb_arac_marka m on m.id = mo.arac_marka_id
      where (v_arac_marka is null or sirket.af_arama_normal(m.marka) = v_arac_marka)
        and (v_arac_model is null or sirket.af_arama_normal(mo.model) = v_arac_model));
    if cardinality(v_model) = 0 then
      return;
    end if;
  end if;

  -- Equivalence group, complementary list, stock state.
  if btrim(coalesce(p_muadil, '')) <> '' then
    if btrim(p_muadil) !~ '^[0-9]{1,9}$' or btrim(p_muadil)::integer = 0 then
      return;
    end if;
    v_muadil := btrim(p_muadil)::integer;
  end if;
  if btrim(coalesce(p_tamamlayici, '')) <> '' then
    v_tamamlayici := sirket.af_tamamlayici_kodlari(p_tamamlayici);
    if cardinality(v_tamamlayici) > 1000 then
      raise exception 'Tamamlayıcı ürün listesi en fazla 1000 ürün olabilir.' using errcode = '54000';
    end if;
    if cardinality(v_tamamlayici) = 0 then
      return;
    end if;
  end if;
  if btrim(coalesce(p_stokdurum, '')) <> '' then
    v_durum := sirket.af_durum_filtresi(p_stokdurum);
    if v_durum is null then
      return;
    end if;
  end if;
  select d.depo_kodu into v_ana_depo from sirket.tb_depo d where d.sutun = 0;

  -- Conditions on the product row s: static text, the values are parameters.
  if not (v_oturum.kullanici_tipi in (1, 2) and coalesce(p_isplasiyer, false)) then
    v_filtre := v_filtre || ' and s.aktif';
  end if;
  if v_marka is not null then
    v_filtre := v_filtre || ' and s.marka = $8';
  end if;
  if v_kat is not null then
    v_filtre := v_filtre || ' and s.kategori_id = any($9)';
  end if;
  if v_model is not null then
    v_filtre := v_filtre || ' and exists (select 1 from sirket.tb_stok_arac sa
                                          where sa.stok_kodu = s.stok_kodu and sa.arac_model_id = any($10))';
  end if;
  if v_muadil is not null then
    v_filtre := v_filtre || ' and s.muadilid = $11';
  end if;
  if v_tamamlayici is not null then
    v_filtre := v_filtre || ' and s.stok_kodu = any($12)';
  end if;
  if v_durum is not null then
    v_filtre := v_filtre || ' and sirket.af_ana_durum_mu(s.stok_kodu, $17, s.tedarikci_stok > 0, s.arayiniz,
                                                     s.siparis_ile, $13)';
  end if;
  if v_uretici_desen is not null then
    v_filtre := v_filtre || ' and sirket.af_arama_kod(s.uretici_kodu) like $14';
  end if;
  if v_grup_kodu is not null then
    v_filtre := v_filtre || ' and sirket.af_arama_normal(s.grup_kodu) = $15';
  end if;
  if v_yedek then
    v_filtre := v_filtre || ' and s.yedek_parca';
  end if;
  if v_firsat then
    v_filtre := v_filtre || ' and s.firsat';
  end if;
  if coalesce(p_kmp, false) then
    v_filtre := v_filtre || ' and exists (select 1 from sirket.tb_kampanya k where k.stok_kodu = s.stok_kodu
                                          and current_date between k.bas_tarih and k.bit_tarih)';
  end if;
  if coalesce(p_yeni, false) then
    v_filtre := v_filtre || ' and s.yeni';
  end if;

  -- Which products: (stok_kodu, sira), sira 0 for an exact code match, 1 otherwise.
  if v_tam is not null then
    v_secim := '(select s.stok_kodu, 0 as sira from sirket.tb_stoksabit s
                  where sirket.af_arama_kod(s.stok_kodu) collate "C" = $5' || v_filtre || ')
      union all (select s.stok_kodu, 0 from sirket.tb_stoksabit s
                  where sirket.af_arama_kod(s.uretici_kodu) collate "C" = $5' || v_filtre || ')
      union all (select s.stok_kodu, 0 from sirket.tb_stok_oem o join sirket.tb_stoksabit s on s.stok_kodu = o.stok_kodu
                  where sirket.af_arama_kod(o.oem_kodu) collate "C" = $5' || v_filtre || ')';
    if v_kisa_desen is not null then
      v_secim := v_secim || '
      union all (select s.stok_kodu, 1 from sirket.tb_stoksabit s
                  where sirket.af_arama_kod(s.stok_kodu) collate "C" like $7' || v_filtre || '
                  order by sirket.af_arama_kod(s.stok_kodu) collate "C" limit $16)
      union all (select s.stok_kodu, 1 from sirket.tb_stoksabit s
                  where sirket.af_arama_kod(s.uretici_kodu) collate "C" like $7' || v_filtre || '
                  order by sirket.af_arama_kod(s.uretici_kodu) collate "C" limit $16)
      union all (select s.stok_kodu, 1 from sirket.tb_stok_oem o join sirket.tb_stoksabit s on s.stok_kodu = o.stok_kodu
                  where sirket.af_arama_kod(o.oem_kodu) collate "C" like $7' || v_filtre || '
                  order by sirket.af_arama_kod(o.oem_kodu) collate "C" limit $16)';
    else
      v_secim := v_secim || '
      union all (select s.stok_kodu, 1 from sirket.tb_stok_arama a
                  join sirket.tb_stoksabit s on s.stok_kodu = a.stok_kodu
                  where ' || case when v_tam_desen is not null
                                  then '(a.metin like $6 or (true' || v_kelime_sart || '))'
                                  else 'true' || v_kelime_sart end
                  || v_filtre || ' limit $16)';
    end if;
    v_secim := 'select c.stok_kodu, min(c.sira) as sira from (' || v_secim || ') c
                group by c.stok_kodu order by 2, 1 limit $16';
  else
    v_secim := 'select s.stok_kodu, 1 as sira from sirket.tb_stoksabit s where true' || v_filtre
               || ' order by s.stok_kodu limit $16';
  end if;

  execute 'select array_agg(x.stok_kodu order by x.sira, x.stok_kodu),
                  array_agg(x.stok_kodu) filter (where x.sira = 0) from (' || v_secim || ') x'
    into v_kodlar, v_tam_kodlar
    using v_ad_desen, v_kod_desen, v_ad_ham, v_kod_ham, v_tam, v_tam_desen, v_kisa_desen,
          v_marka, v_kat, v_model, v_muadil, v_tamamlayici, v_durum, v_uretici_desen, v_grup_kodu,
          v_limit * 2 + 1, v_ana_depo;
  if v_kodlar is null then
    return;
  end if;
  -- Read up to twice the limit: how many matched is kept, the first v_limit are returned.
  v_toplam := cardinality(v_kodlar);
  if v_toplam > v_limit then
    v_kodlar := v_kodlar[1:v_limit];
  end if;

  -- The equivalents of the exact code hits that the text itself did not find, with the hit
  -- each one came through (the first in code order when several).
  if coalesce(v_muadil_gelsin, false) and v_tam_kodlar is not null and cardinality(v_kodlar) < v_limit then
    execute 'select array_agg(x.stok_kodu order by x.stok_kodu), array_agg(x.kaynak order by x.stok_kodu) from (
               select distinct on (s.stok_kodu) s.stok_kodu, h.stok_kodu as kaynak
               from sirket.tb_stoksabit h
               join sirket.tb_stoksabit s on s.muadilid = h.muadilid
               where h.stok_kodu = any($18) and coalesce(h.muadilid, 0) <> 0
                 and s.stok_kodu <> all($19)' || v_filtre || '
               order by s.stok_kodu, h.stok_kodu
               limit $16 - cardinality($19)) x'
      into v_muadil_kodlar, v_muadil_kaynak
      using v_ad_desen, v_kod_desen, v_ad_ham, v_kod_ham, v_tam, v_tam_desen, v_kisa_desen,
            v_marka, v_kat, v_model, v_muadil, v_tamamlayici, v_durum, v_uretici_desen, v_grup_kodu,
            v_limit, v_ana_depo, v_tam_kodlar, v_kodlar;
    if v_muadil_kodlar is not null then
      v_kodlar := v_kodlar || v_muadil_kodlar;
    end if;
  end if;
  v_toplam := greatest(v_toplam, cardinality(v_kodlar));
  v_miktar_gorur := sirket.af_miktar_gorur_kullanici(v_oturum.kullanici_tipi, v_oturum.cari_kodu,
                                                     v_oturum.terminal_no, v_cari);
  select * into v_kullanici from sirket.af_fiyat_kullanici(v_oturum.kullanici_tipi, v_oturum.plasiyer_kodu, v_cari);
  v_yil := extract(year from current_date)::integer;
  -- Which of the four warehouse columns have a warehouse.
  v_sutun := array(select exists (select 1 from sirket.tb_depo d where d.sutun = i) from generate_series(0, 3) i order by i);

  -- The columns of the products found, in their order; every mark is read for all of them
  -- at once.
  return query
  with kod as (select k.stok_kodu, k.n from unnest(v_kodlar) with ordinality k(stok_kodu, n)),
  fiyat as (select f.* from sirket.af_fiyat_toplu_ic(v_cari, v_kodlar, null, null, null, v_kullanici.kl_carpan,
                                                     v_kullanici.kl_iskcarpan, v_kullanici.ozel_gorur) f
            where v_cari is not null),
  sepet as (select sp.* from sirket.af_sepet_isaretleri(v_cari, v_kodlar) sp where v_cari is not null),
  alim as (
    select a.stok_kodu, bool_or(a.yil = v_yil) as bu_yil, bool_or(a.yil = v_yil - 1) as gecen_yil
    from sirket.tb_cari_alim a
    where v_cari is not null and a.cari_kodu = v_cari and a.stok_kodu = any(v_kodlar)
      and a.yil between v_yil - 1 and v_yil
    group by a.stok_kodu),
  -- Balances per warehouse column, one row per product that has any.
  bakiye as (
    select b.stok_kodu,
      max(b.bakiye) filter (where d.sutun = 0) as b0, max(b.asgari_stok) filter (where d.sutun = 0) as a0,
      max(b.yoldaki_mik) filter (where d.sutun = 0) as y0, max(b.mal_kabul_mik) filter (where d.sutun = 0) as m0,
      max(b.giris_mik) filter (where d.sutun = 0) as g0, max(b.cikis_mik) filter (where d.sutun = 0) as c0,
      max(b.bakiye) filter (where d.sutun = 1) as b1, max(b.asgari_stok) filter (where d.sutun = 1) as a1,
      max(b.yoldaki_mik) filter (where d.sutun = 1) as y1, max(b.mal_kabul_mik) filter (where d.sutun = 1) as m1,
      max(b.bakiye) filter (where d.sutun = 2) as b2, max(b.asgari_stok) filter (where d.sutun = 2) as a2,
      max(b.yoldaki_mik) filter (where d.sutun = 2) as y2, max(b.mal_kabul_mik) filter (where d.sutun = 2) as m2,
      max(b.bakiye) filter (where d.sutun = 3) as b3, max(b.asgari_stok) filter (where d.sutun = 3) as a3,
      max(b.yoldaki_mik) filter (where d.sutun = 3) as y3, max(b.mal_kabul_mik) filter (where d.sutun = 3) as m3
    from sirket.tb_stok_bakiye b join sirket.tb_depo d on d.depo_kodu = b.depo_kodu
    where b.stok_kodu = any(v_kodlar)
    group by b.stok_kodu),
  -- Equivalence groups of the products found: members, and members with stock in the main store.
  grup as (
    select m.muadilid, count(*) as uye, count(*) filter (where coalesce(b.bakiye, 0) > 0) as stoklu
    from sirket.tb_stoksabit m
    left join sirket.tb_stok_bakiye b on b.stok_kodu = m.stok_kodu and b.depo_kodu = v_ana_depo
    where m.aktif and m.muadilid in (select s.muadilid from sirket.tb_stoksabit s
                                     where s.stok_kodu = any(v_kodlar) and coalesce(s.muadilid, 0) <> 0)
    group by m.muadilid),
  arac as (
    select sa.stok_kodu, string_agg(distinct am.marka || ' ' || mo.model, ', ') as arac
    from sirket.tb_stok_arac sa
    join sirket.tb_arac_model mo on mo.id = sa.arac_model_id
    join sirket.tb_arac_marka am on am.id = mo.arac_marka_id
    where sa.stok_kodu = any(v_kodlar)
    group by sa.stok_kodu),
  resim as (
    select distinct on (r.stok_kodu) r.stok_kodu, case when p_resimli then rs.bilgi end as bilgi
    from sirket.tb_stok_resim r join sirket.tb_resim rs on rs.resim_id = r.resim_id
    where r.stok_kodu = any(v_kodlar)
    order by r.stok_kodu, r.sira),
  tamamlayan as (
    select distinct t.stok_kodu from kod k join sirket.tb_tamamlayici_urundetay t on t.stok_kodu = k.stok_kodu)
  select
    (rs.stok_kodu is not null)::integer, rs.bilgi,
    s.stok_kodu, s.stok_adi, (s.stok_not <> '')::integer, s.uretici_kodu, s.marka,
    s.aciklama, s.aciklama1, s.aciklama2,
    concat(case when al.bu_yil then '1' end, case when al.gecen_yil then '2' end,
           case when sp.bu_sepette then '3' end, case when sp.diger_sepette then '4' end),
    ar.arac,
    case when coalesce(s.muadilid, 0) = 0 or g.uye is null then 0
         when g.stoklu - (s.aktif and coalesce(bk.b0, 0) > 0)::integer > 0 then 1
         when g.uye - s.aktif::integer > 0 then 2
         else 0 end,
    coalesce(nullif(s.muadilid, 0), 0)::text,
    (tm.stok_kodu is not null)::integer,
    (coalesce(km.aciklama, '') <> '')::integer,
    s.birim, s.min_siparis, s.koli_miktari,
    -- State of each warehouse column (no balance row counts as nothing; no warehouse, no state).
    case when v_sutun[1] then sirket.af_durum_kodu(coalesce(bk.b0, 0), coalesce(bk.a0, 0), coalesce(bk.y0, 0),
      coalesce(bk.m0, 0), s.tedarikci_stok > 0, s.arayiniz, s.siparis_ile, true) end,
    case when v_sutun[2] then sirket.af_durum_kodu(coalesce(bk.b1, 0), coalesce(bk.a1, 0), coalesce(bk.y1, 0),
      coalesce(bk.m1, 0), s.tedarikci_stok > 0, s.arayiniz, s.siparis_ile, false) end,
    case when v_sutun[3] then sirket.af_durum_kodu(coalesce(bk.b2, 0), coalesce(bk.a2, 0), coalesce(bk.y2, 0),
      coalesce(bk.m2, 0), s.tedarikci_stok > 0, s.arayiniz, s.siparis_ile, false) end,
    case when v_sutun[4] then sirket.af_durum_kodu(coalesce(bk.b3, 0), coalesce(bk.a3, 0), coalesce(bk.y3, 0),
      coalesce(bk.m3, 0), s.tedarikci_stok > 0, s.arayiniz, s.siparis_ile, false) end,
    (s.tedarikci_stok > 0)::integer,
    case when v_miktar_gorur and v_sutun[1] then coalesce(bk.g0, 0) end,
    case when v_miktar_gorur and v_sutun[1] then coalesce(bk.c0, 0) end,
    case when v_miktar_gorur and v_sutun[1] then coalesce(bk.b0, 0) end,
    case when v_miktar_gorur and v_sutun[2] then coalesce(bk.b1, 0) end,
    case when v_miktar_gorur and v_sutun[3] then coalesce(bk.b2, 0) end,
    case when v_miktar_gorur and v_sutun[4] then coalesce(bk.b3, 0) end,
    coalesce(km.kampanya_tipi, 0)::integer,
    case when km.kampanya_tipi = 1 then km.kampanya_fiyati end,
    coalesce(f.dov_fiat, s.doviz_fiyati),
    case s.doviz_tipi when 0 then 'TL' when 1 then 'USD' when 2 then 'EUR' else '' end,
    coalesce(f.liste_fiat, s.liste_fiyati),
    s.puan, s.puan_degeri,
    f.oran1, f.oran2, f.oran3, f.oran4, f.oran5, f.oran6, f.oran7,
    f.netmaliyet, f.kdvnetmaliyet, f.sizin_fiat, f.iskfiat,
    s.rafkodu, s.renk::integer,
    coalesce(mb.kaynak, ''), v_toplam
  from kod x
  join sirket.tb_stoksabit s on s.stok_kodu = x.stok_kodu
  left join fiyat f on f.sira = x.n
  left join sepet sp on sp.stok_kodu = s.stok_kodu
  left join alim al on al.stok_kodu = s.stok_kodu
  left join grup g on g.muadilid = s.muadilid
  left join arac ar on ar.stok_kodu = s.stok_kodu
  left join resim rs on rs.stok_kodu = s.stok_kodu
  left join tamamlayan tm on tm.stok_kodu = s.stok_kodu
  left join bakiye bk on bk.stok_kodu = s.stok_kodu
  left join lateral sirket.af_gecerli_kampanya(s.stok_kodu) km on true
  left join unnest(v_muadil_kodlar, v_muadil_kaynak) mb(stok_kodu, kaynak) on mb.stok_kodu = s.stok_kodu
  order by x.n;
end $$;

comment on function sirket.af_liste_ara(text, text, text, text, text, text, text, text, text, text, text, boolean, boolean, boolean, boolean) is 'The product search behind ap_Liste and ap_ListeNew.';
