-- The search returns how many products matched when the row limit cut the result
-- (toplam_sayi); a new result column, so the functions are made again by their object files.
drop function if exists sirket.ap_liste(text, text, text, text, text, text, text, text, text, text, text, boolean, boolean, boolean);
drop function if exists sirket.ap_listenew(text, text, text, text, text, text, text, text, text, text, text, boolean, boolean, boolean);
drop function if exists sirket.af_liste_ara(text, text, text, text, text, text, text, text, text, text, text, boolean, boolean, boolean, boolean);
