-- Row policies of the search log (row level security is enabled with the table): a client
-- writes rows of its own login only, under its own writer code (representatives and staff: the
-- representative code or the login code they typed); it reads none.
drop policy if exists tb_arama_kendi_girisi on sirket.tb_arama;
create policy tb_arama_kendi_girisi on sirket.tb_arama for insert to bayi_client
  with check (loginid = (select o.giris_id from sirket.af_oturum() o)
              and (kullid = sirket.af_yazan_kodu()
                   or kullid = (select o.kullanici_kodu from sirket.af_oturum() o where o.kullanici_tipi <> 0)));
