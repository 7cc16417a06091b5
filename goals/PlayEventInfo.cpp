/*
 * Builds a concrete play event from a type, a text and a number entered by hand. CreateEvent
 * switches on the type, fills the fields that event uses from `item` and `value`, and hands
 * ownership to the caller as a PlayEvent pointer. Inputs that a type does not use are ignored
 * without a check.
 */
#include "goals/PlayEventInfo.h"

#include "engine/Enum.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"
#include "core/playevents/PlayEvent.h"

namespace {

// Parses with the invariant culture, so the same text gives the same id whatever the player's
// regional settings.
int CardId(const std::string& item) {
  return engine::ParseInt32(item, engine::CultureInfo::Invariant());
}

// Moves a concrete event to the heap while T is still known, so the derived fields survive the
// conversion to the base pointer.
template <typename T>
std::unique_ptr<PlayEvent> Made(T event) {
  return std::make_unique<T>(std::move(event));
}

}  // namespace

std::unique_ptr<PlayEvent> PlayEventInfo::CreateEvent() const {
  switch (type) {
    // Carries neither input: reaching a level is built with its default fields.
    case PlayEventType::ReachLevel:
      return Made(PlayEvent_ReachLevel{});
    case PlayEventType::QuestComplete: {
      PlayEvent_QuestComplete e;
      e.questID = item;
      return Made(std::move(e));
    }
    case PlayEventType::Collect: {
      PlayEvent_Collect e;
      // The collectable is matched by its enumeration name, with case ignored.
      e.entity = engine::Enum::Parse<Collectable>(item, /*ignoreCase=*/true);
      e.amount = value;
      return Made(std::move(e));
    }
    case PlayEventType::ReachMap: {
      PlayEvent_ReachMap e;
      e.mapIndex = value;
      return Made(std::move(e));
    }
    case PlayEventType::ReachTile: {
      PlayEvent_ReachTile e;
      e.tileID = item;
      return Made(std::move(e));
    }
    case PlayEventType::PassTile: {
      PlayEvent_PassTile e;
      e.tileID = item;
      return Made(std::move(e));
    }
    case PlayEventType::BuyTile: {
      PlayEvent_BuyTile e;
      e.tileID = item;
      return Made(std::move(e));
    }
    case PlayEventType::UpgradeTile: {
      PlayEvent_UpgradeTile e;
      e.tileID = item;
      e.level = value;
      return Made(std::move(e));
    }
    case PlayEventType::ClaimKiosk: {
      PlayEvent_ClaimKiosk e;
      e.kioskID = item;
      return Made(std::move(e));
    }
    case PlayEventType::ReclaimKiosk: {
      PlayEvent_ReclaimKiosk e;
      e.kioskID = item;
      return Made(std::move(e));
    }
    // `item` must hold a numeric card id: "12" with value 3 gives dromakID 12 and count 3. The
    // upgrade and merge cases parse it the same way but use the number as level or rank.
    case PlayEventType::RecieveDromak: {
      PlayEvent_RecieveDromak e;
      e.dromakID = CardId(item);
      e.count = value;
      return Made(std::move(e));
    }
    case PlayEventType::UpgradeDromak: {
      PlayEvent_UpgradeDromak e;
      e.dromakID = CardId(item);
      e.level = value;
      return Made(std::move(e));
    }
    case PlayEventType::MergeDromak: {
      PlayEvent_MergeDromak e;
      e.dromakID = CardId(item);
      e.rank = value;
      return Made(std::move(e));
    }
    case PlayEventType::Fight: {
      PlayEvent_Fight e;
      e.battleType = engine::Enum::Parse<EFightType>(item);
      // The result is fixed, so a lost fight cannot be described this way.
      e.result = EFightResult::Victory;
      return Made(std::move(e));
    }
    case PlayEventType::BuyGoods: {
      PlayEvent_BuyGoods e;
      e.goodID = item;
      e.amount = value;
      return Made(std::move(e));
    }
    case PlayEventType::SellGoods: {
      PlayEvent_SellGoods e;
      e.goodID = item;
      e.amount = value;
      return Made(std::move(e));
    }
    // The boss is chosen by the number; `item` is not read.
    case PlayEventType::WinBoss: {
      PlayEvent_WinBoss e;
      e.bossId = value;
      return Made(std::move(e));
    }
    // PlayEventType::None also ends here, so callers must check for null.
    default:
      return nullptr;
  }
}
