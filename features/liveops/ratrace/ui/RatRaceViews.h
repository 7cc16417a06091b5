#pragma once

#include "engine/scene/Template.h"

// The rat race's code-built view templates: the root of its three windows and the HUD widget, their art
// by sprite name (data/content/sprites/make_rat_race_art.py) and their terms.
namespace RatRaceViews {

inline constexpr const char* RootTemplate = "RatRaceUiRootView";
inline constexpr const char* WidgetTemplate = "RatRaceWidgetView";
inline constexpr const char* PanelSprite = "rat_race_panel";
inline constexpr const char* TrackSprite = "rat_race_track";
inline constexpr const char* RaysSprite = "rat_race_rays";
inline constexpr const char* WidgetSprite = "hud_widget_rat_race";
// The window's track rows: as many as a stage rolls bots.
inline constexpr int BotRows = 4;

inline constexpr const char* TitleKey = "LiveOps/ratrace.title";
inline constexpr const char* PlayerNameKey = "LiveOps/ratrace.runner.you";
inline constexpr const char* StageGoalKey = "LiveOps/ratrace.stage.goal";
inline constexpr const char* PlaceWithRewardKey = "LiveOps/ratrace.reward.place";
inline constexpr const char* PlaceNoRewardKey = "LiveOps/ratrace.reward.place.none";
inline constexpr const char* ButtonHasRewardKey = "LiveOps/ratrace.reward.button.claim";
inline constexpr const char* ButtonNoRewardKey = "LiveOps/ratrace.reward.button.continue";
inline constexpr const char* WinnerCaptionKey = "LiveOps/ratrace.reward.winner";
inline constexpr const char* LoserCaptionKey = "LiveOps/ratrace.reward.loser";
inline constexpr const char* NoRewardKey = "LiveOps/ratrace.reward.none";
inline constexpr const char* WelcomeButtonKey = "LiveOps/ratrace.welcome.button";
inline constexpr const char* WelcomeDescriptionKey = "LiveOps/ratrace.welcome.description";
inline constexpr const char* DoneButtonKey = "LiveOps/ratrace.done.button";
inline constexpr const char* DoneDescriptionKey = "LiveOps/ratrace.done.description";

engine::Template MakeRoot();
engine::Template MakeWidget();
// Registers both templates under their names.
void Register();

}  // namespace RatRaceViews
