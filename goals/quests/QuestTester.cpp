/*
 * Publishes one play event from eventToSend, or builds and starts one quest from questToStart,
 * both at a button click or a direct call. Start ties the buttons to SendEvent and StartQuest, and
 * OnDestroy ends those subscriptions. SendEvent hands the description to a switch that builds the
 * event struct of its kind. Both paths report failure with a log line and false, and the click
 * handlers drop that result.
 */
#include "goals/quests/QuestTester.h"

#include <charconv>
#include <memory>
#include <optional>
#include <vector>

#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/Collectable.h"
#include "core/playevents/PlayEvent.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "goals/quests/Quest.h"
#include "goals/quests/QuestDataProvider.h"
#include "goals/quests/QuestManager.h"
#include "ui/ObservedButton.h"

namespace quest_tester {

// Accepts the text only if from_chars reads it to its last character and the number fits an int:
// "7" gives 7, while "7b", "+7" and an empty text give none.
std::optional<int> Whole(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// A template so that MEvent::Trigger receives the concrete event type; the true lets a switch case
// publish and return in one statement.
template <class E>
bool Publish(E event) {
  MEvent::Trigger(event);
  return true;
}

// Returns false so that a case can log and leave before anything is published.
bool Unreadable(const QuestTester::EventDescription& d) {
  engine::Log::Warning("[QuestTester]: The item " + d.item + " does not fit the event " +
                       engine::Enum::ToString(d.type));
  return false;
}

// The events whose fields are an id, a count or both.
bool PublishDescribed(const QuestTester::EventDescription& d) {
  // Each case copies just the fields its event carries: PassTile with item "t5" and value 3
  // publishes tileID "t5" and ignores the 3.
  switch (d.type) {
    case PlayEventType::QuestComplete: {
      PlayEvent_QuestComplete e;
      e.questID = d.item;
      return Publish(e);
    }
    case PlayEventType::Collect: {
      PlayEvent_Collect e;
      // The item must name a value of the enum type of e.entity.
      if (!engine::Enum::TryParse(d.item, e.entity, true)) return Unreadable(d);
      e.amount = d.value;
      return Publish(e);
    }
    case PlayEventType::ReachMap: {
      PlayEvent_ReachMap e;
      e.mapIndex = d.value;
      return Publish(e);
    }
    case PlayEventType::PassTile: {
      PlayEvent_PassTile e;
      e.tileID = d.item;
      return Publish(e);
    }
    case PlayEventType::UpgradeTile: {
      PlayEvent_UpgradeTile e;
      e.tileID = d.item;
      e.level = d.value;
      return Publish(e);
    }
    case PlayEventType::GetKiosk: {
      PlayEvent_GetKiosk e;
      e.kioskID = d.item;
      return Publish(e);
    }
    case PlayEventType::ClaimKiosk: {
      PlayEvent_ClaimKiosk e;
      e.kioskID = d.item;
      return Publish(e);
    }
    case PlayEventType::ReclaimKiosk: {
      PlayEvent_ReclaimKiosk e;
      e.kioskID = d.item;
      return Publish(e);
    }
    // The item is a tile id here, unlike the three kiosk cases above, which take a kiosk id.
    case PlayEventType::BuyKiosk: {
      PlayEvent_BuyKiosk e;
      e.tileID = d.item;
      return Publish(e);
    }
    case PlayEventType::BuyBusiness: {
      PlayEvent_BuyBusiness e;
      e.tileID = d.item;
      return Publish(e);
    }
    case PlayEventType::BuyGoods: {
      PlayEvent_BuyGoods e;
      e.goodID = d.item;
      e.amount = d.value;
      return Publish(e);
    }
    case PlayEventType::SellGoods: {
      PlayEvent_SellGoods e;
      e.goodID = d.item;
      e.amount = d.value;
      return Publish(e);
    }
    case PlayEventType::RecieveDromak: {
      PlayEvent_RecieveDromak e;
      // These ids are numbers, so the text is converted first: item "7" with value 2 publishes
      // dromakID 7 and count 2.
      const auto id = Whole(d.item);
      if (!id) return Unreadable(d);
      e.dromakID = *id;
      e.count = d.value;
      return Publish(e);
    }
    case PlayEventType::UpgradeDromak: {
      PlayEvent_UpgradeDromak e;
      const auto id = Whole(d.item);
      if (!id) return Unreadable(d);
      e.dromakID = *id;
      e.level = d.value;
      return Publish(e);
    }
    case PlayEventType::ThrowDouble: {
      PlayEvent_ThrowDouble e;
      e.value = d.value;
      return Publish(e);
    }
    // PlayEventType::None, the default of a description, also ends here.
    default:
      engine::Log::Warning("[QuestTester]: The event " + engine::Enum::ToString(d.type) + " is not supported");
      return false;
  }
}

// Resetting after the disposal makes a second call do nothing; an empty subscription, as left by
// an unset button, is skipped.
void Dispose(engine::rx::Disposable& subscription) {
  if (!subscription) return;
  subscription->Dispose();
  subscription.reset();
}

}  // namespace quest_tester

void QuestTester::Start() {
  engine::Ref<QuestTester> self(this);
  if (_sendEventButton)
    _sendSubscription = _sendEventButton->OnClickAsObservable().Subscribe([self] {
      // The Ref is tested at each click, so a click that finds it empty does nothing.
      if (self) self->SendEvent();
    });
  if (_startQuestButton)
    _startSubscription = _startQuestButton->OnClickAsObservable().Subscribe([self] {
      if (self) self->StartQuest();
    });
}

void QuestTester::OnDestroy() {
  quest_tester::Dispose(_sendSubscription);
  quest_tester::Dispose(_startSubscription);
}

bool QuestTester::SendEvent() { return quest_tester::PublishDescribed(eventToSend); }

// Every check that can fail comes before AddQuest, so a false result leaves the manager's quests
// as they were.
bool QuestTester::StartQuest() {
  QuestManager* manager = QuestManager::inst();
  if (!manager) {
    engine::Log::Error("[QuestTester]: QuestManager.inst is null");
    return false;
  }
  const auto lootboxes = LocatedService<ILootboxDataProvider>();
  if (!lootboxes) {
    engine::Log::Error("[QuestTester]: No reward catalogue to build quest " + questToStart.Id);
    return false;
  }
  // Build takes a list of rows, so the single row is wrapped in one and just the first result is
  // used.
  const std::vector<QuestInfoPtr> built = QuestDataProvider::Build({questToStart}, *lootboxes);
  if (built.empty() || !built.front()) {
    engine::Log::Error("[QuestTester]: The row of quest " + questToStart.Id + " builds no quest");
    return false;
  }
  auto quest = std::make_shared<Quest>(manager);
  // The quest gets its info before the manager receives it, and is started last.
  quest->Init(built.front());
  manager->AddQuest(quest);
  quest->Start();
  return true;
}
