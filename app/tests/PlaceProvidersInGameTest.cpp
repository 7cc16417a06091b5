#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "ui/ObservedButton.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"

namespace place_providers_in_game_test {

// The booted game's place lookup with the HUD's providers registered.
class PlaceProvidersInGameTest : public BootedGameRuns {};

// Every named spot that a provider of the board, the HUD, the fights, the raids, the gang, the pass or the shop
// serves reaches its provider (an empty answer is a spot not on screen now); the spots no provider serves log
// the lookup's miss.
TEST_F(PlaceProvidersInGameTest, EveryServedSpotReachesItsProviderAndOnlyTheUnservedOnesLogTheMiss) {
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst);
  const auto lookup = h->AppContainer()->Resolve<IPlaceHolderDataFacade>();
  ASSERT_TRUE(lookup);
  const std::vector<EPlaceHolder> unserved = {EPlaceHolder::None,        EPlaceHolder::OpenRoomUpgrade,
                                              EPlaceHolder::UpgradeHome, EPlaceHolder::EnterFight,
                                              EPlaceHolder::LevelUpDromak, EPlaceHolder::CardAbilityInfo};
  // Served by the rat race's own provider, which that feature binds.
  const std::vector<EPlaceHolder> ratRace = {EPlaceHolder::RatRaceHard1, EPlaceHolder::RatRaceHard2,
                                             EPlaceHolder::RatRaceHard3, EPlaceHolder::RatRaceSoft1,
                                             EPlaceHolder::RatRaceSoft2};
  const auto in = [](const std::vector<EPlaceHolder>& list, EPlaceHolder place) {
    return std::find(list.begin(), list.end(), place) != list.end();
  };
  for (const EPlaceHolder place : engine::Enum::GetValues<EPlaceHolder>()) {
    if (in(ratRace, place)) continue;
    const std::string name = engine::Enum::ToString(place);
    engine::LogCapture log;
    lookup->GetPlaceHolderData(place, std::string("0"));
    EXPECT_EQ(log.Contains(engine::LogType::Error, "PlaceHolderDataFacade: no provider for " + name),
              in(unserved, place))
        << name;
  }
  Quit(*h);
}

// The granny window is loaded by its provider once the game is ready: both granny spots give its throw-dice
// button, each carrying its own value. The fight's swap hint stands on an anchor under the tooltip view.
TEST_F(PlaceProvidersInGameTest, TheGrannySpotsGiveTheThrowButtonOnceTheGameIsReadyAndTheSwapHintItsAnchor) {
  engine::LogCapture log;
  auto h = Boot(start);
  const auto lookup = h->AppContainer()->Resolve<IPlaceHolderDataFacade>();
  ASSERT_TRUE(lookup);
  std::optional<TutorialFocusTarget> close;
  ASSERT_TRUE(h->RunUntil(
      [&] {
        close = lookup->GetTutorialFocusTarget(EPlaceHolder::CloseGranny, std::nullopt);
        return close.has_value();
      },
      600))
      << log.Dump();
  const auto dice = lookup->GetTutorialFocusTarget(EPlaceHolder::GrannyDice, std::nullopt);
  ASSERT_TRUE(dice && close->ObservedButton && dice->ObservedButton);
  EXPECT_EQ(dice->ObservedButton.get(), close->ObservedButton.get());
  EXPECT_EQ(close->ClickablePlace, EPlaceHolder::CloseGranny);
  EXPECT_EQ(dice->ClickablePlace, EPlaceHolder::GrannyDice);

  const auto hint = lookup->GetPlaceHolderData(EPlaceHolder::FightSwapHint, std::string("0"));
  ASSERT_TRUE(hint && hint->PlaceRect) << log.Dump();
  EXPECT_EQ(hint->PlaceRect->gameObject().name(), "SlotSwapTooltipAnchor");
  EXPECT_EQ(hint->ClickablePlace, EPlaceHolder::FightSwapHint);
  EXPECT_EQ(hint->PlaceRect->sizeDelta().x, 0);
  const auto again = lookup->GetPlaceHolderData(EPlaceHolder::FightSwapHint, std::string("1"));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->PlaceRect.get(), hint->PlaceRect.get()) << "one anchor, moved from slot to slot";
  EXPECT_TRUE(log.Lines(engine::LogType::Error).empty()) << log.Dump();
  Quit(*h);
}

}  // namespace place_providers_in_game_test
