#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/tests/BoardFightSteps.h"
#include "app/tests/BootedGameRuns.h"
#include "board/IHeroStorage.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerMask.h"
#include "characters/model/CharacterLayerController.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "fight/FightCheats.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/SpeedInfo.h"
#include "fight/presentation/FIghtSpeedButtonView.h"
#include "fight/presentation/FightHudSideView.h"
#include "fight/presentation/FightUIView.h"
#include "platform/IUserSettingsStorage.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "board/MapBehaviour.h"
#include "ui/MButton.h"

namespace fight_hud_in_game_test {

// The whole game, booted headless on the shipped data: the fight screen as a player meets it on a fight tile.
class FightHudInGameTest : public BootedGameRuns {
 protected:
  ~FightHudInGameTest() override {
    FightCheats::infiniteHPAllies = false;
    engine::Time::SetTimeScale(1);
  }

  // Takes the player to the second district and waits for its board.
  static void MoveToSecondDistrict(testing_support::Harness& h, engine::LogCapture& log) {
    const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    const auto districts = ServiceLocator::Instance()->Get<IDistrictsStorage>();
    ASSERT_TRUE(console->Execute("map_change 1").ok);
    ASSERT_TRUE(h.RunUntil(
        [&districts] {
          return districts->DistrictIndex() == 1 && Game::GameIsReady() && Game::gameMode == GameMode::Vovurido &&
                 Game::inst->map && Game::inst->map->GetTile(std::string_view("F2_01"));
        },
        60 * 60))
        << log.Dump();
    h.RunFrames(30);
  }

  // Picks the hero's card in the strip unless the squad has it, taps start and waits for the fighters.
  static void PickHeroAndStart(testing_support::Harness& h, engine::LogCapture& log) {
    MButton_Click* heroCard = nullptr;
    MButton_Click* start = nullptr;
    ASSERT_TRUE(ObjectRegistry::TryGetObject(fmt::format("fight_dromak_{0}", -1), heroCard) && heroCard);
    ASSERT_TRUE(ObjectRegistry::TryGetObject(FightUIView::StartButtonId, start) && start);
    // A fresh game's first fight has no squad yet; a later one starts with the squad saved before.
    if (!start->interactable) {
      heroCard->OnClickEvent.Invoke();
      h.RunFrames(2);
    }
    ASSERT_TRUE(start->interactable) << "the hero's card is picked";
    start->OnClickEvent.Invoke();
    ASSERT_TRUE(h.RunUntil([] { return FightManager::inst && FightManager::inst->hasInitFighters; }, 60 * 30))
        << log.Dump();
    h.RunFrames(2);
  }

  // The speed row's chosen button; null when none is.
  static FIghtSpeedButtonView* ChosenSpeed() {
    for (const auto& button : FightUIView::inst->SpeedButtons)
      if (button && button->gameObject().activeInHierarchy() && button->Status() == ESpeedButtonStatus::Active)
        return button.get();
    return nullptr;
  }
};

TEST_F(FightHudInGameTest, TheChosenFightSpeedIsSavedAndChosenAgainInTheNextRunsFight) {
  FightCheats::infiniteHPAllies = true;
  engine::LogCapture log;
  float chosenSpeed = 0;
  {
    auto h = Boot(start);
    ServiceLocator::Instance()->Get<IHeroStorage>()->SetHeroCharacter(0);
    // The first faster speed opens in the second district.
    MoveToSecondDistrict(*h, log);
    if (HasFatalFailure()) return;
    board_fight_steps::FightScreen screen;
    ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, screen, "F2_01")) << log.Dump();

    // Both sides as the fight opens: full team health, and no speed row before the start.
    FightUIView& view = *FightUIView::inst;
    ASSERT_TRUE(view.HasHud());
    const FightManager& manager = *FightManager::inst;
    EXPECT_EQ(view.EnemyHud()->HealthText()->text(), fmt::format("{0} / {0}", manager.startEnemyHealth));
    EXPECT_GT(manager.startEnemyHealth, 0);
    ASSERT_EQ(view.SpeedButtons.size(), SpeedInfo::Options().size());
    for (const auto& button : view.SpeedButtons) EXPECT_FALSE(button->gameObject().activeInHierarchy());

    PickHeroAndStart(*h, log);
    if (HasFatalFailure()) return;
    // A fresh game fights at speed 1.
    FIghtSpeedButtonView* chosen = ChosenSpeed();
    ASSERT_NE(chosen, nullptr) << log.Dump();
    EXPECT_EQ(chosen->SpeedNumber(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    FIghtSpeedButtonView& faster = *view.SpeedButtons[1];
    ASSERT_EQ(faster.Status(), ESpeedButtonStatus::Inactive) << "unlocked in the second district";
    EXPECT_EQ(view.SpeedButtons[3]->Status(), ESpeedButtonStatus::Locked);

    faster.UseButton()->OnClickEvent.Invoke();
    h->RunFrames(2);
    chosenSpeed = SpeedInfo::Options()[1].Speed();
    EXPECT_EQ(ChosenSpeed(), &faster);
    EXPECT_EQ(chosen->Status(), ESpeedButtonStatus::Inactive);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), chosenSpeed);
    EXPECT_FLOAT_EQ(ServiceLocator::Instance()->Get<IUserSettingsStorage>()->FightSpeed(), chosenSpeed);
    // A locked speed only explains itself.
    view.SpeedButtons[3]->UseButton()->OnClickEvent.Invoke();
    h->RunFrames(2);
    EXPECT_TRUE(view.SpeedButtons[3]->IsTooltipShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), chosenSpeed);
    // The game quits in the middle of the fight.
    Quit(*h);
  }
  const engine::Json settings =
      ReadSave("UserSettingsModel");
  EXPECT_NEAR(settings["FightSpeed"].get<float>(), chosenSpeed, 1e-4) << engine::json::Write(settings);

  // The next launch: the next fight tile's fight starts at the saved speed.
  engine::Time::SetTimeScale(1);
  {
    auto h = Boot(start);
    EXPECT_FLOAT_EQ(ServiceLocator::Instance()->Get<IUserSettingsStorage>()->FightSpeed(), chosenSpeed);
    board_fight_steps::FightScreen screen;
    ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, screen, "F2_02")) << log.Dump();
    PickHeroAndStart(*h, log);
    if (HasFatalFailure()) return;
    FIghtSpeedButtonView* chosen = ChosenSpeed();
    ASSERT_NE(chosen, nullptr) << log.Dump();
    EXPECT_EQ(chosen->SpeedNumber(), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), chosenSpeed);
    Quit(*h);
  }
  EXPECT_FALSE(log.ContainsPart("SHOULD NEVER HAPPEN")) << log.Dump();
}

TEST_F(FightHudInGameTest, TheFightCameraFramesTheFightersAsTheyClose) {
  FightCheats::infiniteHPAllies = true;
  engine::LogCapture log;
  auto h = Boot(start);
  ServiceLocator::Instance()->Get<IHeroStorage>()->SetHeroCharacter(0);
  board_fight_steps::FightScreen screen;
  ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, screen, "F1_01")) << log.Dump();
  FightManager& manager = *FightManager::inst;
  ASSERT_NE(manager.fightCamera.get(), nullptr);
  ASSERT_NE(manager.fightCameraParent.get(), nullptr);
  const engine::Camera& camera = *manager.fightCamera;
  EXPECT_TRUE(camera.gameObject().activeInHierarchy());
  EXPECT_FALSE(manager.fightCameraTop->gameObject().activeInHierarchy());
  EXPECT_FALSE(manager.screenDimming->activeInHierarchy());
  const engine::Vector3 openedAt = manager.fightCameraParent->position();
  const float openedSize = camera.orthographicSize;

  PickHeroAndStart(*h, log);
  if (HasFatalFailure()) return;
  // The lines walk toward each other; the framing follows them and closes in.
  ASSERT_TRUE(h->RunUntil(
      [&] {
        return manager.hasFinished ||
               engine::Vector3::Distance(manager.fightCameraParent->position(), openedAt) > 0.05f ||
               std::fabs(camera.orthographicSize - openedSize) > 0.05f;
      },
      60 * 30))
      << "the camera stood still";
  EXPECT_GE(camera.orthographicSize, manager.minCameraSize - 1e-3f);
  EXPECT_LE(camera.orthographicSize, manager.maxCameraSize + 1e-3f);
  ASSERT_FALSE(manager.allies.empty());
  // Every fighter still standing is in view.
  for (const Fighter* fighter : manager.GetAliveFighters()) {
    const engine::Vector3 p = camera.WorldToViewportPoint(fighter->transform().position());
    EXPECT_TRUE(p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1) << fighter->gameObject().name() << " at " << p.x << ", "
                                                         << p.y;
  }
  // A dragged ally is lifted onto the overlay layer over the dimmed fight, and put back on release.
  Fighter& held = *manager.allies[0];
  const int topLayer = engine::LayerMask::NameToLayer("TopCharacter");
  ASSERT_GE(topLayer, 0);
  EXPECT_TRUE(engine::Sprites::HasArt("fight_screen_dimming"));
  manager.SetDragOverlay(true, &held);
  EXPECT_TRUE(manager.fightCameraTop->gameObject().activeInHierarchy());
  EXPECT_TRUE(manager.screenDimming->activeInHierarchy());
  EXPECT_FLOAT_EQ(manager.fightCameraTop->orthographicSize, camera.orthographicSize);
  const auto* body = held.GetComponentInChildren<CharacterLayerController>(true);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->gameObject().layer(), topLayer);
  EXPECT_TRUE(manager.fightCameraTop->DrawsLayer(topLayer));
  EXPECT_FALSE(camera.DrawsLayer(topLayer));
  manager.SetDragOverlay(false, &held);
  EXPECT_FALSE(manager.fightCameraTop->gameObject().activeInHierarchy());
  EXPECT_FALSE(manager.screenDimming->activeInHierarchy());
  EXPECT_NE(body->gameObject().layer(), topLayer);

  // The floating texts stand where the fight camera sees their fighter.
  FightUIView& view = *FightUIView::inst;
  engine::Transform& hero = manager.allies[0]->transform();
  view.ShowCritText(&hero);
  h->RunFrames(1);
  ASSERT_FALSE(view.FightEventTexts().empty());
  const FightEventText& text = view.FightEventTexts().back();
  ASSERT_EQ(text.WorldTarget.get(), &hero);
  const engine::Vector2 expected =
      engine::ui::RectTransformUtility::WorldToScreenPoint(&camera, hero.position()) + view._fightEventTextScreenOffset;
  EXPECT_NEAR(text.Text->transform().position().x, expected.x, 0.5f);
  EXPECT_NEAR(text.Text->transform().position().y, expected.y, 0.5f);
  Quit(*h);
}

}  // namespace fight_hud_in_game_test
