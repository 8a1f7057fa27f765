-- The next number of a document series: the series text followed by its counter, zero-padded
-- to 15 characters ("A00000000000042"). Document type 7 numbers customer orders, type 2
-- sales delivery notes. The counter row is locked while a number is taken, so two sessions
-- never get the same number; a number some document already carries (typed by hand) is
-- skipped. The first use of a series starts after the highest number of that form in use.
create or replace function erp.af_belge_no_al(p_tip integer, p_seri text)
returns text
language plpgsql volatile set search_path = erp, pg_catalog
as $$
declare
  v_seri text := btrim(coalesce(p_seri, ''));
  v_uzunluk integer;
  v_son bigint;
  v_no text;
  v_kullanildi boolean;
begin
  if p_tip is null or p_tip not in (2, 7) then
    raise exception 'Bilinmeyen belge tipi: %', coalesce(p_tip::text, 'boş') using errcode = '22023';
  end if;
  if v_seri !~ '^[A-Za-z0-9]{0,3}$' then
    raise exception 'Geçersiz seri: "%"', p_seri using errcode = '22023';
  end if;
  v_uzunluk := 15 - length(v_seri);

  if not exists (select 1 from erp.tblbelgeno where belge_tipi = p_tip and seri = v_seri) then
    if p_tip = 7 then
      select max(substr(fatirs_no, length(v_seri) + 1)::bigint) into v_son
      from erp.tblsipamas
      where ftirsip = '6' and fatirs_no like v_seri || '%' and length(fatirs_no) = 15
        and substr(fatirs_no, length(v_seri) + 1) ~ '^[0-9]+$';
    else
      select max(substr(fatirs_no, length(v_seri) + 1)::bigint) into v_son
      from erp.tblfatuirs
      where ftirsip = '3' and fatirs_no like v_seri || '%' and length(fatirs_no) = 15
        and substr(fatirs_no, length(v_seri) + 1) ~ '^[0-9]+$';
    end if;
    insert into erp.tblbelgeno (belge_tipi, seri, son_no) values (p_tip, v_seri, coalesce(v_son, 0))
    on conflict do nothing;
  end if;

  select son_no into v_son from erp.tblbelgeno where belge_tipi = p_tip and seri = v_seri for update;
  loop
    v_son := v_son + 1;
    if v_son >= 10::numeric ^ v_uzunluk then
      raise exception 'Serinin numaraları tükendi: "%"', v_seri using errcode = '22003';
    end if;
    v_no := v_seri || lpad(v_son::text, v_uzunluk, '0');
    if p_tip = 7 then
      v_kullanildi := exists (select 1 from erp.tblsipamas where ftirsip = '6' and fatirs_no = v_no);
    else
      v_kullanildi := exists (select 1 from erp.tblfatuirs where ftirsip = '3' and fatirs_no = v_no);
    end if;
    exit when not v_kullanildi;
  end loop;
  update erp.tblbelgeno set son_no = v_son where belge_tipi = p_tip and seri = v_seri;
  return v_no;
end $$;
comment on function erp.af_belge_no_al(integer, text) is
  'Next document number of a series for document type 7 (order) or 2 (delivery note); never the same number twice';
revoke all on function erp.af_belge_no_al(integer, text) from public;
grant execute on function erp.af_belge_no_al(integer, text) to bayi_erp;
