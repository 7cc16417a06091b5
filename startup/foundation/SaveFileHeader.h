#pragma once

#include <cstdint>
#include <vector>

#include "engine/Enum.h"
#include "engine/serialization/Record.h"

// How the body of the legacy single-file save is stored.
DROMAK_ENUM(SaveFileTags, std::int32_t, None = 0, FormatText = 1, FormatBase64 = 2)

// The JSON header in front of the legacy save's body; read with the plain settings, which take the tags
// as numbers or as names.
struct SaveFileHeader {
  std::vector<SaveFileTags> tags;

  DROMAK_RECORD(SaveFileHeader, tags)
};
