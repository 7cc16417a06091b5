// The fight squad's layout detail of the QA trace, declared with the trace's layout helpers in ui/qa and
// defined here, beside the fight manager and slot controller it reads.
#include <cstdint>

#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceEvents.h"
#include "engine/camera/Screen.h"
#include "engine/scene/Transform.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/IFightSlots.h"
#include "ui/qa/QaTraceLayout.h"

std::string QaTraceLayout::FightLayout(const FightManager& manager, IAllySlotsController& slots,
                                       std::string_view src) {
  const engine::Camera* camera = manager.fightCamera.get();
  const std::int32_t count = slots.SlotCount();
  std::string text = "src=" + std::string(src) + " screen=" + std::to_string(engine::Screen::width()) + "x" +
                     std::to_string(engine::Screen::height()) + " slot_count=" + std::to_string(count) +
                     " slots=";
  for (std::int32_t index = 0; index < count; ++index) {
    if (index > 0) text.push_back(';');
    // The first ally still present, with a card, that the slots map to this index.
    std::string occupant = "-";
    for (const Fighter* ally : manager.allies) {
      std::int32_t slot = -1;
      if (ally && ally->DromakCard.ID != 0 && slots.TryGetSlotIndexById(ally->DromakCard.ID, slot) && slot == index) {
        occupant = std::to_string(ally->DromakCard.ID);
        break;
      }
    }
    text.append(std::to_string(index)).append(":").append(occupant).append("@");
    text.append(Point(camera, slots.GetSlotTransform(index)));
  }
  text.append(" allies=");
  if (manager.allies.empty()) text.push_back('-');
  bool first = true;
  for (const Fighter* ally : manager.allies) {
    if (!first) text.push_back(';');
    first = false;
    const bool known = ally && ally->DromakCard.ID != 0;
    std::int32_t slot = -1;
    if (!known || !slots.TryGetSlotIndexById(ally->DromakCard.ID, slot)) slot = -1;
    text.append(known ? std::to_string(ally->DromakCard.ID) : std::string("?")).append(":s");
    text.append(std::to_string(slot)).append("@").append(Point(camera, ally ? &ally->transform() : nullptr));
  }
  return text;
}

void QaTraceLayout::Fight(const FightManager* manager, IAllySlotsController* slots, std::string_view src) {
  if (!QaTrace::Enabled() || !manager || !slots) return;
  QaTrace::Event(QaTraceEvents::FightLayout, FightLayout(*manager, *slots, src));
}
