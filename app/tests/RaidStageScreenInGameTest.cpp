#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/tests/RaidBoardRuns.h"
#include "board/Game.h"
#include "characters/FightDromakCardDrawer.h"
#include "economy/presentation/FightEndWindowView.h"
#include "engine/LogCapture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/math/Bounds.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidStateMachine.h"
#include "features/raids/RaidLocationManager.h"
#include "features/raids/RaidTile.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidFightEndView.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "hud/GameUI.h"
#include "ui/UIContainer.h"

namespace raid_stage_screen_in_game_test {

// A raid stage as the player sees it: the street it is fought on, the squad in view, the raid's own screens.
class RaidStageScreenInGameTest : public RaidBoardRuns {
 protected:
  // The share of the frame's pixels that are dark (the fight camera's clear colour and black among them).
  static float DarkShare() {
    const engine::Image frame = engine::SoftwareRasterizer::Render(
        engine::SceneRenderer::Compose(engine::Screen::width(), engine::Screen::height()));
    if (frame.Empty()) return 1;
    std::size_t dark = 0;
    for (const engine::Color32& pixel : frame.pixels)
      if (pixel.r < 70 && pixel.g < 70 && pixel.b < 70) ++dark;
    return static_cast<float>(dark) / static_cast<float>(frame.pixels.size());
  }
  // The ally fighters whose drawn box reaches outside the screen, by card id; each listed with its box.
  static std::vector<std::string> AlliesOutsideTheScreen() {
    std::vector<std::string> outside;
    FightManager* manager = FightManager::inst.get();
    if (!manager || !manager->fightCamera) return {"no fight camera"};
    const engine::Camera& camera = *manager->fightCamera;
    for (Fighter* ally : manager->allies) {
      float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
      for (const engine::Renderer* renderer : ally->gameObject().GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds box = renderer->bounds();
        for (int corner = 0; corner < 8; ++corner) {
          const engine::Vector3 at{corner & 1 ? box.max().x : box.min().x, corner & 2 ? box.max().y : box.min().y,
                                   corner & 4 ? box.max().z : box.min().z};
          const engine::Vector3 screen = camera.WorldToScreenPoint(at);
          left = std::min(left, screen.x);
          right = std::max(right, screen.x);
          bottom = std::min(bottom, screen.y);
          top = std::max(top, screen.y);
        }
      }
      if (left > right) {
        outside.push_back(std::to_string(ally->DromakCard.ID) + " draws nothing");
        continue;
      }
      if (left < 0 || bottom < 0 || right > static_cast<float>(engine::Screen::width()) ||
          top > static_cast<float>(engine::Screen::height()))
        outside.push_back(std::to_string(ally->DromakCard.ID) + " at x " + std::to_string(left) + ".." +
                          std::to_string(right) + ", y " + std::to_string(bottom) + ".." + std::to_string(top));
    }
    return outside;
  }
};

// The stage is fought on the raid's street: its tiles carry their ground pictures and the frame shows them
// rather than the dark clear colour, also while the squad is prepared (dimmed then). Each card the player picks
// puts its fighter inside the screen at once, and the fighters stay inside once the fight runs. The board HUD
// stays hidden under the raid's screens.
TEST_F(RaidStageScreenInGameTest, TheStageIsFoughtOnItsStreetWithTheSquadInViewUnderTheRaidsOwnScreens) {
  engine::LogCapture log;
  auto h = BootIntoRaidWithAGang(log);
  if (HasFailure()) return;

  auto* street = engine::Object::FindObjectOfType<RaidLocationManager>(true);
  ASSERT_TRUE(street);
  ASSERT_FALSE(street->activeTiles.empty()) << "the street is laid";
  for (const RaidTile* tile : street->activeTiles) {
    const auto* ground = tile->GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_TRUE(ground);
    EXPECT_TRUE(ground->sprite()) << tile->gameObject().name() << " has its ground picture";
  }
  EXPECT_LT(DarkShare(), 0.5f) << "the dimmed street shows while the squad is prepared";

  RaidBeforeFightScreen* before = BeforeFight();
  const auto deck = Service<IPlayerDeckController>();
  std::vector<std::int32_t> picked;
  for (const auto& drawer : before->dromakDeckView()->Drawers()) {
    if (picked.size() == 5) break;
    if (!drawer || deck->IsDromakSelected(drawer->Card().ID) || Shows(drawer->_reviveButton.get())) continue;
    Tap(*h, *drawer);
    h->RunFrames(2);
    if (!deck->IsDromakSelected(drawer->Card().ID)) continue;
    picked.push_back(drawer->Card().ID);
    EXPECT_EQ(AlliesOutsideTheScreen(), std::vector<std::string>{}) << "after picking " << picked.back();
  }
  ASSERT_GE(picked.size(), 2u) << log.Dump();
  ASSERT_EQ(FightManager::inst->allies.size(), picked.size());

  Tap(*h, *before->startFightButton);
  h->RunFor(1);
  ASSERT_EQ(Service<IRaidStateMachine>()->CurrentState(), ERaidState::Fight) << log.Dump();
  EXPECT_TRUE(Open(ERaidScreenType::FightScreen));
  EXPECT_LT(DarkShare(), 0.3f) << "the street, brightened, fills the backdrop";
  EXPECT_EQ(AlliesOutsideTheScreen(), std::vector<std::string>{}) << "while they fight";
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->mapRootT);
  EXPECT_EQ(hud->mapRootT->state(), UIContainerState::IsClosed) << "the board HUD stays hidden";
  Quit(*h);
}

// A lost stage shows, under its defeat title, the squad that fought it card by card, in the squad's order;
// the retry takes the cards away with the view.
TEST_F(RaidStageScreenInGameTest, ALostStageShowsTheSquadThatFoughtItCardByCard) {
  engine::LogCapture log;
  auto h = BootIntoRaidWithAGang(log);
  if (HasFailure()) return;
  RaidBeforeFightScreen* before = BeforeFight();
  ASSERT_TRUE(Shows(before->defeatButton.get())) << "the booted game is a tester's build";
  const std::vector<std::int32_t> squad = PickSquad(*h, *before);
  ASSERT_GE(squad.size(), 2u) << log.Dump();
  Tap(*h, *before->defeatButton);

  EndRaidFightScreen* end = WaitForFightEnd(*h);
  ASSERT_TRUE(end && Shows(end->retryButton.get())) << log.Dump();
  auto* lost = end->GetComponentInChildren<RaidFightEndView>(true);
  ASSERT_TRUE(lost && Shows(lost));
  EXPECT_TRUE(Shows(lost->titleText.get())) << "the defeat title";
  auto* window = lost->GetComponentInChildren<FightEndWindowView>(true);
  ASSERT_TRUE(window) << "the fight's end window stands in the lost view";
  EXPECT_TRUE(Shows(window));
  std::vector<std::int32_t> cards;
  for (const auto& drawer : window->Drawers()) {
    ASSERT_TRUE(drawer);
    EXPECT_TRUE(Shows(drawer.get()));
    cards.push_back(drawer->Card().ID);
  }
  EXPECT_EQ(cards, squad);

  Tap(*h, *end->retryButton);
  ASSERT_TRUE(h->RunUntil(
      [&] { return Service<IRaidStateMachine>()->CurrentState() == ERaidState::BeforeFight && before->rootIsActive(); },
      60 * 10))
      << log.Dump();
  EXPECT_FALSE(Shows(window)) << "the cards go with the lost view";
  Quit(*h);
}

// A lost stage's view offers the way out beside retry: its exit, tapped, leaves the raid for the board with
// the raid's launch screen over it, the stage kept for the next entry.
TEST_F(RaidStageScreenInGameTest, ALostStagesExitLeavesTheRaidForTheBoard) {
  engine::LogCapture log;
  auto h = BootIntoRaidWithAGang(log);
  if (HasFailure()) return;
  RaidBeforeFightScreen* before = BeforeFight();
  ASSERT_TRUE(Shows(before->defeatButton.get())) << "the booted game is a tester's build";
  ASSERT_FALSE(PickSquad(*h, *before).empty()) << log.Dump();
  const std::int32_t stage = Service<IRaidController>()->CurrentStage();
  Tap(*h, *before->defeatButton);

  EndRaidFightScreen* end = WaitForFightEnd(*h);
  ASSERT_TRUE(end && Shows(end->retryButton.get())) << log.Dump();
  ASSERT_TRUE(Shows(end->exitButton.get())) << "the exit stands beside retry";
  Tap(*h, *end->exitButton);
  const auto machine = Service<IRaidStateMachine>();
  ASSERT_TRUE(h->RunUntil([] { return Open(ERaidScreenType::LaunchScreen); }, 600)) << log.Dump();
  EXPECT_EQ(machine->CurrentState(), ERaidState::Exit);
  EXPECT_EQ(Game::gameMode, GameMode::Vovurido) << "the board is back";
  EXPECT_FALSE(Shows(end)) << "the fight's end went with the raid";
  EXPECT_FALSE(before->rootIsActive());
  EXPECT_EQ(Service<IRaidController>()->CurrentStage(), stage) << "the lost stage waits for the next entry";
  Quit(*h);
}

}  // namespace raid_stage_screen_in_game_test
