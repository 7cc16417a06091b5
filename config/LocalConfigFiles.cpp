/*
 * Turns the encrypted local files of a config into text, reporting read, decrypt and parse
 * failures as a negative result so that the caller can go on to another source. A cached text can
 * be a storage wrapper; passed to TryReadStoragePayloadFile, it leads through its hash to a second
 * file that holds the payload. Nothing is kept between calls.
 */
#include "config/LocalConfigFiles.h"

#include <exception>

#include <fmt/format.h>

#include "config/RemoteConfigKey.h"
#include "config/StorageRemoteConfig.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"
#include "playerdata/IEncryption.h"

std::optional<std::string> LocalConfigFiles::ReadCache(const std::string& path, ERemoteConfigs config,
                                                       IEncryption& encryption, bool logErrors) {
  try {
    return encryption.Decrypt(engine::fs::ReadAllText(path));
  } catch (const std::exception& e) {
    // A damaged or foreign cache must not take the table down with it: the baked payload stands in.
    if (logErrors)
      engine::Log::Warning(
          fmt::format("[RemoteConfigs] Unreadable cache for {0} ({1}). Falling back to baked payload.",
                      engine::Enum::ToString(config), e.what()));
    return std::nullopt;
  }
}

bool LocalConfigFiles::TryReadStoragePayloadFile(const std::string& folder, std::string_view badge,
                                                 ERemoteConfigs config, std::string_view wrapperJson,
                                                 IEncryption& encryption,
                                                 bool (*isUsablePayload)(std::string_view),
                                                 std::string& payload) {
  // Emptied first and assigned only on success, so a false return leaves no old text behind.
  // wrapperJson is a view and must therefore not point into payload.
  payload.clear();
  std::optional<StorageRemoteConfig> wrapper;
  try {
    wrapper = StorageRemoteConfig::Parse(wrapperJson);
    // Thrown only to share the logging below. A hash such as "a/b" is refused here, while an empty
    // one passes this test and ends the call without a log at the next check.
    if (wrapper && !RemoteConfigKey::IsSafeHash(wrapper->Hash))
      throw engine::FormatError("the hash '" + wrapper->Hash + "' is not a file name");
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("Error parsing storage wrapper for: {0}, error: {1}",
                                   engine::Enum::ToString(config), e.what()));
    return false;
  }
  if (!wrapper || wrapper->Hash.empty()) return false;

  const std::string path =
      engine::fs::Combine(folder, RemoteConfigKey::StoragePayloadFileName(badge, config, wrapper->Hash));
  // An absent file is not logged, unlike one that exists but cannot be used.
  if (!engine::fs::FileExists(path)) return false;
  std::optional<std::string> text;
  try {
    text = encryption.Decrypt(engine::fs::ReadAllText(path));
  } catch (const std::exception&) {
    // An undecryptable payload file counts as corrupt, like an empty one.
  }
  // After a failed decryption text holds nothing, so it is tested before it is dereferenced.
  if (text && isUsablePayload(*text)) {
    payload = std::move(*text);
    return true;
  }
  engine::Log::Warning(
      fmt::format("[RemoteConfigs] Ignoring corrupt storage cache for {0} at {1} (wrapper or empty).",
                  engine::Enum::ToString(config), path));
  return false;
}
