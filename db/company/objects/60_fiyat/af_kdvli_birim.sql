-- One piece with VAT as it is billed: the net rounded to the cent plus its VAT rounded to
-- the cent.
create or replace function sirket.af_kdvli_birim(p_net numeric, p_kdv numeric) returns numeric
language sql immutable parallel safe
as $$ select round(p_net, 2) + round(round(p_net, 2) * p_kdv / 100, 2) $$;

comment on function sirket.af_kdvli_birim(numeric, numeric) is 'One piece with VAT as billed: the net rounded to the cent plus its VAT rounded to the cent.';
