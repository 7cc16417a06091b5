/*
 * Drives the fight screen's controller and the delayed release of fight content through fakes,
 * without the real screen template. The controller waits for the game, then for the fight content,
 * then loads the screen and keeps it hidden until it is shown; a show may also come first and
 * bring the screen itself. The unload tests build on that ready state: the end of a fight or raid
 * schedules a release, which tears down the screen and then the other fight resources. Fakes write
 * to one shared call list, so the order across them can be compared.
 */
#include "fight/FightUIController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/IHeroStorage.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromaksStorage.h"
#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "content/FeatureUnloadScheduler.h"
#include "content/IDemandLoader.h"
#include "core/ILocalization.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/task/TaskCompletionSource.h"
#include "fight/FightUnloadController.h"
#include "fight/IAllySelectionController.h"
#include "fight/IFightEndController.h"
#include "fight/IFightSlots.h"
#include "fight/presentation/FightUIView.h"
#include "fight/tests/FightUnloadFakes.h"
#include "platform/IUserSettingsStorage.h"
#include "tests/support/Harness.h"
#include "ui/IModalPopupController.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"

namespace fight_ui_controller_tests {

using namespace fight_unload_fakes;

// Hands out a fresh fight screen per load: at once, after the test ends a held load, or none while
// `failures` last. A release destroys the screen it gave.
class Views final : public IViewProvider {
 public:
  int loads = 0;
  int failures = 0;
  int releases = 0;
  // Times are taken from the real-time clock, one per load attempt and also for failed ones, so
  // the differences between neighbours are the retry delays.
  std::vector<double> loadTimes;
  std::shared_ptr<engine::TaskCompletionSource<engine::Component*>> held;
  FightUIView* made = nullptr;

  // A bare screen whose start button tells whether Init ran.
  FightUIView* Make() {
    auto& root = engine::GameObject::CreateUI("FightUIView");
    auto& view = root.AddComponent<FightUIView>();
    view.startFightButton = &engine::GameObject::CreateUI("Start", &root.transform()).AddComponent<MButton_Click>();
    made = &view;
    return &view;
  }

 protected:
  // The attempt is counted and timed before the failure check, so failed loads appear in both
  // records. The screen is made even when the load is held: a test can then pass `made` to the
  // held source to end the load.
  engine::Task<engine::Component*> GetByBinding(Request) override {
    ++loads;
    loadTimes.push_back(engine::Time::realtimeSinceStartupAsDouble());
    if (failures > 0) {
      --failures;
      return engine::Task<engine::Component*>::FromResult(nullptr);
    }
    FightUIView* view = Make();
    if (held) return held->Task();
    return engine::Task<engine::Component*>::FromResult(view);
  }
  engine::Task<engine::Component*> GetByReference(Request, AssetReference) override {
    return engine::Task<engine::Component*>::FromResult(nullptr);
  }
  engine::Component* Cached(const ViewId&) const override { return made; }
  // The screen is destroyed at once and `made` is cleared, so the helpers of the fixture do not
  // read a dead object. The counter grows even if there was no screen to destroy.
  bool ReleaseBinding(const ViewId&) override {
    ++releases;
    if (made) engine::Object::DestroyImmediate(&made->gameObject());
    made = nullptr;
    return true;
  }
};

// A side without ally slots: lookups fail and changes do nothing. Only the release of the slot
// templates leaves a mark in the shared call list, which is held by reference and must outlive
// this object.
class Slots final : public IAllySlotsController {
 public:
  explicit Slots(Calls& calls) : calls_(calls) {}
  const std::vector<engine::Transform*>& ActiveSlotTransforms() const override { return none_; }
  engine::Event<std::int32_t>& OnSwapClicked() override { return swapClicked; }
  std::int32_t SlotCount() const override { return 0; }
  bool TryGetNearestSlotIndex(engine::Vector3, std::int32_t& index) const override {
    index = -1;
    return false;
  }
  void SetState(std::int32_t, EAllySlotState) override {}
  engine::Event<std::int32_t> swapClicked;
  engine::Transform* GetSlotTransform(std::int32_t) override { return nullptr; }
  bool TryGetSlotIndexById(std::int32_t, std::int32_t&) const override { return false; }
  void Rebuild(const std::vector<std::optional<std::int32_t>>&, const std::vector<DromakCard>&, engine::Transform&,
               engine::Vector2, float) override {}
  void SetDragHighlight(bool, const DromakCard*, const std::vector<DromakCard>&) override {}
  void HideAll() override {}
  void Clear() override {}
  void ReleaseSlotTemplates() override { calls_.push_back("slot templates"); }

 private:
  Calls& calls_;
  std::vector<engine::Transform*> none_;
};

class FightScreenControllerTest : public ::testing::Test {
 protected:
  FightScreenControllerTest() {
    harness.Boot();
    // The flag is read inside the event, so the recorded values show that IsReady already has its
    // new value when listeners are called.
    controller->OnReadyChanged().Subscribe([this] { readyChanges.push_back(controller->IsReady()); });
  }

  // With no screen this is false, while InitMarks gives -1; its 0 therefore means that a screen
  // exists but its start button has no handler.
  bool Shown() const { return views->made && views->made->gameObject().activeSelf(); }
  // Init binds the start button; cleared, a later Init would bind it again.
  int InitMarks() const { return views->made ? views->made->startFightButton->OnClickEvent.Count() : -1; }

  // Declared before the fakes, which are built with a reference to it and are destroyed before it.
  Calls calls;
  testing_support::Harness harness;
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<Assets> assets = std::make_shared<Assets>(calls);
  std::shared_ptr<Game> game = std::make_shared<Game>(calls);
  std::shared_ptr<FightUIController> controller = std::make_shared<FightUIController>(views, assets, game);
  std::vector<bool> readyChanges;
};

TEST_F(FightScreenControllerTest, ThePreloadWaitsForTheGameAndTheFightContentThenKeepsTheScreenHidden) {
  game->ready = false;
  controller->Initialize();
  harness.RunFrames(3);
  EXPECT_TRUE(assets->waited.empty()) << "the game is not ready yet";
  game->ready = true;
  harness.RunFrames(2);
  ASSERT_EQ(assets->waited, std::vector<std::string>{"feature_fight"});
  EXPECT_EQ(views->loads, 0) << "nothing loads before the fight content is there";
  assets->group.TrySetResult();
  harness.RunFrames(1);
  ASSERT_EQ(views->loads, 1);
  EXPECT_TRUE(controller->IsReady());
  EXPECT_EQ(readyChanges, std::vector<bool>{true});
  EXPECT_FALSE(Shown());
  EXPECT_EQ(InitMarks(), 0) << "set up only when shown";

  controller->Show();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(InitMarks(), 1);
  controller->Hide();
  EXPECT_FALSE(Shown());
  // Removing the handler makes a second set-up visible: had Init run again at the next Show, the
  // count would be 1 and not 0.
  views->made->startFightButton->OnClickEvent.Clear();
  controller->Show();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(InitMarks(), 0) << "one set-up per loaded screen";
  EXPECT_EQ(views->loads, 1);
}

TEST_F(FightScreenControllerTest, AShowBeforeThePreloadLoadsSetsUpAndShowsTheScreen) {
  controller->Show();
  ASSERT_NE(views->made, nullptr);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(InitMarks(), 1);
  EXPECT_FALSE(controller->IsReady()) << "readiness comes with the preload";
  // The preload starts with a screen already loaded and shown. It has to reach readiness without a
  // second load and without hiding what the player sees.
  controller->Initialize();
  assets->group.TrySetResult();
  harness.RunFrames(2);
  EXPECT_TRUE(controller->IsReady());
  EXPECT_EQ(views->loads, 1) << "the preload keeps the screen the show brought";
  EXPECT_TRUE(Shown());
}

TEST_F(FightScreenControllerTest, AHideBeforeTheLoadEndsLeavesTheScreenLoadedHiddenAndNotSetUp) {
  views->held = std::make_shared<engine::TaskCompletionSource<engine::Component*>>();
  controller->Show();
  controller->Hide();
  // The load ends after the hide. The controller has to keep the screen that arrives, yet neither
  // show it nor run Init on it.
  views->held->TrySetResult(views->made);
  harness.RunFrames(1);
  ASSERT_NE(views->made, nullptr);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(InitMarks(), 0);
  views->held.reset();
  controller->Show();
  EXPECT_TRUE(Shown()) << "the loaded screen shows at once";
  EXPECT_EQ(InitMarks(), 1);
  EXPECT_EQ(views->loads, 1);
}

TEST_F(FightScreenControllerTest, AScreenThatDoesNotLoadIsTriedAgainWithBackOffCappedAtEightSeconds) {
  engine::LogCapture log;
  // Six failures and then a success make seven attempts with six pauses between them: 1, 2, 4, 8,
  // 8 and 8 seconds, 31 in all.
  views->failures = 6;
  controller->Initialize();
  assets->group.TrySetResult();
  ASSERT_TRUE(harness.RunUntil([this] { return controller->IsReady(); }, 60 * 60));
  ASSERT_EQ(views->loadTimes.size(), 7u);
  // Rounding to whole seconds absorbs the frame or so by which a retry comes after its exact time.
  std::vector<long> gaps;
  for (std::size_t i = 1; i < views->loadTimes.size(); ++i)
    gaps.push_back(std::lround(views->loadTimes[i] - views->loadTimes[i - 1]));
  EXPECT_EQ(gaps, (std::vector<long>{1, 2, 4, 8, 8, 8}));
  EXPECT_FALSE(Shown());
}

TEST_F(FightScreenControllerTest, TeardownGivesBackOnlyAHiddenScreenAndReadinessReturnsWithTheContent) {
  controller->Initialize();
  assets->group.TrySetResult();
  harness.RunFrames(2);
  ASSERT_TRUE(controller->IsReady());
  controller->Show();
  controller->Teardown();
  EXPECT_EQ(views->releases, 0) << "a shown screen is kept";
  EXPECT_TRUE(controller->IsReady());

  controller->Hide();
  // The old source is already completed and would let the new preload pass at once. A fresh one
  // stands for content that has been released and must be waited for again.
  assets->group = engine::TaskCompletionSource<void>();
  controller->Teardown();
  EXPECT_EQ(views->releases, 1);
  EXPECT_FALSE(controller->IsReady());
  EXPECT_EQ(readyChanges, (std::vector<bool>{true, false}));
  harness.RunFrames(3);
  EXPECT_EQ(views->loads, 1) << "the preload waits for the fight content again";
  // One wait came from Initialize and one from the second Teardown; the first Teardown, with the
  // screen shown, started none.
  EXPECT_EQ(assets->waited.size(), 2u);
  assets->group.TrySetResult();
  harness.RunFrames(2);
  EXPECT_TRUE(controller->IsReady());
  EXPECT_EQ(views->loads, 2);
  controller->Show();
  EXPECT_EQ(InitMarks(), 1) << "a new screen is set up again";
}

// Starts from the state after a preload: the screen is loaded, ready and hidden, so Teardown is
// free to give it back. The unload controller is initialized last.
class FightUnloadTest : public FightScreenControllerTest {
 protected:
  FightUnloadTest() {
    controller->Initialize();
    assets->group.TrySetResult();
    harness.RunFrames(2);
    // Released, the fight content is gone until the next fight loads it.
    assets->group = engine::TaskCompletionSource<void>();
    unload->Initialize();
  }
  // Disposal happens while the fixture's members still live. One test disposes the controller
  // itself, so Dispose also has to bear a second call.
  ~FightUnloadTest() override { unload->Dispose(); }

  std::shared_ptr<Scenes> scenes = std::make_shared<Scenes>();
  std::shared_ptr<FeatureUnloadScheduler> scheduler = std::make_shared<FeatureUnloadScheduler>();
  std::shared_ptr<FightUnloadController> unload = std::make_shared<FightUnloadController>(
      scenes, scheduler, assets, std::make_shared<MapVisuals>(calls), controller, std::make_shared<Intro>(calls),
      std::make_shared<Restart>(calls), std::make_shared<Slots>(calls), game);
};

TEST_F(FightUnloadTest, TwentySecondsAfterTheFightTheContentGoesInOrderWithTheDistrictOfThatMoment) {
  engine::LogCapture log;
  // The district changes between the fight's end and the release, so the L2_back_fight label
  // expected below shows which of the two values the release used.
  game->district = 2;
  scenes->SetFightSceneActive();
  scenes->SetFightSceneInactive();
  game->district = 3;
  // The two runs bracket the delay: nothing may go by 19.5 seconds, and everything must be gone by
  // 20.5.
  harness.RunFor(19.5);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(views->releases, 0);
  harness.RunFor(1);
  EXPECT_EQ(views->releases, 1) << "the fight screen goes first";
  EXPECT_FALSE(controller->IsReady());
  EXPECT_EQ(calls, (Calls{"intro views", "restart view", "slot templates", "fight locations", "release feature_fight",
                          "release fighters_common", "release L2_back_fight", "purge fight_teardown"}));
  EXPECT_TRUE(log.ContainsPart(
      "[FightUnload] Released fight resources: [feature_fight, fighters_common, L2_back_fight]"))
      << log.Dump();
}

TEST_F(FightUnloadTest, ANewFightOrRaidOrACancelWithinTwentySecondsReleasesNothing) {
  struct Case {
    const char* name;
    std::function<void()> meanwhile;
  };
  const std::vector<Case> cases{
      {"a new fight", [this] { scenes->SetFightSceneActive(); }},
      {"a raid", [this] { scenes->SetRaidSceneActive().Forget(); }},
      {"the board's fight entry", [this] { unload->CancelScheduledUnload(); }},
  };
  for (const Case& c : cases) {
    // Flags left by the case before are cleared directly, without raising a scene event, so a raid
    // or fight from that case cannot be what stops this release.
    scenes->fightActive = scenes->raidActive = false;
    scenes->SetFightSceneInactive();
    harness.RunFor(10);
    c.meanwhile();
    // Ten and fifteen seconds make 25, well past the delay of 20, so a release that was still
    // scheduled would have run by now.
    harness.RunFor(15);
    EXPECT_TRUE(calls.empty()) << c.name;
    EXPECT_EQ(views->releases, 0) << c.name;
  }
}

TEST_F(FightUnloadTest, TheReleaseSkipsItselfWhileAFightSceneIsActiveAndAfterDisposal) {
  // The end of a raid schedules the release just as the end of a fight does.
  scenes->SetRaidSceneInactive();
  // Shown again without its event: the release finds the scene active.
  scenes->fightActive = true;
  harness.RunFor(21);
  EXPECT_TRUE(calls.empty());

  scenes->fightActive = false;
  scenes->SetFightSceneInactive();
  // The release is pending at this moment, so disposal has to cancel it; the event raised
  // afterwards checks that no new one gets scheduled.
  unload->Dispose();
  harness.RunFor(21);
  EXPECT_TRUE(calls.empty());
  scenes->SetFightSceneInactive();
  harness.RunFor(21);
  EXPECT_TRUE(calls.empty()) << "disposal drops the scene events";
}

}  // namespace fight_ui_controller_tests
