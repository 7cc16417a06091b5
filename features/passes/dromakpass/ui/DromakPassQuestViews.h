#pragma once

#include "engine/scene/Template.h"

// The pass screen's quests tab and its quest row, built in code from placeholder art.
namespace DromakPassQuestViews {

inline constexpr const char* QuestsPanelTemplate = "DromakPassQuestsPanelView";
inline constexpr const char* QuestDrawerTemplate = "DromakPassQuestDrawerView";
inline constexpr const char* DailyHeaderKey = "Main/battlepass.quests.daily";
inline constexpr const char* WeeklyHeaderKey = "Main/battlepass.quests.weekly";
inline constexpr const char* SeasonalHeaderKey = "Main/battlepass.quests.seasonal";
inline constexpr const char* CheatCompleteKey = "Main/battlepass.quests.cheat.complete";

engine::Template MakeQuestDrawer();
// A scrolled column of the three sections, each a header (title, and the reset timer for the daily and
// weekly ones) followed by its rows.
engine::Template MakeQuestsPanel();
// Registers both under their names.
void Register();

}  // namespace DromakPassQuestViews
