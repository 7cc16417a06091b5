/*
 * Checks when the controller loads, opens and closes the character screen, and when a confirmed
 * choice reaches the hero storage. The controller gets its view from a fake provider that counts
 * requests, and reads from a fake login whether the user data is ready. A confirm made before the
 * game starts stays pending until EnableImmediateApplyAsync stores it and raises the selection
 * event. The tests advance frames by hand, because the early show waits for the user data across
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "hud/characterselection/CharacterScreen.h"
#include "hud/characterselection/CharacterScreenController.h"
#include "platform/IUserAuthenticationController.h"
#include "tests/support/DromakNamesStub.h"
#include "tests/support/Harness.h"
#include "tests/support/HeroStorageStub.h"
#include "ui/IViewProvider.h"

namespace character_screen_controller_tests {

using CharacterSelection::CharacterScreen;
using CharacterSelection::CharacterScreenController;

// Only the ready flag matters to these tests; the remaining members complete at once or return
// empty values.
class Auth final : public IUserAuthenticationController {
 public:
  engine::Task<> InitializePlatformServices() override { co_return; }
  engine::Task<> Initialization() override { co_return; }
  void MarkFirstLaunchDataReady() override {}
  engine::Task<> EnsureConsentAndInitializeAnalytics() override { co_return; }
  bool IsUserDataReady() const override { return ready; }
  std::shared_ptr<INotifications> Notifications() const override { return nullptr; }
  bool IsSignedIn() const override { return false; }
  std::string UserID() const override { return {}; }
  std::string StoreUserID() const override { return {}; }
  bool ready = false;
};

// Serves the screen it was given once the test completes the load; counts the requests.
class Views final : public IViewProvider {
 public:
  int requests = 0;
  bool fail = false;
  CharacterScreen* view = nullptr;
  // Held requests share this one source, so a single result completes the preload and the show
  // together.
  engine::TaskCompletionSource<engine::Component*> pending;
  bool holdBack = false;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    // Counted before the outcome is chosen, so failed and held loads count too.
    ++requests;
    // The failure arrives inside the task, not as a throw from the call, and it takes precedence
    // over holding back.
    if (fail) return engine::Task<engine::Component*>::FromException(std::runtime_error("no content"));
    if (holdBack) return pending.Task();
    return engine::Task<engine::Component*>::FromResult(view);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    // Forwarding keeps one counter and one set of switches for both ways of asking.
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// The controller over a screen made from its template, a hero the test sets and user data that is ready
// when the test says.
class CharacterScreenControllerTest : public ::testing::Test {
 protected:
  // The order matters: the template has to be registered before it is fetched, and the screen
  // needs its heroes and names before the controller is handed it as a loaded view. The hero
  // storage is the same object for the screen and the controller, so both see the same character.
  CharacterScreenControllerTest() {
    harness.Boot();
    CharacterSelection::RegisterCharacterScreenTemplate();
    engine::GameObject& root = engine::Instantiate(engine::Templates::Get(CharacterScreen::TemplateName));
    screen = root.GetComponent<CharacterScreen>();
    screen->Construct(heroes, names);
    views->view = screen;
    controller = std::make_shared<CharacterScreenController>(views, nullptr, auth, heroes, nullptr);
    // Collecting the names in a list lets a test check how often the event fired as well as what
    // it carried.
    controller->CharacterSelected().Subscribe([this](const std::string& name) { selected.push_back(name); });
  }

  testing_support::Harness harness;
  std::shared_ptr<testing_support::HeroStorageStub> heroes =
      std::make_shared<testing_support::HeroStorageStub>();
  std::shared_ptr<testing_support::DromakNamesStub> names =
      std::make_shared<testing_support::DromakNamesStub>();
  std::shared_ptr<Auth> auth = std::make_shared<Auth>();
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<CharacterScreenController> controller;
  CharacterScreen* screen = nullptr;
  std::vector<std::string> selected;
};

TEST_F(CharacterScreenControllerTest, TheEarlyShowWaitsForTheUserDataAndOpensOnceForAHeroWithoutCharacter) {
  controller->BeginEarlyShow();
  // The second call comes while the first is still waiting and must not add a second load.
  controller->BeginEarlyShow();
  harness.RunFrames(5);
  EXPECT_EQ(views->requests, 0) << "the saves may still bring a character";
  EXPECT_FALSE(controller->WasNewPlayerAtStartup());
  // Nothing is signalled here: the waiting show has to notice the flag by itself within the next
  // two frames.
  auth->ready = true;
  harness.RunFrames(2);
  EXPECT_TRUE(controller->WasNewPlayerAtStartup());
  EXPECT_EQ(views->requests, 1);
  EXPECT_TRUE(controller->IsOpen());
  controller->Hide();
  EXPECT_FALSE(controller->IsOpen());
  // Once hidden, the screen must not be brought back by the early show, although the hero still
  // has no character.
  harness.RunFrames(5);
  EXPECT_EQ(views->requests, 1) << "one early show a run";
}

TEST_F(CharacterScreenControllerTest, AHeroWithACharacterIsNeverAsked) {
  // Any stored index counts as a character; the stub's value for none is -1, as the confirm test
  // below shows.
  heroes->character = 2;
  auth->ready = true;
  controller->BeginEarlyShow();
  harness.RunFrames(5);
  EXPECT_EQ(views->requests, 0);
  EXPECT_FALSE(controller->IsOpen());
  EXPECT_FALSE(controller->WasNewPlayerAtStartup());
}

TEST_F(CharacterScreenControllerTest, AConfirmIsHeldUntilTheGameStartsThenStoredOnceAndPassedOn) {
  auth->ready = true;
  controller->BeginEarlyShow();
  harness.RunFrames(2);
  ASSERT_TRUE(controller->IsOpen());
  // One step from portrait 0 selects portrait 1, the index expected in the storage further down.
  screen->Scroll(1);
  screen->Confirm();
  EXPECT_FALSE(controller->IsOpen());
  EXPECT_EQ(heroes->character, -1) << "held back until the game has started";
  EXPECT_TRUE(selected.empty());

  engine::Task<> apply = controller->EnableImmediateApplyAsync();
  // The view was loaded by the early show, so no frame is needed before the pending choice is
  // applied.
  ASSERT_TRUE(apply.IsCompleted());
  EXPECT_EQ(heroes->character, 1);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], heroes->name);
  // The first call used up the pending choice, so this one finds nothing to store and raises no
  // second event.
  engine::Task<> again = controller->EnableImmediateApplyAsync();
  EXPECT_EQ(selected.size(), 1u) << "stored once";
}

TEST_F(CharacterScreenControllerTest, AShowOpensOnceTheViewArrivesAndAFailedLoadNeverHoldsTheGameStart) {
  // With the load held back, preload and show are both under way before a view exists, and the
  // screen must stay closed until it arrives.
  views->holdBack = true;
  engine::Task<> preload = controller->PreloadAsync();
  engine::Task<> show = controller->ShowAsync();
  EXPECT_FALSE(controller->IsOpen());
  views->pending.TrySetResult(screen);
  harness.RunFrames(1);
  EXPECT_TRUE(preload.IsCompleted());
  EXPECT_TRUE(show.IsCompleted());
  EXPECT_TRUE(controller->IsOpen());

  // Without a view, the game start goes on with a logged error.
  auto failing = std::make_shared<Views>();
  failing->fail = true;
  // Shares the login and the hero storage with the fixture's controller; only the provider
  // differs, so the failed load is the one thing that changes.
  CharacterScreenController broken(failing, nullptr, auth, heroes, nullptr);
  engine::LogCapture log;
  engine::Task<> apply = broken.EnableImmediateApplyAsync();
  harness.RunFrames(1);
  EXPECT_TRUE(apply.IsCompleted());
  // Completion alone would also hold for a failed task, so the status is checked: the load's
  // exception has to be caught and logged, not passed to the caller awaiting the game start.
  EXPECT_EQ(apply.Status(), engine::TaskStatus::Succeeded);
  EXPECT_TRUE(log.ContainsPart("CharacterScreenController: failed to load CharacterScreen view."));
}

}  // namespace character_screen_controller_tests
