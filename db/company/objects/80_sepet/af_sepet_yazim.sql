-- Before a line is written:
--  * an insert for a product the customer's basket already holds changes that line instead
--    (also when two users add the same product at the same moment: the second waits for the
--    first and then updates its line), so there is one line per customer and product;
--  * the writer columns come from the session identity, not from the statement, whenever
--    the line's content changes (marking a line does not make the marker its writer);
--  * an extra discount or a special price is accepted only from a user who may give it, and
--    survives only changes made by such a user: a change of the line's content by anyone
--    else (a customer raising the quantity, say) sets it back to none.
-- The lines of one customer's basket are written one writer at a time (af_sepet_kilitle: a
-- lock the database owns, not an advisory lock a client could hold).
create or replace function sirket.af_sepet_yazim() returns trigger
language plpgsql set search_path = sirket, pg_catalog, pg_temp
as $$
declare
  o        record;
  h        record;
  v_key    integer;
  v_degisti boolean;
begin
  if tg_op = 'INSERT' then
    perform sirket.af_sepet_kilitle(new.cari_kodu);
    select s.inckeyno into v_key from sirket.tb_sepet s
    where s.cari_kodu = new.cari_kodu and s.stok_kodu = new.stok_kodu;
    if v_key is not null then
      update sirket.tb_sepet s set
        miktar = new.miktar, cep_isk = new.cep_isk, sp_not = new.sp_not, ozelfiyat = new.ozelfiyat,
        plasiyermi = new.plasiyermi, plasiyer_kodu = new.plasiyer_kodu,
        terminal_no = new.terminal_no, kayit_id = new.kayit_id
      where s.inckeyno = v_key;
      return null;
    end if;
  end if;

  v_degisti := tg_op = 'INSERT'
    or (new.cari_kodu, new.stok_kodu, new.miktar, new.cep_isk, new.sp_not, new.ozelfiyat,
        new.kayit_id, new.plasiyermi, new.plasiyer_kodu, new.terminal_no)
       is distinct from
       (old.cari_kodu, old.stok_kodu, old.miktar, old.cep_isk, old.sp_not, old.ozelfiyat,
        old.kayit_id, old.plasiyermi, old.plasiyer_kodu, old.terminal_no);
  if not v_degisti then
    return new;
  end if;

  select * into o from sirket.af_oturum();
  if not found then
    -- The owner (migrations, demo data) writes what it states.
    return new;
  end if;

  new.kayit_id := case when o.kullanici_tipi = 0 then o.cari_kodu else o.plasiyer_kodu end;
  new.plasiyermi := case when o.kullanici_tipi = 0 then 'H' else 'E' end;
  new.plasiyer_kodu := case when o.kullanici_tipi = 0 then '' else coalesce(o.plasiyer_kodu, '') end;
  new.terminal_no := coalesce(o.terminal_no, 0);
  new.sp_not := coalesce(new.sp_not, '');
  new.cep_isk := coalesce(new.cep_isk, 0);
  new.ozelfiyat := coalesce(new.ozelfiyat, 0);

  select * into h from sirket.af_sepet_haklari();
  if tg_op = 'UPDATE' then
    if not h.cep_isk and new.cep_isk = old.cep_isk then
      new.cep_isk := 0;
    end if;
    if not h.ozel_fiyat and new.ozelfiyat = old.ozelfiyat then
      new.ozelfiyat := 0;
    end if;
  end if;
  if new.cep_isk <> 0 and (tg_op = 'INSERT' or new.cep_isk is distinct from old.cep_isk)
     and not h.cep_isk then
    raise exception 'Ekstra iskonto verme yetkiniz yok.' using errcode = '42501';
  end if;
  if new.ozelfiyat <> 0 and (tg_op = 'INSERT' or new.ozelfiyat is distinct from old.ozelfiyat)
     and not h.ozel_fiyat then
    raise exception 'Özel fiyat verme yetkiniz yok.' using errcode = '42501';
  end if;
  return new;
end $$;

create or replace trigger tb_sepet_yazim before insert or update on sirket.tb_sepet
  for each row execute function sirket.af_sepet_yazim();

comment on function sirket.af_sepet_yazim() is 'Trigger: one basket line per customer and product, writer from the session, discount rights.';
