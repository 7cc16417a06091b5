/*
 * Drives the granny feature through its public calls, from the seeds a throw pays, over the window
 * that asks for the throw and the controller that opens it, to the prompt that offers a doubled
 * reward. The payout tests use fakes that write into one shared journal, so the order of calls
 * across several services can be compared as a plain list. The window tests count events and move
 * time forward by hand to stand just before and just after a delay. The window controller's tests
 * run the loading classes over a small catalogue and follow a throw through the HUD to a counting
 * dice machine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/IDiceRollStateMachine.h"
#include "board/granny/GrannyController.h"
#include "board/granny/GrannyDoubleRewardAdvertismentView.h"
#include "board/granny/GrannyTutorialRewardShowStarter.h"
#include "board/granny/GrannyViews.h"
#include "board/granny/GrannyWindow.h"
#include "board/granny/GrannyWindowController.h"
#include "content/ContentCatalog.h"
#include "content/DemandLoader.h"
#include "content/LoadingSpinner.h"
#include "content/RemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "core/RewardContainer.h"
#include "engine/LogCapture.h"
#include "engine/animation/Animator.h"
#include "engine/di/Container.h"
#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "hud/HudLink.h"
#include "startup/ViewProvider.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "ui/ObservedButton.h"
#include "ui/ViewBinding.h"

namespace granny_tests {

using ::testing::ElementsAre;
using testing_support::Harness;

// A tap on a toolkit button, which does nothing while the button cannot be pressed.
void Tap(engine::ui::Button* button) {
  // The assertion leaves just this helper, so with a null button the failure is recorded and the
  // calling test carries on.
  ASSERT_NE(button, nullptr);
  engine::ui::PointerEventData e;
  button->OnPointerClick(e);
}

// Goes through the wrapped toolkit button, so a disabled observed button ignores the tap in the
// same way.
void Tap(ObservedButton* button) {
  ASSERT_NE(button, nullptr);
  Tap(button->Button.get());
}

// --- The controller ---------------------------------------------------------------------------------

class Misc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  // The result points into perEdge itself. It is null for other types and after a test has reset
  // the value, which is how a table without the entry is played.
  const engine::Value* GetValue(EMiscType type) const override {
    return type == EMiscType::GrannySeedsPerEdge && perEdge ? &*perEdge : nullptr;
  }
  bool HasValue(EMiscType type) const override { return type == EMiscType::GrannySeedsPerEdge && perEdge; }
  // Five seeds per edge is the factor behind the expected payouts: a throw of 2 and 5 gives 7 * 5
  // = 35.
  std::optional<engine::Value> perEdge = engine::Value(5);
};

// Everything the controller asks of the services it calls goes into one journal, in order.
using Journal = std::vector<std::string>;

// Records claims of a single container. The other Claim overloads return nothing and leave no
// entry, so a controller that used one of them would fail on the missing claim.
class Rewards final : public IRewardController {
 public:
  explicit Rewards(Journal& journal) : journal(journal) {}
  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  bool IsContainsReward(const std::string&) override { return false; }
  // The container and the arguments arrive by reference and are stored in a Made, so a test can
  // inspect them after the call has ended. The amount goes into the journal as "claim 35".
  RewardNodePtr Claim(const RewardContainerPtr& reward, const CurrencyOpArgs& args,
                      const std::vector<CurrencyOpArgs>*, bool silent) override {
    claims.push_back({reward, args, silent});
    journal.push_back("claim " + std::to_string(reward->CountMin));
    return nullptr;
  }
  RewardNodeList Claim(const RewardContainerList&, const std::vector<CurrencyOpArgs>&, bool) override {
    return {};
  }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override {
    return {};
  }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override { return nullptr; }
  struct Made {
    RewardContainerPtr reward;
    CurrencyOpArgs args;
    bool silent;
  };
  // A reference to the fixture's journal, which must therefore outlive this fake.
  Journal& journal;
  std::vector<Made> claims;
  engine::Event<const RewardContainerPtr&> received;
};

class Popups final : public IRewardPopupController {
 public:
  explicit Popups(Journal& journal) : journal(journal) {}
  bool IsPopupOpened() const override { return false; }
  bool IsShowInProgress() const override { return false; }
  bool HasCompletedShowCycle() const override { return false; }
  // The overloads the controller is not expected to use share one journal line, so a call to the
  // wrong one spoils the journal comparison instead of passing unnoticed.
  engine::Task<> Show(RewardNodeList) override { return Unexpected(); }
  engine::Task<> Show(RewardNodePtr) override { return Unexpected(); }
  engine::Task<> Show(std::optional<RewardContainerList>) override { return Unexpected(); }
  // The container is kept as well as journaled, so that a test can check it is the very one that
  // was claimed.
  engine::Task<> Show(RewardContainerPtr reward) override {
    journal.push_back("popup " + std::to_string(reward->CountMin));
    shown.push_back(reward);
    // Left pending: the controller must not wait for the popup.
    return forever.Task();
  }
  engine::Task<> Unexpected() {
    journal.push_back("popup of another kind");
    return engine::CompletedTask();
  }
  Journal& journal;
  std::vector<RewardContainerPtr> shown;
  engine::TaskCompletionSource<> forever;
};

class Offers final : public IAdOfferController {
 public:
  explicit Offers(Journal& journal) : journal(journal) {}
  // The entry spells out the amount, the ad target and the mechanic detail, and ends in "same
  // window" when that flag is set. One string comparison thus covers the arguments the tests care
  // about.
  engine::Task<std::optional<RewardContainerList>> TryShowRewardMultiplierOffer(RewardContainerPtr reward,
                                                                                EAdTarget target,
                                                                                const CurrencyOpArgs& args,
                                                                                bool sameWindow) override {
    journal.push_back("offer " + std::to_string(reward->CountMin) + " " + engine::Enum::ToString(target) +
                      " " + engine::Enum::ToString(args.MechanicDetail) + (sameWindow ? " same window" : ""));
    // A new source for this call: the answer that completed an earlier offer must not complete
    // this one, or the test could not see the roll waiting.
    answer = {};
    return answer.Task();
  }
  // The list form answers at once with no offer and writes no journal entry.
  engine::Task<std::optional<RewardContainerList>> TryShowRewardMultiplierOffer(RewardContainerList, EAdTarget,
                                                                                std::vector<CurrencyOpArgs>,
                                                                                bool) override {
    return engine::Task<std::optional<RewardContainerList>>::FromResult(std::nullopt);
  }
  Journal& journal;
  engine::TaskCompletionSource<std::optional<RewardContainerList>> answer;
};

class Tutorial final : public ITutorialController {
 public:
  bool TutorialIsActive() override { return active; }
  bool active = false;
};

// The lambda holds its own shared pointer, so the lazy value hands out the same fake that the
// fixture keeps and inspects.
template <typename I>
engine::di::Lazy<I> LazyOf(std::shared_ptr<I> value) {
  return engine::di::Lazy<I>([value] { return value; });
}

// Member order matters here: the journal comes before the fakes that refer to it, and the fakes
// before the controller that is built from them. The harness boots in the constructor body, after
// all of these exist.
class GrannyControllerTest : public ::testing::Test {
 protected:
  GrannyControllerTest() { h.Boot(); }

  Harness h;
  Journal journal;
  std::shared_ptr<Misc> misc = std::make_shared<Misc>();
  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>(journal);
  std::shared_ptr<Popups> popups = std::make_shared<Popups>(journal);
  std::shared_ptr<Offers> offers = std::make_shared<Offers>(journal);
  std::shared_ptr<Tutorial> tutorial = std::make_shared<Tutorial>();
  GrannyController granny{misc, LazyOf<IAdOfferController>(offers), LazyOf<IRewardController>(rewards),
                          LazyOf<IRewardPopupController>(popups), LazyOf<ITutorialController>(tutorial)};
};

// The payout is the sum of the dice times the seeds per edge, doubled when both dice match: 3 and
// 3 give 6 * 5 * 2 = 60, while 1 and 2 give 3 * 5 = 15.
TEST_F(GrannyControllerTest, TheGrannyPaysSeedsPerEdgeForTheSumTwiceOnADouble) {
  // A running tutorial skips the ad offer, so nothing is left to wait for and the task is complete
  // as soon as OnRollDice returns, with no frames run.
  tutorial->active = true;
  const struct { int a, b, seeds; } cases[] = {{2, 5, 35}, {3, 3, 60}, {6, 6, 120}, {1, 2, 15}, {4, 4, 80}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "," << c.b);
    // The fakes live through the whole loop, so their records are emptied to make the counts below
    // belong to this throw alone.
    rewards->claims.clear();
    popups->shown.clear();
    engine::Task<> grant = granny.OnRollDice(c.a, c.b);
    EXPECT_TRUE(grant.IsSucceeded());
    // One currency reward of the granny's context, granted silently, then shown by the reward popup.
    ASSERT_EQ(rewards->claims.size(), 1u);
    const auto& made = rewards->claims[0];
    EXPECT_EQ(made.reward->ItemType, EItemType::Seeds);
    EXPECT_EQ(made.reward->CountMin, c.seeds);
    // The lower and upper counts are equal, so the reward is a fixed amount and not a range.
    EXPECT_EQ(made.reward->CountMax, c.seeds);
    EXPECT_EQ(made.args.MechanicName, EMechanicName::Map);
    EXPECT_EQ(made.args.MechanicDetail, EMechanicDetail::Granny);
    EXPECT_TRUE(made.silent);
    ASSERT_EQ(popups->shown.size(), 1u);
    // The popup has to present the claimed container itself, not a second one with the same
    // amount.
    EXPECT_EQ(popups->shown[0], made.reward);
  }

  // Without the table's value the throw pays 0 seeds, still granted and shown.
  misc->perEdge.reset();
  // The loop above never empties the journal, so it still holds the lines of the five earlier
  // throws.
  journal.clear();
  EXPECT_TRUE(granny.OnRollDice(3, 4).IsSucceeded());
  EXPECT_THAT(journal, ElementsAre("claim 0", "popup 0"));
}

// The claim comes first in all three cases. What differs is whether an offer is asked for, and
// whether the controller then opens the plain popup itself.
TEST_F(GrannyControllerTest, TheSeedsAreGrantedFirstThenOfferedForAnAdElsePresentedPlainly) {
  // The offerShown field has three meanings: empty means that no offer may be asked for, false
  // that the offer is asked for and answers with nothing, and true that it answers with rewards.
  const struct Case {
    const char* name;
    bool tutorial;
    // What the offer answers: nothing (no offer made) or the rewards it showed.
    std::optional<bool> offerShown;
    std::vector<std::string> journal;
    bool plainLine;
  } cases[] = {
      {"no offer made",
       false,
       false,
       {"claim 35", "offer 35 GrannyTileReward Granny same window", "popup 35"},
       true},
      {"offer shown", false, true, {"claim 35", "offer 35 GrannyTileReward Granny same window"}, false},
      {"tutorial running", true, std::nullopt, {"claim 35", "popup 35"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    tutorial->active = c.tutorial;
    // A capture made anew for each case, so that a log line from the previous one cannot satisfy
    // the check at the end.
    engine::LogCapture log;
    engine::Task<> grant = granny.OnRollDice(2, 5);
    if (c.offerShown) {
      // The seeds are the player's before the offer answers, and the roll waits for it.
      EXPECT_THAT(journal, ElementsAre("claim 35", "offer 35 GrannyTileReward Granny same window"));
      // Some frames pass without an answer, to show that the roll really waits on the offer and
      // not merely on the next frame.
      h.RunFrames(3);
      EXPECT_FALSE(grant.IsCompleted());
      // Handing back the claimed reward means the offer has presented it, so no popup follows. An
      // empty answer makes the controller present the 35 seeds itself.
      if (*c.offerShown)
        offers->answer.TrySetResult(
            std::optional<RewardContainerList>(RewardContainerList{rewards->claims.back().reward}));
      else
        offers->answer.TrySetResult(std::nullopt);
    }
    // The bound turns a roll that never finishes into a failed assertion instead of an endless
    // loop.
    ASSERT_TRUE(h.RunUntil([&] { return grant.IsCompleted(); }, 10));
    EXPECT_TRUE(grant.IsSucceeded());
    EXPECT_EQ(journal, c.journal);
    // The plain-path log line must appear exactly when the controller opened the popup itself,
    // with or without an offer before it.
    EXPECT_EQ(log.ContainsPart("[RewardDbg] GrannyController.OnRollDice showPath=plain ctrl#"), c.plainLine)
        << log.Dump();
  }
}

// --- The window -------------------------------------------------------------------------------------

engine::Animator* AnimatorOf(GrannyWindow& window) {
  return window._animator.get();
}

// Compares the current state on layer 0 by its short name hash. A window without an animator
// counts as not playing, so the check fails instead of following a null pointer.
bool Plays(GrannyWindow& window, int state) {
  return AnimatorOf(window) && AnimatorOf(window)->GetCurrentAnimatorStateInfo(0).shortNameHash == state;
}

// Builds one window from its template and counts its two events. The localization is bound before
// the template is instantiated, since the window takes its services from this container.
class GrannyWindowTest : public ::testing::Test {
 protected:
  GrannyWindowTest() {
    h.Boot();
    localization->terms[DeviceLanguage::English][GrannyWindow::GrannyDescKey] = "Granny throws for you.";
    container.Bind<ILocalization>().FromInstance(localization);
    window = container.InstantiateTemplate<GrannyWindow>(GrannyViews::MakeWindow());
    // The handlers capture the fixture, and the counters they raise show both whether an event
    // came and how often.
    window->ThrowDiceRequested.Subscribe([this] { ++throwRequests; });
    window->Closed.Subscribe([this] { ++closes; });
  }

  bool TooltipShown() const { return window->_tooltipView && window->_tooltipView->activeSelf(); }

  Harness h{0.05};
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  engine::di::Container container;
  // The fixture does not own the window, and the pointer is not cleared when a test destroys it,
  // so it must not be used after that.
  GrannyWindow* window = nullptr;
  int throwRequests = 0;
  int closes = 0;
};

// Follows the cycle of a show: armed by Show, spent by the first tap, armed again by the next
// Show. Closed comes with the tap, while ThrowDiceRequested comes a second later.
TEST_F(GrannyWindowTest, AShowWaitsForOneThrowWhichHidesTheWindowAndAsksForTheRollASecondLater) {
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->gameObject().activeSelf()) << "made hidden";
  EXPECT_FALSE(window->IsAwaitingThrow());

  window->Show(false);
  // One frame is run before the animator is read, because the requested state is looked for as the
  // current one.
  h.RunFrames(1);
  EXPECT_TRUE(window->gameObject().activeSelf());
  EXPECT_TRUE(Plays(*window, GrannyWindow::ShowGrannyHash));
  EXPECT_EQ(window->_descriptionText->text(), "Granny throws for you.");
  EXPECT_TRUE(window->IsAwaitingThrow());
  EXPECT_FALSE(window->HasThrownSinceShow);
  auto focus = window->GetCloseTutorialFocusTarget(EPlaceHolder::CloseGranny);
  ASSERT_TRUE(focus);
  EXPECT_EQ(focus->ClickablePlace, EPlaceHolder::CloseGranny);
  // The tutorial's target for closing the window is the throw button itself, so in the tutorial
  // the player closes the window by throwing.
  EXPECT_EQ(focus->ObservedButton.get(), window->_throwDiceButton.get());

  Tap(window->_throwDiceButton.get());
  // No frame has run since the tap, so these checks cover what the tap does on the spot. Disabling
  // the button at once is what rules out a second throw in the same frame.
  EXPECT_FALSE(window->_throwDiceButton->interactable());
  EXPECT_TRUE(window->HasThrownSinceShow);
  EXPECT_FALSE(window->IsAwaitingThrow());
  EXPECT_EQ(closes, 1) << "the hide closes at once";
  h.RunFrames(1);
  EXPECT_TRUE(Plays(*window, GrannyWindow::HideGrannyHash));
  // The frame above and these 0.85 s stay short of the full second; the 0.2 s that follow carry
  // the clock past it.
  h.RunFor(0.85);
  EXPECT_EQ(throwRequests, 0) << "the roll waits a second after the hide";
  h.RunFor(0.2);
  EXPECT_EQ(throwRequests, 1);

  // One throw per show: another tap does nothing until the next show.
  Tap(window->_throwDiceButton.get());
  // Longer than the one-second delay, so a request started by the extra tap would have arrived by
  // now.
  h.RunFor(1.5);
  EXPECT_EQ(throwRequests, 1);
  EXPECT_EQ(closes, 1);

  // Showing the window again has to clear the thrown flag and enable the button, or the second tap
  // would be ignored.
  window->Show(false);
  h.RunFrames(1);
  EXPECT_TRUE(window->IsAwaitingThrow());
  EXPECT_FALSE(window->HasThrownSinceShow);
  Tap(window->_throwDiceButton.get());
  h.RunFor(1.1);
  EXPECT_EQ(throwRequests, 2);
}

// The roll is already scheduled when the window goes away, so this checks that the delayed request
// dies with the window.
TEST_F(GrannyWindowTest, AWindowDestroyedBeforeItsSecondIsUpNeverAsksForTheRoll) {
  window->Show(false);
  h.RunFrames(1);
  Tap(window->_throwDiceButton.get());
  engine::Object::Destroy(&window->gameObject());
  // Twice the delay, which leaves time for a surviving timer to raise the count.
  h.RunFor(2);
  EXPECT_EQ(throwRequests, 0);
}

// The waits below add up from one event to the next, so changing one of them shifts the checks
// that follow it.
TEST_F(GrannyWindowTest, TheTooltipOpensOnAFirstShowAndHidesItselfOrWhenTapped) {
  // A first show opens it 1.5 s later; it closes itself after its life, its scale tweened both ways.
  window->Show(true);
  h.RunFrames(1);
  EXPECT_FALSE(TooltipShown());
  // The scale starts at zero, the point from which the opening tween grows.
  EXPECT_EQ(window->_tooltipView->transform().localScale().x, 0);
  h.RunFor(1.4);
  EXPECT_FALSE(TooltipShown());
  // Together with the 1.4 s before, this passes the 1.5 s mark at which the tooltip opens.
  h.RunFor(0.2);
  EXPECT_TRUE(TooltipShown());
  h.RunFor(0.5);
  EXPECT_NEAR(window->_tooltipView->transform().localScale().x, 1, 1e-4);
  // About 6.4 s after the show. The tooltip opened at about 1.5 s and lives for 5 s, so it is
  // still due to stay until about 6.5 s.
  h.RunFor(4.3);
  EXPECT_TRUE(TooltipShown());
  // Now about 7 s after the show, which leaves room for the hide tween after the tooltip's life
  // has ended.
  h.RunFor(0.6);
  EXPECT_FALSE(TooltipShown()) << "5 s of life and the hide tween";

  // The info button opens it; pressing it again restarts the timer.
  Tap(window->_infoButton.get());
  EXPECT_TRUE(TooltipShown());
  h.RunFor(3);
  Tap(window->_infoButton.get());
  h.RunFor(4.5);
  EXPECT_TRUE(TooltipShown()) << "7.5 s after the first press, 4.5 s after the second";
  // This makes 5.5 s since the second press, past the restarted 5 s and the tween that hides the
  // tooltip.
  h.RunFor(1);
  EXPECT_FALSE(TooltipShown());

  // A tap on the tooltip closes it early, and its timer closes nothing later.
  Tap(window->_infoButton.get());
  h.RunFor(1);
  Tap(window->_hideTooltipButton.get());
  // Time for the hide tween, since the object is switched off when the tween ends and not
  // necessarily on the tap.
  h.RunFor(0.5);
  EXPECT_FALSE(TooltipShown());
  Tap(window->_infoButton.get());
  // The first timer would have run out 5 s after the earlier press. With 1 s and 0.5 s spent
  // before the new press, that falls 3.5 s into this opening, so a timer left running would have
  // closed the tooltip by now.
  h.RunFor(4.7);
  EXPECT_TRUE(TooltipShown()) << "the closed tooltip's timer was cancelled";

  // A later show without the first-time flag opens nothing by itself.
  Tap(window->_hideTooltipButton.get());
  h.RunFor(0.5);
  window->Show(false);
  // Past the 1.5 s after which a first show would have opened the tooltip.
  h.RunFor(2);
  EXPECT_FALSE(TooltipShown());
}

TEST_F(GrannyWindowTest, WithoutATooltipTheTooltipOperationsDoNothing) {
  // Kept aside before the window's reference is cleared, so that the object can still be watched
  // from here.
  engine::GameObject* tooltip = window->_tooltipView.get();
  window->_tooltipView = nullptr;
  window->Show(true);
  h.RunFrames(1);
  // The state and scale are sampled after the show, so the test compares against what is there and
  // does not assume how the template was made.
  const bool active = tooltip->activeSelf();
  const engine::Vector3 scale = tooltip->transform().localScale();
  // Long enough for the delayed opening of a first show, which has to cope with the missing
  // tooltip too.
  h.RunFor(2);
  Tap(window->_infoButton.get());
  h.RunFor(0.2);
  Tap(window->_hideTooltipButton.get());
  h.RunFor(1);
  // The object the window no longer knows is left as it was.
  EXPECT_EQ(tooltip->activeSelf(), active);
  EXPECT_EQ(tooltip->transform().localScale().x, scale.x);
  // The missing tooltip must not stop the rest of the show: the window still waits for its throw.
  EXPECT_TRUE(window->IsAwaitingThrow());
}

// --- The window's controller and the tutorial hook ----------------------------------------------------

class FakeMachine final : public IDiceRollStateMachine {
 public:
  EDiceRollContext CurrentContext() const override { return context; }
  void RequestRoll() override { ++rolls; }
  void SwitchTo(EDiceRollContext next, IDiceRollView*) override { context = next; }
  EDiceRollContext context = EDiceRollContext::Granny;
  int rolls = 0;
};

// Remembers the one flag that tells whether the window was ever shown. Other integer stats read as
// zero, and writes to them are dropped.
class FakeStats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t GetStat(EPlayerStatInt stat) const override {
    return stat == EPlayerStatInt::GrannyWindowWasShowedOnce ? shownOnce : 0;
  }
  void SetStat(EPlayerStatInt stat, std::int32_t value) override {
    if (stat == EPlayerStatInt::GrannyWindowWasShowedOnce) shownOnce = value;
  }
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return engine::DateTime::MinValue(); }
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  engine::TimeSpan TotalTimeInGame() const override { return engine::TimeSpan::Zero(); }
  std::int32_t shownOnce = 0;
};

// The real loader, asset manager and view provider over a catalogue of the test's own.
class GrannyWindowControllerTest : public ::testing::Test {
 protected:
  GrannyWindowControllerTest() {
    h.Boot();
    GrannyViews::Register();
    // The key has to match the one in the view binding below, which is how the view provider gets
    // from the window's type to this entry.
    UseCatalog(R"({"entries": [
      {"key": "granny_window", "kind": "template", "target": "GrannyWindow", "labels": ["feature_granny"]}
    ]})");
    container.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
    container.BindInstance(ViewBinding::Of<GrannyWindow>("granny_window"));
    container.BindInterfacesTo<RemoteAssetsManager>().AsSingle();
    container.BindInterfacesTo<ViewProvider>().AsSingle();
    container.Bind<ILoadingSpinner>().FromInstance(std::make_shared<LoadingSpinner>(nullptr));
    container.BindInterfacesTo<DemandLoader>().AsSingle();
    container.Bind<IPlayerStatsStorage>().FromInstance(stats);
    container.Bind<IDiceRollStateMachine>().FromInstance(machine);
    container.BindInterfacesTo<GrannyWindowController>().AsSingle();
    container.BindInterfacesTo<GrannyTutorialRewardShowStarter>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.Install<HudInstaller>();
    container.Resolve<ServiceLocator>();
    hud = &engine::GameObject::Create("HUD").AddComponent<GameUI>();
    // The HUD is given the same machine that the container holds, so rolls requested through the
    // HUD are counted where the test looks.
    hud->diceRollStateMachine = machine.get();
    controller = container.Resolve<IGrannyWindowController>();
    starter = container.Resolve<ITutorialRewardShowStarter>();
  }
  // The catalogue is static and outlives the fixture, so it is taken away here to keep it from
  // reaching the next test.
  ~GrannyWindowControllerTest() override { ContentCatalog::SetCurrent(std::nullopt); }

  static void UseCatalog(const char* json) { ContentCatalog::SetCurrent(ContentCatalog::Parse(json)); }

  GrannyWindow* Window() {
    // Stays null when the provider has no window, which the tests read as never loaded.
    GrannyWindow* window = nullptr;
    container.Resolve<IViewProvider>()->TryGet(window);
    return window;
  }
  // Also used for shows that fail, so ShowAsync has to finish its task even when no window can be
  // opened. The bound keeps a stuck load from hanging the test.
  void Show() {
    engine::Task<> show = controller->ShowAsync();
    ASSERT_TRUE(h.RunUntil([&] { return show.IsCompleted(); }, 600));
    show.Result();
    h.RunFrames(1);
  }
  // What the tutorial hook answers now.
  std::string Target() {
    // A value the tests never expect, so that "None" in the answer proves the hook wrote its
    // output even when it returned false.
    EPlaceHolder target = EPlaceHolder::Authority;
    const bool found = starter->TryGetClickTarget(target);
    return engine::Enum::ToString(target) + (found ? " true" : " false");
  }

  Harness h{0.05};
  engine::di::Container container;
  std::shared_ptr<FakeStats> stats = std::make_shared<FakeStats>();
  std::shared_ptr<FakeMachine> machine = std::make_shared<FakeMachine>();
  GameUI* hud = nullptr;
  std::shared_ptr<IGrannyWindowController> controller;
  std::shared_ptr<ITutorialRewardShowStarter> starter;
};

// Runs two complete visits with one player, so that the second shows what is kept: the window
// object, the stored flag and the event handlers.
TEST_F(GrannyWindowControllerTest,
       ShowsLoadThePlayersFirstWindowWithTheTooltipAndTheThrowRollsThroughTheHud) {
  EXPECT_EQ(Target(), "None false") << "never loaded, even in the granny's context";
  controller->Hide();
  EXPECT_EQ(Window(), nullptr) << "a hide before the first show does nothing";

  Show();
  GrannyWindow* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsAwaitingThrow());
  EXPECT_EQ(stats->shownOnce, 1);
  EXPECT_EQ(hud->state, GameUI::EGameUIState::Tile);
  EXPECT_EQ(Target(), "GrannyDice true");
  // The window is still open here, so the changed answer comes from the dice context alone. The
  // target needs both the open window and the granny's context.
  machine->context = EDiceRollContext::Move;
  EXPECT_EQ(Target(), "None false");
  machine->context = EDiceRollContext::Granny;
  h.RunFor(1.6);
  EXPECT_TRUE(window->_tooltipView->activeSelf()) << "the player's first window";

  // The throw closes the window, the HUD is back on the board, and a second later the HUD asks for the roll.
  Tap(window->_throwDiceButton.get());
  // Checked before any frame runs, because the HUD goes back with the tap itself while the roll
  // follows later.
  EXPECT_EQ(hud->state, GameUI::EGameUIState::Vovurido);
  EXPECT_EQ(Target(), "None false");
  h.RunFor(1.1);
  EXPECT_EQ(machine->rolls, 1);

  // The kept window opens again, without the tooltip, and its handlers were attached once.
  h.RunFor(6);
  Show();
  // The same pointer as before: the second show reuses the loaded window and does not make
  // another.
  EXPECT_EQ(Window(), window);
  EXPECT_EQ(hud->state, GameUI::EGameUIState::Tile);
  EXPECT_TRUE(window->IsAwaitingThrow());
  h.RunFor(2);
  EXPECT_FALSE(window->_tooltipView->activeSelf());
  Tap(window->_throwDiceButton.get());
  h.RunFor(1.1);
  // Handlers attached again by the second show would have answered this throw twice, giving three
  // rolls in all.
  EXPECT_EQ(machine->rolls, 2);
  EXPECT_EQ(stats->shownOnce, 1);
}

// Both failures must leave no trace: no window, the HUD on the board, the stored flag untouched
// and no target for the tutorial.
TEST_F(GrannyWindowControllerTest, NothingOpensWhenTheContentOrTheWindowCannotBeHad) {
  // The first catalogue fails at the label lookup. The second has the label, so loading gets
  // further and fails at the template its entry names.
  const struct {
    const char* name;
    const char* catalog;
    const char* line;
  } cases[] = {
      {"the feature's content is unknown", R"({"entries": []})", "InvalidOperationException: [DemandLoader] Requested label(s) not found"},
      {"the window's template is missing",
       R"({"entries": [{"key": "granny_window", "target": "NotInThisBuild", "labels": ["feature_granny"]}]})",
       "the remote view template is unavailable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseCatalog(c.catalog);
    engine::LogCapture log;
    Show();
    EXPECT_TRUE(log.ContainsPart(c.line)) << log.Dump();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(hud->state, GameUI::EGameUIState::Vovurido);
    // The flag must not be spent on a show that failed, so the player's first real window can
    // still bring the tooltip.
    EXPECT_EQ(stats->shownOnce, 0);
    EXPECT_EQ(Target(), "None false");
  }
}

// --- The double-reward prompt --------------------------------------------------------------------------

TEST(GrannyDoubleRewardTest, ThePromptAnswersItsButtonOrItsTokenAndHidesEitherWay) {
  Harness h;
  h.Boot();
  engine::di::Container container;
  auto localization = std::make_shared<FakeLocalization>();
  // The currency name that the offer text puts after the amount, as in "35 Seeds".
  localization->terms[DeviceLanguage::English]["Main/currency.name.seeds"] = "Seeds";
  container.Bind<ILocalization>().FromInstance(localization);
  container.Install<ServiceLocatorInstaller>();
  container.Install<HudInstaller>();
  container.Resolve<engine::IDisposable>();
  auto* view =
      container.InstantiateTemplate<GrannyDoubleRewardAdvertismentView>(GrannyViews::MakeDoubleReward());
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->gameObject().activeSelf()) << "made hidden";

  // The three ways a wait can end. Each case runs on the same view, so it also checks that the
  // previous one left the prompt ready for use.
  enum class Press { Reward, Cancel, Token };
  const struct {
    Press press;
    const char* answer;
  } cases[] = {{Press::Reward, "true"}, {Press::Cancel, "false"}, {Press::Token, "cancelled"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // Made anew for each case, because a cancelled source stays cancelled and would end the next
    // wait at once.
    engine::CancellationTokenSource cts;
    engine::Task<bool> wait = view->WaitForAdvertising(35, EItemType::Seeds, cts.Token());
    // No frame has run yet: the prompt is visible and takes input as soon as the wait begins.
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(view->_rootCanvasGroup->alpha, 1);
    EXPECT_TRUE(view->_rootCanvasGroup->interactable);
    EXPECT_TRUE(view->_rootCanvasGroup->blocksRaycasts);
    EXPECT_EQ(view->_offerText->text(), "35 Seeds");
    h.RunFrames(1);
    // A frame without a press leaves the wait open, so the answer below comes from the press or
    // the token.
    EXPECT_FALSE(wait.IsCompleted());
    // Raises the click event directly, without passing through the pointer handling that Tap uses.
    if (c.press == Press::Reward) view->_rewardButton->onClick.Invoke();
    if (c.press == Press::Cancel) view->_cancelButton->onClick.Invoke();
    if (c.press == Press::Token) cts.Cancel();
    ASSERT_TRUE(h.RunUntil([&] { return wait.IsCompleted(); }, 10));
    // Cancellation is tested first, because a cancelled wait has no answer to read from Result.
    std::string answer = wait.IsCancelled() ? "cancelled" : (wait.Result() ? "true" : "false");
    EXPECT_EQ(answer, c.answer);
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(view->_rootCanvasGroup->alpha, 0);
    EXPECT_FALSE(view->_rootCanvasGroup->interactable);
    EXPECT_FALSE(view->_rootCanvasGroup->blocksRaycasts);
    // Its listeners went with the answer: a later press answers nothing.
    view->_rewardButton->onClick.Invoke();
    // The same view is shown again in the next case, where listeners left over from this one would
    // add up.
    view->_cancelButton->onClick.Invoke();
  }
}

}  // namespace granny_tests
