#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"
#include "engine/di/Deps.h"
#include "engine/di/Installer.h"
#include "engine/task/TaskFwd.h"
#include "playerdata/ICloudStorageController.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "sdk/cloud/Storage.h"
#include "ui/IModalPopupController.h"

// The developers' cloud copies in the default bucket of cloud file storage: "saves/<alias>/data.json" for
// texts and the whole player data, "saves/-legacy-<alias>/data.bytes" for the legacy save. An alias is
// 1 to 64 letters, digits, '_' or '-'; anything else is refused with "bad alias" before a path is built.
class CloudFileStorageController final : public ICloudStorageController {
 public:
  static constexpr std::size_t MaxAliasLength = 64;
  static constexpr const char* BadAlias = "bad alias";
  static constexpr const char* LegacyFileName = "data.bytes";
  static constexpr const char* CloseTheGameText = "Обязательно закройте игру!";

  using Inject = engine::di::Deps<IPlayerDataStorageController, engine::di::Lazy<IModalPopupController>,
                                  sdk::cloud::IStorage>;
  using Interfaces = engine::di::Implements<ICloudStorageController>;

  CloudFileStorageController(std::shared_ptr<IPlayerDataStorageController> playerDataStorageController,
                             engine::di::Lazy<IModalPopupController> modalPopupController,
                             std::shared_ptr<sdk::cloud::IStorage> storage);

  static bool IsValidAlias(std::string_view alias);
  static std::string TextPath(std::string_view alias);
  static std::string BytesPath(std::string_view alias, std::string_view remoteFileName);
  static std::string LegacyAlias(std::string_view alias);

  void SaveText(const std::string& alias, const std::string& content, Done callback) override;
  void LoadText(const std::string& alias, TextLoaded callback) override;
  void SaveData(const std::string& alias, Result callback) override;
  void LoadData(const std::string& alias, Result callback) override;
  void SaveLegacyData(const std::string& alias, Result callback) override;
  void LoadLegacyData(const std::string& alias, Result callback) override;

  // Raise every storage or network error to the caller.
  engine::Task<> SaveBytesAsync(std::string alias, engine::Bytes bytes, std::string remoteFileName);
  engine::Task<engine::Bytes> LoadBytesAsync(std::string alias, std::string remoteFileName);

  struct Services {
    std::shared_ptr<IPlayerDataStorageController> playerDataStorageController;
    engine::di::Lazy<IModalPopupController> modalPopupController;
    std::shared_ptr<sdk::cloud::IStorage> storage;
    std::string bucket;
  };

 private:
  std::shared_ptr<Services> _services;
};

// Binds the developers' cloud copies, in developer builds only.
class CloudStorageInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
