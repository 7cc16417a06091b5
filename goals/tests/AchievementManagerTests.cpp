/*
 * Runs the achievement manager with fake ads, popup, banner and jail over a real storage, and
 * checks what reaches the save, the reward service and the player. A test fills `definitions`, may
 * seed `storage`, and then calls Init, because the manager builds its list from both at that
 * moment. Won fights go in as global events and completions come back the same way into
 * `completions`; payments are read from the reward service of the quest world. A second Init on
 * the same storage plays the part of a rebuild after a new save arrives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/IJailController.h"
#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "economy/presentation/IRewardPopupController.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/offers/IAdRewardController.h"
#include "goals/achievements/AchievementAnnouncement.h"
#include "goals/achievements/AchievementCheats.h"
#include "goals/achievements/AchievementManager.h"
#include "goals/achievements/AchievementsStorage.h"
#include "goals/achievements/IAchievementScreenController.h"
#include "goals/achievements/IAchievementsDataProvider.h"
#include "goals/announcements/IAnnouncementBanner.h"
#include "goals/tests/QuestWorld.h"
#include "goals/trackers/CharacterTrackers.h"
#include "goals/trackers/BoardTrackers.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"

namespace achievement_manager_tests {

// Sets the id and nothing else, since the claim and popup checks compare rewards by id alone.
RewardContainerPtr Reward(const std::string& id) {
  auto reward = std::make_shared<RewardContainer>();
  reward->Id = id;
  return reward;
}

class ListedAchievements final : public IAchievementsDataProvider {
 public:
  std::vector<AchievementInfoData> infos;
  std::vector<AchievementInfoData> AchievementsInfos() const override { return infos; }
  // Searches in list order, so the first of two equal ids answers; an unknown id gives nullopt.
  std::optional<AchievementInfoData> GetAchievementInfo(const std::string& id) const override {
    for (const auto& info : infos)
      if (info.Id == id) return info;
    return std::nullopt;
  }
};

class FakeBanner final : public IAnnouncementBanner {
 public:
  std::vector<std::string> drawn;
  // Records the image id instead of drawing. A null announcement or one of another type is noted
  // as "?", so it spoils the expected list rather than passing unnoticed.
  void Draw(std::shared_ptr<IAnnounceable> announcement) override {
    const auto* achievement = dynamic_cast<const AchievementAnnouncement*>(announcement.get());
    drawn.push_back(achievement ? achievement->ImageId : "?");
  }
  void ClearCurrentAnnouncement() override {}
  // Stays true after the first draw, because clearing does nothing in this fake.
  bool IsActive() const override { return !drawn.empty(); }
};

// The ad's outcome is decided by the test; it answers the multiplied ids after a watched ad.
class FakeAds final : public IAdRewardController {
 public:
  // Holds the outcome back until the test sets it, so a claim can be examined while its ad is
  // still running.
  engine::TaskCompletionSource<bool> watched;
  std::vector<float> multipliers;
  std::vector<bool> skips;
  engine::Task<RewardContainerList> Handle(RewardContainerPtr, EAdTarget, bool, const CurrencyOpArgs&, float) override {
    co_return RewardContainerList{};
  }
  // The ad claim comes through this overload. Its arguments are recorded before the first
  // suspension, so a test can read them while the ad is pending. A failed ad hands back the same
  // rewards; a watched one makes new containers, so "RUB_S" with a multiplier of 2 becomes
  // "RUB_Sx2".
  engine::Task<RewardContainerList> Handle(RewardContainerList rewards, EAdTarget, bool skip, std::vector<CurrencyOpArgs>,
                                           float multiplier) override {
    multipliers.push_back(multiplier);
    skips.push_back(skip);
    // The task is taken from the source that is in place now, so a source put into `watched` later
    // does not answer this claim.
    engine::Task<bool> waiting = watched.Task();
    const bool ok = co_await waiting;
    if (!ok) co_return rewards;
    RewardContainerList multiplied;
    // The cast cuts off any fraction, so a multiplier of 2.5 would also read as "x2".
    for (const auto& reward : rewards) multiplied.push_back(Reward(reward->Id + "x" + std::to_string(int(multiplier))));
    co_return multiplied;
  }
  engine::Task<bool> Handle(EAdTarget, bool) override { co_return false; }
};

class FakePopup final : public IRewardPopupController {
 public:
  // Holds one inner list for each call of the list overload of Show; the other overloads leave no
  // trace here.
  std::vector<std::vector<std::string>> shown;
  bool IsPopupOpened() const override { return false; }
  bool IsShowInProgress() const override { return false; }
  bool HasCompletedShowCycle() const override { return true; }
  engine::Task<> Show(RewardNodeList) override { co_return; }
  engine::Task<> Show(RewardNodePtr) override { co_return; }
  // A missing list is recorded as an empty one, so the size of `shown` still counts the calls.
  engine::Task<> Show(std::optional<RewardContainerList> rewards) override {
    std::vector<std::string> ids;
    if (rewards)
      for (const auto& reward : *rewards) ids.push_back(reward->Id);
    shown.push_back(ids);
    co_return;
  }
  engine::Task<> Show(RewardContainerPtr) override { co_return; }
};

class FakeJail final : public IJailController {
 public:
  bool held = false;
  bool IsPlayerInJailWithoutEscape() override { return held; }
  void OnDoubleDiceRelease(std::int32_t) override {}
  Currency ReleaseByPay() override { return {}; }
};

// A definition counting won fights up to `wins`, paying these reward ids.
AchievementInfoData Wins(const std::string& id, int wins, std::vector<std::string> rewards = {"RUB_S"}) {
  AchievementInfoData info;
  info.Id = id;
  info.Goal.type = EEventTrackerType::Win;
  info.Goal.value = wins;
  // The image equals the id, which lets the ids in FakeBanner::drawn be read as achievement ids.
  info.Image = id;
  info.AdvertismentMultiplier = 2;
  // Without reward ids `Rewards` stays unset instead of becoming an empty list; the claim test
  // relies on this for its achievement without rewards.
  if (!rewards.empty()) {
    info.Rewards = RewardContainerList{};
    for (const auto& reward : rewards) info.Rewards->push_back(Reward(reward));
  }
  return info;
}

// A saved entry of a win achievement with this many wins counted.
AchievementEntryPtr SavedWins(const std::string& id, EAchievementState state, int wins) {
  auto data = std::make_shared<EventTracker_Win::Data>();
  // The wins go under the fight type None, the same key under which the tutorial test finds a
  // fight sent by Win().
  data->fights.Set(EFightType::None, wins);
  return std::make_shared<AchievementEntry>(AchievementEntry{id, state, data});
}

// Sends one victory over the global event bus, so a single call can advance several running win
// achievements at once. The fight type keeps its default.
void Win() {
  PlayEvent_Fight fight;
  fight.result = EFightResult::Victory;
  MEvent::Trigger(fight);
}

class AchievementManagerTest : public ::testing::Test {
 protected:
  // The storage and the banner are bound before the manager is created, the jail is handed over by
  // Construct, and the other collaborators wait for Init. The completion listener is in place
  // before any achievement exists, so it also hears events raised during a rebuild.
  AchievementManagerTest() {
    world.container.Bind<IAchievementsStorage>().FromInstance(storage);
    world.container.Bind<IAnnouncementBanner>().FromInstance(banner);
    MEvent::Subscribe<PlayEvent_AchievementComplete>(
        this, [this](const PlayEvent_AchievementComplete& e) { completions.push_back(e.achievementID); });
    auto& object = engine::GameObject::Create("AchievementManager");
    manager = &object.AddComponent<AchievementManager>();
    manager->Construct(engine::di::Optional<IJailController>(jail));
  }
  // The definitions and saved entries present now decide the list. Calling it again replaces the
  // achievements, so a pointer obtained from Find before the call no longer belongs to the list.
  void Init() {
    manager->Init(storage, nullptr, world.rewards, world.tutorial, popup, ads, definitions);
    harness.RunFrames(1);
  }
  // Gives null for an id that is not in the live list. The claim tests dereference the result
  // directly, so their ids must be defined before Init.
  std::shared_ptr<Achievement> Find(const std::string& id) const {
    for (const auto& achievement : manager->Achievements())
      if (achievement->info.Id == id) return achievement;
    return nullptr;
  }
  std::vector<std::string> LiveIds() const {
    std::vector<std::string> ids;
    for (const auto& achievement : manager->Achievements()) ids.push_back(achievement->info.Id);
    return ids;
  }

  // Declared first, so it is constructed before the world and the fakes and destroyed after them.
  testing_support::Harness harness;
  quest_world::QuestWorld world;
  std::shared_ptr<AchievementsStorage> storage = std::make_shared<AchievementsStorage>();
  std::shared_ptr<ListedAchievements> definitions = std::make_shared<ListedAchievements>();
  std::shared_ptr<FakeBanner> banner = std::make_shared<FakeBanner>();
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<FakePopup> popup = std::make_shared<FakePopup>();
  std::shared_ptr<FakeJail> jail = std::make_shared<FakeJail>();
  // Ids in the order their completion events arrived; a repeated event adds the id again.
  std::vector<std::string> completions;
  // Not owning: the component belongs to its game object.
  AchievementManager* manager = nullptr;
};

TEST_F(AchievementManagerTest, TheRebuildBringsEachSavedStateBackAndAddsNewDefinitionsAfterTheSavedOnes) {
  // "fresh" is defined first but has no saved entry, so it shows that saved achievements lead the
  // list and new definitions follow.
  definitions->infos = {Wins("fresh", 3),    Wins("none", 3),       Wins("active", 3),  Wins("reached", 3),
                        Wins("completed", 3), Wins("fell", 3),      Wins("claimed", 3), Wins("claimedFell", 3),
                        Wins("otherKind", 3)};
  struct Case {
    const char* id;
    EAchievementState saved;
    int wins;
    EAchievementState after;
  };
  // The goal is 3 everywhere, so the saved count decides: Active with 3 of 3 becomes Completed,
  // while Completed with 1 of 3 falls back to Active.
  const std::vector<Case> cases = {
      {"none", EAchievementState::None, 0, EAchievementState::Active},
      {"active", EAchievementState::Active, 1, EAchievementState::Active},
      {"reached", EAchievementState::Active, 3, EAchievementState::Completed},
      {"completed", EAchievementState::Completed, 3, EAchievementState::Completed},
      {"fell", EAchievementState::Completed, 1, EAchievementState::Active},
      {"claimed", EAchievementState::Claimed, 3, EAchievementState::Claimed},
      // A claimed achievement is never put back, or it would be paid again.
      {"claimedFell", EAchievementState::Claimed, 1, EAchievementState::Claimed},
  };
  // Entries are saved in case order, and the live list is expected in that same order.
  for (const Case& c : cases) storage->AddAchievementData(SavedWins(c.id, c.saved, c.wins));
  // Progress of another tracker kind: its achievement leaves the list, and is not made anew.
  auto kiosks = std::make_shared<EventTracker_Tile<PlayEvent_GetKiosk>::Data>();
  storage->AddAchievementData(std::make_shared<AchievementEntry>(AchievementEntry{"otherKind", EAchievementState::Active, kiosks}));
  // An entry without a definition stays in the save only.
  storage->AddAchievementData(SavedWins("gone", EAchievementState::Active, 0));

  Init();
  EXPECT_EQ(LiveIds(), (std::vector<std::string>{"none", "active", "reached", "completed", "fell", "claimed",
                                                 "claimedFell", "fresh"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(storage->GetState(c.id), c.after);
  }
  EXPECT_EQ(storage->GetState("fresh"), EAchievementState::Active);
  // Seven cases, "otherKind" and "gone" make nine saved entries; "fresh" adds the tenth.
  EXPECT_EQ(storage->AchievementsData().size(), 10u) << "the new definition's entry is added, the skipped stay";
  EXPECT_TRUE(completions.empty()) << "the rebuild completes silently";

  // Only the running ones count, in list order, and no claimed one comes back.
  Win();
  Win();
  // Two wins take "active" and "fell" from 1 to 3. "none" and "fresh" started at 0, stand at 2 and
  // need the third win below.
  EXPECT_EQ(storage->GetState("active"), EAchievementState::Completed);
  EXPECT_EQ(storage->GetState("claimedFell"), EAchievementState::Claimed);
  EXPECT_EQ(completions, (std::vector<std::string>{"active", "fell"}));
  Win();
  EXPECT_EQ(completions, (std::vector<std::string>{"active", "fell", "none", "fresh"}));
}

TEST_F(AchievementManagerTest, ACompletionDuringATutorialWaitsForItsEndAndThenAnnouncesOnce) {
  definitions->infos = {Wins("a", 1), Wins("b", 2)};
  // The tutorial is running before the goal is reached, so the completion has to be held back
  // rather than undone.
  world.tutorial->active = true;
  Init();
  Win();
  EXPECT_EQ(storage->GetState("a"), EAchievementState::Active) << "held";
  EXPECT_TRUE(manager->CheckAchievementsToClaim()) << "its goal is reached";
  EXPECT_TRUE(completions.empty());
  // Index 0 is "a", because entries for new definitions are added in definition order. The
  // assertion guards the dereference that follows.
  ASSERT_TRUE(storage->AchievementsData()[0]->GoalData);
  EXPECT_EQ(*std::static_pointer_cast<EventTracker_Win::Data>(storage->AchievementsData()[0]->GoalData)
                 ->fights.Find(EFightType::None), 1)
      << "progress is still saved";

  // The flag is cleared before the event is sent, so the manager finds no tutorial running when it
  // takes up the held completion. "b" stands at 1 of 2 and stays Active.
  world.tutorial->active = false;
  PlayEvent_PassTutor passed;
  MEvent::Trigger(passed);
  EXPECT_EQ(storage->GetState("a"), EAchievementState::Completed);
  EXPECT_EQ(storage->GetState("b"), EAchievementState::Active);
  EXPECT_EQ(completions, (std::vector<std::string>{"a"}));
  EXPECT_EQ(banner->drawn, (std::vector<std::string>{"a"}));
  // Repeating the event must not announce "a" again. The win after it takes "b" from 1 to 2, which
  // adds the only new completion.
  MEvent::Trigger(passed);
  Win();
  EXPECT_EQ(completions, (std::vector<std::string>{"a", "b"})) << "a completed achievement is announced once";
}

TEST_F(AchievementManagerTest, ABannerRaisedOffTheBoardWaitsForTheBoardOutsideJailOnceAndDrawsAfterItsDelay) {
  definitions->infos = {Wins("a", 1)};
  Init();
  // In this test Tile means off the board and Vovurido means on it.
  world.hudState->Set(EGameUIState::Tile);
  Win();
  EXPECT_EQ(storage->GetState("a"), EAchievementState::Completed);
  // Completing it again by hand raises a second completion event, yet the banner already waiting
  // is not doubled.
  manager->CompleteAchievement("a");
  EXPECT_EQ(manager->WaitingBanners(), 1u) << "one handler per achievement";
  EXPECT_EQ(completions.size(), 2u);
  // Back on the board but still held in jail: the banner keeps waiting.
  jail->held = true;
  world.hudState->Set(EGameUIState::Vovurido);
  EXPECT_EQ(manager->WaitingBanners(), 1u);
  jail->held = false;
  // Clearing `held` notifies nobody, so the test leaves the board and comes back to have the
  // waiting banner considered again.
  world.hudState->Set(EGameUIState::Tile);
  world.hudState->Set(EGameUIState::Vovurido);
  EXPECT_EQ(manager->WaitingBanners(), 0u);
  EXPECT_TRUE(banner->drawn.empty()) << "not before its delay";
  // Runs slightly past the delay so that frame steps cannot end just short of it. Two completions
  // still give one drawing.
  harness.RunFor(AchievementManager::BannerDelaySeconds + 0.1);
  EXPECT_EQ(banner->drawn, (std::vector<std::string>{"a"}));

  engine::LogCapture log;
  manager->CompleteAchievement("missing");
  EXPECT_TRUE(log.Contains("[AchievementManager]: There is no achievement with id \"missing\""));
}

TEST_F(AchievementManagerTest, ThePlainClaimPaysOnceAndAnAchievementWithoutRewardsPaysNothing) {
  // Both goals are 1, so a single win completes both achievements.
  definitions->infos = {Wins("a", 1, {"RUB_S", "USD_S"}), Wins("bare", 1, {})};
  Init();
  Win();
  std::vector<ERewardSourceType> claimed;
  MEvent::Subscribe<PlayEvent_ClaimReward>(this, [&](const PlayEvent_ClaimReward& e) { claimed.push_back(e.sourceType); });
  manager->ClaimRewards(*Find("a"));
  ASSERT_EQ(world.rewards->claims.size(), 1u);
  EXPECT_EQ(world.rewards->claims[0].ids, (std::vector<std::string>{"RUB_S", "USD_S"}));
  EXPECT_FALSE(world.rewards->claims[0].silent);
  // Each reward has its own context. The second one is examined to show that the details are not
  // given to the first alone.
  ASSERT_EQ(world.rewards->claims[0].contexts.size(), 2u);
  EXPECT_EQ(world.rewards->claims[0].contexts[1].MechanicName, EMechanicName::Achievement);
  EXPECT_EQ(world.rewards->claims[0].contexts[1].MechanicDetail, EMechanicDetail::Achievement);
  EXPECT_EQ(world.rewards->claims[0].contexts[1].ObjectName, std::optional<std::string>("a"));
  EXPECT_EQ(storage->GetState("a"), EAchievementState::Claimed);
  EXPECT_TRUE(manager->CheckAchievementsToClaim()) << "the bare one waits";

  engine::LogCapture log;
  manager->ClaimRewards(*Find("a"));
  EXPECT_EQ(world.rewards->claims.size(), 1u) << "a second claim pays nothing";
  // An achievement without rewards still moves to Claimed, so it stops counting as something to
  // claim, but no payment is made.
  manager->ClaimRewards(*Find("bare"));
  EXPECT_EQ(world.rewards->claims.size(), 1u);
  EXPECT_EQ(storage->GetState("bare"), EAchievementState::Claimed);
  EXPECT_TRUE(log.ContainsPart("\"bare\" has no rewards"));
  // Three claim calls leave two events, one for each achievement that became Claimed.
  EXPECT_EQ(claimed, (std::vector<ERewardSourceType>{ERewardSourceType::Achievement, ERewardSourceType::Achievement}));
  EXPECT_FALSE(manager->CheckAchievementsToClaim());
}

// Keeps the data of the last opening.
class HeldScreen final : public IAchievementScreenController {
 public:
  // Keeps the callbacks inside the data alive, so a test can press a button of a screen long after
  // it was opened.
  std::vector<ScreenWithRewardsData> opened;
  engine::Event<const ScreenEvent&> events;
  bool IsVisible() const override { return !opened.empty(); }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events; }
  engine::Task<> OpenAsync(ScreenWithRewardsData data) override {
    opened.push_back(std::move(data));
    co_return;
  }
  void Hide() override {}
};

TEST_F(AchievementManagerTest, ADetailsScreenOpenOverARebuildClaimsNothingAndTheRebuiltAchievementPaysOnce) {
  const auto screen = std::make_shared<HeldScreen>();
  world.container.Bind<IAchievementScreenController>().FromInstance(screen);
  definitions->infos = {Wins("a", 1)};
  Init();
  Win();
  ASSERT_EQ(Find("a")->State(), EAchievementState::Completed);
  int claimedCallbacks = 0;
  // The second argument is called back when a claim button is used; the counter shows it also runs
  // when the claim pays nothing.
  Find("a")->ShowScreen(nullptr, [&] { ++claimedCallbacks; });
  ASSERT_EQ(screen->opened.size(), 1u);
  EXPECT_EQ(screen->opened[0].Id, "a");
  EXPECT_EQ(screen->opened[0].image, "a");
  EXPECT_FLOAT_EQ(screen->opened[0].advertismentMultiplier, 2);

  // A cloud save rebuilds the list while the screen shows the old achievement.
  Init();
  // These callbacks belong to the achievement from before the rebuild. Paying here would allow a
  // second payment through the rebuilt one, so the state stays Completed and the reward can still
  // be claimed.
  screen->opened[0].callback();
  screen->opened[0].doubleCallback();
  EXPECT_TRUE(world.rewards->claims.empty());
  EXPECT_EQ(claimedCallbacks, 2);
  EXPECT_EQ(storage->GetState("a"), EAchievementState::Completed);

  // Opened from the rebuilt achievement, the same button pays. Both arguments may be null.
  Find("a")->ShowScreen(nullptr, nullptr);
  ASSERT_EQ(screen->opened.size(), 2u);
  screen->opened[1].callback();
  EXPECT_EQ(world.rewards->claims.size(), 1u);
  EXPECT_EQ(storage->GetState("a"), EAchievementState::Claimed);
}

TEST_F(AchievementManagerTest, TheAdClaimPaysSilentlyThenShowsTheMultipliedRewardsOnlyAfterAWatchedAd) {
  definitions->infos = {Wins("watched", 1), Wins("failed", 1)};
  Init();
  Win();
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched);
    const std::string id = watched ? "watched" : "failed";
    // A new source is needed before each claim, since the fake takes its task at the moment it is
    // called and the previous source is already settled.
    ads->watched = engine::TaskCompletionSource<bool>();
    // Popups and claims are emptied so that index 0 means this round. The records in `ads` keep
    // growing, which is why they are read with back() and counted after the loop.
    popup->shown.clear();
    world.rewards->claims.clear();
    engine::Task<> claim = manager->ClaimRewardsWithAdvertisment(Find(id));
    // The base reward is paid and the state saved before the ad has an outcome, so a failed ad
    // costs the player nothing and a repeated claim finds nothing left.
    EXPECT_EQ(storage->GetState(id), EAchievementState::Claimed) << "before the ad";
    ASSERT_EQ(world.rewards->claims.size(), 1u);
    EXPECT_TRUE(world.rewards->claims[0].silent);
    EXPECT_EQ(ads->multipliers.back(), 2.0f);
    EXPECT_FALSE(ads->skips.back()) << "no premium";
    EXPECT_FALSE(claim.IsCompleted());
    EXPECT_TRUE(popup->shown.empty());
    ads->watched.TrySetResult(watched);
    // The claim resumes after the outcome is set; one frame gives it time to reach the popup.
    harness.RunFrames(1);
    EXPECT_TRUE(claim.IsCompleted());
    ASSERT_EQ(popup->shown.size(), 1u);
    EXPECT_EQ(popup->shown[0], (std::vector<std::string>{watched ? "RUB_Sx2" : "RUB_S"}));
  }
  // A claimed achievement is not paid through the ad again.
  manager->ClaimRewardsWithAdvertisment(Find("watched")).Forget();
  // One request for each round of the loop: the third claim stopped before it reached the ads.
  EXPECT_EQ(ads->multipliers.size(), 2u);
}

TEST_F(AchievementManagerTest, TheConsoleCommandsCompleteAndClaimOneAchievementForTestersOnly) {
  // No fight is sent and both goals are 5, so any completion here can come from the commands
  // alone.
  definitions->infos = {Wins("a", 5), Wins("b", 5)};
  Init();
  auto console = std::make_shared<engine::console::DebugConsole>();
  // Constructing it puts the commands on the console.
  AchievementCheats cheats(console);
  GameConfigSO::inUse = std::make_shared<GameConfigSO>();
  // A refused command still reports ok, so the saved state is what tells whether it did anything.
  EXPECT_TRUE(console->Execute("ach_id a").ok);
  EXPECT_EQ(storage->GetState("a"), EAchievementState::Active) << "not a tester";

  GameConfigSO::inUse->IAmTester = true;
  EXPECT_TRUE(console->Execute("ach_id a").ok);
  EXPECT_EQ(storage->GetState("a"), EAchievementState::Claimed);
  EXPECT_TRUE(console->Execute("ach_id missing").ok) << "nothing happens";
  // The number is a zero-based place in the list: 1 is "b", and 2 is past the end, which does
  // report a failure.
  EXPECT_TRUE(console->Execute("ach_num 1").ok);
  EXPECT_EQ(storage->GetState("b"), EAchievementState::Claimed);
  EXPECT_EQ(completions, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(world.rewards->claims.size(), 2u);
  EXPECT_FALSE(console->Execute("ach_num 2").ok) << "off the list";
  // The config is static and outlives the test, so it is reset for the tests that follow.
  GameConfigSO::inUse = nullptr;
}

}  // namespace achievement_manager_tests
