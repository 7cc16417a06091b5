#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/IBoardHud.h"
#include "engine/Enum.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/minigames/LocationFocusController.h"
#include "features/minigames/MiniGamesHudUiView.h"
#include "features/minigames/MiniGamesViews.h"
#include "tests/support/BoardHudStub.h"
#include "tests/support/Harness.h"
#include "worldmap/camera/IGameCamera.h"

namespace minigames_menu_and_focus_tests {

using Log = std::vector<std::string>;

// The board's HUD writes the tile panel and the states it is given to the shared log.
class Hud final : public testing_support::BoardHudStub {
 public:
  explicit Hud(Log& log) : log(log) {}
  void ShowTilePanel(bool show) override { log.push_back(show ? "panel show" : "panel hide"); }
  void SetGameUIState(EGameUIState value) override {
    BoardHudStub::SetGameUIState(value);
    log.push_back("hud " + engine::Enum::ToString(value));
  }
  Log& log;
};

// The menu as its template builds it: two entries, the close button, the tickets panel's clips and its
// counter and countdown.
class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    auto& root = engine::GameObject::CreateUI("MiniGamesMenu");
    root.SetActive(false);
    view = &root.AddComponent<MiniGamesHudUiView>();
    view->Construct(engine::di::Lazy<IBoardHud>([h = hud]() -> std::shared_ptr<IBoardHud> { return h; }));
    view->_closeButton = &engine::GameObject::CreateUI("Close", &root.transform()).AddComponent<engine::ui::Button>();
    view->_canvasGroup = &engine::GameObject::CreateUI("Canvas", &root.transform());
    for (EMinigameType type : {EMinigameType::Lottery, EMinigameType::FortuneWheel}) {
      auto& entry = engine::GameObject::CreateUI(engine::Enum::ToString(type), &root.transform());
      view->_mingameChoiceGroup.push_back({&entry.AddComponent<engine::ui::Button>(), type});
    }
    auto& panel = engine::GameObject::CreateUI("Tickets", &root.transform());
    view->ticketsAnimation = &panel.AddComponent<engine::Animation>();
    for (const char* name : {MiniGamesHudUiView::AppearClip, MiniGamesHudUiView::DisappearClip}) {
      auto clip = std::make_shared<engine::AnimationClip>();
      clip->name = name;
      clip->length = 0.3f;
      view->ticketsAnimation->AddClip(clip, name);
    }
    view->MinigameTicketsCountText = &engine::GameObject::CreateUI("Count", &panel.transform()).AddComponent<engine::ui::Text>();
    view->MinigameTicketsTimerHolder = &engine::GameObject::CreateUI("TimerHolder", &panel.transform());
    view->MinigameTicketsTimer =
        &engine::GameObject::CreateUI("Timer", &view->MinigameTicketsTimerHolder->transform()).AddComponent<engine::ui::Text>();
    root.SetActive(true);
  }

  bool Shown() const { return view->gameObject().activeSelf(); }

  testing_support::Harness harness{0.05};
  Log log;
  std::shared_ptr<Hud> hud = std::make_shared<Hud>(log);
  MiniGamesHudUiView* view = nullptr;
};

// The menu starts hidden; opening shows it over a hidden tile panel; a close plays the panel's clip and
// hides the menu 0.6 s of real time later, unless it is opened again meanwhile.
TEST_F(MenuTest, ClosedMenuHidesAfterItsClipUnlessReopenedMeanwhile) {
  EXPECT_FALSE(Shown());
  view->OpenMenu();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(view->IsMenuOpen());
  EXPECT_TRUE(view->ticketsAnimation->IsPlaying(MiniGamesHudUiView::AppearClip));
  EXPECT_EQ(log, (Log{"panel hide"}));

  view->CloseMenu(true);
  EXPECT_FALSE(view->IsMenuOpen());
  EXPECT_TRUE(view->ticketsAnimation->IsPlaying(MiniGamesHudUiView::DisappearClip));
  harness.RunFor(0.3);
  view->OpenMenu();
  harness.RunFor(1.0);
  EXPECT_TRUE(Shown()) << "reopened within 0.6 s stays open";
  EXPECT_TRUE(view->IsMenuOpen());

  view->CloseMenu(false);
  harness.RunFor(0.5);
  EXPECT_TRUE(Shown()) << "still playing its clip";
  harness.RunFor(0.2);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(log, (Log{"panel hide", "panel show", "panel hide"})) << "a close without the panel leaves it hidden";
}

// Closing a menu that is already closed plays nothing and hides nothing, but still gives the tile panel
// back when asked to.
TEST_F(MenuTest, ClosingAClosedMenuPlaysNoClipAndStillRestoresThePanel) {
  view->CloseMenu(true);
  EXPECT_FALSE(view->ticketsAnimation->isPlaying());
  EXPECT_FALSE(Shown());
  view->CloseMenu(false);
  EXPECT_EQ(log, (Log{"panel show"}));
}

// Each entry reports its own game; the close button closes with the tile panel back; the counter and the
// countdown show what they are given.
TEST_F(MenuTest, EntriesReportTheirGameAndTheCloseButtonRestoresThePanel) {
  std::vector<EMinigameType> chosen;
  view->OnMiniGameSelected().Subscribe([&](const EMinigameType& type) { chosen.push_back(type); });
  view->OpenMenu();
  view->_mingameChoiceGroup[1].OpenButton->onClick.Invoke();
  view->_mingameChoiceGroup[0].OpenButton->onClick.Invoke();
  EXPECT_EQ(chosen, (std::vector<EMinigameType>{EMinigameType::FortuneWheel, EMinigameType::Lottery}));

  view->_closeButton->onClick.Invoke();
  EXPECT_FALSE(view->IsMenuOpen());
  EXPECT_EQ(log, (Log{"panel hide", "panel show"}));

  view->UpdateMinigamesView(3);
  view->UpdateTimers("07:59:59");
  view->ShowTimers(false);
  EXPECT_EQ(view->MinigameTicketsCountText->text(), "3");
  EXPECT_EQ(view->MinigameTicketsTimer->text(), "07:59:59");
  EXPECT_FALSE(view->MinigameTicketsTimerHolder->activeSelf());
}

// The shipped menu: hidden until opened, one entry per mini-game in type order, the close button, both
// clips of the tickets panel, and the counter and countdown; a tap on an entry reports its game.
TEST(MiniGamesMenuTemplateTest, TheShippedMenuIsWiredWithOneEntryPerGame) {
  testing_support::Harness harness;
  auto* view = engine::Instantiate(MiniGamesViews::MakeMenu()).GetComponent<MiniGamesHudUiView>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->gameObject().activeSelf());
  std::vector<EMinigameType> types;
  for (const MiniGameVariant& variant : view->_mingameChoiceGroup) {
    EXPECT_TRUE(variant.OpenButton);
    types.push_back(variant.MinigameType);
  }
  EXPECT_EQ(types, engine::Enum::GetValues<EMinigameType>());
  EXPECT_TRUE(view->_closeButton);
  ASSERT_TRUE(view->ticketsAnimation);
  EXPECT_TRUE(view->ticketsAnimation->Play(MiniGamesHudUiView::AppearClip));
  EXPECT_TRUE(view->ticketsAnimation->Play(MiniGamesHudUiView::DisappearClip));
  EXPECT_TRUE(view->MinigameTicketsCountText && view->MinigameTicketsTimer && view->MinigameTicketsTimerHolder);

  std::vector<EMinigameType> chosen;
  view->OnMiniGameSelected().Subscribe([&](const EMinigameType& type) { chosen.push_back(type); });
  view->_mingameChoiceGroup.back().OpenButton->onClick.Invoke();
  EXPECT_EQ(chosen, (std::vector<EMinigameType>{EMinigameType::FortuneWheel}));
}

// The board camera as the focus sees it: its two focus calls go to the shared log.
class Camera final : public IGameCamera {
 public:
  void SetHero(IBoardCameraHero*) override {}
  void Init() override {}
  void LateTick() override {}
  void SetInputEnabled(bool) override {}
  bool IsInputEnabled() const override { return true; }
  ECameraState State() const override { return {}; }
  void ShouldFollowHero() override {}
  void MoveToTarget(engine::Transform&, float, std::function<void(float)>) override {}
  void TeleportToHero() override {}
  void PushCameraState(ECameraState) override {}
  void FrameBoard(engine::Vector3, engine::Vector3, std::function<std::optional<engine::Rect>()>) override {}
  void FocusVovurido() override { log->push_back("camera focus board"); }
  void HideVovuridoFocus() override { log->push_back("camera hide board focus"); }
  Log* log = nullptr;
};

Camera* sceneCamera = nullptr;
IGameCamera* SceneCamera() {
  return sceneCamera;
}

// Every game but the wheel hides the board's focus after the HUD switched; coming back restores the focus
// before the HUD returns to the board; without a camera only the HUD moves.
TEST(LocationFocusTest, TheWheelKeepsTheBoardCameraAndLeavingRestoresTheFocusFirst) {
  Log log;
  Camera camera;
  camera.log = &log;
  auto hud = std::make_shared<Hud>(log);
  LocationFocusController focus(engine::di::Lazy<IBoardHud>([hud]() -> std::shared_ptr<IBoardHud> { return hud; }),
                                &SceneCamera);
  sceneCamera = &camera;
  struct Case {
    EMinigameType type;
    Log expected;
  };
  const std::vector<Case> cases = {
      {EMinigameType::FortuneWheel, {"hud Minigames"}},
      {EMinigameType::Lottery, {"hud Minigames", "camera hide board focus"}},
      {EMinigameType::ThimblesBid, {"hud Minigames", "camera hide board focus"}},
      {EMinigameType::ThimblesNoBid, {"hud Minigames", "camera hide board focus"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.type));
    log.clear();
    focus.FocusToMinigame(c.type);
    EXPECT_EQ(log, c.expected);
  }
  log.clear();
  focus.FocusToVovurido();
  EXPECT_EQ(log, (Log{"camera focus board", "hud Vovurido"}));

  sceneCamera = nullptr;
  log.clear();
  focus.FocusToMinigame(EMinigameType::Lottery);
  focus.FocusToVovurido();
  EXPECT_EQ(log, (Log{"hud Minigames", "hud Vovurido"}));
}

}  // namespace minigames_menu_and_focus_tests
