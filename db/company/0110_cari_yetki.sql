-- What a customer may do in the program (its rights), the customer view every customer
-- lookup reads, and the representative register.

-- Rights of a customer, for every terminal (terminal_no null) or for one terminal, which
-- then wins over the row for every terminal. A customer without a row has no restrictions
-- beyond what the program shows by default.
create table if not exists sirket.tb_cari_yetki (
  cari_kod           text not null references sirket.tb_carisabit on update cascade on delete cascade,
  terminal_no        integer check (terminal_no between 1 and 12),
  siparis_gecme      boolean not null default true,
  arama_yapsin       boolean not null default true,
  hareket_gorme      boolean not null default true,
  yaslandirma_gorme  boolean not null default true,
  pos_kullanim       boolean not null default true,
  beklemevrak_gorme  boolean not null default true,
  encoksatan_gorme   boolean not null default true,
  repxpert_gorme     boolean not null default true,
  resim_goster       boolean not null default true,
  muadil_goster      boolean not null default true,
  miktar_gosterme    boolean not null default false   -- true hides stock quantities
);
create unique index if not exists tb_cari_yetki_anahtar
  on sirket.tb_cari_yetki (cari_kod, coalesce(terminal_no, 0));
revoke all on sirket.tb_cari_yetki from public;

-- The rights row that applies to a customer on a terminal: no row when none is defined.
-- For the functions that enforce a right; it checks nobody (not granted to clients).
create or replace function sirket.af_cari_yetki(p_cari_kod text, p_terminal_no integer)
returns setof sirket.tb_cari_yetki
language sql stable security definer set search_path = sirket, pg_catalog
as $$
  select * from sirket.tb_cari_yetki y
  where y.cari_kod = p_cari_kod and (y.terminal_no = p_terminal_no or y.terminal_no is null)
  order by y.terminal_no nulls last
  limit 1
$$;

-- The rights of a customer as the program loads them after a customer's login. The caller
-- must be allowed to act for the customer. A customer always gets the rights of the terminal
-- it logged in on (TERMINALNO cannot pick another terminal's rights); representatives and
-- staff name the terminal. No row when the customer has no rights defined.
create or replace function sirket.ap_cariyetkigetir(carikod text, terminalno integer)
returns table (siparis_gecme boolean, arama_yapsin boolean, hareket_gorme boolean,
               yaslandirma_gorme boolean, pos_kullanim boolean, beklemevrak_gorme boolean,
               encoksatan_gorme boolean, repxpert_gorme boolean, resim_goster boolean,
               muadil_goster boolean, miktar_gosterme boolean)
language plpgsql stable security definer set search_path = sirket, pg_catalog
as $$
declare
  v_terminal integer;
begin
  perform sirket.af_cari_erisim_gerekli(carikod);
  select case when o.kullanici_tipi = 0 then o.terminal_no else ap_cariyetkigetir.terminalno end
  into v_terminal from sirket.af_oturum() o;
  return query
    select y.siparis_gecme, y.arama_yapsin, y.hareket_gorme, y.yaslandirma_gorme, y.pos_kullanim,
           y.beklemevrak_gorme, y.encoksatan_gorme, y.repxpert_gorme, y.resim_goster,
           y.muadil_goster, y.miktar_gosterme
    from sirket.af_cari_yetki(carikod, v_terminal) y;
end $$;

-- The customers the caller may act for, with the columns the customer lookups and the
-- customer loading read. Nobody logged in: no rows.
create or replace view sirket.vw_cari with (security_barrier) as
select c.cari_kod, c.cari_isim, c.adres1, c.il, c.ilce, c.tel1, c.email, c.vergi_no,
       c.cari_durumu, c.aynicari, c.grubu, c.is_kargolimit, c.kosul_kodu, c.plasiyer_kodu,
       c.caricarpan
from sirket.tb_carisabit c
where sirket.af_cari_erisim(c.cari_kod);

-- The representative register (name, mobile, e-mail) as the main window's representative
-- box reads it. Representatives and staff see every entry, a customer only the
-- representative responsible for its own account; nobody logged in sees none.
create or replace function sirket.af_plasiyer_gorunur(p_plasiyer_kodu text) returns boolean
language sql stable security definer set search_path = sirket, pg_catalog
as $$
  select coalesce((
    select o.kullanici_tipi in (1, 2)
           or exists (select 1 from sirket.tb_carisabit c
                      where c.cari_kod = o.cari_kodu and c.plasiyer_kodu = p_plasiyer_kodu)
    from sirket.af_oturum() o), false)
$$;

create or replace view sirket.tb_plskayit with (security_barrier) as
select p.plasiyer_kodu as kod, p.plasiyer_adi as aciklama, p.ceptel, p.email
from sirket.tb_plasiyer p
where sirket.af_plasiyer_gorunur(p.plasiyer_kodu);

-- Functions a view calls are called with the reader's rights.
grant execute on function sirket.ap_cariyetkigetir(text, integer), sirket.af_plasiyer_gorunur(text)
  to bayi_client;
grant select on sirket.vw_cari, sirket.tb_plskayit to bayi_client;
