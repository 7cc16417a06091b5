#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "characters/IDromakPowerCalculator.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "hud/GameUI.h"
#include "ui/StatContainers.h"

namespace character_cards_in_game_test {

// The booted game on the shipped tables: the starting card reads its template's curves and cap, and seeds
// that pay its level-up light the HUD's gang badge.
class CharacterCardsInGameTest : public BootedGameRuns {
 protected:
};

TEST_F(CharacterCardsInGameTest, TheStartingCardReadsItsCurvesAndCapAndSeedsForALevelUpLightTheGangBadge) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    h->RunFrames(2);
    const auto roster = Service<IDromaksStorage>();
    const DromakCard* hero = roster->GetDromakCard(Game::StartingDromakId);
    ASSERT_NE(hero, nullptr);
    const auto info = hero->DromakInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->DromakSkins, (std::vector<std::string>{"hero_0", "hero_1", "hero_2"}));
    EXPECT_EQ(info, Service<IDromakTemplatesProvider>()->FindAnyDromakTemplate(-1));
    // The shipped Common Fighter curve starts at power 300; merge mode gives rank 1 no bonus.
    EXPECT_EQ(IntStatValue(info->GetStat(EStatType::Power), 1), 300);
    EXPECT_EQ(hero->power(), 300);
    EXPECT_GT(hero->eDPS(), 0);
    EXPECT_EQ(Service<IDromakRarityDetailsProvider>()->GetMaxLevelForRank(*hero), 10);
    EXPECT_FALSE(Service<IDromakTemplatesProvider>()->FriendlyAvailableDromaks()->empty())
        << "district 0 opens the friendly Commons";

    GameUI* hud = GameUI::inst();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->gangNotification->activeSelf()) << "no seeds yet";
    const auto rules = Service<IDromakRarityDetailsProvider>();
    Economy::Add(rules->CalculateUpgradeCost(hero->level, hero->Rarity()));
    h->RunFrames(1);
    EXPECT_TRUE(hud->gangNotification->activeSelf());
    Quit(*h);
  }
  const engine::Json saved = ReadSave("DromaksModel");
  ASSERT_FALSE(saved["DromakCards"].empty());
  for (const auto& card : saved["DromakCards"]) EXPECT_EQ(card.size(), 8u) << engine::json::Write(card);
  EXPECT_FALSE(log.ContainsPart("[DromakRarityParamsProvider]")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Config CharacterRangUp is missing")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Dromak template not found")) << log.Dump();
}

// The developer command that sets a card's level redraws the gang badge at once: a card brought down from
// its rank's cap with the seeds for its next level lights the badge, one set back to the cap puts it out.
TEST_F(CharacterCardsInGameTest, SettingACardsLevelByTheDeveloperCommandRedrawsTheGangBadgeAtOnce) {
  engine::LogCapture log;
  auto h = Boot(start);
  h->RunFrames(2);
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->gangNotification);
  const auto console = Service<engine::console::DebugConsole>();
  const auto roster = Service<IDromaksStorage>();
  const auto rules = Service<IDromakRarityDetailsProvider>();
  const DromakCard* hero = roster->GetDromakCard(Game::StartingDromakId);
  ASSERT_NE(hero, nullptr);
  const std::string card = std::to_string(Game::StartingDromakId);
  ASSERT_TRUE(console->Execute("dromak_level " + card + " 10").ok) << log.Dump();
  Economy::Add(rules->CalculateUpgradeCost(1, hero->Rarity()));
  h->RunFrames(1);
  EXPECT_FALSE(hud->gangNotification->activeSelf()) << "a card at its cap cannot level up";

  ASSERT_TRUE(console->Execute("dromak_level " + card + " 1").ok) << log.Dump();
  EXPECT_EQ(roster->GetDromakCard(Game::StartingDromakId)->level, 1);
  EXPECT_TRUE(hud->gangNotification->activeSelf());
  ASSERT_TRUE(console->Execute("dromak_level " + card + " 10").ok) << log.Dump();
  EXPECT_FALSE(hud->gangNotification->activeSelf());
  Quit(*h);
}

}  // namespace character_cards_in_game_test
