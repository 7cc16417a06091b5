#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/codec/Base64.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/di/Container.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/Record.h"
#include "playerdata/AESEncryption.h"
#include "playerdata/DefaultSaveBehaviour.h"
#include "playerdata/DormantPlayerDataModel.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/IPlayerDataMigration.h"
#include "playerdata/IPlayerDataSaveLoadBehaviour.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "playerdata/PlayerStorageInstaller.h"
#include "playerdata/SaveCorruptionReport.h"
#include "playerdata/tests/TestModels.h"
#include "startup/foundation/AppData.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/Harness.h"

// What the storage controller tests share: the app's container with a few test storages, a save
// behaviour whose writes take time or fail on demand, and the migrations of the test models.
namespace PlayerDataTests {

// One of many small models, for tests that need a long save queue.
template <int N>
struct SlotModel {
  std::string Version = "1.0.0";
  std::int32_t Counter = 0;
  DROMAK_RECORD(SlotModel, Version, Counter)
};

template <int N>
std::shared_ptr<TestStorage<SlotModel<N>>> MakeSlotStorage() {
  engine::serialization::TypeRegistry::Global().Register<SlotModel<N>>("PlayerDataTests.Models.SlotModel" +
                                                                       std::to_string(N));
  return std::make_shared<TestStorage<SlotModel<N>>>();
}

// How the save files behave in a test: every write costs `secondsPerWrite` of live time and a write of
// the model named `failOn` throws, as a full disk would.
struct WriteScript {
  testing_support::Harness* harness = nullptr;
  double secondsPerWrite = 0;
  std::string failOn;
  // Writes asked of the save files (SaveObject and SaveRawJson), by model short name, in order.
  std::vector<std::string> writes;

  int Count(std::string_view model) const {
    int count = 0;
    for (const auto& written : writes) count += written == model ? 1 : 0;
    return count;
  }
};

class ScriptedSaveBehaviour : public IPlayerDataSaveLoadBehaviour {
 public:
  using Inject = engine::di::Deps<IPlayerDataSaveLoadBehaviour, WriteScript>;
  ScriptedSaveBehaviour(std::shared_ptr<IPlayerDataSaveLoadBehaviour> inner,
                        std::shared_ptr<WriteScript> script)
      : inner_(std::move(inner)), script_(std::move(script)) {}

  std::string SaveDirectoryPath() const override { return inner_->SaveDirectoryPath(); }
  std::string SaveFilePath(const ModelType& type) const override { return inner_->SaveFilePath(type); }
  void CreateSaveDirectory() override { inner_->CreateSaveDirectory(); }
  void DeleteSaveDirectory() override { inner_->DeleteSaveDirectory(); }
  std::optional<std::string> LoadRawJson(const IPlayerDataStorage& storage) override {
    return inner_->LoadRawJson(storage);
  }
  ModelObject LoadObject(const IPlayerDataStorage& storage) override { return inner_->LoadObject(storage); }
  ModelObject LoadObject(const IPlayerDataStorage& storage, std::string_view json) override {
    return inner_->LoadObject(storage, json);
  }
  void SaveObject(const IPlayerDataStorage& storage) override {
    Write(storage);
    inner_->SaveObject(storage);
  }
  void SaveRawJson(const IPlayerDataStorage& storage, std::string_view json) override {
    Write(storage);
    inner_->SaveRawJson(storage, json);
  }
  void WaitForPendingWrites() override { inner_->WaitForPendingWrites(); }
  void RemoveLeftoverTemporaryFiles() override { inner_->RemoveLeftoverTemporaryFiles(); }
  // The ends of the writes are not passed on: the scripted failures are raised at once, and the inner
  // behaviour logs those of its writer as it does on its own.
  std::string SerializeObject(const IPlayerDataStorage& storage) override {
    return inner_->SerializeObject(storage);
  }
  std::optional<std::string> ReadStoredContent(const IPlayerDataStorage& storage) override {
    return inner_->ReadStoredContent(storage);
  }
  void RestoreStoredContent(const IPlayerDataStorage& storage,
                            const std::optional<std::string>& content) override {
    inner_->RestoreStoredContent(storage, content);
  }

 private:
  void Write(const IPlayerDataStorage& storage) {
    const std::string& name = storage.DataType().Name();
    if (name == script_->failOn) throw engine::IOError("No space left on device");
    script_->writes.push_back(name);
    if (script_->secondsPerWrite > 0 && script_->harness)
      script_->harness->AdvanceRealTime(script_->secondsPerWrite);
  }

  std::shared_ptr<IPlayerDataSaveLoadBehaviour> inner_;
  std::shared_ptr<WriteScript> script_;
};

// Wallets before 1.2.0 kept their gold as "Coins".
class WalletCoinsMigration : public IPlayerDataMigration {
 public:
  engine::Version ToVersion() const override { return engine::Version(1, 2, 0); }
  ModelType DataType() const override { return ModelType::Of<WalletModel>(); }
  engine::Json Migrate(engine::Json data, IJsonStorageDataProvider&) override {
    if (const engine::Json* coins = engine::json::Find(data, "Coins")) {
      data["Gold"] = *coins;
      data.erase("Coins");
    }
    return data;
  }
};

// The legacy save kept the gold as "coins", in the shape wallets had at 1.1.0.
class WalletLegacyImport : public ILegacyPlayerDataMigration {
 public:
  engine::Version ToVersion() const override { return engine::Version(1, 1, 0); }
  ModelType DataType() const override { return ModelType::Of<WalletModel>(); }
  engine::Json Migrate(engine::Json current, const engine::Json& legacy) override {
    current.erase("Gold");
    current["Coins"] = legacy.value("coins", 0);
    return current;
  }
};

class ProfileLegacyImport : public ILegacyPlayerDataMigration {
 public:
  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override { return ModelType::Of<ProfileModel>(); }
  engine::Json Migrate(engine::Json current, const engine::Json& legacy) override {
    current["Name"] = legacy.value("playerName", std::string());
    return current;
  }
};

// A legacy container with a Base64 body.
inline engine::Bytes LegacyContainer(std::string_view document) {
  engine::BinaryWriter writer;
  writer.WriteInt32PrefixedString(R"({"tags":[2]})");
  writer.WriteInt32PrefixedString(engine::Base64Encode(document));
  return writer.Take();
}

// The app's container around the test storages, on a fresh data folder and a virtual clock; its late
// ticks run in the harness's frames.
class StorageControllerFixture {
 public:
  static constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";
  static constexpr const char* kIv = "ABCDEFGHIJKLMNOP";

  StorageControllerFixture() {
    StartupBlackBox::Testing::Reset();
    script->harness = &harness;
    settings->savePlayerDataFolderName = "Saves";
    settings->encryptionEnabled = false;
  }
  ~StorageControllerFixture() {
    StopApp();
    StartupBlackBox::Testing::Reset();
  }
  StorageControllerFixture(const StorageControllerFixture&) = delete;
  StorageControllerFixture& operator=(const StorageControllerFixture&) = delete;

  // Builds the container as the app does (the controller is made at once) with every storage, migration
  // and dormant model set up so far.
  IPlayerDataStorageController& StartApp() {
    StopApp();
    container = std::make_unique<engine::di::Container>();
    container->Bind<IEncryption>().FromInstance(encryption);
    container->BindInstance(script);
    for (const auto& storage : storages) container->Bind<IPlayerDataStorage>().FromInstance(storage);
    for (const auto& migration : migrations) container->Bind<IPlayerDataMigration>().FromInstance(migration);
    for (const auto& migration : legacyMigrations)
      container->Bind<ILegacyPlayerDataMigration>().FromInstance(migration);
    for (const auto& dormant : dormantModels) container->BindInstance(dormant);
    container->Decorate<IPlayerDataSaveLoadBehaviour>().With<ScriptedSaveBehaviour>();
    PlayerStorageInstaller installer(settings);
    container->Build({&installer});
    engine::SceneManager::SetAppContainer(container.get());
    return *container->Resolve<IPlayerDataStorageController>();
  }

  // The end of the app's life: the container is disposed.
  void StopApp() {
    if (!container) return;
    engine::SceneManager::SetAppContainer(nullptr);
    container->Dispose();
    container.reset();
  }

  IPlayerDataStorageController& Controller() { return *container->Resolve<IPlayerDataStorageController>(); }
  ISaveCorruptionReport& Report() { return *container->Resolve<ISaveCorruptionReport>(); }

  // The model's save file, once every write on its way has reached the disk: a test reads or changes
  // the files as the app left them.
  std::string SavePath(std::string_view model) const {
    SettleWrites();
    return engine::Application::PersistentDataPath() + "/Saves/" + std::string(model) + ".save";
  }
  void SettleWrites() const {
    if (container) container->Resolve<IPlayerDataSaveLoadBehaviour>()->WaitForPendingWrites();
  }
  bool HasFile(std::string_view model) const { return engine::fs::FileExists(SavePath(model)); }
  // The file's JSON text, decrypted when encryption is on.
  std::string ReadSave(std::string_view model) const {
    const std::string text = engine::fs::ReadAllText(SavePath(model));
    return settings->encryptionEnabled ? encryption->Decrypt(text) : text;
  }
  engine::Json ReadSaveJson(std::string_view model) const { return engine::json::Parse(ReadSave(model)); }
  // The file's bytes as they are, or nothing.
  std::optional<std::string> RawFile(std::string_view model) const {
    if (!HasFile(model)) return std::nullopt;
    return engine::BytesToString(engine::fs::ReadAllBytes(SavePath(model)));
  }
  void WriteSave(std::string_view model, std::string_view json) const {
    engine::fs::CreateDirectory(engine::Application::PersistentDataPath() + "/Saves");
    engine::fs::WriteAllText(SavePath(model),
                             settings->encryptionEnabled ? encryption->Encrypt(json) : std::string(json));
  }
  void WriteRawFile(std::string_view model, std::string_view bytes) const {
    engine::fs::CreateDirectory(engine::Application::PersistentDataPath() + "/Saves");
    engine::fs::WriteAllBytes(SavePath(model), engine::AsBytes(bytes));
  }
  // A breadcrumb of the start-up black box with this stage and detail was recorded.
  bool Recorded(std::string_view stageAndDetail) const {
    return log.ContainsPart("[BlackBox] " + std::string(stageAndDetail) + " t_ms=");
  }

  engine::TestDataFolder folder;
  testing_support::Harness harness;
  engine::LogCapture log;
  std::shared_ptr<AESEncryption> encryption = std::make_shared<AESEncryption>(kKey, kIv);
  std::shared_ptr<PlayerDataStorageSettings> settings = std::make_shared<PlayerDataStorageSettings>();
  std::shared_ptr<WriteScript> script = std::make_shared<WriteScript>();
  std::shared_ptr<TestStorage<WalletModel>> wallet = std::make_shared<TestStorage<WalletModel>>();
  std::shared_ptr<TestStorage<ProfileModel>> profile = std::make_shared<TestStorage<ProfileModel>>();
  std::vector<std::shared_ptr<IPlayerDataStorage>> storages{wallet, profile};
  std::vector<std::shared_ptr<IPlayerDataMigration>> migrations{std::make_shared<WalletCoinsMigration>()};
  std::vector<std::shared_ptr<ILegacyPlayerDataMigration>> legacyMigrations;
  std::vector<std::shared_ptr<DormantPlayerDataModel>> dormantModels{
      std::make_shared<DormantPlayerDataModel>(ModelType::Of<UnrelatedRecord>())};
  std::unique_ptr<engine::di::Container> container;
};

}  // namespace PlayerDataTests
