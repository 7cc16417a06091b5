#pragma once

#include "engine/scene/Template.h"
#include "features/liveops/pvp/IPvpVisuals.h"

// The PvP view templates, made of placeholder art: the screen with its Fight, History and Pass pages and
// their card templates, the HUD widget, the season start popup and the fight end panel.
namespace PvpViewTemplates {

inline constexpr const char* ScreenTemplate = "PvpScreenView";
inline constexpr const char* OpponentCardTemplate = "PvpOpponentCard";
inline constexpr const char* HistoryCardTemplate = "PvpHistoryCard";
inline constexpr const char* WidgetTemplate = "PvpWidgetView";
inline constexpr const char* StartPopupTemplate = "PvpStartPopupView";
inline constexpr const char* EndAnimationTemplate = IPvpFightVisualProvider::EndAnimationTemplate;
// The layout samples the pages' card rows hold before their first draw.
inline constexpr int LayoutSamples = 2;

engine::Template MakeOpponentCard();
engine::Template MakeHistoryCard();
engine::Template MakeScreen();
engine::Template MakeWidget();
engine::Template MakeStartPopup();
engine::Template MakeEndAnimation();
// Registers every template under its name.
void Register();

}  // namespace PvpViewTemplates
