/*
 * Checks which analytics lines the start-up controllers send and how often. Each test raises
 * events on stubs for configs, game session, identifier answer, notifications, character choice or
 * review, and compares the lines a recording dispatcher collected. Some lines go out once per
 * device, a fact the controllers keep in Prefs, so the world first deletes those keys and a second
 * controller then plays the next run. The first controller is disposed before its successor is
 * built, or both would hear the same stubs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/analytics/StartupEventControllers.h"
#include "engine/Prefs.h"
#include "engine/task/Task.h"
#include "engine/scene/GameObject.h"
#include "platform/ReviewRequestEventController.h"
#include "platform/notifications/NotificationsManager.h"
#include "tests/support/GameSessionEventsStub.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/RecordingAnalyticsDispatcher.h"

namespace startup_event_controllers_tests {

using Lines = std::vector<std::string>;
using testing_support::GameSessionEventsStub;
using testing_support::RecordingAnalyticsDispatcher;

// Stands between the event's name and its own field in the game-start lines, so a change to the
// common data's defaults changes all of those expectations.
const std::string kCommon = "LevelProfile=0 MapNum=0 LapNum=0 Subscription=";

struct StartupAnalyticsWorld {
  // Prefs outlast a controller. A flag left by an earlier test would silence the once-per-device
  // events, so removing both keys makes every world a new device.
  StartupAnalyticsWorld() {
    h.Boot();
    engine::Prefs::DeleteKey(LoadingsAnalyticController::FirstOpenSentKey);
    engine::Prefs::DeleteKey(GameStartAnalyticController::IdfaResponseSentKey);
  }
  // Hands out the recorder through a factory, to be resolved when the controller needs it. The
  // lambda holds its own shared pointer and so does not depend on the world object.
  LoadingsAnalyticController::Dispatcher Lazy() {
    const auto target = dispatcher;
    return LoadingsAnalyticController::Dispatcher(
        [target] { return engine::di::Optional<IAnalyticsEventDispatcher>(target); });
  }
  // Declared first and therefore destroyed last, after the scope, dispatcher and configs.
  testing_support::Harness h;
  testing_support::AnalyticsCommonDataScope scope;
  std::shared_ptr<RecordingAnalyticsDispatcher> dispatcher = std::make_shared<RecordingAnalyticsDispatcher>();
  std::shared_ptr<OneTableConfigs> configs = std::make_shared<OneTableConfigs>(std::nullopt, std::string());
};

TEST(LoadingsAnalyticControllerTest, TheFirstOpenSendsTheLoadsOnceAndTheBakedFallbackGoesOutOnEveryRun) {
  StartupAnalyticsWorld world;
  {
    // The game object comes after the controller, which waits for it.
    LoadingsAnalyticController loadings(world.Lazy(), world.configs);
    // Two starts give one StartLoadConfig. Of the two fetch ends the first is reported, although
    // it failed, with its time of 0; the 300 of the second is dropped.
    world.configs->OnFetchStarted().Raise();
    world.configs->OnFetchStarted().Raise();
    world.configs->OnFetchDone().Raise(false, 0);
    world.configs->OnFetchDone().Raise(true, 300);
    world.configs->OnBakedFallbackUsed().Raise();
    world.configs->OnBakedFallbackUsed().Raise();
    auto* game = &engine::GameObject::Create("Game").AddComponent<GameSessionEventsStub>();
    // Gives the waiting controller time to find the new game object and subscribe. Raised any
    // earlier, the 1500 would have no listener.
    world.h.RunFrames(2);
    game->initialBundlesLoaded.Raise(1500);
    game->initialBundlesLoaded.Raise(1700);
    EXPECT_EQ(world.dispatcher->events, (Lines{"StartLoadConfig", "LoadConfig DownloadTime=0", "LoadConfigBakedFallback",
                                               "LoadBundle DownloadTime=1500"}))
        << "a failed fetch still reports its time, and each handler hears once";
    EXPECT_EQ(engine::Prefs::GetInt(LoadingsAnalyticController::FirstOpenSentKey), 1);
    // The configs are shared with the next controller, so this one has to stop listening before
    // they raise again.
    loadings.Dispose();
  }
  // The next run on the device: the loads are not first any more; the fallback is reported again.
  world.dispatcher->events.clear();
  LoadingsAnalyticController later(world.Lazy(), world.configs);
  world.configs->OnFetchStarted().Raise();
  world.configs->OnFetchDone().Raise(true, 200);
  world.configs->OnBakedFallbackUsed().Raise();
  // The stub made in the first run is still in the scene. Raising its event shows that the bundle
  // load is not sent a second time either.
  if (auto* game = engine::Object::FindObjectOfType<GameSessionEventsStub>(true)) game->initialBundlesLoaded.Raise(900);
  EXPECT_EQ(world.dispatcher->events, (Lines{"LoadConfigBakedFallback"}));
}

// Offers an answer in two ways: a status already known when the controller starts, and a later one
// through the event.
class IdfaAnswers final : public IIdfaResponseProvider {
 public:
  engine::SubscriptionToken SubscribeIdfaResponse(std::function<void(const std::string&)> handler) override {
    return answered.Subscribe(std::move(handler));
  }
  void UnsubscribeIdfaResponse(engine::SubscriptionToken token) override { answered.Unsubscribe(token); }
  std::optional<std::string> GetCurrentStatusOrNull() override { return current; }
  engine::Event<const std::string&> answered;
  std::optional<std::string> current;
};

// The selection event is the part the test uses; the other members are inert answers that complete
// the interface, with tasks that are already finished.
class CharacterChoice final : public ICharacterScreenController {
 public:
  engine::Event<const std::string&>& CharacterSelected() override { return selected; }
  bool IsOpen() const override { return false; }
  bool WasNewPlayerAtStartup() const override { return false; }
  void BeginEarlyShow() override {}
  engine::Task<> PreloadAsync() override { return engine::CompletedTask(); }
  engine::Task<> ShowAsync() override { return engine::CompletedTask(); }
  void Hide() override {}
  engine::Event<const std::string&> selected;
};

TEST(GameStartAnalyticControllerTest, TheIdentifierAnswerGoesOutOncePerDeviceAndEachPermissionAnswerIsReported) {
  StartupAnalyticsWorld world;
  auto& notifications = engine::GameObject::Create("Notifications").AddComponent<NotificationsManager>();
  NotificationsManager::Inst = engine::Ref<NotificationsManager>(&notifications);
  const auto idfa = std::make_shared<IdfaAnswers>();
  idfa->current = "authorized";
  const auto characters = std::make_shared<CharacterChoice>();
  {
    GameStartAnalyticController start(world.dispatcher, idfa, characters);
    // The known status "authorized" is sent during start-up and uses up the one answer per device,
    // so the "denied" raised next leaves no line.
    start.Initialize();
    idfa->answered.Raise("denied");
    notifications.OnNotificationPermissionChanged.Raise(ENotificationPermissionState::Authorized);
    notifications.OnNotificationPermissionChanged.Raise(ENotificationPermissionState::Denied);
    characters->selected.Raise("Hero_2");
    EXPECT_EQ(world.dispatcher->events,
              (Lines{"IDFAResponse " + kCommon + " Status=authorized", "NotificationResponce " + kCommon + " Status=authorized",
                     "NotificationResponce " + kCommon + " Status=denied",
                     "CharacterSelect " + kCommon + " SelectedCharacter=Hero_2"}));
    start.Dispose();
  }
  world.dispatcher->events.clear();
  // With no known status the new controller depends on the event alone, and the flag saved by the
  // first run still keeps it quiet.
  idfa->current.reset();
  GameStartAnalyticController restarted(world.dispatcher, idfa, characters);
  restarted.Initialize();
  idfa->answered.Raise("authorized");
  EXPECT_TRUE(world.dispatcher->events.empty()) << "the answer was sent on this device already";
  restarted.Dispose();
  // Inst is static and would otherwise keep referring to this test's object.
  NotificationsManager::Inst = {};
}

class ReviewFlow final : public IReviewController {
 public:
  engine::Task<> RequestReview() override {
    // Raised before the finished task is returned, so listeners hear the request inside the call.
    OnReviewRequested.Raise();
    return engine::CompletedTask();
  }
};

TEST(ReviewRequestEventControllerTest, EachRequestIsTheBareEventOnceTheGameIsReady) {
  StartupAnalyticsWorld world;
  const auto review = std::make_shared<ReviewFlow>();
  const auto loadState = std::make_shared<testing_support::SwitchableGameLoadState>(false);
  ReviewRequestEventController controller(world.dispatcher, review, loadState);
  controller.Initialize();
  // The first of three requests, made before the game is ready. One line is expected in the end,
  // for the request between readiness and Dispose, so this early one is not kept and sent later.
  review->RequestReview().Forget();
  loadState->ready = true;
  world.h.RunFrames(2);
  review->RequestReview().Forget();
  controller.Dispose();
  review->RequestReview().Forget();
  EXPECT_EQ(world.dispatcher->events, (Lines{"Review_Request"}));
}

}  // namespace startup_event_controllers_tests
