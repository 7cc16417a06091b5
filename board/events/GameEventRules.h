#pragma once

#include <string>

#include "board/events/GameEventTypes.h"

class GameEventInfoData;

// What every event kind shares: the value draw and the coloured value text.
namespace game_event_rules {

// A uniform float between the row's bounds, both included, at one decimal place (ties to even).
float DrawValue(const GameEventInfoData& info);
// "<color=#RRGGBB>" + text + "</color>" in the colour of the impact (dark, red or green; `neutralWhite`
// gives white for a neutral row).
std::string Colored(const std::string& text, EGameEventImpact impact, bool neutralWhite = false);

}  // namespace game_event_rules
