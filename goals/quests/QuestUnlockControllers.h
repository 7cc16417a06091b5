#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/ETileType.h"
#include "core/ETileState.h"
#include "engine/di/Deps.h"
#include "goals/quests/IQuestsUnlockController.h"
#include "goals/trackers/EEventTrackerType.h"

class IQuestBoard;
class IQuestDataProvider;
struct EventTrackerInfo;
struct QuestBoardTile;

// What every unlocker shares: the quest's goal, the board's tiles, and the silent claim of a quest whose
// goal can no longer be reached, logged as "[<class>]: Auto unlock quest <id>".
class QuestUnlockControllerBase : public IQuestUnlockController {
 public:
  using Inject = engine::di::Deps<IQuestDataProvider, engine::di::Optional<IQuestBoard>>;
  using Interfaces = engine::di::Implements<IQuestUnlockController>;

  QuestUnlockControllerBase(std::shared_ptr<IQuestDataProvider> questDataProvider, std::shared_ptr<IQuestBoard> board,
                            EEventTrackerType type, const char* name)
      : _questDataProvider(std::move(questDataProvider)), _board(std::move(board)), _type(type), _name(name) {}

  int TriggerType() const override { return static_cast<int>(_type); }
  void TryUnlockQuest(const std::string& questId) override;

 protected:
  // Whether the quest is claimed now, from its goal and the board.
  virtual bool IsLocked(const EventTrackerInfo& goal) const = 0;
  std::vector<QuestBoardTile> Tiles(ETileType type, ETileState state) const;
  const char* Name() const { return _name; }

 private:
  std::shared_ptr<IQuestDataProvider> _questDataProvider;
  std::shared_ptr<IQuestBoard> _board;
  EEventTrackerType _type;
  const char* _name;
};

// Fewer tiles of a type left in a state than the goal's value.
class TileCountUnlockController : public QuestUnlockControllerBase {
 public:
  TileCountUnlockController(std::shared_ptr<IQuestDataProvider> questDataProvider, std::shared_ptr<IQuestBoard> board,
                            EEventTrackerType type, const char* name, ETileType tileType, ETileState state)
      : QuestUnlockControllerBase(std::move(questDataProvider), std::move(board), type, name),
        _tileType(tileType),
        _state(state) {}

 protected:
  bool IsLocked(const EventTrackerInfo& goal) const override;

 private:
  ETileType _tileType;
  ETileState _state;
};

// Bringing tiles to a level (the goal's value): one tile when the item is empty, else the item's count.
class UpgradeLevelUnlockController : public QuestUnlockControllerBase {
 public:
  UpgradeLevelUnlockController(std::shared_ptr<IQuestDataProvider> questDataProvider,
                               std::shared_ptr<IQuestBoard> board, EEventTrackerType type, const char* name,
                               ETileType tileType)
      : QuestUnlockControllerBase(std::move(questDataProvider), std::move(board), type, name), _tileType(tileType) {}

 protected:
  bool IsLocked(const EventTrackerInfo& goal) const override;

 private:
  ETileType _tileType;
};

// Upgrading tiles by a number of levels in all: fewer levels left on the owned and neutral tiles.
class UpgradeTotalUnlockController : public QuestUnlockControllerBase {
 public:
  UpgradeTotalUnlockController(std::shared_ptr<IQuestDataProvider> questDataProvider,
                               std::shared_ptr<IQuestBoard> board, EEventTrackerType type, const char* name,
                               ETileType tileType)
      : QuestUnlockControllerBase(std::move(questDataProvider), std::move(board), type, name), _tileType(tileType) {}

 protected:
  bool IsLocked(const EventTrackerInfo& goal) const override;

 private:
  ETileType _tileType;
};

#define DROMAK_QUEST_UNLOCKER(Class, Base, ...)                                                                     \
  class Class final : public Base {                                                                                  \
   public:                                                                                                           \
    Class(std::shared_ptr<IQuestDataProvider> questDataProvider, std::shared_ptr<IQuestBoard> board)                 \
        : Base(std::move(questDataProvider), std::move(board), __VA_ARGS__) {}                                       \
  };

DROMAK_QUEST_UNLOCKER(BuyKioskUnlockController, TileCountUnlockController, EEventTrackerType::BuyKiosk,
                      "BuyKioskUnlockController", ETileType::Trade, ETileState::Neutral)
DROMAK_QUEST_UNLOCKER(BuyBusinessUnlockController, TileCountUnlockController, EEventTrackerType::BuyBusiness,
                      "BuyBusinessUnlockController", ETileType::Business, ETileState::Neutral)
DROMAK_QUEST_UNLOCKER(ClaimKioskUnlockController, TileCountUnlockController, EEventTrackerType::ClaimKiosk,
                      "ClaimKioskUnlockController", ETileType::Trade, ETileState::Neutral)
DROMAK_QUEST_UNLOCKER(ReclaimKioskUnlockController, TileCountUnlockController, EEventTrackerType::ReclaimKiosk,
                      "ReclaimKioskUnlockController", ETileType::Trade, ETileState::Captured)
DROMAK_QUEST_UNLOCKER(UpgradeKioskUnlockController, UpgradeLevelUnlockController, EEventTrackerType::UpgradeKiosk,
                      "UpgradeKioskUnlockController", ETileType::Trade)
DROMAK_QUEST_UNLOCKER(UpgradeBusinessesUnlockController, UpgradeLevelUnlockController,
                      EEventTrackerType::UpgradeBusiness, "UpgradeBusinessesUnlockController", ETileType::Business)
DROMAK_QUEST_UNLOCKER(UpgradeKioskTotalUnlockController, UpgradeTotalUnlockController,
                      EEventTrackerType::UpgradeKioskTotal, "UpgradeKioskTotalUnlockController", ETileType::Trade)
DROMAK_QUEST_UNLOCKER(UpgradeBusinessesTotalUnlockController, UpgradeTotalUnlockController,
                      EEventTrackerType::UpgradeBusinessTotal, "UpgradeBusinessesTotalUnlockController",
                      ETileType::Business)

#undef DROMAK_QUEST_UNLOCKER

// Getting kiosks: by count when the item is empty; by the listed kiosk ids when it holds a comma, claimed
// once every listed kiosk is owned; a single id is left to its tracker.
class GetKioskUnlockController final : public QuestUnlockControllerBase {
 public:
  GetKioskUnlockController(std::shared_ptr<IQuestDataProvider> questDataProvider, std::shared_ptr<IQuestBoard> board)
      : QuestUnlockControllerBase(std::move(questDataProvider), std::move(board), EEventTrackerType::GetKiosk,
                                  "GetKioskUnlockController") {}

 protected:
  bool IsLocked(const EventTrackerInfo& goal) const override;
};
