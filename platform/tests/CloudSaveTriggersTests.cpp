/*
 * Checks two sources of cloud saves: the handler that turns fight scene events into save requests,
 * and the controller that flushes the sync when the app pauses or quits. The scene tests raise
 * events on a fake scenes controller and count what the handler passes on. The lifecycle tests
 * boot the engine harness, queue pauses and quits on its player, step frames and read the flush
 * count of a fake sync. Both classes have to be disposed to let go of what they attached, and the
 * tests check that nothing fires afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "platform/IGameLoadState.h"
#include "platform/cloudsave/AppLifecycleCloudFlushController.h"
#include "platform/cloudsave/ChangeSceneHandler.h"
#include "playerdata/ICloudSyncController.h"
#include "startup/foundation/IScenesController.h"
#include "tests/support/Harness.h"

namespace cloud_save_triggers_tests {

// Only the two fight scene setters do anything: each raises the matching event of the interface,
// which is how a test plays a scene change. The rest are stubs that report nothing loaded and
// finish at once.
class Scenes final : public IScenesController {
 public:
  bool IsFightSceneActive() const override { return false; }
  bool IsRaidSceneActive() const override { return false; }
  bool IsSceneLoaded(const std::string&) const override { return false; }
  void SetFightSceneActive() override { OnFightSceneActivated.Raise(); }
  void SetFightSceneInactive() override { OnFightSceneDeactivated.Raise(); }
  engine::Task<> PreloadFightSceneAsync() override { return engine::CompletedTask(); }
  engine::Task<> SetRaidSceneActive() override { return engine::CompletedTask(); }
  void SetRaidSceneInactive() override {}
  engine::Task<> LoadGameScene() override { return engine::CompletedTask(); }
  engine::Task<> LoadSceneAdditiveAsync(std::string, std::function<void()>) override {
    return engine::CompletedTask();
  }
  engine::Task<> UnLoadSceneAsync(std::string, std::function<void()>) override {
    return engine::CompletedTask();
  }
};

class CountingSync final : public ICloudSyncController {
 public:
  engine::Task<> FlushAsync() override {
    ++flushes;
    return engine::CompletedTask();
  }
  int flushes = 0;
};

class LoadState final : public IGameLoadState {
 public:
  bool IsGameReady() const override { return ready; }
  bool ready = false;
};

engine::di::Lazy<IScenesController> LazyOf(std::shared_ptr<IScenesController> scenes) {
  return engine::di::Lazy<IScenesController>([scenes] { return scenes; });
}

TEST(ChangeSceneHandlerTest, OpeningAndClosingAFightEachAskForOneImmediateSaveUntilDisposed) {
  auto scenes = std::make_shared<Scenes>();
  ChangeSceneHandler handler(LazyOf(scenes));
  std::vector<EMetaSavePriority> raised;
  handler.OnSaveTriggered().Subscribe([&](EMetaSavePriority priority) { raised.push_back(priority); });

  scenes->SetFightSceneActive();
  scenes->SetFightSceneInactive();
  EXPECT_EQ(raised, (std::vector<EMetaSavePriority>{EMetaSavePriority::Immediate, EMetaSavePriority::Immediate}));

  handler.Dispose();
  scenes->SetFightSceneActive();
  scenes->SetFightSceneInactive();
  EXPECT_EQ(raised.size(), 2u) << "a disposed trigger raises nothing";
  // Dispose works in both directions: it drops the handler's own subscribers and takes its
  // subscriptions off the scenes controller. A subscription left behind could call into a
  // destroyed handler at the next fight.
  EXPECT_FALSE(handler.OnSaveTriggered().HasSubscribers());
  EXPECT_FALSE(scenes->OnFightSceneActivated.HasSubscribers());
  EXPECT_FALSE(scenes->OnFightSceneDeactivated.HasSubscribers());
}

TEST(ChangeSceneHandlerTest, AHandlerAddedTwiceIsCalledTwiceAndARaiseWithNoHandlerIsLost) {
  auto scenes = std::make_shared<Scenes>();
  ChangeSceneHandler handler(LazyOf(scenes));
  // Raised before anyone has subscribed, so this request is gone; the count of 0 below shows that
  // it is not replayed.
  scenes->SetFightSceneActive();
  int calls = 0;
  const auto count = [&](EMetaSavePriority) { ++calls; };
  handler.OnSaveTriggered().Subscribe(count);
  handler.OnSaveTriggered().Subscribe(count);
  EXPECT_EQ(calls, 0) << "nothing is remembered for a later handler";
  scenes->SetFightSceneInactive();
  EXPECT_EQ(calls, 2);
}

// Made before the scenes controller is bound, the trigger listens from the first frame that finds it.
TEST(ChangeSceneHandlerTest, AScenesControllerBoundAfterTheTriggerIsListenedToFromTheNextFrame) {
  testing_support::Harness h;
  h.Boot();
  std::shared_ptr<IScenesController> bound;
  // The lambda captures the local by reference, so assigning bound later changes what the lookup
  // gives. Until then it throws, and the handler has to take that as "not yet" and try again on a
  // later frame.
  ChangeSceneHandler handler(engine::di::Lazy<IScenesController>([&bound] {
    if (!bound) throw std::runtime_error("Missing binding of IScenesController");
    return bound;
  }));
  int calls = 0;
  handler.OnSaveTriggered().Subscribe([&](EMetaSavePriority) { ++calls; });
  h.RunFrames(2);
  auto scenes = std::make_shared<Scenes>();
  bound = scenes;
  h.RunFrames(1);
  scenes->SetFightSceneActive();
  EXPECT_EQ(calls, 1);
  // Extra frames after the binding was found would expose a handler that keeps subscribing: the
  // next event would then be counted more than once.
  h.RunFrames(2);
  scenes->SetFightSceneInactive();
  EXPECT_EQ(calls, 2) << "subscribed once";
  handler.Dispose();
  EXPECT_FALSE(scenes->OnFightSceneActivated.HasSubscribers());
}

class AppLifecycleCloudFlushControllerTest : public ::testing::Test {
 protected:
  AppLifecycleCloudFlushControllerTest() {
    h.SetQuitMode(engine::Player::QuitMode::Record);
    h.Boot();
  }

  // Searches only the roots of the persistent scene, so a notifier parented to another object or
  // left in a normal scene counts as missing.
  static engine::GameObject* FindNotifierObject() {
    for (engine::GameObject* root : engine::SceneManager::GetPersistentScene().GetRootObjects())
      if (root->name() == AppLifecycleCloudFlushController::NotifierObjectName) return root;
    return nullptr;
  }

  testing_support::Harness h;
  std::shared_ptr<CountingSync> sync = std::make_shared<CountingSync>();
  std::shared_ptr<LoadState> loadState = std::make_shared<LoadState>();
};

TEST_F(AppLifecycleCloudFlushControllerTest, APauseOfTheReadyGameAndAQuitFlushOnceEachAndAResumeNever) {
  AppLifecycleCloudFlushController controller(sync, loadState);
  EXPECT_EQ(FindNotifierObject(), nullptr) << "no notifier before Initialize";
  controller.Initialize();
  engine::GameObject* holder = FindNotifierObject();
  ASSERT_NE(holder, nullptr);
  EXPECT_TRUE(engine::HasFlag(holder->hideFlags, engine::HideFlags::HideInHierarchy));

  // The load state is still false here, so this pause must not flush. Once ready turns true, the
  // same pause gives the first flush, the resume gives none, and the quit brings the count to 2.
  h.player().QueuePause(true);
  h.RunFrames(1);
  h.player().QueuePause(false);
  h.RunFrames(1);
  EXPECT_EQ(sync->flushes, 0) << "a pause during the start-up load starts no flush";

  loadState->ready = true;
  h.player().QueuePause(true);
  h.RunFrames(1);
  EXPECT_EQ(sync->flushes, 1);
  h.player().QueuePause(false);
  h.RunFrames(1);
  EXPECT_EQ(sync->flushes, 1) << "a resume starts none";

  h.SetQuitMode(engine::Player::QuitMode::Exit);
  h.player().RequestQuit();
  h.RunFrames(1);
  EXPECT_EQ(sync->flushes, 2) << "the quit starts one flush";
}

TEST_F(AppLifecycleCloudFlushControllerTest, DisposeTakesTheNotifierObjectAwayAndNothingFlushesAfterIt) {
  loadState->ready = true;
  {
    AppLifecycleCloudFlushController controller(sync, loadState);
    controller.Initialize();
    // The notifier survives a scene change: it sits among the objects kept across loads.
    ASSERT_NE(FindNotifierObject(), nullptr);
    controller.Dispose();
    h.RunFrames(1);
    EXPECT_EQ(FindNotifierObject(), nullptr);
    h.player().QueuePause(true);
    h.RunFrames(1);
    EXPECT_EQ(sync->flushes, 0);
    controller.Dispose();
  }
  AppLifecycleCloudFlushController never(sync, loadState);
  EXPECT_NO_THROW(never.Dispose()) << "nothing to take away before Initialize";
}

// A sync whose flush finds an upload under way: the flush ends at once with one more upload asked for, and
// the upload (and that one more) then take frames to send.
class BusySync final : public ICloudSyncController {
 public:
  engine::Task<> FlushAsync() override {
    ++flushes;
    // The upload runs on its own while the flush returns completed, so the caller cannot learn
    // from the flush task when the upload ends; it has to ask IsSyncing.
    if (!stuck) Send().Forget();
    return engine::CompletedTask();
  }
  bool IsSyncing() const override { return stuck || sending; }
  engine::Task<> Send() {
    // Set before the first wait and cleared after sent is counted, so IsSyncing has no gap in
    // which the upload looks finished but is not yet counted.
    sending = true;
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    ++sent;
    sending = false;
  }
  int flushes = 0;
  int sent = 0;
  bool sending = false;
  bool stuck = false;
};

// The quit's flush keeps the quit until the sync has sent what it had under way; a sync that never ends is
// left behind after the wait, with a warning, and the quit goes on.
TEST(AppLifecycleCloudFlushControllerQuitTest, TheQuitWaitsForTheUploadUnderWayAndGivesUpOnOneThatNeverEnds) {
  for (const bool stuck : {false, true}) {
    SCOPED_TRACE(stuck ? "never ends" : "ends");
    testing_support::Harness run;
    run.Boot();
    auto busy = std::make_shared<BusySync>();
    busy->stuck = stuck;
    auto loadState = std::make_shared<LoadState>();
    loadState->ready = true;
    // The last argument is the longest wait at quit in seconds, kept short at 0.2 so that the
    // stuck case ends soon.
    AppLifecycleCloudFlushController controller(busy, loadState, 0.2);
    controller.Initialize();
    bool unloaded = false;
    // Starts at -1 so that an unload callback that did not run cannot pass for the stuck case,
    // where 0 uploads are expected.
    int sentAtUnload = -1;
    run.player().unloadScenes.Add([&] {
      unloaded = true;
      sentAtUnload = busy->sent;
    });
    run.RunFrames(1);
    engine::LogCapture log;
    run.player().RequestQuit();
    run.RunFrames(1);
    EXPECT_TRUE(run.player().HasQuit());
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(busy->flushes, 1);
    // Read at the moment the scenes unload: 1 means the quit waited through the two frames of the
    // upload, while 0 in the stuck case means it stopped waiting with nothing sent.
    EXPECT_EQ(sentAtUnload, stuck ? 0 : 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning), stuck ? 1u : 0u) << log.Dump();
    if (stuck) {
      EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                               "[AppLifecycleCloudFlushController]: Cloud upload not finished after 0.2 s, quitting "
                               "without it."))
          << log.Dump();
    }
  }
}

}  // namespace cloud_save_triggers_tests
