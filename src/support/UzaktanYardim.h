#pragma once

#include <QString>

// "Uzaktan Yardım": starts the remote-support program. `setting` is the program from the
// settings file (Kurulum/UzakDestek; a relative path is taken beside the executable); empty
// means "UzakDestek" beside the executable. The program is started only when it exists and
// can be run, directly (no shell, no arguments); otherwise the user reads why. Answers
// whether it was started.
bool uzaktanYardimBaslat(const QString &setting);

// The program the setting names (absolute path).
QString uzaktanYardimYolu(const QString &setting);
