#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/Record.h"

// The remote value of a storage config: where its payload lies in file storage, and the payload's
// version tag, which names the local payload file.
struct StorageRemoteConfig {
  std::string Url;
  std::string Hash;
  DROMAK_RECORD(StorageRemoteConfig, Url, Hash)

  // The wrapper in `json`; nothing for blank text or null. Throws the serializer's errors for text that
  // is not a wrapper object.
  static std::optional<StorageRemoteConfig> Parse(std::string_view json);
};
