-- The fiscal year of a value of the year list (TB_STOKTABLO.SIRKET) that the movement windows
-- hand to the movement functions. "TBLSTHAR", the value the year box holds before the list is
-- read, is the current year unless the list names it. Any other value is refused: it never
-- names a table or reaches a statement.
create or replace function sirket.af_stok_yili(p_yil text)
returns integer
language plpgsql stable set search_path = sirket, pg_catalog
as $$
declare
  v_yil integer;
begin
  select t.yil into v_yil from sirket.tb_stoktablo t where t.sirket = btrim(coalesce(p_yil, ''));
  if v_yil is not null then
    return v_yil;
  end if;
  if upper(btrim(coalesce(p_yil, ''))) = 'TBLSTHAR' then
    return extract(year from current_date)::integer;
  end if;
  raise exception 'Geçersiz yıl: %', left(coalesce(p_yil, ''), 30) using errcode = '22023';
end $$;

comment on function sirket.af_stok_yili(text) is 'The fiscal year of a year-list value of the movement windows; another value raises.';
