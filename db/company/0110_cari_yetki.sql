-- What a customer may do in the program (its rights). The customer view every customer
-- lookup reads and the representative register are in objects/35_cari.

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
