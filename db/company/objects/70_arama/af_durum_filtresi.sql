-- The state filter's request codes and the states they select.
create or replace function sirket.af_durum_filtresi(p_kod text) returns text
language sql immutable parallel safe
as $$
  select case upper(btrim(p_kod))
    when 'S1' then '1VAR' when 'S2' then '2KRT' when 'S3' then '3YOL' when 'S4' then '4SU'
    when 'S5' then '5YOK' when 'S6' then '3ARA' when 'S7' then '3MAL' when 'S8' then '3TOP' end
$$;

comment on function sirket.af_durum_filtresi(text) is 'The stock state that a state filter code (S1..S8) selects.';
