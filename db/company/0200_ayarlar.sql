-- The company settings row: every column the client reads after login, with the meaning of
-- an empty installation as default. Flags are booleans; "E-text" columns switch a feature on
-- only when they hold exactly 'E'.
alter table sirket.tb_ayarlar
  add column if not exists teccat_adres text not null default '',
  add column if not exists iskatalog boolean not null default false,
  add column if not exists katalog_name text not null default '',
  add column if not exists vtsunucu_adres text not null default '',
  add column if not exists vtsunucu_user text not null default '',
  add column if not exists vtsunucu_password text not null default '',
  add column if not exists vtsunucu_dbase text not null default '',
  add column if not exists webadresi text not null default '',
  add column if not exists serino text not null default '',
  add column if not exists yazihizi integer not null default 0,
  add column if not exists isk1name text not null default 'İsk1',
  add column if not exists isk2name text not null default 'İsk2',
  add column if not exists isk3name text not null default 'İsk3',
  add column if not exists isk4name text not null default 'İsk4',
  add column if not exists isk5name text not null default 'İsk5',
  add column if not exists isk6name text not null default 'İsk6',
  add column if not exists isk7name text not null default 'İsk7',
  add column if not exists kmpiskontosu text not null default '',
  add column if not exists cepiskname text not null default '',
  add column if not exists doviz_isvisible boolean not null default false,
  add column if not exists hdokum_ispassword boolean not null default false,
  add column if not exists isirsaliye boolean not null default false,
  add column if not exists fatura_kilit boolean not null default false,
  add column if not exists issepetsorgu boolean not null default false,
  add column if not exists isprintcheck boolean not null default false,
  add column if not exists fatura_mesaj text not null default '',
  add column if not exists tum_kilit boolean not null default false,
  add column if not exists tum_mesaj text not null default '',
  add column if not exists isminsiparis boolean not null default false,
  add column if not exists isplschange boolean not null default false,
  add column if not exists is_siparislimit boolean not null default false,
  add column if not exists is_kargolimit boolean not null default false,
  add column if not exists siparis_limitmesaj text not null default '',
  add column if not exists kargo_limitmesaj text not null default '',
  add column if not exists siparis_limittutar numeric(18,2) not null default 0,
  add column if not exists kargo_limittutar numeric(18,2) not null default 0,
  add column if not exists yaslandirma boolean not null default false,
  add column if not exists irsaliye_ozeldizayn boolean not null default false,
  add column if not exists kdvdahil boolean not null default false,
  add column if not exists issiparisbakiye boolean not null default false,
  add column if not exists weboem boolean not null default false,
  add column if not exists banner_sure integer not null default 10,
  add column if not exists banner_tekrar integer not null default 100,
  add column if not exists yazi_tekrar integer not null default 0,
  add column if not exists vade_uyari boolean not null default false,
  add column if not exists vade_altlimit numeric(18,2) not null default 0,
  add column if not exists vade_gecmisgun integer not null default 0,
  add column if not exists vade_mesaj text not null default '',
  add column if not exists isbakiyetakibi boolean not null default false,
  add column if not exists iskalemnot boolean not null default false,
  add column if not exists proje_kodu text not null default '',
  add column if not exists is_proje boolean not null default false,
  add column if not exists aktarim_tipi text not null default '',
  add column if not exists dek_serino text not null default '',
  add column if not exists is_aktarim boolean not null default false,
  add column if not exists muadilvaryok boolean not null default false,
  add column if not exists ekran_karartma boolean not null default false,
  add column if not exists muadil_ayriekran boolean not null default false,
  add column if not exists yoksa_muadilgoster boolean not null default false,
  add column if not exists prg_bilgi text not null default '',
  add column if not exists is_coklusube boolean not null default false,
  add column if not exists puan_aktif boolean not null default false,
  add column if not exists puan_urun boolean not null default false,
  add column if not exists muadilcokluekleme boolean not null default false,
  add column if not exists siparis_degisim boolean not null default false,
  add column if not exists siparis_iskontodegistiremesin boolean not null default false,
  add column if not exists sanalpos_external boolean not null default false,
  add column if not exists iade_aktif boolean not null default false,
  add column if not exists ceksenet_bugun_uyari boolean not null default false,
  add column if not exists iadeurl text not null default '',
  add column if not exists sepet_hizlicari boolean not null default false,
  add column if not exists aylikborc_goster boolean not null default false,
  add column if not exists stokbakiyecolon integer not null default 1,
  add column if not exists stokbakiyecaption1 text not null default 'Stok',
  add column if not exists stokbakiyecaption2 text not null default '',
  add column if not exists stokbakiyecaption3 text not null default '',
  add column if not exists stokbakiyecaption4 text not null default '',
  add column if not exists iskampanya boolean not null default false,
  add column if not exists kampanya_adres text not null default '',
  add column if not exists duyuru_adres text not null default '',
  add column if not exists sepet_karsilanabilir boolean not null default false,
  add column if not exists is_yoldasipmiktari boolean not null default false,
  add column if not exists netsisaktarim_yazdirma boolean not null default false,
  add column if not exists netsisaktarim_hatagec boolean not null default false,
  add column if not exists katalog_gorunum boolean not null default false,
  add column if not exists renk1 integer,
  add column if not exists renk2 integer,
  add column if not exists renk3 integer,
  add column if not exists sanalpos_isactive boolean not null default false,
  add column if not exists sanalpos_web_adresyeni text not null default '',
  add column if not exists seriotogelsin text not null default 'H',
  add column if not exists muhasebeonay text not null default 'H',
  add column if not exists yaslandirmaciksin text not null default 'H',
  add column if not exists musteriisim text not null default 'E',
  add column if not exists yuruyenyazi text not null default 'H',
  add column if not exists pos_image bytea,
  add column if not exists altbanner text not null default 'H',
  add column if not exists fiyatsekmesi text not null default 'E',
  add column if not exists muadilgelsin text not null default 'H',
  add column if not exists siparis_uyarisi text not null default 'H',
  add column if not exists ustbanner text not null default 'H',
  add column if not exists sube_kodu integer not null default 0,
  add column if not exists depo_kodu integer not null default 0,
  add column if not exists sube_adi text not null default 'Merkez',
  add column if not exists programmusteri_ispassive boolean not null default false,
  add column if not exists programplasiyer_ispassive boolean not null default false,
  add column if not exists programpassive_message text not null default '';

-- Logged-in users read the row; the ERP database password only reaches staff (below).
alter table sirket.tb_ayarlar enable row level security;
drop policy if exists tb_ayarlar_okuma on sirket.tb_ayarlar;
create policy tb_ayarlar_okuma on sirket.tb_ayarlar for select to bayi_client
  using (exists (select 1 from sirket.af_oturum()));
grant select (programmusteri_ispassive, programplasiyer_ispassive, programpassive_message, versiyon,
              sube_kodu, depo_kodu, sube_adi)
  on sirket.tb_ayarlar to bayi_client;

-- The whole settings row as the client loads it at login. Every column of the table comes
-- back (also columns added later); the ERP database password is blank for everyone but staff.
create or replace function sirket.ap_ayarlargetir() returns setof sirket.tb_ayarlar
language plpgsql stable security definer set search_path = sirket, public, pg_catalog
as $$
declare
  r sirket.tb_ayarlar;
begin
  perform sirket.af_oturum_gerekli();
  for r in select * from sirket.tb_ayarlar order by id limit 1 loop
    if not sirket.af_personel() then
      r.vtsunucu_password := '';
    end if;
    return next r;
  end loop;
end $$;
grant execute on function sirket.ap_ayarlargetir() to bayi_client;

-- Exchange rates of the currency panel.
create table if not exists sirket.tb_doviz (
  doviz_id     integer primary key,
  doviz_adi    text not null,
  doviz_deger  numeric(18,4) not null default 0,
  tarih        date not null default current_date
);
alter table sirket.tb_doviz enable row level security;
drop policy if exists tb_doviz_okuma on sirket.tb_doviz;
create policy tb_doviz_okuma on sirket.tb_doviz for select to bayi_client
  using (exists (select 1 from sirket.af_oturum()));
grant select on sirket.tb_doviz to bayi_client;
