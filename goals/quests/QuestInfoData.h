#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "economy/rewards/ILootboxDataProvider.h"
#include "goals/quests/EQuestShortDescType.h"
#include "goals/trackers/EventTrackerInfo.h"

// The definition of one quest, built once from its table row and shared by every quest object made from
// it. The trigger and goal rows are shared as well: a change to one reaches every quest of the definition.
class QuestInfoData {
 public:
  QuestInfoData(std::string id, std::string mapId, EventTrackerInfo trigger, EventTrackerInfo goal,
                std::string questDescShort, std::string questDescFull, EQuestShortDescType questShortDescType,
                std::string dialogueStart, std::string dialogueEnd, std::optional<RewardContainerList> rewards,
                std::string image)
      : _id(std::move(id)),
        _mapId(std::move(mapId)),
        _trigger(std::move(trigger)),
        _goal(std::move(goal)),
        _questDescShort(std::move(questDescShort)),
        _questDescFull(std::move(questDescFull)),
        _questShortDescType(questShortDescType),
        _dialogueStart(std::move(dialogueStart)),
        _dialogueEnd(std::move(dialogueEnd)),
        _rewards(std::move(rewards)),
        _image(std::move(image)) {}

  const std::string& Id() const { return _id; }
  const std::string& MapId() const { return _mapId; }
  EventTrackerInfo& Trigger() { return _trigger; }
  const EventTrackerInfo& Trigger() const { return _trigger; }
  EventTrackerInfo& Goal() { return _goal; }
  const EventTrackerInfo& Goal() const { return _goal; }
  const std::string& QuestDescShort() const { return _questDescShort; }
  const std::string& QuestDescFull() const { return _questDescFull; }
  EQuestShortDescType QuestShortDescType() const { return _questShortDescType; }
  const std::string& DialogueStart() const { return _dialogueStart; }
  const std::string& DialogueEnd() const { return _dialogueEnd; }
  // Absent when the row names no rewards.
  const std::optional<RewardContainerList>& Rewards() const { return _rewards; }
  const std::string& Image() const { return _image; }

 private:
  std::string _id;
  std::string _mapId;
  EventTrackerInfo _trigger;
  EventTrackerInfo _goal;
  std::string _questDescShort;
  std::string _questDescFull;
  EQuestShortDescType _questShortDescType;
  std::string _dialogueStart;
  std::string _dialogueEnd;
  std::optional<RewardContainerList> _rewards;
  std::string _image;
};

using QuestInfoPtr = std::shared_ptr<QuestInfoData>;
