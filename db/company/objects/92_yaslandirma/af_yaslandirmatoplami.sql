-- The part of a customer's debit balance p_bakiye that is overdue by more than p_vade days
-- (the customer cards' "Vadesi Geçmiş"). The balance is laid on the customer's debts newest
-- first, which leaves open exactly the debts the aging shows (payments close the oldest
-- debts first); only the debts of the last p_gun days are read, and what the balance holds
-- beyond them is older still and counts as overdue. 0 for a balance that is not a debit;
-- null for a customer the caller may not serve (the lists that call it show only the
-- others).
create or replace function sirket.af_yaslandirmatoplami(p_cari_kod text, p_bakiye numeric, p_vade integer,
                                                        p_gun integer)
returns numeric
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
declare
  v_bugun date := current_date;
  v_gecikmis numeric;
  v_borclar numeric;
begin
  if not sirket.af_cari_erisim(p_cari_kod) then
    return null;
  end if;
  if coalesce(p_bakiye, 0) <= 0 then
    return 0::numeric(18,2);
  end if;
  with borc as (
    select h.borc - h.alacak as net, coalesce(h.vade_tarihi, h.tarih) as vade,
           coalesce(sum(h.borc - h.alacak) over (order by h.tarih desc, coalesce(h.vade_tarihi, h.tarih) desc,
                                                         h.inckeyno desc
                                                rows between unbounded preceding and 1 preceding), 0) as yenileri
    from erp.tblcahar h
    where h.cari_kod = p_cari_kod and h.borc > h.alacak
      and h.tarih <= v_bugun and h.tarih > v_bugun - greatest(coalesce(p_gun, 0), 0)
  )
  select coalesce(sum(least(b.net, greatest(p_bakiye - b.yenileri, 0)))
                    filter (where v_bugun - b.vade > coalesce(p_vade, 0)), 0),
         coalesce(sum(b.net), 0)
    into v_gecikmis, v_borclar
  from borc b;
  return (v_gecikmis + greatest(p_bakiye - v_borclar, 0))::numeric(18,2);
end $$;

comment on function sirket.af_yaslandirmatoplami(text, numeric, integer, integer) is
  'Part of a debit balance overdue by more than p_vade days, reading the debts of the last p_gun days.';
grant execute on function sirket.af_yaslandirmatoplami(text, numeric, integer, integer) to bayi_client;
