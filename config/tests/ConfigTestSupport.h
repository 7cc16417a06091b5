#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/RemoteConfigKey.h"
#include "config/RemoteConfigsSettings.h"
#include "engine/Application.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"
#include "playerdata/AESEncryption.h"
#include "playerdata/EncryptionSettings.h"
#include "playerdata/IEncryption.h"
#include "tests/support/SourceTree.h"

namespace config_test {

// The configuration's cipher, under a key of the tests' own.
inline std::shared_ptr<AESEncryption> MakeEncryption() {
  return std::make_shared<AESEncryption>(
      EncryptionSettings{"0123456789abcdef0123456789abcdef", "fedcba9876543210"});
}

inline constexpr std::string_view kBadge = "1.2.3";

// The repository's data/ folder, which the build ships.
inline std::string ShippedDataPath() {
  return testing_support::ShippedDataFolder();
}

using ShippedData = testing_support::ShippedData;

// A local file of a config in the data folder, as it stands.
inline void WriteLocalFileRaw(ERemoteConfigs config, std::string_view suffix, std::string_view content) {
  engine::fs::WriteAllText(engine::fs::Combine(engine::Application::PersistentDataPath(),
                                               RemoteConfigKey::Build(kBadge, config, suffix)),
                           content);
}

// A local file of a config in the data folder, encrypted as the fetching source writes it.
inline void WriteLocalFile(IEncryption& encryption, ERemoteConfigs config, std::string_view suffix,
                           std::string_view text) {
  WriteLocalFileRaw(config, suffix, encryption.Encrypt(text));
}

// Settings with the given plain and storage configs and no assets.
inline std::shared_ptr<RemoteConfigsSettings> MakeSettings(std::vector<ERemoteConfigs> plain,
                                                           std::vector<ERemoteConfigs> storage = {}) {
  auto settings = std::make_shared<RemoteConfigsSettings>();
  settings->_remoteConfigs = std::move(plain);
  settings->_storageConfigs = std::move(storage);
  return settings;
}

}  // namespace config_test
