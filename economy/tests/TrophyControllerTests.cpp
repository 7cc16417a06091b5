/*
 * Follows a trophy popup from its early load to its showing and closing. Once the HUD is ready and
 * the result content has arrived, the controller requests the popup from the view provider and
 * keeps it; a show without that early load requests it itself. Showing goes through the demand
 * loader, fetches the header data and brings up the close button, whose click hides the popup
 * again. The fakes count requests and record arguments, and tests run a few frames after each step
 * so that the controller's tasks can move on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "economy/presentation/FightTrophyPopup.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/presentation/TrophyController.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "fight/TrophyData.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/Harness.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"

namespace trophy_controller_tests {

// Answers the trophy popup it was given for its type and nothing for any other view.
class Views final : public IViewProvider {
 public:
  // Counts requests for the trophy popup alone, including those that fail or return null. Requests
  // for other views leave it unchanged.
  int requests = 0;
  FightTrophyPopup* popup = nullptr;
  // The load fails as the view provider's does for a view without a binding.
  bool unbound = false;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    if (request.id.type != typeid(FightTrophyPopup))
      return engine::Task<engine::Component*>::FromResult(nullptr);
    ++requests;
    if (unbound) return Unbound();
    return engine::Task<engine::Component*>::FromResult(popup);
  }
  // The reference plays no part here, so both ways of asking for a view share one counter and one
  // outcome.
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Always empty, so the controller cannot get the popup from the provider's cache and a reuse has
  // to come from its own reference.
  engine::Component* Cached(const ViewId&) const override { return nullptr; }

 private:
  // The co_return after the throw is never reached but makes this a coroutine. The exception is
  // thereby stored in the returned task and appears when it is awaited; in a plain function it
  // would leave the call directly.
  static engine::Task<engine::Component*> Unbound() {
    throw engine::InvalidOperation("No view binding for FightTrophyPopup.");
    co_return nullptr;
  }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// Runs the open at once, noting the labels it was asked for.
class Loader final : public IDemandLoader {
 public:
  engine::Task<> EnsureReadyAsync(std::vector<std::string>) override { co_return; }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  // Notes the labels before running the open, so a request is recorded even if the open fails. An
  // empty function is accepted and skipped. The other three methods complete without calling what
  // they are given.
  engine::Task<> OpenGuardedAsync(std::vector<std::string> labels, std::function<engine::Task<>()> openAsync) override {
    asked.push_back(labels);
    if (openAsync) co_await openAsync();
  }
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string>, std::function<bool()>,
                                         std::function<void()>) override {
    co_return;
  }
  std::vector<std::vector<std::string>> asked;
};

// Writes each request for header data as one line of text, with quotes around the titles so that
// an empty one stays visible: Positive 'Main/trophies.title' ''.
class Details final : public IRewardPopupDetails {
 public:
  ResultViewData CreateRewardViewData(EColorPreset color, std::string_view topTitleKey,
                                      std::string_view bottomTitleKey) override {
    calls.push_back(std::string(engine::Enum::ToString(color)) + " '" + std::string(topTitleKey) + "' '" +
                    std::string(bottomTitleKey) + "'");
    return {};
  }
  ResultViewData CreateForReward(const RewardContainer*) override { return {}; }
  std::shared_ptr<const ElementUIStylePreset> GetColorScheme(EColorPreset) override { return nullptr; }
  ResultViewData CreateRewardViewDataWithRandomLoseTitle(EColorPreset, std::string_view) override { return {}; }
  std::string GetRandomLoseTitle() override { return {}; }
  std::string GetRandomLoseTitleKey() override { return {}; }
  std::vector<std::string> calls;
};

// Builds a popup with a close button and a controller over the fakes. The members have their
// initial values before the constructor body runs, so the body can use them freely; the harness
// comes first among them and is destroyed last.
struct Fixture {
  Fixture() {
    h.Boot();
    auto& object = engine::GameObject::CreateUI("FightTrophyPopup");
    popup = &object.AddComponent<FightTrophyPopup>();
    popup->Construct(views);
    auto& button = engine::GameObject::CreateUI("Close", &object.transform());
    popup->CloseButton = &button.AddComponent<ObservedButton>();
    // Hidden at the start so that an active button later proves that a show brought it up.
    popup->CloseButton->Hide();
    views->popup = popup;
    // Created here without Initialize, so each test decides whether the early load takes place.
    controller = std::make_shared<TrophyController>(views, assets, details, loader, hud);
  }
  TrophyData Trophy() const {
    TrophyData trophy;
    trophy.goodsID = "beer";
    trophy.goodsCount = 4;
    trophy.money = CurrencyContainer::RUB(300);
    return trophy;
  }
  testing_support::Harness h;
  std::shared_ptr<testing_support::ReadyHudStub> hud = std::make_shared<testing_support::ReadyHudStub>();
  std::shared_ptr<testing_support::GroupWaitAssets> assets = std::make_shared<testing_support::GroupWaitAssets>();
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
  std::shared_ptr<Details> details = std::make_shared<Details>();
  FightTrophyPopup* popup = nullptr;
  std::shared_ptr<TrophyController> controller;
};

// Opens two gates one after the other, the ready HUD and then the content group, and checks that
// nothing moves past a gate that is still closed.
TEST(TrophyControllerTest, ThePopupLoadsOnceTheGameIsUpAndTheResultContentIsThereAndIsKept) {
  Fixture f;
  f.controller->Initialize();
  f.h.RunFrames(4);
  EXPECT_TRUE(f.assets->waited.empty()) << "nothing is waited for before the game is up";
  f.hud->ready = true;
  f.h.RunFrames(2);
  ASSERT_EQ(f.assets->waited, std::vector<std::string>{"feature_result"});
  // The controller is waiting for the content now, and the popup must not be requested until that
  // wait is over.
  EXPECT_EQ(f.views->requests, 0);
  f.assets->group.TrySetResult();
  f.h.RunFrames(2);
  EXPECT_EQ(f.views->requests, 1);
  EXPECT_EQ(f.controller->Popup(), f.popup);

  engine::LogCapture logs;
  f.controller->ShowTrophyPopup(f.Trophy());
  f.h.RunFrames(2);
  EXPECT_EQ(f.views->requests, 1) << "the loaded popup is kept";
  // One entry only: the early load did not go through OpenGuardedAsync, while the show did, even
  // though the popup was already there.
  EXPECT_EQ(f.loader->asked, (std::vector<std::vector<std::string>>{{"feature_result"}}));
  EXPECT_EQ(f.details->calls, std::vector<std::string>{"Positive 'Main/trophies.title' ''"});
  EXPECT_TRUE(f.popup->CloseButton->gameObject().activeSelf()) << "the close button shows after the trophy";
}

TEST(TrophyControllerTest, ShowingTwiceLeavesOneCloseBindingAndItsClickHidesTheButton) {
  Fixture f;
  engine::LogCapture logs;
  // No early load in this test, so the first show has to fetch the popup.
  f.controller->ShowTrophyPopup(f.Trophy());
  f.h.RunFrames(2);
  f.controller->ShowTrophyPopup(f.Trophy());
  f.h.RunFrames(2);
  ASSERT_TRUE(f.popup->CloseButton->gameObject().activeSelf());
  // Unsubscribe reports whether it removed a binding. The first call finds the one made by the
  // shows, and the second must find none; if each show had added its own, it would succeed as
  // well.
  EXPECT_TRUE(f.popup->CloseButton->Clicked.Unsubscribe(f.controller.get(), &TrophyController::HidePopup));
  EXPECT_FALSE(f.popup->CloseButton->Clicked.Unsubscribe(f.controller.get(), &TrophyController::HidePopup))
      << "a second binding of the close button";
  // The two checks above removed the binding, so another show is needed to set it again before the
  // click is raised.
  f.controller->ShowTrophyPopup(f.Trophy());
  f.h.RunFrames(2);
  f.popup->CloseButton->Clicked.Raise();
  EXPECT_FALSE(f.popup->CloseButton->gameObject().activeSelf()) << "a click hides the popup";
}

// The provider answers with null instead of failing, so the load ends without a popup and without
// an exception.
TEST(TrophyControllerTest, WithoutAPopupToLoadShowingAndHidingDoNothing) {
  Fixture f;
  f.views->popup = nullptr;
  f.controller->ShowTrophyPopup(f.Trophy());
  f.h.RunFrames(2);
  f.controller->HidePopup();
  // The show asked once. HidePopup did not ask again, since hiding has no reason to load a popup.
  EXPECT_EQ(f.views->requests, 1);
  EXPECT_TRUE(f.details->calls.empty());
  EXPECT_EQ(f.controller->Popup(), nullptr);
}

// The request fails inside its task, so the controller must observe the failure itself. One
// warning is expected, and no entry of the exception or error type.
TEST(TrophyControllerTest, AFailedPreloadEndsWithOneWarningAndALaterShowTriesAgain) {
  Fixture f;
  f.views->unbound = true;
  engine::LogCapture logs;
  f.hud->ready = true;
  f.controller->Initialize();
  f.h.RunFrames(2);
  f.assets->group.TrySetResult();
  f.h.RunFrames(4);
  EXPECT_EQ(f.views->requests, 1);
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 1u) << logs.Dump();
  EXPECT_TRUE(logs.ContainsPart("[TrophyController] The trophy popup could not be loaded: "
                                "InvalidOperationException: No view binding for FightTrophyPopup."))
      << logs.Dump();
  EXPECT_EQ(logs.Count(engine::LogType::Exception), 0u) << "no unobserved failure: " << logs.Dump();
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0u) << logs.Dump();

  // The failure is not remembered: with the binding back, the next show makes a second request and
  // keeps the popup it gets.
  f.views->unbound = false;
  f.controller->ShowTrophyPopup(f.Trophy());
  f.h.RunFrames(2);
  EXPECT_EQ(f.views->requests, 2);
  EXPECT_EQ(f.controller->Popup(), f.popup);
}

}  // namespace trophy_controller_tests
