-- Before a search is logged: a very long description is cut rather than refused (the search
-- it describes has run), and one login logs at most 60 searches a minute; the rows beyond
-- are left out without an error (nobody searches that fast, and the user must not see a
-- message about the log). The terminal is the login's (the row policy checks the writer
-- code and the login). Definer: clients do not read the log.
create or replace function sirket.af_arama_kisalt() returns trigger
language plpgsql security definer set search_path = sirket, pg_catalog, pg_temp
as $$
begin
  new.kisit1 := left(new.kisit1, 4000);
  new.terminalno := coalesce((select o.terminal_no from sirket.af_oturum() o), new.terminalno);
  if (select count(*) from sirket.tb_arama a
      where a.loginid = new.loginid and a.zamani > localtimestamp - interval '1 minute') >= 60 then
    return null;
  end if;
  return new;
end $$;

create or replace trigger tb_arama_kisalt before insert on sirket.tb_arama
  for each row execute function sirket.af_arama_kisalt();

comment on function sirket.af_arama_kisalt() is 'Trigger: cuts a search log description to 4000 characters, takes the login''s terminal and logs at most 60 searches a minute per login.';
