-- A very long description is cut rather than refused: the search it describes has run.
create or replace function sirket.af_arama_kisalt() returns trigger
language plpgsql
as $$
begin
  new.kisit1 := left(new.kisit1, 4000);
  return new;
end $$;

create or replace trigger tb_arama_kisalt before insert on sirket.tb_arama
  for each row execute function sirket.af_arama_kisalt();

comment on function sirket.af_arama_kisalt() is 'Trigger: cuts a search log description to 4000 characters.';
