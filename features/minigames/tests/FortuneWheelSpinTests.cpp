/*
 * Tests the spin from the swipe to the reward, first on a bare rotation and then through the view
 * and the controller. The rotation turns a press, drag steps and a release into either a snap back
 * or a spin request; whoever handles the request calls StartSpin, and Rotated reports the segment
 * once the wheel has come to rest. The game tests put fakes for views, prizes, visuals and
 * dialogue around the real controller and storage. A shared journal records the order of dialogue,
 * begin and leave. Time moves just when a test advances the rotation or runs the harness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/RewardContainer.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "features/minigames/fortunewheel/FortuneWheelController.h"
#include "features/minigames/fortunewheel/FortuneWheelRotation.h"
#include "features/minigames/fortunewheel/FortuneWheelStorage.h"
#include "features/minigames/fortunewheel/FortuneWheelViews.h"
#include "features/minigames/fortunewheel/IFortuneWheelDataProvider.h"
#include "features/minigames/fortunewheel/IFortuneWheelDialogueController.h"
#include "features/minigames/fortunewheel/NewFortuneWheelView.h"
#include "features/minigames/tests/MinigameTestDoubles.h"
#include "tests/support/Harness.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemAmountView.h"
#include "ui/items/ItemCommonVisualData.h"

namespace fortune_wheel_spin_tests {

using minigame_test_doubles::LazyOf;

constexpr float kFrame = 1.0f / 60;

// Replaces the random source of the whole process, so a test that calls this seeds it again at its
// end.
void Script(std::initializer_list<double> values) {
  engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(values));
}

// A bare rotation on a disc, with its four events counted.
struct Rotation {
  // The handlers capture this, so the fixture must stay where it was built. The disc is assigned
  // before SetReadyToSpin, which comes last and leaves the wheel waiting for a swipe.
  Rotation() {
    h.Boot();
    auto& object = engine::GameObject::Create("Wheel");
    auto& disc = engine::GameObject::Create("Disc", &object.transform());
    rotation = &object.AddComponent<FortuneWheelRotation>();
    rotation->_rootT = &disc.transform();
    rotation->Rotated.Subscribe([this](std::int32_t s) { rotated.push_back(s); });
    rotation->DragBegun.Subscribe([this] { ++begun; });
    rotation->DragFailed.Subscribe([this] { ++failed; });
    rotation->SpinRequested.Subscribe([this] { ++requested; });
    rotation->SetReadyToSpin();
  }
  // A press at x 0 and one drag step per entry to the given x, each one frame apart.
  void Swipe(std::vector<float> xs, float frame = kFrame) {
    // Doesn't release, so the caller can look at the speed and angle first or let further held
    // frames pass.
    rotation->PointerPressed({0, 0});
    for (float x : xs) rotation->PointerHeld({x, 0}, frame);
  }
  void Settle(float seconds) {
    // Passes the same step as scaled and as real time, as in a game running at normal speed.
    for (float t = 0; t < seconds; t += kFrame) rotation->Advance(kFrame, kFrame);
  }
  testing_support::Harness h;
  FortuneWheelRotation* rotation = nullptr;
  std::vector<std::int32_t> rotated;
  int begun = 0, failed = 0, requested = 0;
};

TEST(FortuneWheelRotationTest, WeakOrLeftwardSwipesSnapBackAndWaitForAnother) {
  {
    Rotation r;
    // A press without any drag step: the release reports a failed drag, although no drag ever
    // began.
    r.Swipe({});
    r.rotation->PointerReleased();
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.begun, 0);
    EXPECT_EQ(r.requested, 0);
    EXPECT_EQ(r.rotation->State(), EFortuneWheelState::Waiting);
    EXPECT_FLOAT_EQ(r.rotation->Angle(), 0);
  }
  {
    Rotation r;
    r.Swipe({-100, -200});
    EXPECT_EQ(r.begun, 1);
    EXPECT_LT(r.rotation->Velocity(), 0);
    // 200 px to the left turn the disc back by 2.4 degrees, or 0.012 per pixel. The angle is kept
    // within one turn, so it reads 357.6 and not -2.4.
    EXPECT_NEAR(r.rotation->Angle(), 360 - 2.4, 1e-3);
    r.rotation->PointerReleased();
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.requested, 0);
    // Leaves the snap back enough time to finish; the wheel then accepts another swipe.
    r.Settle(1.6f);
    EXPECT_NEAR(r.rotation->Angle(), 0, 1e-3);
    EXPECT_EQ(r.rotation->State(), EFortuneWheelState::Waiting);
  }
  {
    // 50 px in 0.1 s is 6 deg/s; every still frame halves it, so after three it is under the minimum of 1.
    Rotation r;
    r.Swipe({50}, 0.1f);
    EXPECT_FLOAT_EQ(r.rotation->Velocity(), 6);
    for (float expected : {3.0f, 1.5f, 0.75f}) {
      // The first of these frames moves by 0.1 px, which still counts as holding still. A swipe
      // that is stopped before the release thus loses its force instead of keeping its earlier
      // speed.
      r.rotation->PointerHeld({50.1f, 0}, kFrame);
      EXPECT_FLOAT_EQ(r.rotation->Velocity(), expected);
    }
    r.rotation->PointerReleased();
    EXPECT_EQ(r.requested, 0);
    EXPECT_EQ(r.failed, 1);
  }
}

TEST(FortuneWheelRotationTest, TheReleaseSpeedGivesTheTurnsAndTheDuration) {
  Rotation r;
  struct Case {
    float friction;
    float velocity;
    std::int32_t segment;
    float offset;
    std::int32_t turns;
    float end;
    float duration;
  };
  // The turns come from the stopping distance v * v / (2 * friction): 700 at friction 200 gives
  // 1225 degrees, or 3.40 turns, rounded to 3. A segment spans 30 degrees, so segment 3 with
  // offset 0.1 lies at 93 and the end is 3 * 360 + 93 = 1173. The duration is the end angle times
  // 1.98 over the speed, kept between 1.2 and 5 seconds. The speed cap is the speed that stops
  // after four turns, so it rises with friction, and 840 at friction 280 is not capped.
  const Case cases[] = {
      {200, 100, 3, 0.1f, 1, 453, 5},                 // 0.07 turns round up to the minimum; 8.97 s clamped
      {200, 700, 3, 0.1f, 3, 1173, 1173 * 1.98f / 700},  // 3.40 turns
      {200, 5000, 3, 0.1f, 4, 1533, 1533 * 1.98f / 758.9466f},  // capped at 758.9 deg/s
      {200, 600, 0, 0, 2, 720, 720 * 1.98f / 600},     // exactly 2.5 turns: to the even 2
      {280, 840, 0, 0, 4, 1440, 1440 * 1.98f / 840},   // exactly 3.5 turns: to the even 4
      {200, 10, 3, 0.1f, 1, 453, 5},                   // under 30 deg/s spins as if released at 30
      {2000, 700, 0, 0, 1, 360, 1.2f},                 // 1.02 s clamped up to the shortest spin
  };
  for (const Case& c : cases) {
    r.rotation->_friction = c.friction;
    const auto plan = r.rotation->PlanSpin(c.segment, 0, c.velocity, c.offset);
    EXPECT_EQ(plan.turns, c.turns) << c.velocity;
    EXPECT_NEAR(plan.endAngle, c.end, 1e-3) << c.velocity;
    EXPECT_NEAR(plan.duration, c.duration, 2e-3) << c.velocity;
  }
  // The table changed the friction of the shared rotation, so the plans below need it set back.
  r.rotation->_friction = 200;
  // Resting on the target still makes a full turn; a target past the disc is clamped.
  EXPECT_NEAR(r.rotation->PlanSpin(1, 30, 100, 0).endAngle, 390, 1e-3);
  // The wheel has twelve segments, so 40 becomes the last index, 11.
  EXPECT_EQ(r.rotation->PlanSpin(40, 0, 100, 0).segment, 11);
}

TEST(FortuneWheelRotationTest, ASpinStopsWithinItsSegmentAndAnEdgeSpinRestsOnTheBorderInRealTime) {
  struct Case {
    bool edge;
    double offset;
    float angle;
  };
  // Segment 5 is centred at 150 degrees and the offset is a share of its 30 degrees: -0.22 gives
  // 150 - 6.6 = 143.4, and 0.46 gives 163.8, close to the border at 165.
  for (const Case c : {Case{false, -0.22, 143.4f}, Case{false, 0.22, 156.6f}, Case{true, 0.30, 159.0f},
                       Case{true, 0.46, 163.8f}}) {
    Rotation r;
    Script({c.offset});
    r.Swipe({100, 200});
    // The spin starts inside the request, as it does in the game, so the rotation is already
    // stopped for input when PointerReleased returns.
    r.rotation->SpinRequested.Subscribe([&r, c] { r.rotation->StartSpin(5, c.edge); });
    r.rotation->PointerReleased();
    EXPECT_EQ(r.rotation->State(), EFortuneWheelState::Stopped);
    ASSERT_TRUE(r.rotation->CurrentSpin());
    const float duration = r.rotation->CurrentSpin()->duration;
    // A second start while it spins is ignored.
    r.rotation->StartSpin(0, false);
    EXPECT_EQ(r.rotation->CurrentSpin()->segment, 5);
    // Runs one frame past the planned duration, since adding up frame steps may fall slightly
    // short of it.
    for (float t = 0; t < duration + kFrame; t += kFrame) r.rotation->Advance(kFrame, kFrame);
    EXPECT_NEAR(r.rotation->Angle(), c.angle, 0.01) << c.offset;
    if (c.edge) {
      // An edge spin has reached its angle by now but holds there for a moment before it reports.
      EXPECT_TRUE(r.rotated.empty());
      // Scaled time alone never ends the hold.
      for (int i = 0; i < 100; ++i) r.rotation->Advance(1, 0);
      EXPECT_TRUE(r.rotated.empty());
      // The hold has run for at most the loop's last two frames.
      r.rotation->Advance(0, 0.3f);
      EXPECT_TRUE(r.rotated.empty());
      r.rotation->Advance(0, 0.06f);
    }
    EXPECT_EQ(r.rotated, std::vector<std::int32_t>{5}) << c.offset;
    EXPECT_EQ(r.rotation->State(), EFortuneWheelState::Waiting);
    EXPECT_FALSE(r.rotation->SpinInProgress());
  }
  engine::Random::Seed(3);
}

TEST(FortuneWheelRotationTest, AResetStopsASpinSoItReportsNothing) {
  Rotation r;
  r.rotation->StartSpin(4, false);
  // One second is less than the shortest spin of 1.2, so the reset surely cuts a running one.
  r.Settle(1);
  r.rotation->Reset();
  EXPECT_EQ(r.rotation->State(), EFortuneWheelState::None);
  EXPECT_FLOAT_EQ(r.rotation->Angle(), 0);
  // Longer than the longest spin of 5 seconds, so a report that survived the reset would have come
  // by now.
  r.Settle(6);
  EXPECT_TRUE(r.rotated.empty());
}

// --- The view and the game.

class Views final : public IViewProvider {
 public:
  // Plain pointers that own nothing. Left null, they make the provider answer with no view, which
  // is how a test plays the offline case.
  NewFortuneWheelView* view = nullptr;
  FortuneWheelScreenCanvas* canvas = nullptr;
  int viewRequests = 0;

 protected:
  // Answers with a completed task, so opening doesn't wait for loading. Requests for the wheel
  // view are counted; other types get the canvas.
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    if (request.id.type == typeid(NewFortuneWheelView)) {
      ++viewRequests;
      return engine::Task<engine::Component*>::FromResult(view);
    }
    return engine::Task<engine::Component*>::FromResult(canvas);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// One common visual per prize (none for a missing one).
class Visuals final : public IItemVisualProvider {
 public:
  engine::Task<VisualRef> CreateVisual(RewardRef reward) override { co_return Make(reward); }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef> rewards) override {
    // Keeps one entry per reward in the same order, with null for a missing one, so an index still
    // means the same segment.
    auto list = std::make_shared<std::vector<VisualRef>>();
    for (const auto& reward : rewards) list->push_back(Make(reward));
    co_return list;
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef>) override {
    co_return nullptr;
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef, VisualKind) override { co_return nullptr; }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override {
    co_return std::make_shared<std::vector<VisualRef>>();
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    co_return nullptr;
  }

 private:
  static VisualRef Make(const RewardRef& reward) {
    if (!reward) return nullptr;
    return std::make_shared<ItemCommonVisualData>(reward->Id, "1", nullptr, EItemType::RUB);
  }
};

class PrizeTable final : public IFortuneWheelDataProvider {
 public:
  explicit PrizeTable(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
      auto reward = std::make_shared<RewardContainer>();
      reward->Id = "Prize_" + std::to_string(i);
      prizes.push_back(reward);
    }
  }
  IFortuneWheelDataProvider::Prizes prizes;
  const IFortuneWheelDataProvider::Prizes& SegmentPrizes() override { return prizes; }
  std::int32_t SegmentsCount() const override { return static_cast<std::int32_t>(prizes.size()); }
  // Segment 7 holds all the weight at first, which makes the first draw certain without a scripted
  // random source.
  float GetWeight(std::int32_t i) const override { return i == 7 ? 1.0f : 0.0f; }
  float GetWeightMod(std::int32_t) const override { return 1; }
  bool IsOnTheEdge(std::int32_t) const override { return false; }
};

class Dialogue final : public IFortuneWheelDialogueController {
 public:
  bool needed = false;
  bool inDialogue = false;
  // Points to the journal of the game, so dialogue entries and controller events end up in one
  // sequence. It must be set before the dialogue is shown or hidden.
  std::vector<std::string>* journal = nullptr;
  engine::TaskCompletionSource<void> done;

  bool DialogueIsNeeded() const override { return needed; }
  bool IsInDialogue() const override { return inDialogue; }
  engine::Task<> ShowDialogue() override {
    journal->push_back("dialogue");
    inDialogue = true;
    // The task stays open until the test completes it or the dialogue is hidden, so the controller
    // can be held at this stage.
    return done.Task();
  }
  void HideDialogue() override {
    journal->push_back("hide dialogue");
    inDialogue = false;
    // Uses the Try form because the test may have completed the task already. It also releases a
    // controller that is still waiting for the dialogue.
    done.TrySetResult();
  }
};

struct Game {
  // The controller is created here and not with the members, since the harness has to be booted
  // and the views filled in first. With withView false the provider has nothing to hand out.
  explicit Game(bool withView = true) {
    h.Boot();
    dialogue->journal = &journal;
    if (withView) {
      views->view = engine::Instantiate(FortuneWheelViews::MakeView()).GetComponent<NewFortuneWheelView>();
      views->canvas =
          engine::Instantiate(FortuneWheelViews::MakeCanvas()).GetComponent<FortuneWheelScreenCanvas>();
    }
    controller = std::make_shared<FortuneWheelController>(views, LazyOf<IFortuneWheelDataProvider>(data),
                                                          LazyOf<IItemVisualProvider>(std::make_shared<Visuals>()),
                                                          dialogue, storage, nullptr, nullptr);
    controller->Begun().Subscribe([this](const EMinigameType&) { journal.push_back("begun"); });
    controller->Leaved().Subscribe([this] { journal.push_back("leaved"); });
    controller->Ended().Subscribe([this](const MinigameEndedEventData& record) { ended.push_back(record); });
    MinigamesDetails details;
    details.Source = "Menu";
    controller->Setup("English", details, "lost");
  }
  NewFortuneWheelView* View() { return views->view; }
  FortuneWheelRotation* Wheel() { return views->view->RotationView(); }
  void OpenAndWait() {
    controller->Open();
    // One second is enough for the opening animation, after which the wheel takes swipes.
    h.RunFor(1);
  }
  // A strong swipe to the right through the rotation's own steps.
  void Spin() {
    // Two steps of 200 px, each 2.4 degrees within a sixtieth of a second, are far above the
    // minimum release speed of 1 degree per second.
    Wheel()->PointerPressed({0, 0});
    Wheel()->PointerHeld({200, 0}, kFrame);
    Wheel()->PointerHeld({400, 0}, kFrame);
    Wheel()->PointerReleased();
  }

  testing_support::Harness h;
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<PrizeTable> data = std::make_shared<PrizeTable>(12);
  std::shared_ptr<Dialogue> dialogue = std::make_shared<Dialogue>();
  std::shared_ptr<FortuneWheelStorage> storage = std::make_shared<FortuneWheelStorage>();
  std::shared_ptr<FortuneWheelController> controller;
  std::vector<std::string> journal;
  std::vector<MinigameEndedEventData> ended;
};

TEST(NewFortuneWheelViewTest, ShowFillsThePrizesAndFliesInOverTheFadingBlackout) {
  testing_support::Harness h;
  h.Boot();
  engine::LogCapture log;
  auto* view = engine::Instantiate(FortuneWheelViews::MakeView()).GetComponent<NewFortuneWheelView>();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->_rewardsView.size(), 12u);
  ASSERT_TRUE(view->RotationView() && view->CloseButton && view->_tooltip && view->_blackoutImage);
  // Eleven visuals for twelve slots, one of them null: the mismatch is logged but doesn't stop the
  // view from showing.
  std::vector<std::shared_ptr<const ItemVisual>> visuals(
      11, std::make_shared<ItemCommonVisualData>("Rub", "5", nullptr, EItemType::RUB));
  visuals[3] = nullptr;
  engine::Task<> show = view->Show(visuals);
  EXPECT_TRUE(show.IsCompleted());
  EXPECT_TRUE(log.Contains("Not enough or more reward views. Need 11, have 12"));
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_FALSE(view->_rewardsView[3]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(view->_blackoutImage->color().a, 0.7f);
  // Show just puts the wheel in its starting state; the growth and the move come with
  // ShowAnimation.
  EXPECT_FLOAT_EQ(view->RotationView()->transform().localScale().x, view->_beginAnimationSize);

  engine::Task<> animation = view->ShowAnimation();
  // The two runs bracket the animation, which is still going after 0.4 s and done by 0.9 s.
  h.RunFor(0.4);
  EXPECT_FALSE(animation.IsCompleted());
  h.RunFor(0.5);
  EXPECT_TRUE(animation.IsCompleted());
  EXPECT_FALSE(view->_blackoutImage->gameObject().activeSelf());
  EXPECT_NEAR(view->RotationView()->transform().localScale().x, view->_endAnimationSize, 1e-4);
  const auto end = view->_endAnimationAnchor->localPosition();
  EXPECT_NEAR(view->RotationView()->transform().localPosition().y, end.y, 1e-3);
  view->TooltipSetActive(false);
  EXPECT_FALSE(view->_tooltip->activeSelf());
  engine::Task<> hide = view->Hide();
  EXPECT_TRUE(hide.IsCompleted());
  EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST(FortuneWheelControllerTest, OpeningShowsTheWheelPlaysTheDialogueAndThenWaitsForASwipe) {
  Game g;
  g.dialogue->needed = true;
  g.controller->Open();
  g.h.RunFor(0.1);
  EXPECT_EQ(g.journal, std::vector<std::string>{"dialogue"});
  EXPECT_TRUE(g.View()->gameObject().activeInHierarchy());
  // The controller has moved the view under the canvas, which it got from the same provider.
  EXPECT_EQ(&g.View()->transform().parent()->gameObject(), &g.views->canvas->gameObject());
  // While the dialogue plays, the wheel takes no swipe and can't be closed by its button.
  EXPECT_EQ(g.Wheel()->State(), EFortuneWheelState::None);
  EXPECT_FALSE(g.View()->CloseButton->gameObject().activeSelf());
  g.dialogue->done.TrySetResult();
  // Ending the dialogue starts the opening animation, so half a second later the game still hasn't
  // begun.
  g.h.RunFor(0.5);
  EXPECT_EQ(g.journal, std::vector<std::string>{"dialogue"});
  g.h.RunFor(0.5);
  EXPECT_EQ(g.journal, (std::vector<std::string>{"dialogue", "begun"}));
  EXPECT_EQ(g.Wheel()->State(), EFortuneWheelState::Waiting);
  EXPECT_TRUE(g.View()->CloseButton->gameObject().activeSelf());
  EXPECT_EQ(g.views->viewRequests, 1);
}

TEST(FortuneWheelControllerTest, WithoutAViewTheGameIsLeftAtOnceAndTheNextOpenTriesAgain) {
  Game g(false);
  engine::LogCapture log;
  g.controller->Open();
  EXPECT_TRUE(log.Contains("[FortuneWheelController] Fortune wheel view unavailable (offline?), leaving the minigame."));
  // No frame has passed since Open, so the game is left within the call itself.
  EXPECT_EQ(g.journal, std::vector<std::string>{"leaved"});
  g.controller->Open();
  // The failed attempt isn't remembered: the second Open asks the provider for the view again.
  EXPECT_EQ(g.views->viewRequests, 2);
}

TEST(FortuneWheelControllerTest, ASwipeSpinsOntoTheDrawnPrizeWhichEndsTheAttemptAsAlwaysWin) {
  Game g;
  g.OpenAndWait();
  g.Spin();
  EXPECT_TRUE(g.controller->SpinInProgress());
  ASSERT_TRUE(g.Wheel()->CurrentSpin());
  // Only segment 7 has a weight, so it is drawn; a second request during the spin draws nothing.
  EXPECT_EQ(g.Wheel()->CurrentSpin()->segment, 7);
  // Raised by hand, as the rotation itself takes no swipe during a spin. A second draw would show
  // as a second result or a further climb of the weights below.
  g.Wheel()->SpinRequested.Raise();
  EXPECT_FALSE(g.View()->CloseButton->gameObject().activeSelf());
  EXPECT_FALSE(g.View()->_tooltip->activeSelf());
  // Covers the longest spin of 5 seconds and the steps that follow it.
  g.h.RunFor(6);
  ASSERT_EQ(g.ended.size(), 1u);
  const MinigameEndedEventData& record = g.ended.front();
  ASSERT_TRUE(record.Reward());
  EXPECT_EQ(record.Reward()->Id, "Prize_7");
  EXPECT_EQ(record.EndOption(), EMinigameEndOption::AlwaysWin);
  EXPECT_EQ(record.Type(), EMinigameType::FortuneWheel);
  EXPECT_EQ(record.details().MinigameType, "FortuneWheel");
  EXPECT_EQ(record.details().Status, "AlwaysWin");
  EXPECT_EQ(record.details().Source, "Menu");
  EXPECT_FALSE(record.FinalRewards());
  EXPECT_FALSE(g.View()->gameObject().activeSelf());
  // A win is reported through Ended alone, without a leave event.
  EXPECT_EQ(g.journal, std::vector<std::string>{"begun"});
  // The winner is back at its base, every other segment climbed by its increment.
  EXPECT_EQ(g.storage->LastResultSegment(), 7);
  // A winner that climbed like the others would stand at 2 here. Segment 2 started from 0 and has
  // gained its increment of 1.
  EXPECT_EQ(g.controller->GetCurrentWeight(7), 1);
  EXPECT_EQ(g.controller->GetCurrentWeight(2), 1);

  // A restart keeps the weights and starts from the start angle.
  g.controller->RestartGame();
  g.h.RunFor(1);
  EXPECT_FLOAT_EQ(g.Wheel()->Angle(), g.Wheel()->StartAngle());
  EXPECT_EQ(g.Wheel()->State(), EFortuneWheelState::Waiting);
  // Still 1, so neither closing the attempt nor the restart counted as another missed spin.
  EXPECT_EQ(g.controller->GetCurrentWeight(2), 1);
}

TEST(FortuneWheelControllerTest, ClosingDuringTheDialogueOrTheSpinLeavesWithoutAResult) {
  Game g;
  g.OpenAndWait();
  g.Spin();
  g.h.RunFor(0.5);
  // Half a second into a spin of at least 1.2 seconds, the button is raised directly, as it is
  // hidden at this time.
  g.View()->CloseButton->Clicked.Raise();
  g.h.RunFor(6);
  EXPECT_TRUE(g.ended.empty());
  EXPECT_EQ(g.journal, (std::vector<std::string>{"begun", "leaved"}));
  EXPECT_FALSE(g.View()->gameObject().activeSelf());
  // The result is stored when the spin ends and not when it is drawn, so a cut spin leaves the
  // save untouched.
  EXPECT_EQ(g.storage->LastResultSegment(), -1);
  // A late report of the cut spin is dropped.
  g.Wheel()->Rotated.Raise(3);
  EXPECT_TRUE(g.ended.empty());

  g.dialogue->needed = true;
  g.controller->Open();
  g.h.RunFor(0.1);
  // Closing first hides the dialogue and then leaves. Hiding completes the task the opening waits
  // on, yet no second "begun" may follow, as the game has been left by then.
  g.controller->Close();
  g.h.RunFor(1);
  EXPECT_EQ(g.journal, (std::vector<std::string>{"begun", "leaved", "dialogue", "hide dialogue", "leaved"}));
}

}  // namespace fortune_wheel_spin_tests
