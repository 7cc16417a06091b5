#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/DoubleBonusScreen.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/granny/GrannyWindow.h"
#include "core/ServiceLocator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/GameUI.h"
#include "hud/JailPanelView.h"
#include "hud/TilePanelDrawer.h"
#include "hud/drawers/QuestDrawerView.h"
#include "ui/IViewProvider.h"
#include "ui/OverlayUI.h"
#include "worldmap/camera/ECameraState.h"
#include "worldmap/camera/GameCamera.h"

namespace board_view_in_game_test {

using engine::Rect;
using engine::ui::RectTransformUtility;

// The booted game at one screen shape: where the ring's tiles and the HUD's parts stand on the screen.
class BoardViewInGameTest : public BootedGameRuns, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override { engine::Screen::SetSize(GetParam().first, GetParam().second); }
  void TearDown() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }

  // The footprint (one board unit square) of a tile as the board camera shows it.
  static Rect TileRect(const MapTile& tile) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 p = tile.transform().position();
    const engine::Vector3 a = camera->WorldToScreenPoint(p + engine::Vector3{-0.45f, 0, -0.45f});
    const engine::Vector3 b = camera->WorldToScreenPoint(p + engine::Vector3{0.45f, 0, 0.45f});
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  }
  // The hero's tile and the tiles up to `reach` steps either way round the ring from it.
  static std::vector<Rect> TilesRoundTheHero(int reach = 2) {
    std::vector<Rect> rects;
    const auto& tiles = Game::inst->map->tiles;
    const MapTile* at = Game::inst->hero->CurrentTile();
    const int n = static_cast<int>(tiles.size());
    if (!at || n == 0) return rects;
    for (int step = -reach; step <= reach; ++step)
      rects.push_back(TileRect(*tiles[static_cast<std::size_t>(((at->TileNumber + step) % n + n) % n)]));
    return rects;
  }
  // Waits until the board camera has come to rest.
  static bool CameraSettles(testing_support::Harness& h) {
    return h.RunUntil([] { return GameCamera::Inst && GameCamera::Inst->State() == ECameraState::None; }, 10 * 60);
  }
  static std::vector<Rect> CurrencyBar() {
    std::vector<Rect> rects;
    for (const auto& view : OverlayUI::inst().currencyViews)
      if (view._background) rects.push_back(RectTransformUtility::ScreenRectOf(view._background->rectTransform()));
    return rects;
  }
  static std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.xMin()) + ", " + std::to_string(r.yMin()) + ")-(" + std::to_string(r.xMax()) +
           ", " + std::to_string(r.yMax()) + ")";
  }
  // Every pair of `parts` and `others` that overlap, by name.
  static void ExpectApart(const std::vector<engine::Ref<engine::RectTransform>>& parts, const std::vector<Rect>& others,
                          const char* what) {
    for (const auto& part : parts) {
      if (!part) continue;
      const Rect r = RectTransformUtility::ScreenRectOf(*part);
      for (const Rect& other : others)
        EXPECT_FALSE(r.Overlaps(other)) << part->gameObject().name() << " " << Describe(r) << " covers " << what
                                        << " " << Describe(other);
    }
  }
};

TEST_P(BoardViewInGameTest, TheHeroAndTheTilesRoundItStandInTheHudsClearAreaAndNoPanelCoversThem) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->map && GameUI::inst());
  h->RunFrames(3);
  ASSERT_TRUE(CameraSettles(*h));
  const GameUI& hud = *GameUI::inst();
  const Rect area = hud.BoardViewArea();
  const auto expectInClearArea = [&](const std::vector<Rect>& tiles, const char* when) {
    ASSERT_FALSE(tiles.empty()) << when;
    for (const Rect& tile : tiles)
      EXPECT_TRUE(area.Contains(tile.min()) && area.Contains(tile.max() - engine::Vector2{1, 1}))
          << when << ": " << Describe(tile) << " outside the clear area " << Describe(area);
  };
  std::vector<Rect> near = TilesRoundTheHero();
  expectInClearArea(near, "at the start");
  // Big enough to read with the whole ring in view: a tile is more than a twentieth of the screen's width.
  EXPECT_GT(near.front().width, GetParam().first / 20.0f);
  for (const auto* parts : {&hud.topEdgeParts, &hud.bottomEdgeParts, &hud.leftEdgeParts, &hud.rightEdgeParts})
    ExpectApart(*parts, near, "a tile by the hero");
  // The readouts and the menu button stand under the currency bar.
  ExpectApart(hud.topEdgeParts, CurrencyBar(), "the currency bar");
  // The quest row and the district's quest line stand under the readouts, clear of the tiles round the hero.
  ASSERT_FALSE(hud.questDrawers.empty());
  std::vector<engine::Ref<engine::RectTransform>> quests{engine::Ref(hud.questContainer->gameObject().rectTransform())};
  for (const auto& drawer : hud.questDrawers) quests.emplace_back(drawer->gameObject().rectTransform());
  ExpectApart(quests, near, "a tile by the hero");

  // So does the doubles banner, in its longest form.
  DoubleBonusScreen& doubles = DoubleBonusScreen::inst();
  doubles.PlayFail();
  h->RunFrames(2);
  const auto* banner = doubles.transform().Find("Banner");
  ASSERT_TRUE(banner && banner->gameObject().activeInHierarchy()) << "the banner shows";
  ExpectApart({engine::Ref(banner->gameObject().rectTransform())}, near, "a tile by the hero");

  // The camera follows the walk: at a kiosk the hero and its neighbours are in the clear area again, and
  // the kiosk's panel leaves them free.
  auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console->Execute("map_goto T1_01").ok);
  ASSERT_TRUE(h->RunUntil([&] { return hud.tilePanelDrawer->IsShown(); }, 30 * 60)) << log.Dump();
  ASSERT_TRUE(CameraSettles(*h));
  h->RunFor(1);
  near = TilesRoundTheHero();
  expectInClearArea(near, "at the kiosk");
  ExpectApart({engine::Ref(hud.tilePanelDrawer->gameObject().rectTransform())}, TilesRoundTheHero(0), "the hero's tile");

  // In jail the camera is on the hero, and the panel leaves the hero's tile free.
  ASSERT_TRUE(console->Execute("map_goto J1_01").ok);
  ASSERT_TRUE(h->RunUntil([] { return Game::inst->hero->state == EHeroState::None; }, 30 * 60)) << log.Dump();
  h->RunFor(1);
  const auto* body = hud.jailPanelView->transform().Find("Body");
  ASSERT_TRUE(body && body->gameObject().activeInHierarchy()) << "the jail panel shows";
  expectInClearArea(TilesRoundTheHero(1), "in jail");
  // It stands in the middle of the ring, over none of its tiles.
  std::vector<Rect> ring;
  for (const MapTile* tile : Game::inst->map->tiles) ring.push_back(TileRect(*tile));
  ExpectApart({engine::Ref(body->gameObject().rectTransform())}, ring, "a tile of the ring");
}

TEST_P(BoardViewInGameTest, TheGrannyTooltipStandsClearOfTheCurrencyBar) {
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->map);
  auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console->Execute("map_goto G1_01").ok);
  GrannyWindow* window = nullptr;
  auto views = ServiceLocator::Instance()->Get<IViewProvider>();
  ASSERT_TRUE(h->RunUntil([&] { return views->TryGet(window) && window->IsAwaitingThrow(); }, 60 * 60));
  ASSERT_TRUE(window->_tooltipView);
  // The player's first window pops the tooltip up by itself; both are measured at their full size.
  engine::GameObject& tooltip = *window->_tooltipView;
  const engine::Transform* content = window->transform().Find("Content");
  ASSERT_TRUE(content);
  ASSERT_TRUE(h->RunUntil(
      [&] {
        return tooltip.activeInHierarchy() && std::abs(tooltip.transform().localScale().x - 1) < 1e-3f &&
               std::abs(content->localScale().x - 1) < 1e-3f;
      },
      5 * 60));
  ExpectApart({engine::Ref(window->_tooltipView->rectTransform())}, CurrencyBar(), "the currency bar");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoardViewInGameTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{444, 962}, std::pair{720, 960}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace board_view_in_game_test
