// The build's settings files as the game loads them from its data folder. The first byte picks the file;
// the rest is its content, put into a settings folder of the scratch folder.
#include <exception>
#include <functional>
#include <string>

#include "backend/ServerTimeSettings.h"
#include "config/RemoteConfigLimits.h"
#include "playerdata/EncryptionSettings.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/store/PaymentChannel.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

struct SettingsFile {
  const char* name;
  std::function<void(const std::string& folder)> load;
};

// The position in this list is the selector: the seeds write it as their first byte and the target
// takes that byte modulo the size. With seven entries, byte 9 picks entry 2, the main SDK file.
// Reordering entries changes what a stored input means.
const std::vector<SettingsFile>& Files() {
  static const std::vector<SettingsFile> files = {
      {GameConfigSO::kFileName, [](const std::string& f) { (void)GameConfigSO::LoadFrom(f + "/" + GameConfigSO::kFileName); }},
      {EncryptionSettings::kFileName,
       [](const std::string& f) { (void)EncryptionSettings::LoadFrom(f + "/" + EncryptionSettings::kFileName); }},
      {sdk::SdkSettings::kFileName, [](const std::string& f) { (void)sdk::SdkSettings::LoadFrom(f); }},
      {sdk::SdkSettings::kOverlayFileName, [](const std::string& f) { (void)sdk::SdkSettings::LoadFrom(f); }},
      {RemoteConfigLimits::kFileName,
       [](const std::string& f) { (void)RemoteConfigLimits::LoadFrom(f + "/" + RemoteConfigLimits::kFileName); }},
      {ServerTimeSettings::kFileName,
       [](const std::string& f) { (void)ServerTimeSettings::LoadFrom(f + "/" + ServerTimeSettings::kFileName); }},
      {"store.json",
       [](const std::string& f) {
         // The store settings are built from loaded SDK settings, so this entry relies on the
         // shipped SDK file the target puts beside the fuzzed store.json.
         const auto settings = sdk::SdkSettings::LoadFrom(f);
         if (settings) (void)sdk::store::LocalStoreSettings::FromSettings(*settings, f);
       }},
  };
  return files;
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
  std::vector<std::string> seeds;
  for (std::size_t i = 0; i < Files().size(); ++i) {
    const std::string name = Files()[i].name;
    // The overlay gets a small inline document; the other entries are seeded from the data folder.
    const std::string shipped = name == sdk::SdkSettings::kOverlayFileName ? R"({"cloud":{"apiKey":"k"}})"
                                                                     : DataFile("settings/" + name);
    seeds.push_back(std::string(1, static_cast<char>(i)) + shipped);
  }
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SetUpOnce();
  const std::string_view input = fuzz::Text(data, size);
  // Empty input has no selector byte and falls back to the first entry.
  const auto& file = Files()[input.empty() ? 0 : static_cast<unsigned char>(input[0]) % Files().size()];
  const std::string folder = fuzz::ScratchFolder() + "/settings";
  // The other files are the shipped ones, so only the fuzzed one is odd.
  for (const char* name : {sdk::SdkSettings::kFileName, "store.json"})
    fuzz::WriteFile(folder + "/" + name, fuzz::DataFile(std::string("settings/") + name));
  // An overlay from an earlier case would still be there and could change how the SDK files load,
  // so it goes before each case.
  fuzz::RemoveFile(folder + "/" + sdk::SdkSettings::kOverlayFileName);
  // Written last, so it replaces the shipped copy when the chosen file is one of those two, or
  // puts the overlay back. The empty check matters: substr(1) on an empty view throws, and this is
  // outside the try.
  fuzz::WriteFile(folder + "/" + file.name, input.empty() ? input : input.substr(1));
  try {
    file.load(folder);
  } catch (const std::exception&) {
  }
  return 0;
}
