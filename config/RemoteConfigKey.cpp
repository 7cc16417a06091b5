/*
 * Builds the names under which a config's values are stored. Badge "1.2,3" with Misc and suffix
 * "_ab" gives "v1_2_3_misc_ab".
 */
#include "config/RemoteConfigKey.h"

std::string RemoteConfigKey::Build(std::string_view badge, ERemoteConfigs config, std::string_view suffix) {
  std::string key = "v";
  // The 32 is only an estimate for the fixed parts and the tag; a longer key still grows.
  key.reserve(badge.size() + 32 + suffix.size());
  for (const char c : badge) key += (c == ',' || c == '.') ? '_' : c;
  key += '_';
  key += ConfigTag(config);
  key += suffix;
  return key;
}

std::string RemoteConfigKey::ConfigTag(ERemoteConfigs config) {
  return engine::Enum::ToLowerString(config);
}

std::string RemoteConfigKey::StoragePayloadFileName(std::string_view badge, ERemoteConfigs config,
                                                    std::string_view hash) {
  if (!IsSafeHash(hash)) return {};
  return Build(badge, config, "_" + std::string(hash));
}

// An empty hash passes, so callers must test for it themselves.
bool RemoteConfigKey::IsSafeHash(std::string_view hash) {
  if (hash.find('/') != std::string_view::npos || hash.find('\\') != std::string_view::npos) return false;
  return hash != "." && hash != "..";
}
