-- Re-attaching after a reconnect (ap_oturumbagla) looks a login up by its token's digest.
create index if not exists tb_oturum_giris_token on sirket.tb_oturum_giris (token_ozet);
