#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/liveops/pvp/EPvpEnemyDifficulty.h"

class IEventsCalendarController;
class IPvpRunController;

// The texts and the redraw rhythm the PvP screen, its tabs, the start popup and the widget share.
namespace pvp_screen_texts {

inline constexpr const char* EasyKey = "PvP/pvp.fight.enemy.range.easy";
inline constexpr const char* NormalKey = "PvP/pvp.fight.enemy.range.normal";
inline constexpr const char* HardKey = "PvP/pvp.fight.enemy.range.hard";
inline constexpr const char* LoseKey = "PvP/pvp.fight.lose";
inline constexpr const char* DefendedKey = "PvP/pvp.fight.defended";
inline constexpr const char* WinKey = "PvP/pvp.fight.win";
inline constexpr const char* RevengeKey = "PvP/pvp.fight.revenge";
inline constexpr const char* FreeRefreshKey = "PvP/pvp.refresh.free";

// The time left in the active run, never below 0; empty, and so not shown, for a run whose period has no end
// and without a run.
std::string RunTimer(const IEventsCalendarController& calendar, const IPvpRunController& run);
// The caption key of a difficulty; empty for a value outside the three.
std::string DifficultyKey(EPvpEnemyDifficulty difficulty);
// "+<points> <style="IconPvp">" from 1 point on, else empty.
std::string PointsText(std::int32_t points);
// The localized revenge caption followed by its price of one revenge.
std::string RevengeText(const std::string& localizedCaption);

// Calls `redraw` once a second until `token` is cancelled or `keepGoing` answers false.
engine::Task<> RedrawEverySecondAsync(std::function<bool()> keepGoing, std::function<void()> redraw,
                                      engine::CancellationToken token);

}  // namespace pvp_screen_texts
