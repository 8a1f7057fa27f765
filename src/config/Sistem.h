#pragma once

#include <QString>

// Version, machine identification and small network probes.

// The program's version, set once at build time, as "%d.%d.%d.%d".
QString SurumMetni();
// The version embedded in a program file of this build family, read from the file itself;
// empty when the file is missing or carries no version mark.
QString SurumMetni(const QString &filePath);

// Serial number of the first disk (sysfs, then the udev database), filtered by KarakterSuz;
// empty when none can be read. `sysRoot` / `udevRoot` let a test point at a copied tree.
QString DiskSeriNo(const QString &sysRoot = QStringLiteral("/sys"),
                   const QString &udevRoot = QStringLiteral("/run/udev/data"));

// Processor fingerprint: four groups of four upper-case hexadecimal digits joined by "-",
// checksums of the processor's identification data (CPUID; /proc/cpuinfo elsewhere).
QString IslemciKimligi();

// True when an HTTP(S) request for the address answers 200 or 302 (redirects are not
// followed, the cache is bypassed). "http://" is put in front unless the address already has
// "http://" or "https://". Gives up after `timeoutMs`.
bool AdresErisilebilir(const QString &address, int timeoutMs = 5000);

// True when a TCP connection to host:port can be made within `timeoutMs`.
bool PortAcik(const QString &host, int port, int timeoutMs = 3000);

// The caller's public address from the what-is-my-address service of the settings
// (Kurulum/WanIpServis): first 20 characters of the reply; empty when unset or failing.
QString WanIpGetir();
QString WanIpGetir(const QString &serviceAddress, int timeoutMs = 5000);

// Writes one service entry (host, port) into the PostgreSQL connection service file
// (PGSERVICEFILE, else ~/.pg_service.conf), keeping every other entry. False on any error.
bool SqlAliasYaz(const QString &serviceName, const QString &host, int port);
