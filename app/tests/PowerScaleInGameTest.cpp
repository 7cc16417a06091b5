#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/tests/BoardFightSteps.h"
#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/GangScreenRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Kiosk.h"
#include "board/windows/KioskWindow.h"
#include "characters/DromakManager.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromaksStorage.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/gang/GangScreen.h"
#include "characters/windows/DromakWindowView_Shards.h"
#include "core/MFormat.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/console/DebugConsole.h"
#include "engine/ui/Text.h"
#include "fight/presentation/FightHudSideView.h"
#include "fight/presentation/FightUIView.h"
#include "hud/GameUI.h"
#include "hud/TilePanelDrawer.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace power_scale_in_game_test {

// The booted game in a 540x960 window draws power on one scale, the cards' damage per second: the HUD's
// power, a card's power in the gang screen, the fight screen's ally power and a kiosk's claim label.
class PowerScaleInGameTest : public GangScreenRuns {
 protected:
  // The eDPS of the five most powerful owned cards, counted here from the roster itself.
  static std::int32_t FiveStrongestEDPS() {
    std::vector<DromakCard> cards = Service<IDromaksStorage>()->DromakCards();
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.power() > b.power(); });
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < cards.size() && i < 5; ++i) sum += cards[i].eDPS();
    return sum;
  }
  static std::string HudPower() { return GameUI::inst()->powerText->text(); }
};

// A fresh game's HUD shows the five strongest cards' eDPS, not their power; the hero's card in the gang
// screen shows its eDPS; a LEVEL UP tap in the card's window raises it, and the HUD follows.
TEST_F(PowerScaleInGameTest, TheHudAndTheGangScreenShowEDPSAndTheHudFollowsALevelUp) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_EQ(engine::Screen::width(), 540);
  ASSERT_EQ(engine::Screen::height(), 960);
  ASSERT_TRUE(DromakManager::inst && GameUI::inst() && GameUI::inst()->powerText) << log.Dump();
  h->RunFor(0.5);
  const std::int32_t before = FiveStrongestEDPS();
  ASSERT_NE(before, DromakManager::GetMaxPlayerPower()) << "the two scales part on a fresh roster";
  EXPECT_EQ(HudPower(), MFormat::SplitThousands(before, true));

  GangScreenController* gang = OpenGangFromTheHud(*h, log);
  ASSERT_TRUE(gang);
  GangScreen* screen = gang->Gang();
  ASSERT_TRUE(h->RunUntil([&] { return screen->CompletedDraws() > 0; }, 200));
  DromakCardDrawer& heroDrawer = *screen->Drawers()[0];
  ASSERT_EQ(heroDrawer.Card().ID, -1);
  const auto roster = Service<IDromaksStorage>();
  ASSERT_TRUE(heroDrawer.powerText);
  EXPECT_EQ(heroDrawer.powerText->text(), std::to_string(roster->GetDromakCard(-1)->eDPS()));

  h->RunFor(1);
  Tap(*h, *heroDrawer.mainButton);
  DromakWindowView_Shards* window = nullptr;
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        window = dynamic_cast<DromakWindowView_Shards*>(gang->Dromak());
        return window && window->IsRootActive() && !window->IsSliding();
      },
      30))
      << log.Dump();
  const std::int32_t level = roster->GetDromakCard(-1)->level;
  Economy::Add(Service<IDromakRarityDetailsProvider>()->CalculateUpgradeCost(level, roster->GetDromakCard(-1)->Rarity()));
  h->RunFor(0.5);
  ASSERT_TRUE(window->UpgradeButton());
  Tap(*h, *window->UpgradeButton());
  ASSERT_TRUE(h->RunUntil([&] { return roster->GetDromakCard(-1)->level == level + 1; }, 120)) << log.Dump();
  h->RunFor(0.5);
  const std::int32_t after = FiveStrongestEDPS();
  ASSERT_GT(after, before);
  EXPECT_EQ(HudPower(), MFormat::SplitThousands(after, true));
  Quit(*h);
}

// A neutral kiosk's claim label shows the eDPS of the gang standing on it, and the fight screen's ally power
// is the eDPS of the picked hero, the scale the HUD shows the squad on.
TEST_F(PowerScaleInGameTest, AKiosksClaimLabelAndTheFightsAllyPowerShowEDPS) {
  engine::LogCapture log;
  LaunchOnceWithAHeroChosen();
  auto h = Boot(start);
  ASSERT_TRUE(board_fights_by_play::AgreeToConsent(*h)) << log.Dump();
  StopAchievementTrackers();
  h->RunFor(1);
  const auto console = Service<engine::console::DebugConsole>();
  HeroBehaviour& hero = *Game::inst->hero;
  GameUI& hud = *GameUI::inst();

  ASSERT_TRUE(console->Execute("map_goto T1_01").ok);
  ASSERT_TRUE(h->RunUntil(
      [&] { return hero.CurrentTile()->tileID == "T1_01" && hero.state == EHeroState::None; }, 30 * 60));
  ASSERT_TRUE(h->RunUntil([&] { return hud.tilePanelDrawer->IsShown(); }, 5 * 60)) << log.Dump();
  h->RunFor(0.5);
  Tap(*h, *hud.tilePanelDrawer->Button());
  auto& kiosks = static_cast<KioskWindow&>(*hud.kioskWindow);
  ASSERT_TRUE(h->RunUntil([&] { return kiosks.rootIsActive(); }, 60)) << log.Dump();
  h->RunFor(0.5);
  auto& kiosk = dynamic_cast<MapTile_Kiosk&>(*hero.CurrentTile());
  const std::optional<MobData> gang = kiosk.GetMobData();
  ASSERT_TRUE(gang && !gang->mobsters.empty()) << "the window stood a claim gang on the kiosk";
  ASSERT_NE(gang->eDPS(), gang->power());
  ASSERT_TRUE(kiosks.neutralButtonClaim && kiosks.neutralButtonClaim->buttonText);
  EXPECT_EQ(kiosks.neutralButtonClaim->buttonText->text(),
            MFormat::Power(gang->eDPS(), !kiosks.data.interactable, true));
  h->RunFor(0.4);
  Tap(*h, *kiosks.ExitButton());
  ASSERT_TRUE(h->RunUntil([&] { return !kiosks.rootIsActive(); }, 60));
  h->RunFor(1);

  board_fight_steps::FightScreen fight;
  ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, fight)) << log.Dump();
  h->RunFor(0.5);
  Tap(*h, *fight.heroCard);
  h->RunFor(0.5);
  FightUIView* view = FightUIView::inst.get();
  ASSERT_TRUE(view && view->AllyHud() && view->AllyHud()->PowerText());
  EXPECT_EQ(view->AllyHud()->PowerText()->text(), std::to_string(Service<IDromaksStorage>()->GetDromakCard(-1)->eDPS()));
  Quit(*h);
}

}  // namespace power_scale_in_game_test
