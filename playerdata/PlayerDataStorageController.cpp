/*
 * Moves player data between the storages in memory and their save files. A load reads the files,
 * puts defaults in place of absent or unreadable models, imports legacy data, migrates, fills the
 * storages silently and writes back what is marked unsaved. After that the storages' events drive
 * saving: a save request is written at once, while a change joins a queue that LateTick drains
 * within a time budget and focus loss or Dispose drains fully. These writes pass through Save,
 * which refuses them after corruption or deletion; cloud documents go to the files directly.
 * Failed writes are repeated with growing delays.
 */
#include "playerdata/PlayerDataStorageController.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <typeinfo>
#include <utility>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/di/TypeName.h"
#include "engine/text/Text.h"
#include "startup/foundation/StartupBlackBox.h"

namespace {

constexpr std::string_view kLogTag = "[PlayerDataStorageController]";

std::string TypeAndMessage(const std::exception& failure) {
  return engine::ExceptionTypeName(failure) + ": " + failure.what();
}

// A save file's text as the JSON object every model is saved as; JsonReaderError otherwise.
engine::Json ParseSaveDocument(const ModelType& type, const std::string& text) {
  engine::Json document = engine::json::Parse(text);
  if (!document.is_object()) {
    throw engine::JsonReaderError("The save file of " + type.Name() + " is not a JSON object.");
  }
  return document;
}

// The save file's JSON object; null when the text is no JSON object.
engine::Json ParseSaveDocumentOrNull(const std::string& text) {
  try {
    engine::Json document = engine::json::Parse(text);
    if (document.is_object()) return document;
  } catch (const std::exception&) {
  }
  return nullptr;
}

// The file calls raise the OS error's text in their message: a full device (or a used-up quota) reads
// as such, anything else is a refusal.
ESaveFailure ClassifyWriteFailure(std::exception_ptr failure) {
  std::string text;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    text = engine::ExceptionFullText(error);
  } catch (...) {
    // Something that is not a std::exception has no text to search, so it counts as a refusal.
    return ESaveFailure::Refused;
  }
  for (const int full : {ENOSPC, EDQUOT}) {
    // This matches wording, not codes: it works because the message holds the same system_category
    // text that is looked up here, for example "No space left on device" for ENOSPC on Linux. If
    // the file layer worded its errors differently, a full disk would be reported as Refused.
    if (text.find(std::system_category().message(full)) != std::string::npos) return ESaveFailure::DiskFull;
  }
  return ESaveFailure::Refused;
}

std::string FailureText(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return engine::ExceptionFullText(error);
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

PlayerDataStorageController::PlayerDataStorageController(
    std::shared_ptr<IPlayerDataSaveLoadBehaviour> saveLoadBehaviour,
    std::shared_ptr<SaveCorruptionReport> corruptionReport, StorageList storages,
    std::vector<std::shared_ptr<IPlayerDataMigration>> migrations,
    std::vector<std::shared_ptr<ILegacyPlayerDataMigration>> legacyMigrations,
    std::shared_ptr<ILegacySaveDataProvider> legacySaveDataProvider,
    std::vector<std::shared_ptr<DormantPlayerDataModel>> dormantModels,
    std::shared_ptr<ISaveFailureNotice> failureNotice)
    : saveLoadBehaviour(std::move(saveLoadBehaviour)),
      corruptionReport(std::move(corruptionReport)),
      migrations(std::move(migrations)),
      legacySaveDataProvider(std::move(legacySaveDataProvider)),
      failureNotice(std::move(failureNotice)) {
  // The parameters of the same names have been moved from by now, so the checks have to go through
  // this-> to see the members. The failure notice is not checked, because it may be null and is
  // tested at each use.
  if (!this->saveLoadBehaviour) throw engine::ArgumentNull("saveLoadBehaviour");
  if (!this->corruptionReport) throw engine::ArgumentNull("corruptionReport");
  if (!this->legacySaveDataProvider) throw engine::ArgumentNull("legacySaveDataProvider");

  for (const auto& dormant : dormantModels) {
    if (dormant) dormantModelNames.insert(dormant->TypeFullName);
  }
  for (auto& storage : storages) {
    if (!storage) throw engine::ArgumentNull("storages");
    const ModelType type = storage->DataType();
    // One model type means one save file, so a second storage for the same type would compete for
    // it and is refused. The dictionary also gives the load and the save their storage order.
    if (!storagesByModelTypes.TryAdd(type, storage)) {
      throw engine::ArgumentError("An item with the same key has already been added. Key: " +
                                  type.FullName());
    }
  }
  // A set: the same migration bound twice still imports once.
  std::unordered_set<const ILegacyPlayerDataMigration*> seen;
  for (auto& migration : legacyMigrations) {
    if (!migration) throw engine::ArgumentNull("legacyMigrations");
    if (seen.insert(migration.get()).second) this->legacyMigrations.push_back(std::move(migration));
  }

  // Subscribing comes after every check. A constructor that throws runs no destructor, so a
  // handler registered earlier would keep a pointer to an object that never came to exist.
  focusSubscription =
      engine::Application::FocusChanged.Subscribe([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
  this->saveLoadBehaviour->SetWriteEndedHandler(
      [this](const ModelType& type, std::exception_ptr failure) { OnWriteEnded(type, std::move(failure)); });
}

PlayerDataStorageController::~PlayerDataStorageController() {
  // The behaviour is shared and may outlive this object, so its handler, which captures this, is
  // taken away first. Dispose leaves it in place on purpose of the flush: the results of the last
  // writes still have to arrive in OnWriteEnded.
  saveLoadBehaviour->SetWriteEndedHandler(nullptr);
  // Without a Dispose the handlers would outlive the controller.
  if (focusSubscription) engine::Application::FocusChanged.Unsubscribe(focusSubscription);
  // Does nothing after a Dispose, which has already emptied the subscription list.
  UnsubscribeStorages();
}

// ---------------------------------------------------------------------------------------------------
// Loading

void PlayerDataStorageController::StartLoadingData() {
  StartupBlackBox::Record("save_load_begin");
  // Lifted before LoadData, because that ends by writing the fresh and migrated models through
  // Save, which returns at once while this flag is set.
  savesDeleted = false;
  try {
    saveLoadBehaviour->CreateSaveDirectory();
    LoadData();
    // Comes after the load, so if the first load throws, no storage is subscribed and nothing its
    // model does afterwards reaches a save file through an event.
    SetupSave();
    unsavedModels.Clear();
    // Corrupt models do not fail the load: they run on defaults and are only listed here. The
    // report is not cleared between loads, so the list can also name models from an earlier load
    // of this run.
    if (corruptionReport->HasCorruption()) {
      std::string names;
      for (const CorruptSaveEntry& entry : corruptionReport->Entries()) {
        if (!names.empty()) names += ", ";
        names += entry.ModelType;
      }
      engine::Log::Error(std::string(kLogTag) +
                         ": краш-луп предотвращён — загрузка завершена с повреждёнными моделями: " + names);
    }
  } catch (const std::exception& failure) {
    StartupBlackBox::Record("save_load_failed", TypeAndMessage(failure));
    throw;
  }
  StartupBlackBox::Record("save_load_done");
}

void PlayerDataStorageController::ReloadFromDiskAndNotify() {
  saveLoadBehaviour->CreateSaveDirectory();
  LoadData();
  SetupSave();
  unsavedModels.Clear();
  // Notified only after every storage is filled, so a listener that reads another model finds the
  // reloaded data there too. A storage whose listeners throw is logged and the rest are still
  // notified.
  for (const auto& [type, storage] : storagesByModelTypes) {
    try {
      storage->NotifyModelUpdated();
    } catch (const std::exception& failure) {
      // typeid on a reference to a polymorphic object gives its dynamic type, so the log names the
      // concrete storage class and not the interface.
      const auto& held = *storage;
      engine::Log::Error(std::string(kLogTag) + " NotifyAllStoragesUpdated failed for " +
                         engine::di::ReadableTypeName(typeid(held)) + ": " +
                         engine::ExceptionFullText(failure));
    }
  }
}

void PlayerDataStorageController::LoadData() {
  // Writes still on their way land first: a load that finds a corrupt file blocks every write after it.
  saveLoadBehaviour->WaitForPendingWrites();
  // Left over only by a load that failed; this load decides afresh what is unsaved.
  unsavedModels.Clear();
  // The two containers split the work. A model with migrations and a readable file is in both, as
  // a document and as text; one without migrations is in the raw texts alone; a fresh or
  // unreadable one has only its default document. FillStorages later picks between them.
  ModelsData allModelsData;
  RawJsonByType rawJsonByType;

  PrepareModelsData(allModelsData, rawJsonByType);
  // Every save file was read and no write is on its way: what an interrupted write left is rubbish.
  saveLoadBehaviour->RemoveLeftoverTemporaryFiles();
  StartupBlackBox::Record("save_models_prepared", "total=" + std::to_string(storagesByModelTypes.Count()) +
                                                      " fresh=" + std::to_string(unsavedModels.Count()));
  // The import runs before the migrations because an imported document carries its legacy
  // migration's target version, from which the versioned migrations may still have to raise it.
  ImportLegacyData(allModelsData);
  const ModelTypeSet migratedTypes = MigrateModels(allModelsData, rawJsonByType);
  FillStorages(allModelsData, rawJsonByType, migratedTypes);
  SaveUnsavedStorages();
}

void PlayerDataStorageController::PrepareModelsData(ModelsData& allModelsData, RawJsonByType& rawJsonByType) {
  for (const auto& [type, storage] : storagesByModelTypes) {
    try {
      std::optional<std::string> text = saveLoadBehaviour->LoadRawJson(*storage);
      // An absent file and an empty one are treated alike: the model starts from its default
      // document and is marked unsaved, which gets it written at the end of the load and makes it
      // eligible for the legacy import.
      if (!text || text->empty()) {
        unsavedModels.Add(type);
        allModelsData.Set(type, type.DefaultDocument());
        continue;
      }
      const bool migrated = migrations.HasMigrations(type);
      const std::optional<engine::Version> own = migrations.OwnVersion(type);
      if (migrated || own) {
        // A model without migrations is read as it stands later, which reports a file that does not read.
        engine::Json document = migrated ? ParseSaveDocument(type, *text) : ParseSaveDocumentOrNull(*text);
        // A model with migrations must have a readable "Version"; without one this throws and the
        // model counts as corrupt. For other models a missing version merely skips the comparison
        // below.
        const std::optional<engine::Version> saved =
            migrated ? PlayerDataMigrationRunner::ReadDocumentVersion(document)
                     : PlayerDataMigrationRunner::TryReadDocumentVersion(document);
        // For example, a file at 1.5.0 with an own version of 1.4.0 is not read: the model runs on
        // its default, and registering it blocks writing, so the file stays. Equal versions pass,
        // and an older file goes on to the migration check.
        if (saved && own && *own < *saved) {
          // This build would read it without the newer members and write it back as its own version.
          RegisterNewerModel(*storage, *saved, *own);
          allModelsData.Set(type, type.DefaultDocument());
          rawJsonByType.Remove(type);
          unsavedModels.Remove(type);
          continue;
        }
        // Only models with migrations keep the parsed form, since CheckIfNeedMigration needs their
        // version. The others stay as text and are parsed into documents only if a migration is
        // really due, in HydrateModelsData.
        if (migrated) allModelsData.Set(type, std::move(document));
      }
      rawJsonByType.Set(type, std::move(*text));
    } catch (const std::exception& failure) {
      RegisterCorruptModel(*storage, failure);
      allModelsData.Set(type, type.DefaultDocument());
      rawJsonByType.Remove(type);
      // A corrupt model must not count as fresh: that would let the legacy import replace it and
      // put its default on the list of models to write over the unreadable file.
      unsavedModels.Remove(type);
    }
  }
}

void PlayerDataStorageController::ImportLegacyData(ModelsData& allModelsData) {
  if (legacyMigrations.empty() || !legacySaveDataProvider->IsLegacyDataAvailable()) return;
  // Only models without a save file: one written by this build is never overwritten from the legacy save.
  ModelTypeSet types;
  for (const auto& migration : legacyMigrations) {
    const ModelType type = migration->DataType();
    if (unsavedModels.Contains(type)) types.Add(type);
  }
  if (types.empty()) return;

  StartupBlackBox::Record("save_legacy_migration", "types=" + std::to_string(types.Count()));
  // Read only once some model needs it. A failure here is not caught, so an undecodable legacy
  // file ends the load with the error instead of starting the player on defaults.
  const engine::Json legacy = legacySaveDataProvider->GetJsonData();
  for (const auto& migration : legacyMigrations) {
    const ModelType type = migration->DataType();
    if (!types.Contains(type)) continue;
    // Several imports for one model build on each other: the first gets the default document, and
    // each later one gets the result stored by the one before it.
    const engine::Json* current = allModelsData.Find(type);
    engine::Json imported = migration->Migrate(current ? *current : type.DefaultDocument(), legacy);
    if (!imported.is_object()) {
      throw engine::InvalidOperation("The legacy import of " + type.FullName() + " returned no JSON object.");
    }
    // The stamp decides what happens next. An import to 1.0.0 for a model with a migration to
    // 1.3.0 is picked up by CheckIfNeedMigration and raised in the same load. The type stays in
    // unsavedModels, so the result reaches the disk.
    imported["Version"] = migration->ToVersion().ToString();
    allModelsData.Set(type, std::move(imported));
  }
}

ModelTypeSet PlayerDataStorageController::MigrateModels(ModelsData& allModelsData,
                                                        RawJsonByType& rawJsonByType) {
  const ModelTypeSet needMigration = migrations.CheckIfNeedMigration(allModelsData);
  if (needMigration.empty()) return {};

  StartupBlackBox::Record("save_migration", "types=" + std::to_string(needMigration.Count()));
  // Parsing every file is worth its cost only when a migration runs, so a load with nothing to
  // migrate returns above and leaves the texts unparsed.
  HydrateModelsData(allModelsData, rawJsonByType);
  migrations.MigrateModelsData(allModelsData, needMigration, unsavedModels);
  StartupBlackBox::Record("save_migration_done");
  // FillStorages needs this set to know which models must come from the migrated documents,
  // because their raw text is now out of date.
  return needMigration;
}

void PlayerDataStorageController::HydrateModelsData(ModelsData& allModelsData, RawJsonByType& rawJsonByType) {
  // Cross-model migrations may read any model, so every file's document joins the pass.
  std::vector<ModelType> unreadable;
  for (const auto& [type, text] : rawJsonByType) {
    // Documents already present are defaults, imports or parsed files of migrated models; parsing
    // the raw text again could only repeat work.
    if (allModelsData.ContainsKey(type)) continue;
    try {
      allModelsData.Set(type, ParseSaveDocument(type, text));
    } catch (const std::exception& failure) {
      RegisterCorruptModel(*storagesByModelTypes.At(type), failure);
      allModelsData.Set(type, type.DefaultDocument());
      unreadable.push_back(type);
    }
  }
  // Removed after the loop, since erasing from the dictionary while it is being iterated is not
  // allowed for. With the text gone, FillStorages falls through to the default document.
  for (const ModelType& type : unreadable) rawJsonByType.Remove(type);
}

void PlayerDataStorageController::FillStorages(const ModelsData& allModelsData,
                                               const RawJsonByType& rawJsonByType,
                                               const ModelTypeSet& migratedTypes) {
  for (const auto& [type, storage] : storagesByModelTypes) {
    std::string json;
    // The untouched file text is preferred, which avoids writing a document out only to read it
    // again. With a highest target of 1.3.0, a file at 1.3.0 is read from its text, while one at
    // 1.2.0 was migrated and comes from its document.
    if (const std::string* raw = rawJsonByType.Find(type); raw && !migratedTypes.Contains(type)) {
      json = *raw;
    } else if (const engine::Json* document = allModelsData.Find(type)) {
      json = engine::json::Write(*document);
    } else {
      engine::Log::Warning("FillStorages: model data not found for type " + type.Name() + ", skipping");
      continue;
    }

    ModelObject model;
    try {
      model = saveLoadBehaviour->LoadObject(*storage, json);
      // A null result is turned into an exception so that it takes the same path as a failed read:
      // registered as corrupt and replaced by a default. Without this the storage would be filled
      // with an empty model.
      if (!model) throw engine::FormatError("десериализация вернула null");
    } catch (const std::exception& failure) {
      RegisterCorruptModel(*storage, failure);
      model = type.CreateDefault();
    }
    // No events are raised during the fill, when other storages may still hold old data;
    // ReloadFromDiskAndNotify sends its notifications afterwards.
    storage->SetDataSilent(model);
  }
}

void PlayerDataStorageController::SaveUnsavedStorages() {
  StorageList unsaved;
  for (const ModelType& type : unsavedModels) {
    if (const auto* storage = storagesByModelTypes.Find(type)) {
      unsaved.push_back(*storage);
    } else {
      engine::Log::Warning("SaveUnsavedStorages: storage not found for type " + type.Name() + ", skipping");
    }
  }
  // This passes the guard in Save, and the fill has already run. If any model turned out corrupt
  // during the load, none of the fresh, imported or migrated models is written either, and the
  // files stay as they were found.
  Save(unsaved);
}

void PlayerDataStorageController::SetupSave() {
  // Subscriptions survive a reload. Without this flag every further load would add another pair of
  // handlers, and one save request would be written several times.
  if (saveHandlersRegistered) return;
  saveHandlersRegistered = true;
  for (const auto& [type, storage] : storagesByModelTypes) {
    StorageSubscription subscription{storage};
    subscription.saveRequested =
        storage->OnSaveRequested().Subscribe([this](IPlayerDataStorage& requested) { Save(requested); });
    subscription.dataChanged =
        storage->OnDataChanged().Subscribe([this](IPlayerDataStorage& changed) { ScheduleSave(changed); });
    storageSubscriptions.push_back(std::move(subscription));
  }
}

void PlayerDataStorageController::UnsubscribeStorages() {
  for (const StorageSubscription& subscription : storageSubscriptions) {
    subscription.storage->OnSaveRequested().Unsubscribe(subscription.saveRequested);
    subscription.storage->OnDataChanged().Unsubscribe(subscription.dataChanged);
  }
  storageSubscriptions.clear();
}

void PlayerDataStorageController::RegisterCorruptModel(const IPlayerDataStorage& storage,
                                                       const std::exception& failure) {
  const ModelType type = storage.DataType();
  StartupBlackBox::Record("save_model_corrupt", type.Name() + " " + engine::ExceptionTypeName(failure));
  engine::Log::Error(std::string(kLogTag) + ": сейв " + type.Name() +
                     " повреждён: " + engine::ExceptionFullText(failure));
  // Registering is what makes Save refuse every later write, so the default that replaces this
  // model cannot overwrite the file that could not be read.
  corruptionReport->Register(type, failure);
}

void PlayerDataStorageController::RegisterNewerModel(const IPlayerDataStorage& storage, const engine::Version& saved,
                                                     const engine::Version& own) {
  const ModelType type = storage.DataType();
  const std::string what = saveLoadBehaviour->SaveFilePath(type) + " was written by version " + saved.ToString() +
                           " of the game, newer than this game's " + own.ToString();
  StartupBlackBox::Record("save_model_newer", type.Name() + " " + saved.ToString() + " > " + own.ToString());
  engine::Log::Error(std::string(kLogTag) + " " + what +
                     ": the file is kept as it is and the game does not start over it.");
  // Goes into the same report as a corrupt model, since that is what blocks the writes and so
  // keeps the newer file intact.
  corruptionReport->Register(type, engine::FormatError(what), true);
}

// ---------------------------------------------------------------------------------------------------
// Writing

void PlayerDataStorageController::Save(IPlayerDataStorage& storage) {
  if (savesDeleted) return;
  if (corruptionReport->HasCorruption()) {
    // The refusal covers all models, not just the damaged one, and would repeat with each change,
    // so it is logged once.
    if (!saveBlockedLogged) {
      saveBlockedLogged = true;
      engine::Log::Warning(std::string(kLogTag) +
                           ": сейв повреждён — запись на диск заблокирована до конца сессии");
    }
    return;
  }
  // The outcome is not known here: a failure of the write is reported through OnWriteEnded, which
  // puts the model on the retry list.
  saveLoadBehaviour->SaveObject(storage);
}

void PlayerDataStorageController::Save(const StorageList& storages) {
  for (const auto& storage : storages) {
    if (storage) Save(*storage);
  }
}

void PlayerDataStorageController::ScheduleSave(IPlayerDataStorage& storage) {
  // Queued as the controller's own shared storage, so the queue never holds an object it does not own.
  const auto* known = storagesByModelTypes.Find(storage.DataType());
  // Ignores a model type the controller does not hold, and also a different object that merely
  // shares a known type.
  if (!known || known->get() != &storage) return;
  // Slots before the head were already taken and hold moved-from pointers, so only the rest is
  // searched. With five slots and the head at 2, indexes 2 to 4 are still owed; a storage that was
  // taken from index 1 may be queued again at index 5.
  const auto owed = scheduledSaveQueue.begin() + static_cast<std::ptrdiff_t>(scheduledSaveHead);
  if (std::any_of(owed, scheduledSaveQueue.end(), [&](const auto& queued) { return queued.get() == &storage; }))
    return;
  scheduledSaveQueue.push_back(*known);
}

void PlayerDataStorageController::LateTick() {
  // Retries come before the early returns below, because a failed write must be repeated even when
  // nothing new has changed and the queue is empty.
  if (!failedWrites.empty() && engine::Time::unscaledTime() >= nextRetryTime) {
    try {
      RetryFailedWrites();
    } catch (const std::exception& failure) {
      engine::Log::Error(std::string(kLogTag) + " LateTick failed: " + engine::ExceptionFullText(failure));
    }
  }
  if (scheduledSaveQueue.empty()) return;
  // Limits how often a new batch starts. The interval counts from the last time the queue was
  // emptied, so a batch that ran out of budget goes on in the next tick without waiting again.
  if (!forceFlushThisTick && engine::Time::unscaledTime() - lastSaveTime < kMinSaveIntervalSeconds) return;
  try {
    ProcessScheduledSaves(false);
  } catch (const std::exception& failure) {
    // Caught here so the late ticks after this one still run this frame.
    engine::Log::Error(std::string(kLogTag) + " LateTick failed: " + engine::ExceptionFullText(failure));
  }
}

void PlayerDataStorageController::ProcessScheduledSaves(bool flushAll) {
  if (scheduledSaveHead == scheduledSaveQueue.size()) return;
  // The budget is checked after each write, so a call always attempts at least one save and a
  // single slow write cannot stall the queue for good. With flushAll the deadline is ignored.
  const double deadline = engine::Time::realtimeSinceStartupAsDouble() + kSaveBudgetSeconds;
  do {
    // Out of the owed part before the write: a change during or after it queues the storage again.
    std::shared_ptr<IPlayerDataStorage> storage = std::move(scheduledSaveQueue[scheduledSaveHead++]);
    Save(*storage);
  } while (scheduledSaveHead < scheduledSaveQueue.size() &&
           (flushAll || engine::Time::realtimeSinceStartupAsDouble() < deadline));

  // The slots are released only when all are done; until then the head just moves forward, which
  // avoids shifting the rest. The force flag also stays set until this point, so an immediate
  // flush that needs several ticks is not held back by the interval.
  if (scheduledSaveHead == scheduledSaveQueue.size()) {
    scheduledSaveQueue.clear();
    scheduledSaveHead = 0;
    forceFlushThisTick = false;
    lastSaveTime = engine::Time::unscaledTime();
  }
  // Sent after a partial batch as well, so a pulse does not mean that the queue is empty.
  onGameSaved.OnNext();
}

void PlayerDataStorageController::OnWriteEnded(const ModelType& type, std::exception_ptr failure) {
  if (!failure) {
    // Remove has to run first, as it also takes the model off the list. If models A and B failed,
    // A landing leaves B and returns here; B landing empties the list and ends the outage. A
    // success for a model that had not failed changes nothing.
    if (!failedWrites.Remove(type) || !failedWrites.empty() || !savingFails) return;
    savingFails = false;
    // The next outage starts again from the short delay instead of the one this outage had grown
    // to.
    retryDelaySeconds = kFirstRetrySeconds;
    engine::Log::Info(std::string(kLogTag) + ": the save files are written again");
    if (failureNotice && !disposed) failureNotice->SavingRecovered();
    return;
  }
  const ESaveFailure reason = ClassifyWriteFailure(failure);
  // Taken before the entry is added, since afterwards the list is never empty. Only the first
  // failure sets the retry time, so further failures cannot keep pushing it back.
  const bool first = failedWrites.empty();
  failedWrites.Set(type, reason);
  if (first) nextRetryTime = engine::Time::unscaledTime() + retryDelaySeconds;
  // One notice per outage: later failures, also of other models or for another reason, are
  // recorded above but neither logged nor shown again.
  if (savingFails) return;
  savingFails = true;
  engine::Log::Error(std::string(kLogTag) + ": the progress is not saved, the write of " + type.Name() +
                     " failed (written again until it lands): " + FailureText(failure));
  if (failureNotice && !disposed) failureNotice->SavingFailed(reason);
}

void PlayerDataStorageController::RetryFailedWrites() {
  // Doubles the wait up to the cap: from a delay d the next waits are 2d, 4d and so on until
  // kMaxRetrySeconds. The new time is set before the writes, and because the failed entries stay
  // listed until a write lands, OnWriteEnded does not reset it when they fail again.
  retryDelaySeconds = std::min(retryDelaySeconds * 2.0f, kMaxRetrySeconds);
  nextRetryTime = engine::Time::unscaledTime() + retryDelaySeconds;
  // Each model is written from what it holds now, so a newer text never gives way to an older one; one
  // that changed since is written anyway by its queued save.
  for (const ModelType& type : failedWrites.Keys()) {
    if (const auto* storage = storagesByModelTypes.Find(type)) Save(**storage);
  }
}

void PlayerDataStorageController::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) return;
  // The app may not come back: everything now, whatever it costs.
  try {
    // Starts every owed write but does not wait for them to land, unlike Dispose.
    ProcessScheduledSaves(true);
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string(kLogTag) +
                       " flush on focus loss failed: " + engine::ExceptionFullText(failure));
  }
}

void PlayerDataStorageController::Dispose() {
  if (disposed) return;
  // Set before the flush, so failures and recoveries that arrive during it are still logged but no
  // longer shown through the notice.
  disposed = true;
  engine::Application::FocusChanged.Unsubscribe(focusSubscription);
  // Zero tells the destructor that this subscription is already gone.
  focusSubscription = 0;
  try {
    ProcessScheduledSaves(true);
    // The app ends only once every write is on the disk, or its failure is in the log.
    saveLoadBehaviour->WaitForPendingWrites();
    // A last try for the models whose writes failed: the space may have come back.
    if (!failedWrites.empty()) {
      // Reached only after the wait, when the results of the flushed writes are known; the retry
      // delay is not observed, as there is no later tick. The second wait gives these writes the
      // same chance to land.
      RetryFailedWrites();
      saveLoadBehaviour->WaitForPendingWrites();
    }
  } catch (const std::exception& failure) {
    // The subscriptions still go, or the storages would call into a disposed controller.
    engine::Log::Error(std::string(kLogTag) +
                       " flush on dispose failed: " + engine::ExceptionFullText(failure));
  }
  UnsubscribeStorages();
  // Completed only now, because the flush above still sends a pulse through this subject.
  onGameSaved.OnCompleted();
  onGameSaved.Dispose();
}

// ---------------------------------------------------------------------------------------------------
// Other operations

void PlayerDataStorageController::DeleteAllData() {
  // The writer is drained before the folder goes; the saves owed and the failed writes are dropped, and no
  // model is written again until the next load, so nothing the models still hold comes back, at the quit's
  // flush either.
  saveLoadBehaviour->DeleteSaveDirectory();
  scheduledSaveQueue.clear();
  scheduledSaveHead = 0;
  forceFlushThisTick = false;
  failedWrites.Clear();
  // Clearing the queue covers only what was owed so far. A change made later is still queued by
  // ScheduleSave, and this flag makes Save drop it when the queue is drained.
  savesDeleted = true;
}

PlayerDataStorageController::StorageList PlayerDataStorageController::GetPlayerDataStorages() const {
  StorageList storages;
  CopyPlayerDataStoragesInto(storages);
  return storages;
}

void PlayerDataStorageController::CopyPlayerDataStoragesInto(StorageList& out) const {
  // Clearing keeps the capacity, so a caller that passes the same vector again normally causes no
  // new allocation.
  out.clear();
  out.reserve(storagesByModelTypes.Count());
  for (const auto& [type, storage] : storagesByModelTypes) out.push_back(storage);
}

void PlayerDataStorageController::ApplyCloudData(std::string_view jsonArray) {
  // Every document is checked before the first write, and a failed write undoes the ones before it:
  // a payload that fails leaves the save files as they were, never half old and half new.
  WriteCloudDocuments(ReadCloudDocuments(jsonArray));
}

// Turns the payload into checked pairs of storage and text without writing anything. Malformed
// JSON, an element that is not an object or a document that fails its check throws and rejects the
// whole payload. An element without "$type", or one whose type has no storage here, is logged and
// skipped, and the rest still apply.
std::vector<PlayerDataStorageController::CloudDocument> PlayerDataStorageController::ReadCloudDocuments(
    std::string_view jsonArray) const {
  const engine::Json array = engine::json::Parse(jsonArray);
  if (!array.is_array()) throw engine::JsonReaderError("The cloud data is not a JSON array.");

  std::vector<CloudDocument> documents;
  for (std::size_t index = 0; index < array.size(); ++index) {
    const engine::Json& element = array[index];
    if (!element.is_object()) {
      throw engine::InvalidCast("Element " + std::to_string(index) +
                                " of the cloud data is not a JSON object.");
    }
    const engine::Json* tag = engine::json::Find(element, "$type");
    if (!tag) {
      engine::Log::Error("PlayerDataStorageController: \"$type\" token not found!");
      continue;
    }
    // A tag that is not a string is turned into its JSON text, which then finds no storage and
    // shows up in the log. A usual tag such as "PlayerDataExample.Models.PlayerInfoModel, Game" is
    // cut at the comma and trimmed to the full name that the storages are searched by.
    std::string typeName = tag->is_string() ? tag->get<std::string>() : engine::json::Write(*tag);
    // The module label after the comma is ignored.
    if (const auto comma = typeName.find(','); comma != std::string::npos) typeName.resize(comma);
    typeName = engine::text::Trim(typeName);

    std::shared_ptr<IPlayerDataStorage> storage = FindStorageByTypeName(typeName);
    if (!storage) {
      if (dormantModelNames.contains(typeName)) {
        engine::Log::Info("PlayerDataStorageController: модель \"" + typeName +
                          "\" принадлежит выключенной фиче, пропускаем");
      } else {
        engine::Log::Error("PlayerDataStorageController: Can't find storage for type \"" + typeName + "\"");
      }
      continue;
    }
    // The whole element becomes the file's text, its "$type" included.
    std::string json = engine::json::Write(element);
    CheckCloudDocument(*storage, element, json);
    documents.push_back(CloudDocument{std::move(storage), std::move(json)});
  }
  return documents;
}

void PlayerDataStorageController::CheckCloudDocument(const IPlayerDataStorage& storage,
                                                     const engine::Json& document,
                                                     const std::string& json) const {
  // The checks the next load makes before it would call the model corrupt: a migrated model needs a
  // "Version" (it is read only after its migrations), any other model must read as it stands.
  const ModelType type = storage.DataType();
  try {
    if (migrations.HasMigrations(type)) {
      PlayerDataMigrationRunner::ReadDocumentVersion(document);
    } else if (!saveLoadBehaviour->LoadObject(storage, json)) {
      throw engine::FormatError("десериализация вернула null");
    }
  } catch (const std::exception& failure) {
    // The new error names the model, and the original exception is passed along as its cause.
    throw engine::FormatError(
        "The cloud document of " + type.Name() + " cannot be loaded: " + engine::ExceptionFullText(failure),
        std::current_exception());
  }
}

void PlayerDataStorageController::WriteCloudDocuments(const std::vector<CloudDocument>& documents) {
  // The files as they are now, once per model, taken before anything is written.
  std::vector<std::pair<std::shared_ptr<IPlayerDataStorage>, std::optional<std::string>>> before;
  std::unordered_set<const IPlayerDataStorage*> taken;
  for (const CloudDocument& document : documents) {
    // The set keeps a model that occurs twice in the payload from being recorded, and later
    // restored, twice.
    if (taken.insert(document.storage.get()).second)
      before.emplace_back(document.storage, saveLoadBehaviour->ReadStoredContent(*document.storage));
  }

  std::unordered_set<const IPlayerDataStorage*> written;
  try {
    for (const CloudDocument& document : documents) {
      // Writes the file directly and not through Save, so neither registered corruption nor an
      // earlier deletion stops a cloud restore. The models in memory do not change; a load has to
      // follow for the game to see the new data.
      saveLoadBehaviour->SaveRawJson(*document.storage, document.json);
      written.insert(document.storage.get());
    }
  } catch (const std::exception&) {
    // Only models with a completed write are put back, the last first. A restore that fails is
    // logged and the others are still tried.
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
      if (!written.contains(it->first.get())) continue;
      try {
        saveLoadBehaviour->RestoreStoredContent(*it->first, it->second);
      } catch (const std::exception& failure) {
        engine::Log::Error(std::string(kLogTag) + " ApplyCloudData could not restore " +
                           it->first->DataType().Name() + ": " + engine::ExceptionFullText(failure));
      }
    }
    // The inner handler has ended by now, so this rethrows the original write failure and not one
    // from a restore.
    throw;
  }
}

std::shared_ptr<IPlayerDataStorage> PlayerDataStorageController::FindStorageByTypeName(
    std::string_view fullName) const {
  // The dictionary is keyed by C++ type, so a name from a payload has to be compared entry by
  // entry; the match is exact, including case.
  for (const auto& [type, storage] : storagesByModelTypes) {
    if (type.FullName() == fullName) return storage;
  }
  return nullptr;
}

void PlayerDataStorageController::UpdateAndSaveStoragesData(const std::vector<ModelObject>& datas) {
  UpdateAndSave(datas, false);
}

void PlayerDataStorageController::UpdateAndSaveStoragesDataSilent(const std::vector<ModelObject>& datas) {
  UpdateAndSave(datas, true);
}

void PlayerDataStorageController::UpdateAndSave(const std::vector<ModelObject>& datas, bool silent) {
  const std::string operation = silent ? "UpdateAndSaveStoragesDataSilent" : "UpdateAndSaveStoragesData";
  for (const ModelObject& data : datas) {
    if (!data) {
      engine::Log::Warning(operation + ": data is null, skipping");
      continue;
    }
    const ModelType type = data.Type();
    const auto* storage = storagesByModelTypes.Find(type);
    if (!storage) {
      // A model of a switched-off feature is expected to have no storage, so it is skipped without
      // a warning.
      if (!dormantModelNames.contains(type.FullName())) {
        engine::Log::Warning(operation + ": storage not found for type " + type.Name());
      }
      continue;
    }
    if (silent) {
      (*storage)->SetDataSilent(data);
    } else {
      (*storage)->SetData(data);
    }
    // Written directly, because the silent form raises no change event that would queue the
    // storage. Each model is replaced and saved before the next is looked at, so an exception
    // leaves the earlier ones updated.
    Save(**storage);
  }
}
