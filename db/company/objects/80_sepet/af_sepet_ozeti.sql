-- A customer's basket as the open-basket lookups show it: number of lines, net total of the
-- lines (every line, marked or not) and when the last line was put in.
create or replace function sirket.af_sepet_ozeti(p_cari_kod text, p_yazan_plasiyermi text, p_yazan text)
returns table (kalemadet integer, tutar numeric, kayittarih timestamp)
language plpgsql stable security definer rows 30 set search_path = sirket, public, pg_catalog, pg_temp set jit = off
as $$
begin
  if not sirket.af_cari_erisim(p_cari_kod) then
    return;
  end if;
  return query
  with satir as (
    select s.* from sirket.tb_sepet s
    where s.cari_kodu = p_cari_kod and s.plasiyermi = p_yazan_plasiyermi
      and (p_yazan is null or s.plasiyer_kodu = p_yazan)),
  dizi as (
    select array_agg(stok_kodu order by inckeyno) as kodlar, array_agg(miktar order by inckeyno) as miktarlar,
           array_agg(ozelfiyat order by inckeyno) as ozeller, array_agg(cep_isk order by inckeyno) as cepler,
           count(*)::integer as adet, max(kayit_zamani) as son
    from satir)
  select d.adet, coalesce((select sum(f.net_tutar) from sirket.af_fiyat_toplu(p_cari_kod, d.kodlar, d.miktarlar,
                                                                             d.ozeller, d.cepler) f), 0)::numeric(18,2),
         d.son
  from dizi d where d.adet > 0;
end $$;

comment on function sirket.af_sepet_ozeti(text, text, text) is 'Line count, net total and last change of a customer''s basket lines.';
grant execute on function sirket.af_sepet_ozeti(text, text, text) to bayi_client;
