#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "playerdata/ModelType.h"

class IBossController;
class IPlayerDataStorage;
class IPlayerDataStorageController;
class IQuestDataProvider;
class Quest;

// What the quest validation run does on the board and the HUD above the quests: district changes, the
// neutral kiosks' claim gangs, the dialogue window's steps, the quest shown in the run's own drawer with its
// window opened, and the quest screen hidden. The boot binds it over the running game.
class IQuestResourceValidationHost {
 public:
  virtual ~IQuestResourceValidationHost() = default;
  // The district shown now.
  virtual std::int32_t CurrentMap() const = 0;
  virtual engine::Task<> ChangeMap(std::int32_t index) = 0;
  // Every neutral kiosk of the board that has no claim gang gets one.
  virtual void GenerateNeutralKioskGangs() = 0;
  virtual int DialogueStepCount() const = 0;
  virtual void SkipDialogueStep() = 0;
  // Draws the quest in the run's own quest drawer and opens its quest window.
  virtual void ShowQuest(const Quest& quest) = 0;
  virtual void HideQuestScreen() = 0;
};

// A test tool that plays every quest through without a player, district by district: it starts each quest,
// steps through its start dialogue, shows it and opens its quest window, generates the district boss for a
// boss goal, completes it and steps through its end dialogue, so every portrait and quest picture is loaded
// once and a missing one shows up in the log. The player's saves are taken before the run and put back after
// it, whether it ends or fails, so the run changes nothing for good. Main thread only.
class QuestResourceValidation final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IQuestDataProvider>, engine::di::Optional<IBossController>,
                                  engine::di::Optional<IQuestResourceValidationHost>,
                                  engine::di::Optional<IPlayerDataStorageController>>;

  QuestResourceValidation(std::shared_ptr<IQuestDataProvider> quests, std::shared_ptr<IBossController> bosses,
                          std::shared_ptr<IQuestResourceValidationHost> host,
                          std::shared_ptr<IPlayerDataStorageController> saves);
  ~QuestResourceValidation();
  QuestResourceValidation(const QuestResourceValidation&) = delete;
  QuestResourceValidation& operator=(const QuestResourceValidation&) = delete;

  // The one created last; null while there is none.
  static QuestResourceValidation* Instance() { return instance_; }

  bool CheckInProgress() const { return checkInProgress_; }

  // Runs over the quests of the districts whose index is at least `startFrom`; fails with the first error
  // other than a boss generation's, after the saves were put back and a red summary line names the error.
  engine::Task<> ValidateCharacterImages(int startFrom);

 private:
  struct SavedModel {
    std::shared_ptr<IPlayerDataStorage> storage;
    ModelType type;
    std::string text;
  };
  struct Counts {
    int started = 0;
    int completed = 0;
    int total = 0;
  };

  engine::Task<> Run(int startFrom, std::shared_ptr<Counts> counts);
  std::vector<SavedModel> TakeSnapshot() const;
  void RestoreSnapshot(const std::vector<SavedModel>& snapshot) const;

  static inline QuestResourceValidation* instance_ = nullptr;
  std::shared_ptr<IQuestDataProvider> quests_;
  std::shared_ptr<IBossController> bosses_;
  std::shared_ptr<IQuestResourceValidationHost> host_;
  std::shared_ptr<IPlayerDataStorageController> saves_;
  bool checkInProgress_ = false;
};
