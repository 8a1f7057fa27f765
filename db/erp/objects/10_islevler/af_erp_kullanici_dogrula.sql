-- Whether an ERP user name and password open a company: an active user whose stored hash
-- matches. The hashes themselves stay unreadable to the kernel's role.
create or replace function erp.af_erp_kullanici_dogrula(p_kullanici text, p_sifre text)
returns boolean
language sql stable security definer set search_path = erp, public, pg_catalog
as $$
  select coalesce((select k.aktif and k.sifre_ozet = crypt(coalesce(p_sifre, ''), k.sifre_ozet)
                   from erp.tblkullanici k
                   where k.kullanici_adi = p_kullanici), false)
$$;
comment on function erp.af_erp_kullanici_dogrula(text, text) is
  'True when the ERP user exists, is active and the password matches';
revoke all on function erp.af_erp_kullanici_dogrula(text, text) from public;
grant execute on function erp.af_erp_kullanici_dogrula(text, text) to bayi_erp;
