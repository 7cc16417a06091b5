#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/ProjectInstaller.h"
#include "app/tests/BootedGameRuns.h"
#include "board/IHeroStorage.h"
#include "characters/IDromakTemplatesProvider.h"
#include "content/IDemandLoader.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/SceneWorld.h"
#include "engine/ui/Text.h"
#include "fight/FightCheats.h"
#include "fight/FightManager.h"
#include "fight/presentation/FightHudSideView.h"
#include "fight/presentation/FightUIView.h"
#include "startup/foundation/IScenesController.h"
#include "ui/MButton.h"

namespace fight_scene_in_game_test {

// The whole game, booted headless on the shipped data, with a fight opened on the fight scene.
class FightSceneInGameTest : public BootedGameRuns {
 protected:
  ~FightSceneInGameTest() override { FightCheats::infiniteHPAllies = false; }

  std::unique_ptr<testing_support::Harness> BootShipped() {
    Game::Testing::Reset();
    auto h = std::make_unique<testing_support::Harness>();
    h->clock().SetUtcNow(start);
    app::InstallHeadlessGame(h->player());
    h->player().Scenes().SetAppInstallers({std::make_shared<app::ProjectInstaller>()});
    h->Boot();
    EXPECT_TRUE(PumpUntilReady(*h));
    KeepSaveCipher();
    return h;
  }
};

TEST_F(FightSceneInGameTest, AFightOfBakedCardsAgainstTheHeroRunsToItsResultAndSavesTheHerosExperience) {
  // The hero's side cannot lose, so every enemy falls.
  FightCheats::infiniteHPAllies = true;
  engine::LogCapture log;
  std::vector<EFightType> defeats;
  Analytics::Data::FightDetails details;
  bool ended = false;
  {
    auto h = BootShipped();
    auto* locator = ServiceLocator::Instance();
    locator->Get<IHeroStorage>()->SetHeroCharacter(0);
    const auto enemies = locator->Get<IDromakTemplatesProvider>()->EnemyAvailableDromaks();
    ASSERT_GE(enemies->size(), 2u);
    FightData data;
    data.mobData.type = EFightType::Attack;
    for (std::size_t i = 0; i < 2; ++i) {
      DromakCard card;
      card.ID = (*enemies)[i]->dromakID;
      card.level = 1;
      card.rank = 1;
      card.isEnemy = true;
      data.mobData.mobsters.push_back(card);
    }
    data.SelectedAllies = {-1};
    Game::inst->currentFightData = data;
    MEvent::Subscribe<PlayEvent_EnemyDefeat>(this, [&defeats](const PlayEvent_EnemyDefeat& e) {
      defeats.push_back(e.battleType);
    });

    // The board's way into a fight makes the fighters' content ready first; the fight screen waits for it.
    engine::Task<> fighters = locator->Get<IDemandLoader>()->EnsureReadyAsync({"fighters_common"});
    ASSERT_TRUE(h->PumpRealTime([&fighters] { return fighters.IsCompleted(); }, 30)) << log.Dump();
    locator->Get<IScenesController>()->SetFightSceneActive();
    ASSERT_TRUE(h->PumpRealTime([] { return FightManager::inst && FightManager::inst->allies.size() == 1; }, 30))
        << log.Dump();
    FightManager& manager = *FightManager::inst;
    EXPECT_EQ(manager.enemies.size(), 2u);
    // Read as the fight ends: the board takes the finished fight back in the same frame and clears the scene.
    bool initialisedAtEnd = false;
    EFightResult result = EFightResult::None;
    manager.OnFightEnding.Subscribe([&](const FightData& fight, const Analytics::Data::FightDetails& d) {
      details = d;
      initialisedAtEnd = manager.hasInitFighters;
      result = fight.result;
      ended = true;
    });
    // The icons the fighters' popups show come from their content entry.
    ASSERT_TRUE(h->PumpRealTime([&manager] { return manager.GetIcon("knockout") != nullptr; }, 30)) << log.Dump();
    EXPECT_NE(manager.GetIcon("miss"), nullptr);
    EXPECT_NE(manager.GetIcon("attack_cooldown"), nullptr);
    // The fight screen comes with the fight: both sides drawn, and nothing starts until start is tapped.
    MButton_Click* start = nullptr;
    ASSERT_TRUE(h->PumpRealTime(
        [&start] {
          return ObjectRegistry::TryGetObject("fight_button_start", start) && start &&
                 start->gameObject().activeInHierarchy();
        },
        30))
        << log.Dump();
    ASSERT_TRUE(FightUIView::inst && FightUIView::inst->HasHud());
    EXPECT_EQ(FightUIView::inst->EnemyHud()->HealthText()->text(),
              fmt::format("{0} / {0}", manager.startEnemyHealth));
    h->RunFrames(30);
    EXPECT_FALSE(manager.hasInitFighters);
    ASSERT_TRUE(start->interactable);
    start->OnClickEvent.Invoke();
    // From then on the fight runs on the virtual clock alone: the game root ticks it every frame.
    ASSERT_TRUE(h->RunUntil([&ended] { return ended; }, 60 * 120)) << log.Dump();
    EXPECT_TRUE(initialisedAtEnd);
    EXPECT_EQ(result, EFightResult::Victory);
    MEvent::Unsubscribe<PlayEvent_EnemyDefeat>(this);
    Quit(*h);
  }
  EXPECT_EQ(defeats, std::vector<EFightType>(2, EFightType::Attack));
  EXPECT_EQ(details.SpeedUpCoef, "1");
  EXPECT_EQ(details.Status, "Victory");
  EXPECT_FALSE(log.ContainsPart("SHOULD NEVER HAPPEN")) << log.Dump();
  const engine::Json saved = ReadSave("DromaksModel");
  const engine::Json& hero = saved["DromakCards"].at(0);
  EXPECT_EQ(hero["ID"], -1);
  EXPECT_TRUE(hero["experience"].get<int>() > 0 || hero["level"].get<int>() > 1) << engine::json::Write(hero);
}

}  // namespace fight_scene_in_game_test
