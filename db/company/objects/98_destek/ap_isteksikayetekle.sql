-- "İstek Öneri Bildirimi": stores a user's request or suggestion for the current customer.
-- The writer (KAYITID) comes from the login: the customer code for a customer, the
-- representative code for a representative or staff member. At most 20 messages per writer
-- in an hour (54000). Answers the new row's key.
create or replace function sirket.ap_isteksikayetekle(carikod text, mesaj text)
returns integer
language plpgsql volatile security definer set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  v_yazan text;
  v_mesaj text;
  v_no integer;
begin
  perform sirket.af_metin_siniri(carikod, 30, 'CARIKOD');
  perform sirket.af_metin_siniri(mesaj, 4000, 'MESSAGE');
  perform sirket.af_cari_erisim_gerekli(carikod);
  v_mesaj := btrim(coalesce(mesaj, ''), E' \t\r\n');
  if v_mesaj = '' then
    raise exception 'Mesaj Boş geçilemez' using errcode = '22023';
  end if;
  v_yazan := sirket.af_yazan_kodu();
  if (select count(*) from sirket.tb_isteksikayet i
      where i.kayitid = v_yazan and i.kayit_zamani > localtimestamp(0) - interval '1 hour') >= 20 then
    raise exception 'Bir saat içinde en fazla 20 istek gönderilebilir.' using errcode = '54000';
  end if;
  insert into sirket.tb_isteksikayet (cari_kod, kayitid, message)
  values (carikod, v_yazan, v_mesaj)
  returning inckeyno into v_no;
  return v_no;
end $$;

comment on function sirket.ap_isteksikayetekle(text, text) is 'Stores a request or suggestion for a customer the caller may act for; answers its key.';
revoke all on function sirket.ap_isteksikayetekle(text, text) from public;
grant execute on function sirket.ap_isteksikayetekle(text, text) to bayi_client;
