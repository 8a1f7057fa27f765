set client_min_messages = warning;
-- Orders after placement. Staff correct, lock, approve, delete and transfer orders only
-- through the checked functions of objects/87_siparis_onay, which keep the header equal to its
-- lines and refuse orders that are no longer waiting; the client role changes neither table
-- directly. The order lock password is kept as a salted hash that never leaves the database.
revoke update on sirket.tb_siparis from bayi_client;
revoke update, delete on sirket.tb_siparisdetay from bayi_client;

-- Lock passwords written before were kept as typed: an unlocked order keeps none, a locked
-- one keeps the hash.
update sirket.tb_siparis set kilit_sifre = '' where kilitli = 'H' and kilit_sifre <> '';
update sirket.tb_siparis set kilit_sifre = public.crypt(kilit_sifre, public.gen_salt('bf', 8))
where kilitli = 'E' and kilit_sifre <> '' and kilit_sifre !~ '^\$2[abxy]\$';

-- Lines stored with one equivalent rate for a special or net-price campaign price (the rate
-- could be negative, and did not always give the net price again) keep their net price as
-- gross price without rates; the waiting orders' headers are summed from their lines again.
update sirket.tb_siparisdetay d
set brutfiyat = d.netfiyat, isk1 = 0, isk2 = 0, isk3 = 0, isk4 = 0, isk5 = 0, isk6 = 0
where least(d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6) < 0
   or round(d.brutfiyat * (1 - d.isk1 / 100) * (1 - d.isk2 / 100) * (1 - d.isk3 / 100)
            * (1 - d.isk4 / 100) * (1 - d.isk5 / 100) * (1 - d.isk6 / 100), 4) <> d.netfiyat;

with satir as (
  select d.siparis_no, round(d.brutfiyat * d.miktar, 2) as brut, round(d.netfiyat * d.miktar, 2) as net,
         d.kdv_orani
  from sirket.tb_siparisdetay d
  join sirket.tb_siparis s on s.siparis_no = d.siparis_no
  where s.onaylanmis in ('H', 'X')
), toplam as (
  select siparis_no, sum(brut) as brut, sum(net) as net, sum(round(net * kdv_orani / 100, 2)) as kdv, count(*) as adet
  from satir group by siparis_no
)
update sirket.tb_siparis s
set brut_toplam = t.brut, iskonto = t.brut - t.net, kdv = t.kdv, genel_toplam = t.net + t.kdv,
    genel_isk1t = 0, genel_isk2t = 0, genel_isk3t = 0, kalem_adedi = t.adet
from toplam t
where s.siparis_no = t.siparis_no and s.genel_isk1o = 0 and s.genel_isk2o = 0 and s.genel_isk3o = 0;
