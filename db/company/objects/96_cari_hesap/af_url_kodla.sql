-- A text as the value of a web address's query: every byte of its UTF-8 form except the
-- unreserved characters (letters, digits, "-", ".", "_", "~") written as %XX.
create or replace function sirket.af_url_kodla(p_metin text) returns text
language plpgsql immutable parallel safe set search_path = sirket, pg_catalog
as $$
declare
  v_bayt bytea := convert_to(coalesce(p_metin, ''), 'UTF8');
  v_sonuc text := '';
  v_b integer;
begin
  for i in 0 .. length(v_bayt) - 1 loop
    v_b := get_byte(v_bayt, i);
    if (v_b between 48 and 57) or (v_b between 65 and 90) or (v_b between 97 and 122) or v_b in (45, 46, 95, 126) then
      v_sonuc := v_sonuc || chr(v_b);
    else
      v_sonuc := v_sonuc || '%' || upper(lpad(to_hex(v_b), 2, '0'));
    end if;
  end loop;
  return v_sonuc;
end $$;

comment on function sirket.af_url_kodla(text) is 'A text percent-encoded for the query of a web address.';
