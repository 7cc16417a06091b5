#pragma once

#include "engine/scene/Template.h"

// The raid screens container's template ("raid_screens" in the content): the launch screen with its
// difficulty picker, the before-fight screen, the screen about the raid, the loading screen and the stage
// screens with the fight-end screen.
namespace RaidScreenViews {

inline constexpr const char* ContainerTemplate = "RaidScreens";
inline constexpr const char* ContainerReference = "raid_screens";
inline constexpr const char* TitleTerm = "Raids/raid.main.title";
inline constexpr const char* RefreshTerm = "Raids/raid.main.refresh";
inline constexpr const char* RewardsTerm = "Raids/raid.main.rewards";
inline constexpr const char* CompletedTerm = "Raids/raid.main.completed";
inline constexpr const char* AboutTitleTerm = "Raids/raid.about.title";
inline constexpr const char* AboutTextTerm = "Raids/raid.about.text";
inline constexpr const char* LoadingTerm = "Raids/raid.loading";
inline constexpr const char* StageTerm = "Raids/raid.prepare.stage";
inline constexpr const char* FightTerm = "Raids/raid.prepare.button.fight";
inline constexpr const char* ExitTerm = "Raids/raid.prepare.button.exit";
inline constexpr const char* EditTerm = "Raids/raid.prepare.button.edit";
inline constexpr const char* ContinueTerm = "Raids/raid.prepare.button.continue";

engine::Template MakeContainer();
void Register();

}  // namespace RaidScreenViews
