/*
 * Defines the two process-wide login flags; both start false.
 */
#include "config/SurecBayraklari.h"

bool GirisOnay = false;
bool SifreDegissin = false;
