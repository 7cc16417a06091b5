#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/rx/Observable.h"
#include "goals/quests/QuestsModel.h"

class Quest;

// The saved quests. Every change queues the model for writing; an added or removed record, and every
// record of a model set anew, is pushed into OnChanged.
class IQuestsStorage {
 public:
  using QuestDataPtr = std::shared_ptr<QuestsModel::QuestData>;

  virtual ~IQuestsStorage() = default;
  virtual engine::Event<>& OnModelUpdated() = 0;
  // Null while the storage holds no model.
  virtual const std::vector<QuestDataPtr>* QuestsData() const = 0;
  virtual engine::rx::Observable<QuestDataPtr> OnChanged() const = 0;
  // Rewrites the quest's record from the quest; nothing without a record.
  virtual void SaveSerializedQuestData(const Quest& quest) = 0;
  // Stores the record itself; an older record of the same id is replaced, with a warning.
  virtual void AddQuestData(QuestDataPtr quest) = 0;
  // Nothing for a record that is not stored.
  virtual void RemoveQuestData(const QuestDataPtr& quest) = 0;
  virtual void Clear() = 0;
  // The stored record of the id (exact case), or null.
  virtual QuestDataPtr Get(std::string_view id) const = 0;
};
