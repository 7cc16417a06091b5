#pragma once

#include <string>
#include <string_view>

#include "config/ERemoteConfigs.h"

// The config key names a config's remote value and every local file of it:
// "v" + badge (with "," and "." as "_") + "_" + lower-case member name + suffix.
class RemoteConfigKey {
 public:
  static std::string Build(std::string_view badge, ERemoteConfigs config, std::string_view suffix = {});
  // The lower-case member name, as it ends the key.
  static std::string ConfigTag(ERemoteConfigs config);

  // The cache file holds the encrypted remote value.
  static std::string CacheFileName(std::string_view badge, ERemoteConfigs config) {
    return Build(badge, config);
  }
  // The storage payload file: the key + "_" + the wrapper's hash. Empty when the hash is not safe to put
  // in a file name (see IsSafeHash).
  static std::string StoragePayloadFileName(std::string_view badge, ERemoteConfigs config,
                                            std::string_view hash);

  // The hash comes from the remote value, so it must not lead the file outside the data folder: refused
  // when it holds a path separator or is "." or "..".
  static bool IsSafeHash(std::string_view hash);
};
