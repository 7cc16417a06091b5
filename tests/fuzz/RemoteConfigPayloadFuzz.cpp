// A remote-config payload as the game reads it: a storage wrapper or a table of rows, read as each known
// table, and the baked binary form of a payload (encrypted, compressed) decoded within its size limit.
#include <exception>
#include <string>

#include "config/BakedConfigPayloadCodec.h"
#include "config/RemoteConfigLimits.h"
#include "config/StorageRemoteConfig.h"
#include "playerdata/AESEncryption.h"
#include "playerdata/EncryptionSettings.h"
#include "tests/fuzz/ConfigRows.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

AESEncryption& Encryption() {
  static AESEncryption encryption(EncryptionSettings::LoadFrom(fuzz::DataPath("settings/encryption.json")));
  return encryption;
}

void ReadAsTables(std::string_view text) {
  try {
    (void)StorageRemoteConfig::Parse(text);
  } catch (const std::exception&) {
  }
  for (const auto& table : fuzz::ConfigTables()) {
    try {
      (void)table.type.Parse(text);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
  std::vector<std::string> seeds = {R"({"Url":"https://cdn.example/configs/x.json","Hash":"a1b2c3"})",
                                    DataFile("config/Misc.json")};
  for (const auto& table : ConfigTables()) {
    seeds.push_back(table.sample);
    seeds.push_back(engine::BytesToString(BakedConfigPayloadCodec::Encode(table.sample, Encryption())));
  }
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SetUpOnce();
  const std::string_view input = fuzz::Text(data, size);
  ReadAsTables(input);
  std::string json;
  if (BakedConfigPayloadCodec::Decode(engine::AsBytes(input), Encryption(), RemoteConfigLimits::kDefaultMaxPayloadBytes,
                                      json) == BakedConfigPayloadCodec::DecodeResult::Decoded)
    ReadAsTables(json);
  return 0;
}
