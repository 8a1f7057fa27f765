#pragma once

#include <QString>

// What the login reports about the computer besides disk serial and processor id.

// The operating system's installation id: /etc/machine-id (or the D-Bus copy), never sent
// as it is but as an HMAC-SHA256 under this program's own key, 32 upper-case hexadecimal
// characters; empty when the system has none. `path` lets a test use its own file.
QString IsletimSistemiKimligi(const QString &path = {});

// The computer's local IPv4 address: the first non-loopback address of an interface that is
// up; empty when there is none.
QString YerelIpAdresi();
