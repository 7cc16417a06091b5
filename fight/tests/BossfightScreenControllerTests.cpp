/*
 * Runs a real BossfightScreenController against stubs for the HUD, the asset group and the view
 * provider, and checks when it becomes ready and visible. Fixture builds the screen and wires the
 * stubs. The tests then change the stubs, run a few frames so that pending work can continue, and
 * look at what was requested and told.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "fight/BossfightScreenController.h"
#include "fight/BossfightScreenViews.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/Harness.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"

namespace bossfight_screen_controller_tests {

// Answers the screen it was given (or none), counting the requests.
class Views final : public IViewProvider {
 public:
  int requests = 0;
  BossfightScreenViews* view = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    // Counted even when the answer is null, so a test can tell "asked and got nothing" from "not
    // asked".
    ++requests;
    return engine::Task<engine::Component*>::FromResult(view);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

struct Fixture {
  Fixture() {
    h.Boot();
    auto& object = engine::GameObject::CreateUI("BossfightScreen");
    // The object stays inactive until contentRootT is set, so code that runs on activation finds
    // the root in place.
    object.SetActive(false);
    auto& content = engine::GameObject::CreateUI("Content", &object.transform());
    screen = &object.AddComponent<BossfightScreenViews>();
    screen->contentRootT = static_cast<engine::RectTransform*>(&content.transform());
    object.SetActive(true);
    views->view = screen;
    // The default member initialisers have run by now, so the three stubs exist although they are
    // declared further down.
    controller = std::make_shared<BossfightScreenController>(views, assets, hud);
    // Subscribed before any test calls Initialize, so no change is missed. The lambda holds this,
    // so a Fixture must not be copied or moved.
    controller->OnReadyChanged().Subscribe([this] { ++told; });
  }
  testing_support::Harness h;
  std::shared_ptr<testing_support::ReadyHudStub> hud = std::make_shared<testing_support::ReadyHudStub>();
  std::shared_ptr<testing_support::GroupWaitAssets> assets = std::make_shared<testing_support::GroupWaitAssets>();
  std::shared_ptr<Views> views = std::make_shared<Views>();
  BossfightScreenViews* screen = nullptr;
  std::shared_ptr<BossfightScreenController> controller;
  int told = 0;
};

TEST(BossfightScreenControllerTest, TheScreenLoadsAfterTheGameIsUpAndTheBossGroupIsThereAndReadinessIsToldOnce) {
  Fixture f;
  f.controller->Initialize();
  f.h.RunFrames(5);
  EXPECT_TRUE(f.assets->waited.empty()) << "nothing is waited for before the game is up";
  f.hud->ready = true;
  f.h.RunFrames(2);
  ASSERT_EQ(f.assets->waited, std::vector<std::string>{"feature_boss"});
  EXPECT_EQ(f.views->requests, 0) << "the screen is asked for only once its content is there";
  EXPECT_FALSE(f.controller->IsReady());

  f.assets->group.TrySetResult();
  f.h.RunFrames(2);
  EXPECT_EQ(f.views->requests, 1);
  EXPECT_TRUE(f.controller->IsReady());
  EXPECT_EQ(f.told, 1);

  EXPECT_FALSE(f.controller->IsVisible());
  f.controller->OpenAsync().Forget();
  f.h.RunFrames(1);
  EXPECT_TRUE(f.controller->IsVisible());
  EXPECT_EQ(f.views->requests, 1) << "the loaded screen is kept";
  f.controller->Hide();
  EXPECT_FALSE(f.controller->IsVisible());
  EXPECT_EQ(f.told, 1);
}

TEST(BossfightScreenControllerTest, WithoutAScreenToLoadTheControllerStaysNotReadyAndOpeningShowsNothing) {
  Fixture f;
  // The controller shares this Views object, so clearing the field after construction still
  // reaches it.
  f.views->view = nullptr;
  f.hud->ready = true;
  f.controller->Initialize();
  f.assets->group.TrySetResult();
  f.h.RunFrames(3);
  EXPECT_EQ(f.views->requests, 1);
  EXPECT_FALSE(f.controller->IsReady());
  EXPECT_EQ(f.told, 0);
  f.controller->OpenAsync().Forget();
  f.h.RunFrames(1);
  EXPECT_FALSE(f.controller->IsVisible());
  // With no screen loaded, hiding has only to return normally; nothing is asserted after it.
  f.controller->Hide();
}

}  // namespace bossfight_screen_controller_tests
