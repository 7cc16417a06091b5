// A remote-config cache file: read and decrypted, then, as a cached storage wrapper, the payload file it
// names, and the text read as its table. The first byte picks the table; its bit 7 says whether the rest
// is the stored file itself or text to be encrypted first, which reaches the table side.
#include <exception>
#include <string>

#include "config/LocalConfigFiles.h"
#include "config/RemoteConfigKey.h"
#include "config/StorageRemoteConfig.h"
#include "engine/Application.h"
#include "playerdata/AESEncryption.h"
#include "playerdata/EncryptionSettings.h"
#include "tests/fuzz/ConfigRows.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

AESEncryption& Encryption() {
  static AESEncryption encryption(EncryptionSettings::LoadFrom(fuzz::DataPath("settings/encryption.json")));
  return encryption;
}

bool Usable(std::string_view text) {
  return !text.empty();
}

std::string Seed(std::size_t table, bool plain, std::string_view text) {
  return std::string(1, static_cast<char>(table | (plain ? 0x80 : 0))) + std::string(text);
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
  std::vector<std::string> seeds;
  const auto& tables = ConfigTables();
  for (std::size_t i = 0; i < tables.size(); ++i) {
    seeds.push_back(Seed(i, true, tables[i].sample));
    seeds.push_back(Seed(i, false, Encryption().Encrypt(tables[i].sample)));
  }
  seeds.push_back(Seed(0, true, R"({"Url":"https://cdn.example/b.json","Hash":"payload1"})"));
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SetUpOnce();
  const std::string_view input = fuzz::Text(data, size);
  const unsigned selector = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
  const auto& table = fuzz::ConfigTables()[(selector & 0x7f) % fuzz::ConfigTables().size()];
  std::string content(input.empty() ? std::string_view() : input.substr(1));
  if (selector & 0x80) content = Encryption().Encrypt(content);

  const std::string folder = fuzz::ScratchFolder() + "/configs";
  const std::string path = folder + "/cache.json";
  fuzz::WriteFile(path, content);
  try {
    const auto cached = LocalConfigFiles::ReadCache(path, table.config, Encryption(), true);
    if (!cached) return 0;
    std::string payload;
    // The payload file a wrapper names holds the table the seeds carry.
    fuzz::WriteFile(folder + "/" + RemoteConfigKey::StoragePayloadFileName("", table.config, "payload1"),
                    Encryption().Encrypt(table.sample));
    if (LocalConfigFiles::TryReadStoragePayloadFile(folder, "", table.config, *cached, Encryption(), &Usable,
                                                    payload))
      (void)table.type.Parse(payload);
    (void)table.type.Parse(*cached);
  } catch (const std::exception&) {
  }
  return 0;
}
