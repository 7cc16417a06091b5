#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/GameEventManager.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Chance.h"
#include "board/events/GameEventScreen.h"
#include "characters/FightDromakCardDrawer.h"
#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "fight/presentation/FightUIView.h"
#include "hud/GameUI.h"
#include "hud/drawers/QuestDrawerView.h"
#include "hud/placeholders/GrannyPlaceHolderDataProvider.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"
#include "worldmap/IGlobalMapManager.h"
#include "worldmap/areas/AreaDrawer.h"
#include "worldmap/globalmap/GlobalMapManager.h"
#include "worldmap/globalmap/GlobalMapUI.h"

namespace place_providers_in_game_test {

// The booted game's place lookup with the HUD's providers registered.
class PlaceProvidersInGameTest : public BootedGameRuns {};

// A view provider whose every load fails, counting the loads.
class FailingViews final : public IViewProvider {
 public:
  int requests = 0;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    ++requests;
    return engine::Task<engine::Component*>::FromException(engine::InvalidOperation("the bundle is broken"));
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// The steps from the hero's tile to the first chance tile ahead; 0 without one.
std::int32_t StepsToAChanceTile() {
  MapBehaviour& map = *Game::inst->map;
  MapTile* here = Game::inst->hero->CurrentTile();
  if (!here) return 0;
  const auto ringSize = static_cast<std::int32_t>(map.tiles.size());
  for (std::int32_t steps = 1; steps < ringSize; ++steps)
    for (MapTile* tile : map.tiles)
      if (tile->TileNumber == (here->TileNumber + steps) % ringSize && dynamic_cast<MapTile_Chance*>(tile))
        return steps;
  return 0;
}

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

// A granny window load that fails once the game is ready does not leave the spot stuck: it is logged, and the
// next request loads again.
TEST_F(PlaceProvidersInGameTest, AGrannyWindowLoadThatFailsLetsTheNextRequestLoadAgain) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([] { return Game::inst && Game::inst->IsReady(); }, 600));
  const auto views = std::make_shared<FailingViews>();
  GrannyPlaceHolderDataProvider provider(views);
  h->RunFrames(3);
  EXPECT_EQ(views->requests, 1);
  EXPECT_FALSE(provider.IsLoading());
  EXPECT_TRUE(log.ContainsPart("[GrannyPlaceHolderDataProvider] The granny window did not load: ")) << log.Dump();
  EXPECT_FALSE(provider.GetTutorialFocusTarget(EPlaceHolder::CloseGranny, ""));
  h->RunFrames(3);
  EXPECT_EQ(views->requests, 2);
  Quit(*h);
}

// The board event screen's close button is the chance event's spot while the screen is open.
TEST_F(PlaceProvidersInGameTest, AnOpenChanceEventGivesItsCloseButtonAsItsSpot) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->map && GameEventManager::inst());
  const auto lookup = h->AppContainer()->Resolve<IPlaceHolderDataFacade>();
  ASSERT_TRUE(lookup);
  EXPECT_FALSE(lookup->GetTutorialFocusTarget(EPlaceHolder::CloseChanceEvent, std::nullopt)) << "not loaded yet";
  const std::int32_t steps = StepsToAChanceTile();
  ASSERT_GT(steps, 0) << "the first district has a chance tile";
  GameEventManager::inst()->ForcePushEvent(101);
  Game::inst->MoveBy(steps);
  GameEventScreen* screen = nullptr;
  ASSERT_TRUE(h->RunUntil(
      [&] {
        return ServiceLocator::Instance()->Get<IViewProvider>()->TryGet(screen) && screen->rootIsActive();
      },
      60 * 60))
      << log.Dump();
  h->RunFrames(10);
  const auto close = lookup->GetTutorialFocusTarget(EPlaceHolder::CloseChanceEvent, std::nullopt);
  ASSERT_TRUE(close && close->PlaceRect) << log.Dump();
  EXPECT_EQ(close->PlaceRect.get(), screen->_goodButton->gameObject().rectTransform());
  EXPECT_EQ(close->ClickablePlace, EPlaceHolder::CloseChanceEvent);
  const auto data = lookup->GetPlaceHolderData(EPlaceHolder::CloseChanceEvent, std::nullopt);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->PlaceRect.get(), close->PlaceRect.get());
  Quit(*h);
}

// With the world map open, the spot of district 1 is its pin, built from the
// pin's rectangle, image and button.
TEST_F(PlaceProvidersInGameTest, TheOpenWorldMapGivesTheSecondDistrictsPinAsItsSpot) {
  engine::LogCapture log;
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  const auto lookup = h->AppContainer()->Resolve<IPlaceHolderDataFacade>();
  ASSERT_TRUE(lookup);
  EXPECT_FALSE(lookup->GetTutorialFocusTarget(EPlaceHolder::Proletarka, std::nullopt)) << "no map yet";
  IGlobalMapManager::UnlockNextDistinct();
  engine::InputScript(1).Click(ScreenPointOf(*hud->areasButton));
  ASSERT_TRUE(h->PumpRealTime([] { return GlobalMapManager::Inst && GlobalMapManager::Inst->IsOpen(); }, 60))
      << log.Dump();
  GlobalMapUI* screen = GlobalMapUI::Inst.get();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(h->RunUntil([&] { return screen->_closeButton->gameObject().activeSelf(); }, 1000));
  ASSERT_GT(screen->AreaDrawers().size(), 1u);
  const AreaDrawer& pin = *screen->AreaDrawers()[1];
  const auto spot = lookup->GetTutorialFocusTarget(EPlaceHolder::Proletarka, std::nullopt);
  ASSERT_TRUE(spot) << log.Dump();
  EXPECT_EQ(spot->ClickablePlace, EPlaceHolder::Proletarka);
  EXPECT_EQ(spot->PlaceRect.get(), pin.gameObject().rectTransform());
  EXPECT_EQ(spot->Image.get(), pin.Image());
  EXPECT_EQ(spot->ObservedButton.get(), pin.GetObservedButton());
  Quit(*h);
}

// On a fight's screen a squad card's spot is a copy of the card's record carrying PickFighter, picked by the
// character id, and the start button is StartFight's spot; a character not in the squad gives nothing.
TEST_F(PlaceProvidersInGameTest, AFightsScreenGivesTheAskedSquadCardAndItsStartButtonAsSpots) {
  engine::LogCapture log;
  auto h = Boot(start);
  const auto lookup = h->AppContainer()->Resolve<IPlaceHolderDataFacade>();
  ASSERT_TRUE(lookup);
  ASSERT_TRUE(Service<engine::console::DebugConsole>()->Execute("map_goto F1_01").ok);
  ASSERT_TRUE(h->RunUntil(
      [] {
        const FightUIView* screen = FightUIView::inst.get();
        return screen && !screen->GangMemberDrawers().empty() && screen->GangMemberDrawers().front();
      },
      60 * 120))
      << log.Dump();
  h->RunFrames(5);
  const FightUIView& screen = *FightUIView::inst;
  const FightDromakCardDrawer& card = *screen.GangMemberDrawers().front();
  const auto picked = lookup->GetTutorialFocusTarget(EPlaceHolder::PickFighter, card.DromakId());
  ASSERT_TRUE(picked) << card.DromakId();
  EXPECT_EQ(picked->ClickablePlace, EPlaceHolder::PickFighter);
  EXPECT_EQ(picked->PlaceRect.get(), card.PlaceHolderData().PlaceRect.get());
  EXPECT_EQ(picked->ObservedButton.get(), card.PlaceHolderData().ObservedButton.get());
  EXPECT_NE(card.PlaceHolderData().ClickablePlace, EPlaceHolder::PickFighter) << "the card's own record stays";
  EXPECT_FALSE(lookup->GetTutorialFocusTarget(EPlaceHolder::PickFighter, "not_in_the_squad"));
  const auto start = lookup->GetTutorialFocusTarget(EPlaceHolder::StartFight, std::nullopt);
  ASSERT_TRUE(start) << log.Dump();
  EXPECT_EQ(start->PlaceRect.get(), screen.startFightButton->gameObject().rectTransform());
  EXPECT_EQ(start->ClickablePlace, EPlaceHolder::StartFight);
  Quit(*h);
}

// The HUD's quest entry of the quest named by the place id is the quest spot; an id the list does not show
// gives nothing, silently.
TEST_F(PlaceProvidersInGameTest, TheHudsQuestEntryOfTheAskedQuestIsItsSpot) {
  engine::LogCapture log;
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  const auto lookup = h->AppContainer()->Resolve<IPlaceHolderDataFacade>();
  ASSERT_TRUE(lookup);
  QuestDrawerView* entry = nullptr;
  ASSERT_TRUE(h->RunUntil(
      [&] {
        for (const auto& drawer : hud->questDrawers)
          if (drawer && drawer->gameObject().activeInHierarchy() && !drawer->QuestId().empty()) entry = drawer.get();
        return entry != nullptr;
      },
      600))
      << log.Dump();
  const auto spot = lookup->GetTutorialFocusTarget(EPlaceHolder::OpenQuest, entry->QuestId());
  ASSERT_TRUE(spot && spot->PlaceRect) << entry->QuestId() << "\n" << log.Dump();
  EXPECT_EQ(spot->ClickablePlace, EPlaceHolder::OpenQuest);
  EXPECT_TRUE(spot->ObservedButton);
  log.Clear();
  EXPECT_FALSE(lookup->GetTutorialFocusTarget(EPlaceHolder::OpenQuest, "no_such_quest"));
  EXPECT_TRUE(log.Lines(engine::LogType::Error).empty()) << log.Dump();
  Quit(*h);
}

}  // namespace place_providers_in_game_test
