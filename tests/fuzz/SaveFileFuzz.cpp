// A save file through the storage controller's whole load: read, decryption when on, the version check,
// migrations and their write-back, the typed read and the corruption fallback. Built twice: plain files,
// and encrypted ones (DROMAK_FUZZ_ENCRYPTED).
//
// The first byte picks the model whose file the rest becomes; for encrypted files its second bit says
// whether the rest is the stored text itself or JSON to be encrypted first, which reaches the JSON side.
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "core/TimeProviderMigrations.h"
#include "core/TimeProviderStorage.h"
#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "playerdata/AESEncryption.h"
#include "playerdata/EncryptionSettings.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "playerdata/PlayerStorageInstaller.h"
#include "playerdata/example/PlayerInfoMigration.h"
#include "playerdata/example/PlayerInfoStorage.h"
#include "tests/fuzz/FuzzSupport.h"

#if defined(DROMAK_FUZZ_ENCRYPTED)
constexpr bool kEncrypted = true;
#else
constexpr bool kEncrypted = false;
#endif

namespace {

const char* const kModels[] = {"PlayerInfoModel", "TimeProviderModel"};

// One instance serves the seeds, the pre-encryption of inputs and the container's IEncryption
// binding, so text encrypted here is read back under the same settings.
std::shared_ptr<AESEncryption> Encryption() {
  static auto encryption =
      std::make_shared<AESEncryption>(EncryptionSettings::LoadFrom(fuzz::DataPath("settings/encryption.json")));
  return encryption;
}

class SaveInstaller : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override {
    container.Bind<IEncryption>().FromInstance(Encryption());
    container.BindInterfacesTo<TimeProviderStorage>().AsSingle();
    container.BindInterfacesTo<TimeProviderMigration_1_36_0>().AsSingle();
    container.BindInterfacesTo<TimeProviderMigration_1_40_0>().AsSingle();
    container.Bind<IPlayerDataMigration>().To<PlayerDataExample::Controllers::PlayerInfoMigration>().AsSingle();
  }
};

std::string Seed(int model, bool plainForEncryption, std::string_view json) {
  // Bit 0 is the index into kModels, bit 1 asks for encryption before storing. Seed(1, true, ...)
  // starts with byte 3: TimeProviderModel, JSON to be encrypted.
  const char selector = static_cast<char>(model | (plainForEncryption ? 2 : 0));
  return std::string(1, selector) + std::string(json);
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
  std::vector<std::string> seeds = {
      Seed(0, true, R"({"Version":"0.1.0","Nickname":"Ada Lovelace","Level":7})"),
      Seed(0, true, R"({"Version":"0.2.0","Nickname":"","Level":-1,"FirstName":"Ada","LastName":"L"})"),
      Seed(1, true, R"({"Version":"1.40.0","TimeEvents":{}})"),
      Seed(1, true,
           R"({"Version":"1.36.0","TimeEvents":{"daily":{"StartTime":"2024-01-02T03:04:05Z","Duration":"01:00:00"}}})"),
  };
  // These two already hold encrypted text, so bit 1 stays clear and the target stores them as they
  // are. The seeds above carry plain JSON with bit 1 set, which a plain build ignores.
  if (kEncrypted) {
    seeds.push_back(Seed(0, false, Encryption()->Encrypt(R"({"Version":"0.1.0","Nickname":"Bo","Level":2})")));
    seeds.push_back(Seed(1, false, Encryption()->Encrypt(R"({"Version":"1.40.0","TimeEvents":{}})")));
  }
  return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SetUpOnce();
  static engine::Player player;
  auto settings = std::make_shared<PlayerDataStorageSettings>();
  settings->encryptionEnabled = kEncrypted;
  const std::string folder = engine::Application::PersistentDataPath() + "/" + settings->savePlayerDataFolderName;
  std::error_code ignored;
  // A load may write files back, so the folder is emptied before each case; otherwise the result
  // would depend on earlier inputs and a saved failure might not replay. WriteFile creates the
  // folder again.
  std::filesystem::remove_all(folder, ignored);

  const std::string_view input = fuzz::Text(data, size);
  const int selector = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
  std::string content(input.empty() ? std::string_view() : input.substr(1));
  // Selector 2 stores PlayerInfoModel encrypted here, selector 0 stores the bytes untouched. This
  // stands outside the try, so an exception from encrypting ends the process instead of passing as
  // a refused save.
  if (kEncrypted && (selector & 2)) content = Encryption()->Encrypt(content);
  fuzz::WriteFile(folder + "/" + kModels[selector & 1] + ".save", content);

  // Declared before the try so that the clean-up after it also runs when building or loading
  // throws.
  engine::di::Container container;
  try {
    PlayerStorageInstaller storage(settings);
    PlayerDataExample::PlayerInfoExampleInstaller example;
    SaveInstaller save;
    container.Build({&storage, &example, &save});
    // Set after Build and before loading starts, so code that looks up the app container during
    // the load finds this case's one.
    engine::SceneManager::SetAppContainer(&container);
    container.Resolve<IPlayerDataStorageController>()->StartLoadingData();
  } catch (const std::exception&) {
  }
  // The scene manager was handed the address of a local; it is cleared before Dispose so that no
  // pointer to a dead container reaches the next case.
  engine::SceneManager::SetAppContainer(nullptr);
  container.Dispose();
  return 0;
}
