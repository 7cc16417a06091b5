#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/di/Deps.h"
#include "playerdata/IEncryption.h"
#include "playerdata/IPlayerDataSaveLoadBehaviour.h"
#include "playerdata/PlayerDataStorageSettings.h"

// The local save files: "<model short name>.save" in the save folder, compact JSON or, with encryption on,
// the Base64 of its AES encryption. A write goes to "<file>.tmp" first and then replaces the file in one
// step, so a crash leaves the old file or the new one; a leftover temporary file is never read. A write
// whose JSON equals the last one written for that model in this run is skipped. Main thread only.
class DefaultSaveBehaviour : public IPlayerDataSaveLoadBehaviour {
 public:
  static constexpr std::string_view kFileExtension = ".save";
  static constexpr std::string_view kTemporarySuffix = ".tmp";

  using Inject = engine::di::Deps<IEncryption, PlayerDataStorageSettings>;
  using Interfaces = engine::di::Implements<IPlayerDataSaveLoadBehaviour>;

  // The save folder is the persistent data folder joined with the settings' folder name; created here.
  DefaultSaveBehaviour(std::shared_ptr<IEncryption> encryption,
                       std::shared_ptr<PlayerDataStorageSettings> settings);

  std::string SaveDirectoryPath() const override { return saveDirectoryPath; }
  void CreateSaveDirectory() override;
  // Also forgets what was written, so the next write of every model reaches the disk.
  void DeleteSaveDirectory() override;
  std::optional<std::string> LoadRawJson(const IPlayerDataStorage& storage) override;
  ModelObject LoadObject(const IPlayerDataStorage& storage) override;
  ModelObject LoadObject(const IPlayerDataStorage& storage, std::string_view json) override;
  void SaveObject(const IPlayerDataStorage& storage) override;
  void SaveRawJson(const IPlayerDataStorage& storage, std::string_view json) override;
  std::string SerializeObject(const IPlayerDataStorage& storage) override;
  std::optional<std::string> ReadStoredContent(const IPlayerDataStorage& storage) override;
  void RestoreStoredContent(const IPlayerDataStorage& storage,
                            const std::optional<std::string>& content) override;

  // "<save folder>/<short name>.save".
  std::string SaveFilePath(const ModelType& type) const;

 private:
  std::shared_ptr<IEncryption> encryption;
  std::shared_ptr<PlayerDataStorageSettings> settings;
  std::string saveDirectoryPath;
  // The plain JSON last written per model in this run; filled only by writes.
  std::unordered_map<ModelType, std::string> lastWrittenJsonByType;
};
