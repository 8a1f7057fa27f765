-- Fresh statistics for the planner after the bulk load.
select format('analyze %I.%I', schemaname, tablename)
from pg_tables where schemaname in ('sirket', 'erp') \gexec
