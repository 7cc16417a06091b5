#pragma once

#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/di/Deps.h"
#include "engine/di/ILateTickable.h"
#include "engine/json/Json.h"
#include "engine/rx/Subject.h"
#include "playerdata/DormantPlayerDataModel.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ILegacySaveDataProvider.h"
#include "playerdata/IPlayerDataMigration.h"
#include "playerdata/IPlayerDataSaveLoadBehaviour.h"
#include "playerdata/IPlayerDataStorage.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "playerdata/ISaveFailureNotice.h"
#include "playerdata/PlayerDataMigrationRunner.h"
#include "playerdata/SaveCorruptionReport.h"

// The one owner of the player data on disk. The load reads one save file per storage, imports models
// without a file from the legacy save, runs the versioned migrations and fills every storage silently.
// From then on a changed storage is queued once and written in the late tick, a few per frame within
// 4 ms; focus loss and disposal write the whole queue. A model whose file cannot be read is reported,
// runs on its defaults, and blocks every guarded write until the app restarts, so its file is never
// overwritten. A model whose write fails stays owed and is written again from what it holds then (first
// after 1 s, the wait doubling up to 30 s, and once more at disposal) until a write lands; the player is
// told once when saving starts failing and once when it works again, and the log has one line for each
// of those changes. Main thread only.
class PlayerDataStorageController : public IPlayerDataStorageController,
                                    public engine::di::ILateTickable,
                                    public engine::IDisposable {
 public:
  using StorageList = std::vector<std::shared_ptr<IPlayerDataStorage>>;

  // The time a save batch may take before it leaves the rest of the queue to the next frame.
  static constexpr double kSaveBudgetSeconds = 0.004;
  // The least unscaled time between two batches that empty the queue.
  static constexpr float kMinSaveIntervalSeconds = 0.0f;
  // The wait before the first write again of a model whose write failed, and the most it grows to.
  static constexpr float kFirstRetrySeconds = 1.0f;
  static constexpr float kMaxRetrySeconds = 30.0f;

  using Inject =
      engine::di::Deps<IPlayerDataSaveLoadBehaviour, SaveCorruptionReport,
                       engine::di::List<IPlayerDataStorage>, engine::di::List<IPlayerDataMigration>,
                       engine::di::List<ILegacyPlayerDataMigration>, ILegacySaveDataProvider,
                       engine::di::List<DormantPlayerDataModel>, engine::di::Optional<ISaveFailureNotice>>;
  using Interfaces =
      engine::di::Implements<IPlayerDataStorageController, engine::di::ILateTickable, engine::IDisposable>;

  // ArgumentError when two storages hold the same model type.
  PlayerDataStorageController(std::shared_ptr<IPlayerDataSaveLoadBehaviour> saveLoadBehaviour,
                              std::shared_ptr<SaveCorruptionReport> corruptionReport, StorageList storages,
                              std::vector<std::shared_ptr<IPlayerDataMigration>> migrations,
                              std::vector<std::shared_ptr<ILegacyPlayerDataMigration>> legacyMigrations,
                              std::shared_ptr<ILegacySaveDataProvider> legacySaveDataProvider,
                              std::vector<std::shared_ptr<DormantPlayerDataModel>> dormantModels = {},
                              std::shared_ptr<ISaveFailureNotice> failureNotice = nullptr);
  ~PlayerDataStorageController() override;
  PlayerDataStorageController(const PlayerDataStorageController&) = delete;
  PlayerDataStorageController& operator=(const PlayerDataStorageController&) = delete;

  std::string SaveDirectoryPath() const override { return saveLoadBehaviour->SaveDirectoryPath(); }
  engine::rx::Observable<engine::rx::Unit> OnGameSaved() const override { return onGameSaved.AsObservable(); }
  void StartLoadingData() override;
  void ReloadFromDiskAndNotify() override;
  void DeleteAllData() override;
  StorageList GetPlayerDataStorages() const override;
  void CopyPlayerDataStoragesInto(StorageList& out) const override;
  void ApplyCloudData(std::string_view jsonArray) override;
  void UpdateAndSaveStoragesData(const std::vector<ModelObject>& datas) override;
  void UpdateAndSaveStoragesDataSilent(const std::vector<ModelObject>& datas) override;
  void Save(IPlayerDataStorage& storage) override;
  void Save(const StorageList& storages) override;
  void RequestImmediateFlush() override { forceFlushThisTick = true; }

  void LateTick() override;
  void Dispose() override;

 private:
  struct StorageSubscription {
    std::shared_ptr<IPlayerDataStorage> storage;
    engine::SubscriptionToken saveRequested = 0;
    engine::SubscriptionToken dataChanged = 0;
  };
  // A cloud document checked and ready to be written as its model's file.
  struct CloudDocument {
    std::shared_ptr<IPlayerDataStorage> storage;
    std::string json;
  };
  using RawJsonByType = engine::OrderedDictionary<ModelType, std::string>;

  void LoadData();
  void PrepareModelsData(ModelsData& allModelsData, RawJsonByType& rawJsonByType);
  void ImportLegacyData(ModelsData& allModelsData);
  ModelTypeSet MigrateModels(ModelsData& allModelsData, RawJsonByType& rawJsonByType);
  void HydrateModelsData(ModelsData& allModelsData, RawJsonByType& rawJsonByType);
  void FillStorages(const ModelsData& allModelsData, const RawJsonByType& rawJsonByType,
                    const ModelTypeSet& migratedTypes);
  void SaveUnsavedStorages();
  void SetupSave();
  void UnsubscribeStorages();
  void RegisterCorruptModel(const IPlayerDataStorage& storage, const std::exception& failure);
  // A save file written by a newer game: it is not read, it blocks the writes as a corrupt one does (so it
  // stays byte for byte) and the start, and the log says which file and which versions in one line.
  void RegisterNewerModel(const IPlayerDataStorage& storage, const engine::Version& saved,
                          const engine::Version& own);

  void ScheduleSave(IPlayerDataStorage& storage);
  void ProcessScheduledSaves(bool flushAll);
  void OnApplicationFocus(bool hasFocus);
  void OnWriteEnded(const ModelType& type, std::exception_ptr failure);
  void RetryFailedWrites();

  std::vector<CloudDocument> ReadCloudDocuments(std::string_view jsonArray) const;
  void CheckCloudDocument(const IPlayerDataStorage& storage, const engine::Json& document,
                          const std::string& json) const;
  void WriteCloudDocuments(const std::vector<CloudDocument>& documents);
  std::shared_ptr<IPlayerDataStorage> FindStorageByTypeName(std::string_view fullName) const;
  void UpdateAndSave(const std::vector<ModelObject>& datas, bool silent);

  std::shared_ptr<IPlayerDataSaveLoadBehaviour> saveLoadBehaviour;
  std::shared_ptr<SaveCorruptionReport> corruptionReport;
  engine::OrderedDictionary<ModelType, std::shared_ptr<IPlayerDataStorage>> storagesByModelTypes;
  // The versioned migrations and the highest target version of each model type.
  PlayerDataMigrationRunner migrations;
  std::vector<std::shared_ptr<ILegacyPlayerDataMigration>> legacyMigrations;
  std::shared_ptr<ILegacySaveDataProvider> legacySaveDataProvider;
  std::unordered_set<std::string> dormantModelNames;
  // Written at the end of the load: models without a file, and migrated ones.
  ModelTypeSet unsavedModels;
  // The storages queued for a save, in order, each once: those from scheduledSaveHead on are still owed.
  // A vector emptied when all are saved keeps its room, so queueing allocates nothing once warm.
  std::vector<std::shared_ptr<IPlayerDataStorage>> scheduledSaveQueue;
  std::size_t scheduledSaveHead = 0;
  float lastSaveTime = -std::numeric_limits<float>::infinity();
  bool forceFlushThisTick = false;
  bool saveBlockedLogged = false;
  // Set by DeleteAllData until the next load: the models in memory must not write the deleted saves back.
  bool savesDeleted = false;
  std::shared_ptr<ISaveFailureNotice> failureNotice;
  // Models whose newest write failed, in the order they failed; written again until a write lands.
  engine::OrderedDictionary<ModelType, ESaveFailure> failedWrites;
  // Whether the player was told that saving fails (and not yet that it works again).
  bool savingFails = false;
  float retryDelaySeconds = kFirstRetrySeconds;
  float nextRetryTime = 0.0f;
  bool saveHandlersRegistered = false;
  bool disposed = false;
  std::vector<StorageSubscription> storageSubscriptions;
  engine::SubscriptionToken focusSubscription = 0;
  engine::rx::Subject<engine::rx::Unit> onGameSaved;
};
