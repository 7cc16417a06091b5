#pragma once

#include "engine/Enum.h"

// What granted premium. Stored by name; the values must never be renumbered. Legacy: an end date only the
// per-product end dates know, or a stored source that could not be read.
DROMAK_ENUM(EPremiumSource, int, None = 0, Legacy = 1, GooglePlay = 2, AppStore = 3, RuStore = 4, Xsolla = 5,
            Yandex = 6, Admin = 7, Quvix = 8)
