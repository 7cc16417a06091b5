#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "goals/trackers/EEventTrackerType.h"

class MapTile;
class QuestInfoData;
class Quest;

// What the board calls of the game scene's quest manager, which it finds among the scene's objects.
class IQuestManager {
 public:
  virtual ~IQuestManager() = default;
  // Begins a new start run of the quest line; the run itself waits for the board.
  virtual void Init() = 0;
  // Removes the quests of districts other than `id`, except the global ones and the district's way in.
  virtual void WipeQuestsByMapId(std::int32_t id) = 0;
  // Retries an activation the board refused while the hero was busy.
  virtual void OnHeroStopped(MapTile* tile) = 0;
  // Recounts the kiosk-holding goals after a tile changed owner.
  virtual void RefreshKiosksQuestsGoals() = 0;
  // The first quest, in the list's order, whose goal is to reach district `district`; none without one.
  virtual std::shared_ptr<Quest> FirstReachMapQuest(std::int32_t district) const = 0;
  // The id of the first quest, in the list's order, whose goal is of `type` and, when `value` is given,
  // of that value; none without one.
  virtual std::optional<std::string> FirstQuestIdWithGoal(EEventTrackerType type,
                                                          std::optional<std::int32_t> value) const = 0;
  // The definition of each quest that has just become active, for those outside the quests; none where
  // nothing raises it.
  virtual engine::Event<const QuestInfoData&>* QuestActivatedEvent() { return nullptr; }
};
