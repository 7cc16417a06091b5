/*
 * Boots the game, goes from the HUD to the gang screen and into the hero's card window, then pays
 * for and taps LEVEL UP twice. The roster's stored level is the sign that a tap has gone through,
 * so the achievement's progress and state are read only after it has risen. Each step waits for
 * the screen before it to be ready, since the taps go to real buttons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/GangScreenRuns.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromaksStorage.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/gang/GangScreen.h"
#include "characters/windows/DromakWindowView_Shards.h"
#include "economy/currency/Economy.h"
#include "goals/achievements/Achievement.h"
#include "goals/achievements/AchievementManager.h"
#include "goals/achievements/IAchievementsStorage.h"

namespace upgrade_achievement_in_game_test {

// "Trainer I" asks for two upgrades of the gang's cards: the player levels the hero's card up from its
// window, a LEVEL UP tap at a time, and each counts one upgrade.
class UpgradeAchievementInGameTest : public GangScreenRuns {
 protected:
  // Null when the manager does not exist or holds no such achievement, so the caller asserts the
  // result before using it. The pointer is borrowed from the manager's own list.
  static Achievement* TrainerI() {
    if (!AchievementManager::inst) return nullptr;
    for (const auto& achievement : AchievementManager::inst->Achievements())
      if (achievement && achievement->Info().Id == "A04_1") return achievement.get();
    return nullptr;
  }
  static EAchievementState State() { return Service<IAchievementsStorage>()->GetState("A04_1"); }
};

TEST_F(UpgradeAchievementInGameTest, EachLevelUpTapOfACardCountsOneUpgrade) {
  engine::LogCapture log;
  auto h = Boot(start);
  const auto roster = Service<IDromaksStorage>();
  for (const DromakCard& card : roster->DromakCards()) ASSERT_EQ(card.level, 1) << "a new player's card " << card.ID;
  Achievement* trainer = TrainerI();
  ASSERT_TRUE(trainer);
  ASSERT_EQ(trainer->Info().Goal.value, 2);
  EXPECT_FLOAT_EQ(trainer->Progress(), 0.0f) << "no upgrade yet";

  GangScreenController* gang = OpenGangFromTheHud(*h, log);
  ASSERT_TRUE(gang);
  GangScreen* screen = gang->Gang();
  ASSERT_TRUE(h->RunUntil([&] { return screen->CompletedDraws() > 0; }, 200));
  ASSERT_EQ(screen->Drawers()[0]->Card().ID, -1);
  h->RunFor(1);
  Tap(*h, *screen->Drawers()[0]->mainButton);
  DromakWindowView_Shards* window = nullptr;
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        // Fetched anew on each poll because the window may not exist yet; the tap must also wait
        // for its slide to end.
        window = dynamic_cast<DromakWindowView_Shards*>(gang->Dromak());
        return window && window->IsRootActive() && !window->IsSliding();
      },
      30))
      << log.Dump();

  const auto rarity = Service<IDromakRarityDetailsProvider>();
  for (int upgrade = 1; upgrade <= 2; ++upgrade) {
    SCOPED_TRACE("LEVEL UP " + std::to_string(upgrade));
    const DromakCard& hero = *roster->GetDromakCard(-1);
    // Copied before the tap, so the wait below compares with the old level even if the card
    // changes in place.
    const std::int32_t level = hero.level;
    Economy::Add(rarity->CalculateUpgradeCost(level, hero.Rarity()));
    h->RunFor(0.5);
    ASSERT_TRUE(window->UpgradeButton());
    Tap(*h, *window->UpgradeButton());
    ASSERT_TRUE(h->RunUntil([&] { return roster->GetDromakCard(-1)->level == level + 1; }, 120)) << log.Dump();
    h->RunFor(0.5);
    // With a goal of 2, progress is 0.5 after the first upgrade and 1.0 after the second.
    EXPECT_FLOAT_EQ(trainer->Progress(), 0.5f * static_cast<float>(upgrade));
    if (upgrade == 1) {
      EXPECT_EQ(State(), EAchievementState::Active) << "one upgrade of two";
    }
  }
  EXPECT_NE(State(), EAchievementState::Active) << "two upgrades reach the goal";
  Quit(*h);
}

}  // namespace upgrade_achievement_in_game_test
