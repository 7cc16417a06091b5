#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "tests/support/Harness.h"
#include "worldmap/camera/MCamera.h"
#include "worldmap/globalmap/GlobalMapManager.h"
#include "worldmap/globalmap/GlobalMapPlayerRouteAnimation.h"
#include "worldmap/globalmap/GlobalMapUI.h"
#include "worldmap/globalmap/GlobalMapVertex.h"

namespace global_map_route_tests {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A world map on the XZ plane under a map camera rig looking straight down from a height of 20 (a 400×200
// screen), a hero token with the start values of the walk, and frames of a quarter second, so that every
// time of the walk falls on a frame.
class GlobalMapRouteTest : public ::testing::Test {
 protected:
  GlobalMapRouteTest() {
    engine::Screen::SetSize(400, 200);
    h.SetStep(0.25);
    h.Boot();
    GameObject& rig = GameObject::Create("MapRig");
    rig.transform().SetPosition({0, 20, 0});
    rig.transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    GameObject& lens = GameObject::Create("Lens", &rig.transform());
    camera = &lens.AddComponent<engine::Camera>();
    camera->orthographic = true;
    cam = &rig.AddComponent<MCamera>();
    cam->CameraObject = camera;
    cam->DefaultOrthoSize = 2;
    cam->MinMaxOrthoSize = {1, 10};
    cam->DefaultBounds = {{-50, -50}, {50, 50}};
    cam->Init();
    token = &GameObject::Create("HeroToken").AddComponent<GlobalMapPlayerRouteAnimation>();
    token->_mapCamera = cam;
    completions = token->OnAnimationCompleted().Subscribe([this](engine::rx::Unit) {
      ++completed;
      movingAtCompletion = token->IsMoving();
    });
  }
  ~GlobalMapRouteTest() override {
    engine::Input::Reset();
    engine::Screen::Reset();
    GlobalMapUI::Inst.Reset();
    GlobalMapManager::Inst.Reset();
  }

  GlobalMapVertex& Vertex(const std::string& name, Vector3 position) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    GlobalMapVertex& vertex = object.AddComponent<GlobalMapVertex>();
    byName[name] = &vertex;
    all.emplace_back(vertex);
    return vertex;
  }
  void TwoWay(const std::string& a, const std::string& b) {
    byName.at(a)->_neighbors.emplace_back(*byName.at(b));
    byName.at(b)->_neighbors.emplace_back(*byName.at(a));
  }
  // The vertices start, and the token stands on `at`.
  void Init(const std::string& at) {
    h.RunFrames(1);
    token->Init(byName.at(at), all);
  }
  void Walk(const std::string& from, const std::string& to) {
    engine::Task<> setUp = token->MoveToTarget(byName.at(from), byName.at(to));
    EXPECT_TRUE(setUp.IsCompleted()) << "the request completes once the walk is set up";
  }
  // Seconds the running walk has played.
  float Played() const { return token->MoveSequence() ? token->MoveSequence()->Elapsed() : 0.0f; }
  void RunUntilPlayed(float seconds) {
    ASSERT_TRUE(h.RunUntil([&] { return Played() >= seconds - 1e-4f || !token->IsMoving(); }, 200));
  }
  Vector3 Token() const { return token->transform().position(); }
  // A screen with a root, an input switch, a close button and a hero marker, made `Inst`.
  GlobalMapUI& Screen() {
    GameObject& object = GameObject::CreateUI("GlobalMapUI");
    GlobalMapUI& ui = object.AddComponent<GlobalMapUI>();
    ui._root = &GameObject::CreateUI("Root", &object.transform());
    ui._canvasGroup = &object.AddComponent<engine::ui::CanvasGroup>();
    ui._closeButton = &GameObject::CreateUI("Close", &ui._root->transform()).AddComponent<engine::ui::Button>();
    ui._heroRectT = dynamic_cast<engine::RectTransform*>(&GameObject::CreateUI("Hero", &ui._root->transform()).transform());
    // The screen reads the map camera through the world map.
    auto& map = GameObject::Create("GlobalMap").AddComponent<GlobalMapManager>();
    map._mapCamera = cam;
    GlobalMapManager::Inst = &map;
    ui.Init();
    return ui;
  }
  Vector2 OnScreen(Vector3 world) const {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  testing_support::Harness h;
  engine::Camera* camera = nullptr;
  MCamera* cam = nullptr;
  GlobalMapPlayerRouteAnimation* token = nullptr;
  std::map<std::string, GlobalMapVertex*> byName;
  std::vector<engine::Ref<GlobalMapVertex>> all;
  engine::rx::Disposable completions;
  int completed = 0;
  bool movingAtCompletion = true;
};

// Legs of 1 and 3 units share the 5 s walk as 1.25 s and 3.75 s after the 1.5 s zoom-out, each linear in
// time; the completion comes once, at 6.5 s, after the walk has stopped.
TEST_F(GlobalMapRouteTest, EachLegTakesItsShareOfTheWalkByLength) {
  Vertex("S", {0, 0, 0});
  Vertex("A", {1, 0, 0});
  Vertex("B", {4, 0, 0});
  TwoWay("S", "A");
  TwoWay("A", "B");
  Init("S");
  Walk("S", "B");
  EXPECT_TRUE(token->IsMoving());
  const struct {
    float played;
    float x;
    const char* leaving;
  } cases[] = {
      {1.0f, 0, "S"},      // the zoom-out alone
      {1.5f, 0, "A"},      // the first leg begins as the zoom-out ends
      {2.25f, 0.6f, "A"},  // 0.75 of its 1.25 s
      {2.75f, 1, "B"},     // the first leg ends at 1.25 s of walking, the second begins
      {4.5f, 2.4f, "B"},   // 1.75 of its 3.75 s
      {6.25f, 3.8f, "B"},
  };
  for (const auto& c : cases) {
    RunUntilPlayed(c.played);
    SCOPED_TRACE(c.played);
    EXPECT_NEAR(Token().x, c.x, 1e-4f);
    EXPECT_EQ(token->FromVertex(), byName[c.leaving]);
    EXPECT_TRUE(token->IsMoving());
    EXPECT_EQ(completed, 0);
  }
  h.RunFrames(1);
  EXPECT_NEAR(Played(), 6.5f, 1e-4f);
  EXPECT_NEAR(Token().x, 4, 1e-4f);
  EXPECT_FALSE(token->IsMoving());
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(movingAtCompletion) << "the walk has stopped when its completion fires";
  h.RunFrames(8);
  EXPECT_EQ(completed, 1);
}

// The zoom-out runs the camera to the normalised zoom 0.8 while gliding it onto the vertex being left; a
// walk to the start itself is that zoom-out alone, and completes.
TEST_F(GlobalMapRouteTest, AWalkToTheStartIsTheZoomOutAloneAndCompletes) {
  Vertex("S", {3, 0, 2});
  Init("S");
  cam->SetPosition({-3, 20, -2}, false);
  cam->SetZoom(0, false);
  Walk("S", "S");
  RunUntilPlayed(0.75f);
  EXPECT_NEAR(cam->GetZoom(true), 0.4f, 1e-3f);
  RunUntilPlayed(1.5f);
  h.RunFrames(1);
  EXPECT_NEAR(cam->GetZoom(true), 0.8f, 1e-3f);
  EXPECT_FLOAT_EQ(cam->transform().position().y, 20) << "the rig keeps its height";
  EXPECT_NEAR(Token().x, 3, 1e-4f);
  EXPECT_FALSE(token->IsMoving());
  EXPECT_EQ(completed, 1);
}

// While the token walks the camera follows it by at most 2 units a second.
TEST_F(GlobalMapRouteTest, TheCameraFollowsTheTokenAtItsTopSpeed) {
  Vertex("S", {0, 0, 0});
  Vertex("T", {20, 0, 0});
  TwoWay("S", "T");
  Init("S");
  Walk("S", "T");
  RunUntilPlayed(1.5f);
  Vector3 last = cam->transform().position();
  int frames = 0;
  while (token->IsMoving() && frames++ < 100) {
    h.RunFrames(1);
    const Vector3 now = cam->transform().position();
    EXPECT_LE(Vector3::Distance(now, last), 2 * 0.25f + 1e-4f);
    last = now;
  }
  EXPECT_GT(last.x, 5) << "the camera came along";
  EXPECT_LT(last.x, 20) << "but slower than the token";
}

// No route: the line names both positions, nothing walks or completes, and the map gets its input and
// close button back; a missing vertex is ignored without a line.
TEST_F(GlobalMapRouteTest, WithoutARouteTheMapIsGivenBack) {
  Vertex("S", {0, 0, 0});
  Vertex("Island", {5, 0, 1.5f});
  Init("S");
  GlobalMapUI& screen = Screen();
  screen.EnableInput(false);
  screen.HideCloseButton();
  engine::LogCapture log;
  Walk("S", "Island");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Can't find path from (0.00, 0.00, 0.00) to (5.00, 0.00, 1.50)"))
      << log.Dump();
  EXPECT_FALSE(token->IsMoving());
  EXPECT_TRUE(screen._closeButton->gameObject().activeSelf());
  EXPECT_TRUE(screen._canvasGroup->interactable);
  EXPECT_TRUE(cam->InputEnabled);
  log.Clear();
  engine::Task<> missing = token->MoveToTarget(byName["S"], nullptr);
  EXPECT_TRUE(missing.IsCompleted());
  h.RunFrames(40);
  EXPECT_EQ(log.Size(), 0u) << log.Dump();
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Token(), Vector3(0, 0, 0));
}

// A request while walking is refused and leaves the walk as it was; a new walk started over a running one
// cancels it without its completion.
TEST_F(GlobalMapRouteTest, OneWalkAtATime) {
  Vertex("S", {0, 0, 0});
  Vertex("A", {2, 0, 0});
  Vertex("B", {0, 0, 2});
  TwoWay("S", "A");
  TwoWay("S", "B");
  Init("S");
  Walk("S", "A");
  RunUntilPlayed(1.0f);
  Walk("S", "B");
  EXPECT_EQ(token->TargetVertex(), byName["A"]);
  EXPECT_EQ(token->FromVertex(), byName["S"]);
  ASSERT_TRUE(h.RunUntil([&] { return !token->IsMoving(); }, 100));
  EXPECT_EQ(Token(), Vector3(2, 0, 0));
  EXPECT_EQ(completed, 1);

  Walk("A", "S");
  RunUntilPlayed(2.0f);
  engine::Task<> replaced = token->PlayAnimation({byName["A"]});
  EXPECT_TRUE(token->IsMoving()) << "the old walk's cancellation does not stop the new one";
  ASSERT_TRUE(h.RunUntil([&] { return !token->IsMoving(); }, 100));
  EXPECT_EQ(completed, 2) << "only the new walk completes";
}

// With the screen loaded the walk hides its close button, holds the marker on the vertex being left during
// the zoom-out and on the token while it walks.
TEST_F(GlobalMapRouteTest, TheHeroMarkerFollowsTheWalk) {
  Vertex("S", {1, 0, 1});
  Vertex("T", {5, 0, 1});
  TwoWay("S", "T");
  GlobalMapUI& screen = Screen();
  Init("S");
  EXPECT_EQ(screen.HeroWorldPosition(), Vector3(1, 0, 1));
  Walk("S", "T");
  EXPECT_FALSE(screen._closeButton->gameObject().activeSelf());
  RunUntilPlayed(1.0f);
  EXPECT_EQ(screen.HeroWorldPosition(), Vector3(1, 0, 1));
  RunUntilPlayed(4.0f);
  EXPECT_EQ(screen.HeroWorldPosition(), Token());
  EXPECT_NEAR(Token().x, 1 + 4 * 2.5f / 5, 1e-4f);
}

// The screen's surface: switching input off reaches the map camera, so a drag no longer pans it; undrawing
// hides the screen at once; the marker stands on its world position's screen point as the camera moves.
TEST_F(GlobalMapRouteTest, TheScreenSurfaceSwitchesInputDrawsAndPlacesTheMarker) {
  GlobalMapUI& screen = Screen();
  EXPECT_EQ(GlobalMapUI::Inst.get(), &screen);

  screen.EnableInput(false);
  EXPECT_FALSE(screen._canvasGroup->interactable);
  EXPECT_FALSE(screen._canvasGroup->blocksRaycasts);
  EXPECT_FALSE(cam->InputEnabled);
  const Vector3 before = cam->transform().position();
  engine::Input::QueueTouch(0, engine::TouchPhase::Began, {200, 100});
  engine::Input::Sample();
  cam->LateTick();
  engine::Input::QueueTouch(0, engine::TouchPhase::Moved, {100, 50});
  engine::Input::Sample();
  cam->LateTick();
  EXPECT_EQ(cam->transform().position(), before);
  screen.EnableInput(true);
  EXPECT_TRUE(screen._canvasGroup->interactable && screen._canvasGroup->blocksRaycasts && cam->InputEnabled);

  screen.Draw(false);
  EXPECT_FALSE(screen._root->activeSelf());
  screen.Draw(true);
  EXPECT_TRUE(screen._root->activeSelf());

  screen.MoveHero({1, 0, 0.5f});
  const Vector3 marker = screen._heroRectT->position();
  EXPECT_EQ(Vector2(marker.x, marker.y), OnScreen({1, 0, 0.5f}));
  cam->SetPosition({2, 20, 0}, false);
  h.RunFrames(1);
  const Vector3 moved = screen._heroRectT->position();
  EXPECT_EQ(Vector2(moved.x, moved.y), OnScreen({1, 0, 0.5f})) << "the marker follows the camera";
  EXPECT_NE(moved.x, marker.x);

  GameObject::Destroy(screen.gameObject());
  h.RunFrames(1);
  EXPECT_FALSE(GlobalMapUI::Inst);
}

}  // namespace global_map_route_tests
