-- The representative register (name, mobile, e-mail) as the main window's representative
-- box reads it; af_plasiyer_gorunur decides which entries the caller sees.
create or replace view sirket.tb_plskayit with (security_barrier) as
select p.plasiyer_kodu as kod, p.plasiyer_adi as aciklama, p.ceptel, p.email
from sirket.tb_plasiyer p
where sirket.af_plasiyer_gorunur(p.plasiyer_kodu);

comment on view sirket.tb_plskayit is 'The representative register as the caller may see it.';
grant select on sirket.tb_plskayit to bayi_client;
