/*
 * Exercises the views of a three-cup shuffle game: number texts, icon preloading, the two 3D
 * tables and the bid screen. ThimblesScene builds the tables from their template,
 * ThimblesChoiceScreen the bid screen; the plain tests call static functions or build their own
 * objects. A scene test usually starts a task and then runs frames through the harness, since
 * slides, swaps and reveals need time to pass. A bid round has a fixed order: StartBidGame,
 * SetupWinningThimble, SpinThimbles, then a reveal or a wait for a touch. Tests read the views'
 * public fields directly, so renaming one breaks them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "content/SpriteAsset.h"
#include "core/RewardContainer.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/minigames/thimbles/FormatController.h"
#include "features/minigames/thimbles/ThimbleBidGameChoiseView.h"
#include "features/minigames/thimbles/ThimbleGameView3D.h"
#include "features/minigames/thimbles/ThimbleIconProvider.h"
#include "features/minigames/thimbles/ThimbleNoBidView3D.h"
#include "features/minigames/thimbles/ThimblesMainUiView.h"
#include "features/minigames/thimbles/ThimblesViews.h"
#include "tests/support/Harness.h"

namespace thimbles_views_tests {

using namespace Thimbles_MiniGame;
using Enums::EBidType;

// The error lines that start with `tag`.
std::size_t ErrorsOf(const engine::LogCapture& log, const std::string& tag) {
  const auto lines = log.Lines(engine::LogType::Error);
  // rfind with position 0 compares at the start alone, so a line that mentions the tag further in
  // is not counted.
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(tag, 0) == 0; }));
}

// Three figures are kept by rounding: 12345 gives 12.3K, 99999 gives 100K and 2147483647 gives
// 2.15B. The case 999999 is the exception, staying at 999K where rounding would need a fourth
// figure. A negative number such as -2500 gets no suffix.
TEST(ThimblesFormat, WritesThreeFiguresWithSuffixesAndAPointWhateverTheCulture) {
  struct Case {
    std::int32_t number;
    const char* text;
  };
  const Case cases[] = {{0, "0"},          {999, "999"},       {-2500, "-2500"},      {1000, "1K"},
                        {1234, "1.23K"},   {1500, "1.5K"},     {10000, "10K"},        {12345, "12.3K"},
                        {99999, "100K"},   {100000, "100K"},   {999999, "999K"},      {1000000, "1M"},
                        {1500000, "1.5M"}, {2147483647, "2.15B"}};
  // The current culture outlives this test, so it is kept here and put back at the end. The ASSERT
  // that can leave early stands before the first SetCurrent.
  const engine::CultureInfo previous = engine::CultureInfo::Current();
  const engine::CultureInfo* russian = engine::CultureInfo::Find("ru-RU");
  ASSERT_TRUE(russian);
  FormatController format;
  // Russian writes a decimal comma, so a format that followed the culture would give 1,23K here
  // and fail.
  for (const engine::CultureInfo* culture : {&engine::CultureInfo::Invariant(), russian}) {
    engine::CultureInfo::SetCurrent(*culture);
    for (const Case& c : cases) EXPECT_EQ(format.FormatNumber(c.number), c.text) << c.number;
  }
  engine::CultureInfo::SetCurrent(previous);
}

// The asset manager's sprite loads, counted by key; a key named "missing" comes back as nothing.
class CountingAssets final : public IRemoteAssetsManager {
 public:
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override { co_return {}; }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template(); }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool,
                                                              DataAssetReader) override {
    // Recorded before the check for a missing key, so a load that yields nothing still counts as a
    // load.
    loads.push_back(reference.RuntimeKey);
    if (reference.RuntimeKey == "missing") co_return nullptr;
    auto asset = std::make_shared<SpriteAsset>(reference.RuntimeKey);
    asset->sprite = engine::Sprites::Get(reference.RuntimeKey);
    co_return asset;
  }
  void ReleaseAsset(const AssetReference& reference) override { released.push_back(reference.RuntimeKey); }
  std::vector<std::string> loads;
  std::vector<std::string> released;
};

// The four strings go to Icon, BigIcon, BetIcon and RewardIcon in that order, which is also the
// order in which the preload is expected to visit them.
RewardIconInfo IconRow(EBidType type, EItemType item, std::string icon, std::string big, std::string bet,
                       std::string reward) {
  RewardIconInfo row;
  row.Type = type;
  row.ItemType = item;
  row.Icon = AssetReference(std::move(icon));
  row.BigIcon = AssetReference(std::move(big));
  row.BetIcon = AssetReference(std::move(bet));
  row.RewardIcon = AssetReference(std::move(reward));
  return row;
}

// Two rows share a sprite, one has no big icon and one names a sprite the content lacks: each key loads
// once, in row order, the preload completes, and only loaded sprites are cached and later released.
TEST(ThimblesIcons, OnePreloadLoadsEachSpriteOnceAndReleaseGivesThemBackInLoadOrder) {
  auto so = std::make_shared<ThimbleGameSO>();
  so->rewardIconTypes = {IconRow(EBidType::RUB, EItemType::RUB, "rub", "", "rub", "rub_big"),
                         IconRow(EBidType::USD, EItemType::USD, "usd", "usd_big", "missing", "rub_big")};
  auto assets = std::make_shared<CountingAssets>();
  ThimbleIconProvider icons(so, assets);
  engine::Task<> preload = icons.PreloadAsync();
  ASSERT_TRUE(preload.IsSucceeded());
  // Row one gives rub, skips the empty key and the repeated rub, then adds rub_big. Row two adds
  // usd, usd_big and missing, and skips rub_big, which row one already loaded.
  EXPECT_EQ(assets->loads, (std::vector<std::string>{"rub", "rub_big", "usd", "usd_big", "missing"}));
  engine::Task<> again = icons.PreloadAsync();
  EXPECT_EQ(assets->loads.size(), 5u) << "a second preload loads nothing";
  EXPECT_TRUE(icons.Get(AssetReference("usd_big")));
  EXPECT_FALSE(icons.Get(AssetReference("")));
  EXPECT_FALSE(icons.Get(AssetReference("missing")));
  // A key that stands in no row gives nothing, just like an empty key or one whose load came back
  // empty.
  EXPECT_FALSE(icons.Get(AssetReference("never_listed")));
  icons.ReleaseAll();
  // Four keys against five loads: missing never gave a sprite, so there is nothing to give back
  // for it.
  EXPECT_EQ(assets->released, (std::vector<std::string>{"rub", "rub_big", "usd", "usd_big"}));
  EXPECT_FALSE(icons.Get(AssetReference("rub")));
  EXPECT_FALSE(icons.Preloaded());
}

// The shipped table template over a running player, with settings whose sprites resolve by name.
class ThimblesScene : public ::testing::Test {
 protected:
  ThimblesScene() {
    h.Boot();
    // The two falling entries matter to the reveal test: a hit with a Case stake must pick the
    // sideways state, a hit with a RUB stake the straight one.
    so = ThimbleGameSO::FromJson(engine::json::Parse(R"({"rewardIconTypes": [
        {"Type": "RUB", "ItemType": "RUB", "Icon": "a", "BigIcon": "b", "BetIcon": "c", "RewardIcon": "d"}],
        "rewardSideFallingInfos": [{"BidType": "RUB", "IsSideFalling": false}, {"BidType": "Case", "IsSideFalling": true}]})"));
    root = &engine::Instantiate(ThimblesViews::MakeScene());
    bid = root->GetComponent<ThimbleGameView3D>();
    free = root->GetComponent<ThimbleNoBidView3D>();
    // Both views live on the same root object and get their settings before a test first shows
    // them.
    bid->Construct(so, nullptr);
    free->Construct(so, nullptr);
  }
  // Seeds set by a test would carry over to the tests after it, so the generator is left at a
  // fixed seed.
  ~ThimblesScene() override { engine::Random::Seed(1); }

  // The result is in cup order, not from left to right: after a shuffle, entry 0 is still cup 0,
  // wherever it stands now.
  std::vector<float> CupXs() const {
    std::vector<float> xs;
    for (const auto& cup : bid->_thimbleViews) xs.push_back(cup->transform().position().x - ThimblesViews::kTableX);
    return xs;
  }
  template <class T>
  T Await(engine::Task<T> task, double seconds = 30) {
    // The limit is counted in frames at 60 a second, so the default of 30 seconds allows 1800
    // frames before the expectation fails.
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }, static_cast<int>(seconds * 60)));
    return task.Result();
  }
  // Overload resolution prefers this non-template version for a task without a value.
  void Await(engine::Task<> task, double seconds = 30) {
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }, static_cast<int>(seconds * 60)));
    task.Result();
  }
  // Brings the table to the point where a winner can be set and the cups spun. Tests call it again
  // on the same scene for each case, so it also has to restart a round that was already played.
  void StartBidGame() {
    bid->Show();
    Await(bid->ShowIntro());
    bid->InitThimbles();
    Await(bid->PlaceBet());
  }

  testing_support::Harness h;
  std::shared_ptr<ThimbleGameSO> so;
  // Raw pointers into the instantiated scene; the fixture does not own or delete these objects.
  engine::GameObject* root = nullptr;
  ThimbleGameView3D* bid = nullptr;
  ThimbleNoBidView3D* free = nullptr;
};

// The cases fit 0.5 × (1 − curve): a curve of 0.5 gives 0.25 s and 0.8 gives exactly the floor of
// 0.1 s. At 1.2 the product would be −0.1 s, and the floor replaces it.
TEST(ThimblesShuffle, SwapDurationsFollowTheCurveAboveAFloorOfATenthOfASecond) {
  struct Case {
    float curve;
    float duration;
  };
  for (const Case c : {Case{0, 0.5f}, Case{0.5f, 0.25f}, Case{0.8f, 0.1f}, Case{1.2f, 0.1f}}) {
    const auto durations = ThimbleGameView3D::SwapDurations(engine::AnimationCurve::Constant(0, 1, c.curve), 0.5f, 5);
    // Five spins give four durations, one fewer than the spins.
    ASSERT_EQ(durations.size(), 4u);
    for (float d : durations) EXPECT_NEAR(d, c.duration, 1e-6) << c.curve;
  }
  // One spin leaves no timed swap, and zero spins must give an empty list too, not a count of −1.
  EXPECT_TRUE(ThimbleGameView3D::SwapDurations(engine::AnimationCurve::Constant(0, 1, 0), 0.5f, 1).empty());
  EXPECT_TRUE(ThimbleGameView3D::SwapDurations(engine::AnimationCurve::Constant(0, 1, 0), 0.5f, 0).empty());
  // Swap i of n is read at i / (n − 1): a rising curve gives shorter and shorter swaps.
  const auto rising = ThimbleGameView3D::SwapDurations(engine::AnimationCurve::Linear(0, 0, 1, 1), 0.5f, 3);
  ASSERT_EQ(rising.size(), 2u);
  // With three spins the curve is read at 0/2 and 1/2, giving 0.5 × 1 and 0.5 × 0.5. The curve's
  // end value is not reached.
  EXPECT_NEAR(rising[0], 0.5f, 1e-6);
  EXPECT_NEAR(rising[1], 0.25f, 1e-6);
}

// A path is start, middle and end. The middle is the midpoint moved at right angles to the line
// between the cups: from −1 to 1 on x it lies at x 0, with z 0.5 one way and −0.5 the other, so
// the cups pass without meeting.
TEST(ThimblesShuffle, TheTwoPathsBowToOppositeSidesByHalfAUnitAndEndOnEachOthersStart) {
  const auto paths = ThimblesSceneView::PathsOf({-1, 0, 0}, {1, 0, 0});
  ASSERT_EQ(paths.first.size(), 3u);
  EXPECT_EQ(paths.first[0], (engine::Vector3{-1, 0, 0}));
  EXPECT_EQ(paths.first[2], (engine::Vector3{1, 0, 0}));
  EXPECT_EQ(paths.second[2], (engine::Vector3{-1, 0, 0}));
  EXPECT_NEAR(paths.first[1].z, 0.5f, 1e-6);
  EXPECT_NEAR(paths.second[1].z, -0.5f, 1e-6);
  EXPECT_NEAR(paths.first[1].x, 0, 1e-6);
  // Cups on one spot have no line between them: no offset, no fault.
  const auto same = ThimblesSceneView::PathsOf({2, 0, 0}, {2, 0, 0});
  EXPECT_EQ(same.first[1], (engine::Vector3{2, 0, 0}));
}

// Whatever the seed, the shuffle ends with the tracked ball under the winning cup, the cups back on the
// three places in some order, the camera zoomed in and the table waiting for a pick.
TEST_F(ThimblesScene, EverySeededShuffleEndsWithTheBallUnderTheWinningCup) {
  // Read once before the first round and left unsorted, so the comparison with the sorted
  // positions relies on the cups starting from left to right.
  const std::vector<float> places = CupXs();
  for (std::uint64_t seed : {1u, 7u, 42u, 2024u}) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    StartBidGame();
    bid->SetupWinningThimble(2);
    // Cups are counted from 0 in code but from 1 in the animator, so winner 2 is written as 3.
    EXPECT_EQ(bid->_animator->GetInteger("ball_in_cap"), 3);
    Await(bid->SpinThimbles(8));
    EXPECT_EQ(bid->_ballUnderThimble, 2);
    std::vector<float> xs = CupXs();
    // Sorting drops which cup stands where; what must hold is that the three places are filled
    // again, one cup to each.
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], places[i], 1e-3);
    EXPECT_FLOAT_EQ(bid->_camera->orthographicSize, 3.1f);
    EXPECT_TRUE(bid->_animator->enabled());
    // The animator needs frames to reach its next state, so its state is read after two of them.
    h.RunFrames(2);
    EXPECT_TRUE(bid->_animator->GetCurrentAnimatorStateInfo(0).IsName("BetReady"));
  }
}

// One spin or none: no random swap and no zoom time; only the quick swap when the ball is elsewhere.
TEST_F(ThimblesScene, ASingleSpinPlaysOnlyTheQuickSwapToTheWinner) {
  for (std::int32_t spins : {0, 1}) {
    SCOPED_TRACE(spins);
    StartBidGame();
    const std::int32_t tracked = bid->_ballUnderThimble;
    // The next cup round, so the winner is never the cup that has the ball: tracked 2 gives (2 +
    // 1) % 3 = 0. That makes the quick swap necessary.
    const std::int32_t winner = (tracked + 1) % 3;
    const std::vector<float> before = CupXs();
    bid->SetupWinningThimble(winner);
    const double started = engine::Time::timeAsDouble();
    Await(bid->SpinThimbles(spins));
    // The quick swap takes 0.1 s and three frames of slack add 0.05 s. A random swap lasts at
    // least another 0.1 s, so even one of them would break this limit.
    EXPECT_LE(engine::Time::timeAsDouble() - started, 0.1 + 3.0 / 60);
    const std::vector<float> after = CupXs();
    // The two cups have traded places: the one that held the ball stands where the winner stood,
    // and the reverse.
    EXPECT_NEAR(after[static_cast<std::size_t>(tracked)], before[static_cast<std::size_t>(winner)], 1e-3);
    EXPECT_NEAR(after[static_cast<std::size_t>(winner)], before[static_cast<std::size_t>(tracked)], 1e-3);
    EXPECT_EQ(bid->_ballUnderThimble, winner);
    // The ball already under the winner: nothing moves.
    bid->SetupWinningThimble(winner);
    const std::vector<float> still = CupXs();
    Await(bid->SpinThimbles(spins));
    // Compared without a tolerance, since no cup may be moved at all, not even by a rounding
    // error.
    EXPECT_EQ(CupXs(), still);
  }
}

// A hit is named after the touched cup counted from 1, so cup 1 gives select_2, with _side added
// when the settings let that stake fall sideways. A miss is named after the winner instead: with
// winner 2 and touched cup 0 the state is show_3_lose.
TEST_F(ThimblesScene, TheRevealWaitsForTheStateOfAHitStraightOrSidewaysOrOfAMiss) {
  struct Case {
    std::int32_t winner;
    std::int32_t touched;
    EBidType stake;
    const char* state;
  };
  for (const Case c : {Case{1, 1, EBidType::Case, "select_2_win_side"}, Case{1, 1, EBidType::RUB, "select_2_win"},
                       Case{2, 0, EBidType::Case, "show_3_lose"}}) {
    SCOPED_TRACE(c.state);
    StartBidGame();
    bid->SetupWinningThimble(c.winner);
    Await(bid->SpinThimbles(2));
    h.RunFrames(2);
    // The name is checked before the reveal starts, which separates a wrong choice of state from a
    // wait that ends in the wrong place.
    EXPECT_EQ(bid->OpenStateOf(c.touched, c.stake), c.state);
    Await(bid->OpenThimble(c.touched, c.stake));
    const engine::AnimatorStateInfo state = bid->_animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName(c.state));
    // A normalized time of 1 is one full play of the state, so the reveal must not complete as
    // soon as the state is entered.
    EXPECT_GE(state.normalizedTime, 1);
  }
}

TEST_F(ThimblesScene, AStateTheTemplateLacksIsGivenUpAfterFiveSecondsWithAWarning) {
  engine::LogCapture log;
  bid->Show();
  Await(bid->ShowIntro());
  engine::Task<> wait = bid->WaitForAnimation(bid->_animator.get(), "no_such_state");
  // The checks sit on both sides of the limit, at 4.9 s and 5.1 s.
  h.RunFor(4.9);
  EXPECT_FALSE(wait.IsCompleted());
  h.RunFor(0.2);
  // Giving up counts as success, so whoever awaits the animation carries on instead of receiving
  // an error.
  EXPECT_TRUE(wait.IsSucceeded());
  EXPECT_TRUE(log.ContainsPart("no_such_state")) << log.Dump();
}

// A touch that begins on a cup ends that cup's wait with its number; a touch that goes on over it does not,
// and once the first cup answered, the others stop checking.
TEST_F(ThimblesScene, ATouchThatBeginsOnACupAnswersItsNumber) {
  StartBidGame();
  bid->SetupWinningThimble(0);
  Await(bid->SpinThimbles(1));
  // Works from the cup's position at the time of the call, which matters because the shuffle has
  // moved the cups away from their starting places.
  const auto pointOf = [&](std::int32_t cup) {
    const engine::Vector3 p = bid->_camera->WorldToScreenPoint(bid->_thimbleViews[static_cast<std::size_t>(cup)]->transform().position());
    return engine::Vector2{p.x, p.y};
  };
  engine::Task<std::int32_t> choice = bid->WaitForChoiceThimblesAsync();
  // This touch reaches the cup without a Began phase, like a finger that slid onto it. It is ended
  // before the next one starts, so the two do not overlap.
  engine::Input::QueueTouch(0, engine::TouchPhase::Moved, pointOf(2));
  h.RunFrames(2);
  EXPECT_FALSE(choice.IsCompleted());
  engine::Input::QueueTouch(0, engine::TouchPhase::Ended, pointOf(2));
  h.RunFrames(2);
  engine::Input::QueueTouch(1, engine::TouchPhase::Began, pointOf(1));
  h.RunFrames(2);
  ASSERT_TRUE(choice.IsCompleted());
  // The answer is the cup's own ThimbleNumber, which is why the index 1 is not compared directly.
  EXPECT_EQ(choice.Result(), bid->_thimbleViews[1]->ThimbleNumber());
  engine::Input::QueueTouch(1, engine::TouchPhase::Ended, pointOf(1));
  h.RunFrames(2);
  // A touch in empty space answers nothing.
  engine::Task<std::int32_t> next = bid->WaitForChoiceThimblesAsync();
  engine::Input::QueueTouch(2, engine::TouchPhase::Began, {2, 2});
  h.RunFrames(3);
  EXPECT_FALSE(next.IsCompleted());
}

// A template without cups, animator or camera: the view names itself once, stays hidden, and its waits
// neither fail nor end.
TEST(ThimblesSceneAlone, AnIncompleteTemplateStaysHiddenAndSaysSoOnce) {
  testing_support::Harness h;
  h.Boot();
  engine::LogCapture log;
  auto& object = engine::GameObject::Create("Bare");
  // Made inactive before the component is added, so an active object after Show could only come
  // from Show itself.
  object.SetActive(false);
  auto& view = object.AddComponent<ThimbleGameView3D>();
  view.Show();
  EXPECT_FALSE(object.activeSelf());
  engine::Task<> spin = view.SpinThimbles(5);
  // Checked before any frame runs: without cups, the spin has to be complete when the call
  // returns.
  EXPECT_TRUE(spin.IsSucceeded());
  engine::Task<std::int32_t> pick = view.WaitForChoiceThimblesAsync();
  h.RunFrames(3);
  // The pick stays open rather than answering with a made-up cup number.
  EXPECT_FALSE(pick.IsCompleted());
  view.Show();
  EXPECT_EQ(ErrorsOf(log, "[ThimbleGameView3D]"), 1u) << log.Dump();
}

// Both loops start from the sorted order because next_permutation runs upwards and returns false
// after the last one, leaving the list sorted again. That covers 6 starts × 6 targets, 36 pairs.
TEST(ThimblesFreeShuffle, CorrectiveSwapsReachEveryLayoutFromEveryStartInAtMostTwoSwaps) {
  std::vector<std::int32_t> start = {0, 1, 2};
  do {
    std::vector<std::int32_t> target = {0, 1, 2};
    do {
      std::vector<std::int32_t> slots = start;
      const auto swaps = ThimbleNoBidView3D::CorrectiveSwaps(slots, target);
      // Two swaps are enough for three places. From {0, 1, 2} to {1, 2, 0}, swapping slots 0 and 1
      // gives {1, 0, 2}, and swapping slots 1 and 2 then gives the target.
      EXPECT_LE(swaps.size(), 2u);
      // The pairs name slots, not cups, and hold only when applied in the order given.
      for (const auto& [s, t] : swaps) std::swap(slots[static_cast<std::size_t>(s)], slots[static_cast<std::size_t>(t)]);
      EXPECT_EQ(slots, target);
    } while (std::next_permutation(target.begin(), target.end()));
  } while (std::next_permutation(start.begin(), start.end()));
  // The target repeats 0 and lacks 2, so no series of swaps could reach it.
  EXPECT_TRUE(ThimbleNoBidView3D::CorrectiveSwaps({0, 1, 2}, {0, 0, 1}).empty()) << "no arrangement: no swaps";
}

// The free shuffle leaves cup c over prize positions[c]; the reveal of a cup sets "chosen_reward" to it.
TEST_F(ThimblesScene, TheFreeRevealChoosesThePrizeThePositionsPutUnderTheCup) {
  std::vector<std::shared_ptr<const RewardContainer>> prizes;
  for (int i = 0; i < 3; ++i) prizes.push_back(std::make_shared<RewardContainer>());
  Await(free->Show());
  free->InitRewards(prizes);
  free->InitThimbles();
  Await(free->ShowNoBidIntro());
  // With positions {2, 0, 1}, cup 0 covers prize 2, cup 1 prize 0 and cup 2 prize 1. Opening cup 0
  // must therefore choose 2.
  Await(free->SpinThimblesWithNoReward(3, {2, 0, 1}));
  h.RunFrames(2);
  Await(free->OpenThimbleNoReward(0));
  EXPECT_EQ(free->_animator->GetInteger("chosen_reward"), 2);
  EXPECT_TRUE(free->_animator->GetCurrentAnimatorStateInfo(0).IsName("win_1_2"));
}

// The bid screen as the shipped template builds it.
class ThimblesChoiceScreen : public ::testing::Test {
 protected:
  ThimblesChoiceScreen() {
    h.Boot();
    view = engine::Instantiate(ThimblesViews::MakeChoiceView()).GetComponent<ThimbleBidGameChoiseView>();
    // The settings are empty, so no currency has an icon row here; the tests look at texts,
    // colours and states, not at sprites.
    view->Construct(std::make_shared<FormatController>(), nullptr, std::make_shared<ThimbleGameSO>());
    h.RunFrames(1);
  }
  void Await(engine::Task<> task) {
    // 600 frames, ten seconds at 60 frames a second.
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }, 600));
    task.Result();
  }

  testing_support::Harness h;
  ThimbleBidGameChoiseView* view = nullptr;
};

TEST_F(ThimblesChoiceScreen, ACurrencyKeepsTheCounterRowItClaimedAndAZeroBalanceShowsNothing) {
  view->HideBidCounters();
  // A zero balance must not claim a row either: every row still carries None afterwards.
  view->ShowBidCounterView(EBidType::USD, 0);
  for (const BidCounterInfo& row : view->_bidCounterinfos) {
    EXPECT_EQ(row.BidType, EBidType::None);
    EXPECT_FALSE(row.BidCounterView->gameObject().activeSelf());
  }
  view->ShowBidCounterView(EBidType::USD, 1500);
  view->ShowBidCounterView(EBidType::RUB, 999);
  EXPECT_EQ(view->_bidCounterinfos[0].BidType, EBidType::USD);
  EXPECT_EQ(view->_bidCounterinfos[1].BidType, EBidType::RUB);
  EXPECT_EQ(view->_bidCounterinfos[1].BidCounterView->_count->text(), "999");
  // Hiding the counters keeps the claims. RUB comes back in row 1 although row 0 is hidden at that
  // moment, and row 0 stays hidden.
  view->HideBidCounters();
  view->ShowBidCounterView(EBidType::RUB, 20);
  EXPECT_EQ(view->CounterOf(EBidType::RUB), view->_bidCounterinfos[1].BidCounterView.get());
  EXPECT_TRUE(view->_bidCounterinfos[1].BidCounterView->gameObject().activeSelf());
  EXPECT_FALSE(view->_bidCounterinfos[0].BidCounterView->gameObject().activeSelf());
  // The stake in red, then the payout in the counter's own colour.
  view->ActivateBid(EBidType::RUB, 10);
  EXPECT_EQ(view->_bidCounterinfos[1].BidCounterView->_count->color(), (engine::Color{1, 0, 0, 1}));
  Await(view->ActivateRewardBid(EBidType::RUB, 20));
  EXPECT_EQ(view->_bidCounterinfos[1].BidCounterView->_count->text(), "20");
  EXPECT_EQ(view->_bidCounterinfos[1].BidCounterView->_count->color(),
            view->_bidCounterinfos[1].BidCounterView->_intialColor);
  // Four rows: a fifth currency finds none and says so once.
  engine::LogCapture log;
  // USD and RUB hold rows 0 and 1, so Seeds and Case take the last two. The three calls after that
  // may add only one error line between them.
  view->ShowBidCounterView(EBidType::Seeds, 5);
  view->ShowBidCounterView(EBidType::Case, 5);
  view->ShowBidCounterView(EBidType::None, 5);
  EXPECT_EQ(view->CounterOf(EBidType::Case), view->_bidCounterinfos[3].BidCounterView.get());
  view->ShowBidCounterView(static_cast<EBidType>(9), 5);
  view->ShowBidCounterView(static_cast<EBidType>(10), 5);
  EXPECT_EQ(ErrorsOf(log, "[ThimbleBidGameChoiseView]"), 1u) << log.Dump();
}

TEST_F(ThimblesChoiceScreen, TheCarouselShowsArrowsOnlyForSeveralCardsAndWrapsBothWays) {
  BidTypeSlider& slider = *view->BidTypeRoot();
  slider.InitializeBidViews({EBidType::RUB}, nullptr);
  EXPECT_FALSE(slider.rightButton->gameObject().activeSelf());
  // With a single card the swap returns at once and the index stays 0.
  Await(slider.RightSwap());
  EXPECT_EQ(slider.currentIndex, 0);

  slider.InitializeBidViews({EBidType::RUB, EBidType::USD}, nullptr);
  EXPECT_TRUE(slider.rightButton->gameObject().activeSelf());
  // Right steps backwards through the list: from 0 with two cards, (0 − 1 + 2) % 2 = 1.
  Await(slider.RightSwap());
  EXPECT_EQ(slider.currentIndex, 1);
  EXPECT_FALSE(slider.views[0]->gameObject().activeSelf());

  slider.InitializeBidViews({EBidType::RUB, EBidType::USD, EBidType::Seeds, EBidType::Case}, nullptr);
  // Filling the carousel again resets the index, which the previous slide left at 1.
  EXPECT_EQ(slider.currentIndex, 0);
  engine::Task<> right = slider.RightSwap();
  EXPECT_TRUE(slider.isAnimating);
  // Neither the leaving nor the coming card can be clicked while the slide runs.
  EXPECT_FALSE(slider.views[0]->Button->interactable());
  EXPECT_FALSE(slider.views[3]->Button->interactable());
  // A second slide during the first is ignored, also from the arrows.
  engine::Task<> ignored = slider.LeftSwap();
  EXPECT_TRUE(ignored.IsSucceeded());
  // The arrow's handler checks the same flag as a direct call, so this click must not move the
  // index either.
  slider.leftButton->onClick.Invoke();
  Await(right);
  EXPECT_EQ(slider.currentIndex, 3);
  EXPECT_TRUE(slider.views[3]->Button->interactable());
  Await(slider.LeftSwap());
  Await(slider.LeftSwap());
  // Right went from 0 to 3; two steps left then go 3 → 0 → 1, wrapping at the end of the list.
  EXPECT_EQ(slider.currentIndex, 1);
}

// Each wait hears the cards only while it waits: a later click reaches the new wait, not an old one, and a
// cancelled wait leaves no handler behind.
TEST_F(ThimblesChoiceScreen, EachCurrencyWaitHearsTheCardsOnlyForItself) {
  BidTypeSlider& slider = *view->BidTypeRoot();
  slider.InitializeBidViews({EBidType::USD, EBidType::Seeds}, nullptr);
  engine::ui::Button& card = *slider.views[0]->Button;
  // Taken as a baseline, because the button may have listeners that do not belong to a wait.
  const std::size_t listeners = card.onClick.listenerCount();
  engine::CancellationTokenSource first;
  engine::Task<EBidType> cancelled = slider.WaitForPlayerSelection(first.Token());
  first.Cancel();
  // The cancellation is given a frame to reach the wait before its result and the listener count
  // are read.
  h.RunFrames(1);
  EXPECT_TRUE(cancelled.IsCancelled());
  EXPECT_EQ(card.onClick.listenerCount(), listeners);
  engine::Task<EBidType> chosen = slider.WaitForPlayerSelection({});
  card.onClick.Invoke();
  h.RunFrames(1);
  ASSERT_TRUE(chosen.IsCompleted());
  EXPECT_EQ(chosen.Result(), EBidType::USD);
  // An answered wait takes its handlers away too, just like the cancelled one.
  EXPECT_EQ(card.onClick.listenerCount(), listeners);
}

TEST_F(ThimblesChoiceScreen, ATemplateWithTooFewCardsOffersWhatItHasAndSaysSoOnce) {
  engine::LogCapture log;
  BidTypeSlider& slider = *view->BidTypeRoot();
  const std::vector<EBidType> five = {EBidType::RUB, EBidType::USD, EBidType::Seeds, EBidType::Case, EBidType::None};
  slider.InitializeBidViews(five, nullptr);
  // The same shortage a second time, so that the count of one below proves the error is not
  // repeated.
  slider.InitializeBidViews(five, nullptr);
  EXPECT_EQ(slider._availableBids.size(), 4u);
  EXPECT_EQ(ErrorsOf(log, "[BidTypeSlider]"), 1u) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("ThimbleBidGameChoiseView")) << log.Dump();
}

TEST_F(ThimblesChoiceScreen, SizeButtonsShowShortStakesAndAStakeOfZeroCannotBePressed) {
  // At half speed the fade, on unscaled time, has ended before the panel's wait on game time.
  engine::Time::SetTimeScale(0.5f);
  // The stakes go to the buttons in order, and they are written by the format controller given to
  // Construct, which turns 25000 into 25K.
  engine::Task<> shown = view->ShowBidSizeRootAsync({0, 500, 25000}, EBidType::RUB, {});
  h.RunFor(0.35);
  EXPECT_FLOAT_EQ(view->_bidSizeRoot->alpha, 1);
  // The faded-in panel alone does not complete the task; a caller still waits for the part that
  // runs on game time.
  EXPECT_FALSE(shown.IsCompleted());
  // Only non-fatal expectations stand between the two scale changes, so a failed one cannot skip
  // this reset and slow down what follows.
  engine::Time::SetTimeScale(1);
  Await(shown);
  EXPECT_EQ(view->_bidSizeButtons[0].Text->text(), "0");
  EXPECT_EQ(view->_bidSizeButtons[1].Text->text(), "500");
  EXPECT_EQ(view->_bidSizeButtons[2].Text->text(), "25K");
  EXPECT_FALSE(view->_bidSizeButtons[0].Button->interactable());
  EXPECT_TRUE(view->_bidSizeButtons[2].Button->interactable());
  engine::Task<Enums::EBidSize> size = view->WaitForBidSizeChoiceAsync({});
  view->_bidSizeButtons[2].Button->onClick.Invoke();
  h.RunFrames(1);
  ASSERT_TRUE(size.IsCompleted());
  EXPECT_EQ(size.Result(), Enums::EBidSize::large);
  EXPECT_TRUE(view->ChancesButtonRect());
}

// The component is added by itself, without a template to fill its fields. Both getters must then
// answer null instead of reaching through the absent button.
TEST(ThimblesChoiceScreenAlone, ChancesButtonRectIsNoneWithoutAButton) {
  testing_support::Harness h;
  h.Boot();
  auto& object = engine::GameObject::CreateUI("Screen");
  auto& view = object.AddComponent<ThimbleBidGameChoiseView>();
  EXPECT_EQ(view.ChancesButtonRect(), nullptr);
  EXPECT_EQ(view.ChancesButton(), nullptr);
}

}  // namespace thimbles_views_tests
