/*
 * Checks how ad views, shown ads and granted rewards are kept in step when a reward is multiplied
 * or a free action is bought with an ad. The fakes count booked and refunded views, answer each ad
 * as scripted, and record claims and ad labels as text. Multiply and Custom call the two forms of
 * Handle, one with rewards and one without. The fake ad answers immediately, so a test can read
 * all the results as soon as the call returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/ItemRewardFactory.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "engine/LogCapture.h"
#include "features/ads/AdBehaviourFactory.h"
#include "features/ads/AdRewardController.h"
#include "features/ads/RewardMultiplierController.h"
#include "tests/support/AdsControllerBase.h"

namespace ad_reward_controller_tests {

using ::testing::ElementsAre;

// One budget serves all targets. UsePermission does not check for an empty budget, so a view
// booked without asking first would show up as a negative number left.
class Permissions final : public IAdPermissionController {
 public:
  bool HasPermission(EAdTarget) override { return left > 0; }
  void UsePermission(EAdTarget) override {
    --left;
    ++used;
  }
  void RefundPermission(EAdTarget) override {
    ++left;
    ++refunded;
  }
  void ResetPermission(EAdTarget) override {}
  void SetWatched(EAdTarget, std::int32_t) override {}
  void SetAvailable(EAdTarget, std::int32_t) override {}
  AdPermitionStatus GetPermissionStatus(EAdTarget) override { return {}; }
  int left = 5;
  int used = 0;
  int refunded = 0;
};

// The multiplier comes from value whatever the target. There are no rows, and GetSettings returns
// null for every target.
class Settings final : public IRewardAdSettingsProvider {
 public:
  bool IsInitialized() const override { return true; }
  const std::vector<AdRewardSettingsData>& GetAllSettings() const override { return rows; }
  const AdRewardSettingsData* GetSettings(EAdTarget) const override { return nullptr; }
  bool IsMultipliable(const RewardContainer&) const override { return true; }
  bool IsMultipliable(const std::vector<RewardContainer>&) const override { return true; }
  float GetRewardValue(EAdTarget) const override { return value; }
  std::vector<AdRewardSettingsData> rows;
  float value = 2;
};

// Answers each rewarded show as scripted, and remembers its labels.
class Ads final : public testing_support::AdsControllerBase {
 public:
  engine::Task<RewardAdEvent> ShowRewardedAsync(std::string rewardId, EMechanicName name, EMechanicDetail detail,
                                                bool skip) override {
    shown.push_back(fmt::format("{} {} {}{}", rewardId, engine::Enum::ToString(name), engine::Enum::ToString(detail),
                                skip ? " skipped" : ""));
    // The task is already finished when it is returned, which is what lets Multiply and Custom
    // read the result without running any frames.
    return engine::Task<RewardAdEvent>::FromResult(RewardAdEvent{watched, rewardId, name, detail});
  }
  bool IsLoaded(AdType) const override { return true; }
  void ShowRewarded(std::function<void(const RewardAdEvent&)>, std::string, EMechanicName, EMechanicDetail) override {}
  std::vector<std::string> shown;
  bool watched = true;
};

class Rewards final : public IRewardController {
 public:
  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  bool IsContainsReward(const std::string&) override { return false; }
  RewardNodePtr Claim(const RewardContainerPtr&, const CurrencyOpArgs&, const std::vector<CurrencyOpArgs>*,
                      bool) override {
    return nullptr;
  }
  // Each claim is noted as id, count range, object name and mechanic, with " shown" added when it
  // is not silent. Expected texts without that ending therefore also prove that the grant was
  // silent. The args are read with at, so a list shorter than the rewards throws instead of
  // passing unnoticed.
  RewardNodeList Claim(const RewardContainerList& rewards, const std::vector<CurrencyOpArgs>& args,
                       bool silent) override {
    for (std::size_t i = 0; i < rewards.size(); ++i)
      claims.push_back(fmt::format("{} {}-{} {} {}{}", rewards[i]->Id, rewards[i]->CountMin, rewards[i]->CountMax,
                                   args.at(i).ObjectName.value_or(""), engine::Enum::ToString(args.at(i).MechanicName),
                                   silent ? "" : " shown"));
    return {};
  }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override {
    return {};
  }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override { return nullptr; }
  engine::Event<const RewardContainerPtr&> received;
  std::vector<std::string> claims;
};

// Counts into the fixture's own variable by reference, because the factory makes the behaviour and
// the test never holds it.
class Restart final : public ICustomAdRewardBehaviour {
 public:
  explicit Restart(int& taken) : taken_(taken) {}
  void TakeReward() override { ++taken_; }

 private:
  int& taken_;
};

// Writes the ranges as "min-max" joined by commas, so one string shows both the order and the
// amounts.
std::string Counts(const RewardContainerList& rewards) {
  std::string text;
  for (const auto& r : rewards) text += (text.empty() ? "" : ", ") + fmt::format("{}-{}", r->CountMin, r->CountMax);
  return text;
}

class AdRewardControllerTest : public ::testing::Test {
 protected:
  // Builds one args entry for each reward, as the claim pairs them by index. Their Daily detail is
  // the one expected in the ad labels.
  RewardContainerList Multiply(RewardContainerList rewards, EAdTarget target, bool skip,
                               float custom = IAdRewardController::kNoCustomMultiplier) {
    std::vector<CurrencyOpArgs> args(rewards.size());
    for (auto& a : args) a.MechanicDetail = EMechanicDetail::Daily;
    auto task = controller.Handle(std::move(rewards), target, skip, std::move(args), custom);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  // The form without rewards, whose answer says whether the action was granted.
  bool Custom(EAdTarget target, bool skip) {
    auto task = controller.Handle(target, skip);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  static RewardContainerPtr Rub(int min, int max) { return ItemRewardFactory::CreateCurrency(EItemType::RUB, min, max); }

  std::shared_ptr<Permissions> permissions = std::make_shared<Permissions>();
  std::shared_ptr<Settings> settings = std::make_shared<Settings>();
  std::shared_ptr<Ads> ads = std::make_shared<Ads>();
  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
  int restarts = 0;
  // Must stay the last member: its initialiser uses the fakes declared above it, and members are
  // initialised in order of declaration.
  AdRewardController controller{permissions,
                                settings,
                                std::make_shared<RewardMultiplierController>(),
                                std::make_shared<AdBehaviourFactory>([this] { return std::make_shared<Restart>(restarts); }),
                                engine::di::Lazy<IRewardController>([r = rewards] { return r; }),
                                ads};
};

// The caller gets the multiplied range, but only the difference from the base is claimed. For 5-9
// at 1.5 the products 7.5 and 13.5 are cut to 7-13, so 2-4 is granted. A multiplier of 1 still
// makes a claim, of 0-0. A custom 3 overrides the configured 2, giving 15-15 and a grant of 10-10.
// The "Reward x2" label is the same whatever the multiplier.
TEST_F(AdRewardControllerTest, AWatchedAdGrantsOnlyTheExtraAndAnswersTheMultipliedRewards) {
  struct Case {
    int min, max;
    float value, custom;
    std::string shown, granted;
  };
  const float none = IAdRewardController::kNoCustomMultiplier;
  for (const Case& c : {Case{7, 7, 2, none, "14-14", "RUB 7-7 Reward x2 Achievement"},
                        Case{5, 9, 1.5f, none, "7-13", "RUB 2-4 Reward x2 Achievement"},
                        Case{5, 5, 1, none, "5-5", "RUB 0-0 Reward x2 Achievement"},
                        Case{5, 5, 2, 3, "15-15", "RUB 10-10 Reward x2 Achievement"}}) {
    rewards->claims.clear();
    settings->value = c.value;
    const auto base = Rub(c.min, c.max);
    EXPECT_EQ(Counts(Multiply({base}, EAdTarget::Achievement, false, c.custom)), c.shown) << c.min << "x" << c.value;
    EXPECT_THAT(rewards->claims, ElementsAre(c.granted));
    // The reward is passed as a shared pointer, so multiplying it in place would change the
    // caller's object too.
    EXPECT_EQ(base->CountMax, c.max) << "the caller's reward is left as it was";
  }
  EXPECT_EQ(ads->shown.front(), "Reward x2 Achievement Daily");
  // Four cases with one reward each book four views, which fits the starting budget of five.
  EXPECT_EQ(permissions->used, 4);
  EXPECT_EQ(permissions->refunded, 0);
}

// Each reward books its own view, so two are booked and both must be refunded. The answer holds
// the same pointers that were passed in, not copies, and nothing is claimed.
TEST_F(AdRewardControllerTest, AFailedAdGivesEveryViewBackAndTheCallersRewards) {
  ads->watched = false;
  const auto first = Rub(1, 1);
  const auto second = Rub(2, 2);
  const auto answer = Multiply({first, second}, EAdTarget::OfflineBonus, false);
  EXPECT_THAT(answer, ElementsAre(first, second));
  EXPECT_EQ(permissions->used, 2);
  EXPECT_EQ(permissions->refunded, 2);
  EXPECT_TRUE(rewards->claims.empty());
}

// The single view goes to the first reward and the second finds none. The whole request then ends
// before any ad, the booked view is returned, and the caller gets the rewards back unchanged.
TEST_F(AdRewardControllerTest, WithoutAViewLeftNoAdIsShownAndEarlyEndsGiveBackWhatWasBooked) {
  permissions->left = 1;
  engine::LogCapture log;
  const auto first = Rub(1, 1);
  const auto second = Rub(2, 2);
  EXPECT_THAT(Multiply({first, second}, EAdTarget::MinigameReward, false), ElementsAre(first, second));
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_EQ(permissions->refunded, 1);
  EXPECT_EQ(permissions->left, 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No permission for MinigameReward. Check with HasPermission method before."));

  log.Clear();
  // The null comes second on purpose, so that a view is already booked when it is found. Unlike
  // the case without a view, the answer is empty.
  EXPECT_TRUE(Multiply({first, nullptr}, EAdTarget::MinigameReward, false).empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentNullException: reward"));
  EXPECT_EQ(permissions->left, 1) << "the view booked for the first reward came back";
  EXPECT_TRUE(ads->shown.empty());

  // Skipping the ad books no view at all.
  permissions->left = 0;
  // The budget is empty, yet the reward is still doubled from 3 to 6. The ad controller is called
  // all the same, with its skip flag set.
  EXPECT_EQ(Counts(Multiply({Rub(3, 3)}, EAdTarget::GrannyTileReward, true)), "6-6");
  EXPECT_THAT(ads->shown, ElementsAre("Reward x2 Map Daily skipped"));
}

// A target unknown to the reward form is logged and labelled Error, but the ad still goes ahead.
// The form without rewards is stricter and refuses an unknown target before booking a view.
TEST_F(AdRewardControllerTest, EachTargetLabelsItsAdAndAnUnknownOneIsLogged) {
  engine::LogCapture log;
  Multiply({Rub(1, 1)}, EAdTarget::QuestReward, false);
  Multiply({Rub(1, 1)}, EAdTarget::DailyFinalReward, false);
  EXPECT_TRUE(Custom(EAdTarget::FightRestart, false));
  EXPECT_TRUE(Custom(EAdTarget::GrannyTileReward, false));
  EXPECT_THAT(ads->shown, ElementsAre("Reward x2 Error Daily", "Reward x2 DailyFinalReward Daily",
                                      "Free Fight RestartAdd", "Free Map Granny"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentOutOfRangeException(adTarget, QuestReward)"));
  // GrannyTileReward was also answered with true, but it runs no behaviour of its own, so the
  // count comes from the fight restart alone.
  EXPECT_EQ(restarts, 1) << "only the fight restart has an effect";

  const int used = permissions->used;
  EXPECT_FALSE(Custom(EAdTarget::JailTile, false));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentOutOfRangeException: adTarget, JailTile"));
  EXPECT_EQ(permissions->used, used) << "an unknown target books nothing";
}

// A failed ad returns its view and does not restart the fight. With no view left the request is
// refused before a second ad, so the number shown stays at 1. Skipping then succeeds on the same
// empty budget, and that is the one restart counted.
TEST_F(AdRewardControllerTest, TheFightRestartRefundsAFailedAdAndChargesNothingWhenSkipped) {
  ads->watched = false;
  EXPECT_FALSE(Custom(EAdTarget::FightRestart, false));
  EXPECT_EQ(permissions->used, 1);
  EXPECT_EQ(permissions->refunded, 1);
  EXPECT_EQ(restarts, 0);

  ads->watched = true;
  permissions->left = 0;
  EXPECT_FALSE(Custom(EAdTarget::FightRestart, false)) << "no view left";
  EXPECT_EQ(ads->shown.size(), 1u);
  EXPECT_TRUE(Custom(EAdTarget::FightRestart, true)) << "premium skips the ad";
  EXPECT_EQ(permissions->used, 1) << "a skipped ad charges no view";
  EXPECT_EQ(restarts, 1);
}

}  // namespace ad_reward_controller_tests
