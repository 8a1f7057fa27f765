-- The ERP stand-in's schema. Its tables come with the issues that read and write them.
create schema if not exists erp authorization bayi_owner;
grant usage on schema erp to bayi_client, bayi_erp;
