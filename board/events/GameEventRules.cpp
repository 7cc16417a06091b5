/*
 * Draws an event's value between its row's bounds and wraps value text in the colour of the row's
 * impact.
 */
#include "board/events/GameEventRules.h"

#include "board/events/GameEventInfoData.h"
#include "core/MRandom.h"
#include "core/VezaDB.h"
#include "core/VezaExtensions.h"

namespace game_event_rules {

float DrawValue(const GameEventInfoData& info) {
  return MRandom::Range(info.MinValue(), info.MaxValue(), 1);
}

std::string Colored(const std::string& text, EGameEventImpact impact, bool neutralWhite) {
  const char* name = VezaDB::TEXT_DARK;
  // The impact outranks the flag: a bad row stays red even when `neutralWhite` is true.
  if (impact == EGameEventImpact::Bad)
    name = VezaDB::TEXT_RED;
  else if (impact == EGameEventImpact::Good)
    name = VezaDB::TEXT_GREEN;
  else if (neutralWhite)
    name = VezaDB::TEXT_WHITE;
  return VezaExtensions::Color(text, VezaDB::Color(name));
}

}  // namespace game_event_rules
