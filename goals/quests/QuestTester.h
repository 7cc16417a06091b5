#pragma once

#include <string>

#include "core/playevents/PlayEventType.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "goals/quests/QuestDataRaw.h"

class ObservedButton;

// A developer aid for test scenes: one button publishes a play event built from the description set on the
// component, the other makes a quest from the row set on it, adds it to the quest manager and starts it.
class QuestTester final : public engine::Component {
 public:
  // The event to publish: its kind, and the item and value that kind carries (a tile, kiosk, goods, quest
  // or character id, a collectable's name; a count, level or district index).
  struct EventDescription {
    PlayEventType type = PlayEventType::None;
    std::string item;
    int value = 0;
  };

  EventDescription eventToSend;
  QuestDataRaw questToStart;
  engine::Ref<ObservedButton> _sendEventButton;
  engine::Ref<ObservedButton> _startQuestButton;

  // Publishes the described event; a kind it cannot build, or an item that does not read, is a warning and
  // publishes nothing. True when published.
  bool SendEvent();
  // Adds the quest of the row to the running manager and starts it; an error line without a manager, a
  // reward catalogue or a row that builds a quest. True when started.
  bool StartQuest();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::rx::Disposable _sendSubscription;
  engine::rx::Disposable _startSubscription;
};
