/*
 * Plays quests through one after another and puts the saves back afterwards.
 * ValidateCharacterImages copies the saves to text, lets Run do the playing, returns to the
 * starting district and then restores the copy, whether Run ended or threw. Run groups the
 * definitions by district before it plays the first one, then drives QuestManager and the host
 * with short waits between the steps. Counts is shared between the two methods, so the summary
 * line is right even after a failure halfway.
 */
#include "goals/quests/QuestResourceValidation.h"

#include <charconv>
#include <exception>
#include <map>
#include <string_view>
#include <utility>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/task/Waits.h"
#include "fight/IBossController.h"
#include "goals/quests/IQuestDataProvider.h"
#include "goals/quests/Quest.h"
#include "goals/quests/QuestManager.h"
#include "goals/trackers/EEventTrackerType.h"
#include "playerdata/IPlayerDataStorage.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "playerdata/SaveJsonSettings.h"

namespace quest_resource_validation {

// Waits of the run, in game time: a short one between steps and one after a district change.
constexpr int kShortWaitMs = 10;
// Given as a float of seconds, while kShortWaitMs is an int of milliseconds; the type of the
// argument tells engine::Delay which unit is meant.
constexpr float kDistrictWaitSeconds = 0.3f;

// Accepts the text only when the whole of it is one int: "12" gives 12 and "-1" gives -1, while
// "", "3a", " 3" and a number too large for an int throw. The end pointer has to be checked
// because from_chars reports success for "3a" after reading just the 3.
int ParseMapId(const QuestInfoData& info) {
  const std::string& text = info.MapId();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw engine::InvalidOperation("Quest " + info.Id() + " has a MapId that is not an integer: '" + text + "'");
  return value;
}

std::string CountsText(int started, int completed, int total) {
  return "Quests started: " + std::to_string(started) + ", completed: " + std::to_string(completed) +
         ", total: " + std::to_string(total);
}

}  // namespace quest_resource_validation

QuestResourceValidation::QuestResourceValidation(std::shared_ptr<IQuestDataProvider> quests,
                                                 std::shared_ptr<IBossController> bosses,
                                                 std::shared_ptr<IQuestResourceValidationHost> host,
                                                 std::shared_ptr<IPlayerDataStorageController> saves)
    : quests_(std::move(quests)), bosses_(std::move(bosses)), host_(std::move(host)), saves_(std::move(saves)) {
  instance_ = this;
}

// An instance created later has already taken the pointer over, so destroying the older one must
// leave it alone.
QuestResourceValidation::~QuestResourceValidation() {
  if (instance_ == this) instance_ = nullptr;
}

// The flag is raised before the first wait, so CheckInProgress is true during the district changes
// and the restore as well.
engine::Task<> QuestResourceValidation::ValidateCharacterImages(int startFrom) {
  checkInProgress_ = true;
  const std::vector<SavedModel> snapshot = TakeSnapshot();
  const std::int32_t startMap = host_ ? host_->CurrentMap() : 0;
  auto counts = std::make_shared<Counts>();
  // A co_await is not allowed inside a catch block, so the error is kept here and rethrown after
  // the way back and the restore.
  std::exception_ptr failure;
  try {
    co_await Run(startFrom, counts);
  } catch (...) {
    failure = std::current_exception();
  }
  // Back on the district the run began on before the saves are put back, so nothing rewrites them after.
  try {
    // A failure on the way back is logged and not thrown, so that the restore below still happens
    // and the error from Run stays the one reported.
    if (host_ && host_->CurrentMap() != startMap) co_await host_->ChangeMap(startMap);
  } catch (...) {
    engine::Log::Error("[QuestResourceValidation]: Could not return to district " + std::to_string(startMap) +
                       ": " + engine::ExceptionFullText(std::current_exception()));
  }
  RestoreSnapshot(snapshot);
  checkInProgress_ = false;
  const std::string summary = quest_resource_validation::CountsText(counts->started, counts->completed, counts->total);
  if (failure) {
    engine::Log::Error("<color=#FF0000>" + summary + ", error: " + engine::ExceptionFullText(failure) + "</color>");
    std::rethrow_exception(failure);
  }
  engine::Log::Info("<color=#00FF00>" + summary + "</color>");
}

// Throws on the first problem, apart from a failed boss generation, and leaves the clean-up to
// ValidateCharacterImages. The numbers already in counts remain valid then.
engine::Task<> QuestResourceValidation::Run(int startFrom, std::shared_ptr<Counts> counts) {
  using quest_resource_validation::kShortWaitMs;
  // The districts in the order their first quest stands among the definitions, each with its quests in
  // definition order.
  if (!quests_) throw engine::InvalidOperation("There are no quest definitions to play");
  if (!host_) throw engine::InvalidOperation("There is no game to play the quests in");
  std::vector<std::pair<int, std::vector<QuestInfoPtr>>> districts;
  std::map<int, std::size_t> slotOf;
  for (const QuestInfoPtr& info : quests_->QuestInfos()) {
    if (!info) continue;
    // Parsed before the startFrom filter, so a malformed MapId fails the run even for a quest that
    // would have been left out, and does so before a district is changed.
    const int map = quest_resource_validation::ParseMapId(*info);
    if (map < startFrom) continue;
    // The map gives a district's position in the vector. Quests with the map ids 2, 1, 2 end up as
    // district 2 with the first and third quest, then district 1 with the second, and total
    // becomes 3.
    auto [slot, added] = slotOf.emplace(map, districts.size());
    if (added) districts.emplace_back(map, std::vector<QuestInfoPtr>{});
    districts[slot->second].second.push_back(info);
    ++counts->total;
  }

  for (const auto& [index, infos] : districts) {
    co_await host_->ChangeMap(index);
    co_await engine::Delay(quest_resource_validation::kDistrictWaitSeconds);
    host_->GenerateNeutralKioskGangs();
    for (const QuestInfoPtr& info : infos) {
      const std::string id = info->Id();
      // The manager is fetched again after waits and not kept across them, because the instance
      // may have changed in the meantime.
      QuestManager* manager = QuestManager::inst();
      if (!manager) throw engine::InvalidOperation("There is no quest manager to play quest " + id);
      manager->ForceStartQuest(id);
      co_await engine::Delay(kShortWaitMs);
      // The step count is read once, before the loop, so skipping steps does not move the loop's
      // end.
      const int steps = host_->DialogueStepCount();
      for (int step = 0; step < steps; ++step) {
        host_->SkipDialogueStep();
        co_await engine::Delay(kShortWaitMs);
      }
      manager = QuestManager::inst();
      QuestManager::QuestPtr quest;
      // Being listed under its id is the proof that the forced start worked; a quest that is not
      // found ends the run.
      if (manager)
        for (const QuestManager::QuestPtr& candidate : manager->Quests())
          if (candidate && candidate->info() && candidate->info()->Id() == id) quest = candidate;
      if (!quest) throw engine::InvalidOperation("Quest " + id + " was not started by the quest manager");
      host_->ShowQuest(*quest);
      co_await engine::Delay(kShortWaitMs);
      host_->HideQuestScreen();
      engine::Log::Info("Quest " + id + " started successfully");
      ++counts->started;

      if (info->Goal().type == EEventTrackerType::WinBoss) {
        bool generated = false;
        try {
          // Thrown inside the try on purpose of control flow: a missing boss controller is logged
          // like a failed generation, and the quest goes on to its completion.
          if (!bosses_) throw engine::InvalidOperation("there is no boss controller");
          bosses_->GenerateBoss(index);
          generated = true;
        } catch (const std::exception& error) {
          engine::Log::Error("Error generating boss for quest " + id + ": " + error.what());
        }
        if (generated) co_await engine::Delay(kShortWaitMs);
      }

      manager = QuestManager::inst();
      if (!manager) throw engine::InvalidOperation("There is no quest manager to complete quest " + id);
      // Both flags are false: no reward display is asked for, and no unlocking of waiting quests,
      // since the loop starts the quests itself.
      manager->CompleteQuest(id, false, false);
      co_await engine::Delay(kShortWaitMs);
      const int endSteps = host_->DialogueStepCount();
      for (int step = 0; step < endSteps; ++step) {
        co_await engine::Delay(kShortWaitMs);
        host_->SkipDialogueStep();
      }
      engine::Log::Info("Quest " + id + " completed successfully");
      ++counts->completed;
    }
  }
}

// Storages without data are skipped, so the restore has no model for them. Without a save system
// the snapshot is empty and the run still goes ahead.
std::vector<QuestResourceValidation::SavedModel> QuestResourceValidation::TakeSnapshot() const {
  std::vector<SavedModel> snapshot;
  if (!saves_) {
    engine::Log::Warning("[QuestResourceValidation]: No save system: the run's changes stay");
    return snapshot;
  }
  for (const auto& storage : saves_->GetPlayerDataStorages()) {
    if (!storage) continue;
    const ModelObject data = storage->GetData();
    if (!data) continue;
    // A copy in text: the model object itself is the live one the run changes.
    snapshot.push_back(SavedModel{storage, data.Type(), data.Type().WriteText(data, SaveJsonSettings())});
  }
  return snapshot;
}

// Reads the texts back with the same settings they were written with. A model that cannot be read
// is logged and left out, and the others are still restored. Exceptions derived from
// std::exception do not leave this method, so the caller can go on to its summary.
void QuestResourceValidation::RestoreSnapshot(const std::vector<SavedModel>& snapshot) const {
  if (!saves_) return;
  std::vector<ModelObject> models;
  for (const SavedModel& saved : snapshot) {
    try {
      models.push_back(saved.type.Read(std::string_view(saved.text), SaveJsonSettings()));
    } catch (const std::exception& error) {
      engine::Log::Error("[QuestResourceValidation]: Could not restore " + saved.type.Name() + ": " +
                         engine::ExceptionFullText(error));
    }
  }
  try {
    // The stores take the old models first and the flush follows, so that what is written out is
    // the restored state.
    saves_->UpdateAndSaveStoragesData(models);
    saves_->RequestImmediateFlush();
  } catch (const std::exception& error) {
    engine::Log::Error("[QuestResourceValidation]: Could not restore the saves: " + engine::ExceptionFullText(error));
  }
}
