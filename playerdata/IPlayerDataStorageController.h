#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rx/Observable.h"
#include "playerdata/IPlayerDataStorage.h"
#include "playerdata/ModelType.h"

// Loads, migrates, checks and writes the whole player data, one save file per model. Main thread only.
class IPlayerDataStorageController {
 public:
  virtual ~IPlayerDataStorageController() = default;

  virtual std::string SaveDirectoryPath() const = 0;
  // One pulse after every save batch.
  virtual engine::rx::Observable<engine::rx::Unit> OnGameSaved() const = 0;
  // Reads every model (the boot's load, and again after a cloud restore). An unreadable model is reported
  // and runs on its defaults; any other failure is raised.
  virtual void StartLoadingData() = 0;
  // The load again, then every storage's NotifyModelUpdated.
  virtual void ReloadFromDiskAndNotify() = 0;
  // Deletes the save folder once the writes on their way have landed; the models in memory stay as they are,
  // and none is written again until the next load.
  virtual void DeleteAllData() = 0;
  // In the order of the injected storage list.
  virtual std::vector<std::shared_ptr<IPlayerDataStorage>> GetPlayerDataStorages() const = 0;
  // The same list written into `out`, whose buffer a caller keeps from call to call.
  virtual void CopyPlayerDataStoragesInto(std::vector<std::shared_ptr<IPlayerDataStorage>>& out) const {
    out = GetPlayerDataStorages();
  }
  // Writes each model document of the JSON array as its model's save file. The whole payload is checked
  // first; a payload that fails leaves every save file as it was.
  virtual void ApplyCloudData(std::string_view jsonArray) = 0;
  // Replaces each model (with events) and writes it.
  virtual void UpdateAndSaveStoragesData(const std::vector<ModelObject>& datas) = 0;
  // The same without events.
  virtual void UpdateAndSaveStoragesDataSilent(const std::vector<ModelObject>& datas) = 0;
  // The guarded write: refused once any model was found corrupt in this run.
  virtual void Save(IPlayerDataStorage& storage) = 0;
  virtual void Save(const std::vector<std::shared_ptr<IPlayerDataStorage>>& storages) = 0;
  // The next late tick writes a batch without waiting for the save interval.
  virtual void RequestImmediateFlush() = 0;
};
