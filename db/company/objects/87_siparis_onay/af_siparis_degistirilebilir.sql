-- Staff correct, approve or delete only an order that still waits (state "H", or "X" after a
-- failed transfer) and is not locked. Locks the order row for the caller's transaction, so a
-- transfer, another correction or a customer copying the order into a basket sees the order
-- either before or after the whole change. Raises with the user's message otherwise.
create or replace function sirket.af_siparis_degistirilebilir(p_siparis_no integer)
returns sirket.tb_siparis
language plpgsql volatile set search_path = sirket, pg_catalog
as $$
declare
  s sirket.tb_siparis;
begin
  perform sirket.af_personel_gerekli();
  select * into s from sirket.tb_siparis x where x.siparis_no = p_siparis_no for update;
  if not found then
    raise exception 'Sipariş bulunamadı: %', coalesce(p_siparis_no::text, '') using errcode = 'P0002';
  end if;
  if s.onaylanmis not in ('H', 'X') then
    raise exception 'Sipariş Netsis''e aktarılmış ya da silinmiş; değiştirilemez.' using errcode = 'P0001';
  end if;
  if s.kilitli = 'E' then
    raise exception 'Sipariş Kilitlenmiş işlem yapamazsınız...' using errcode = 'P0001';
  end if;
  return s;
end $$;

comment on function sirket.af_siparis_degistirilebilir(integer) is 'Locks a waiting, unlocked order for a staff change; raises otherwise.';
