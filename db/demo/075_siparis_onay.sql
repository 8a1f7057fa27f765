-- Demo settings of the staff's approval road: staff may correct order lines, accounting
-- approves an order before it goes to the ERP, ERP order numbers come automatically from the
-- web series "W", and the representative of an ERP document may be chosen.
set search_path = sirket, public;
update tb_ayarlar set siparis_degisim = true, muhasebeonay = 'E', seriotogelsin = 'E', serino = 'W',
                      isplschange = true
where id = 1;
