#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/ERemoteConfigs.h"

class IEncryption;

// The encrypted local files of a config, as both configuration sources read them: the cache file and the
// storage payload file that a cached wrapper names.
class LocalConfigFiles {
 public:
  // The decrypted text of a cache file; nothing when it cannot be read or decrypted (warned about with
  // logErrors), so that the caller falls back to the baked payload.
  static std::optional<std::string> ReadCache(const std::string& path, ERemoteConfigs config,
                                              IEncryption& encryption, bool logErrors);

  // The payload of the storage payload file that `wrapperJson` names in `folder` (the config key of
  // `badge` + "_" + Hash). False, with `payload` empty, when the wrapper does not parse or its Hash is
  // empty or not a file name, when the file is absent, and when its text is not usable (warned about).
  static bool TryReadStoragePayloadFile(const std::string& folder, std::string_view badge,
                                        ERemoteConfigs config, std::string_view wrapperJson,
                                        IEncryption& encryption, bool (*isUsablePayload)(std::string_view),
                                        std::string& payload);
};
