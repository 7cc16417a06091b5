/*
 * Tests the rewards controller, its storage and the backend sync with fakes that log their calls
 * into one shared list. The first tests follow issued entries from the split into ids to the
 * claim, its retry and the record that outlives a restart; the later ones follow a sync from the
 * sign-in check to the applied save. The fixture builds the controllers and fakes anew for each
 * test, and a test steers them through the fakes' public fields. Tasks progress with the harness's
 * frames, so tests use Await or Settle before they look at results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/functions/IBackendController.h"
#include "backend/profile/IServerProfileGameRefresh.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "features/remoterewards/BackendRewardsSyncController.h"
#include "features/remoterewards/RemoteRewardsController.h"
#include "features/remoterewards/RemoteRewardsStorage.h"
#include "platform/signin/IStoreAuthenticationController.h"
#include "playerdata/ICloudSaveController.h"
#include "playerdata/IPlayerDataStorage.h"
#include "tests/support/GeneralFlagsStub.h"
#include "tests/support/Harness.h"

namespace remote_rewards_tests {

using Strings = std::vector<std::string>;
using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// Answers what each operation is set to answer and keeps the calls, in order, in `calls` (shared with the
// other fakes of a test).
class FakeBackend final : public IBackendController {
 public:
  explicit FakeBackend(std::shared_ptr<Strings> calls) : calls(std::move(calls)) {}

  engine::Task<std::optional<CheckResult>> CheckAsync() override {
    // Logged when the call is made; the task returned is already complete with the answer set at
    // that moment.
    calls->push_back("check");
    return engine::Task<std::optional<CheckResult>>::FromResult(check);
  }
  engine::Task<std::optional<SaveUpdatedResult>> SaveUpdatedAsync() override {
    calls->push_back("saveUpdated");
    return engine::Task<std::optional<SaveUpdatedResult>>::FromResult(saveUpdated);
  }
  engine::Task<std::optional<ClaimResult>> ClaimAsync(std::vector<std::string> rewardIds) override {
    calls->push_back("claim");
    // Kept before the throw below, so that failed claims are counted as well.
    claims.push_back(rewardIds);
    if (claimThrows)
      return engine::Task<std::optional<ClaimResult>>::FromException(std::runtime_error("offline"));
    return engine::Task<std::optional<ClaimResult>>::FromResult(claim);
  }
  engine::Task<std::optional<SyncResult>> SyncAsync() override {
    return engine::Task<std::optional<SyncResult>>::FromResult(std::nullopt);
  }

  std::shared_ptr<Strings> calls;
  // The fields are the success flag, the error, whether a save is pending and the issued entries:
  // by default a good check with nothing to do.
  std::optional<CheckResult> check = CheckResult{true, std::nullopt, false, {}};
  std::optional<SaveUpdatedResult> saveUpdated = SaveUpdatedResult{true, std::nullopt};
  std::optional<ClaimResult> claim = ClaimResult{true, std::nullopt, 1};
  // Takes precedence over `claim`: when set, the call fails with an exception instead of giving an
  // answer.
  bool claimThrows = false;
  std::vector<Strings> claims;
};

// A catalogue that knows the given ids.
class FakeRewards final : public IRewardController {
 public:
  std::set<std::string> known;
  engine::Event<const RewardContainerPtr&> received;

  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  // Knows no id until a test fills `known`, so by default every issued id counts as unknown.
  bool IsContainsReward(const std::string& id) override { return known.contains(id); }
  RewardNodePtr Claim(const RewardContainerPtr&, const CurrencyOpArgs&, const std::vector<CurrencyOpArgs>*,
                      bool) override {
    return nullptr;
  }
  RewardNodeList Claim(const RewardContainerList&, const std::vector<CurrencyOpArgs>&, bool) override {
    return {};
  }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override {
    return {};
  }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override { return nullptr; }
};

class FakeSignIn final : public IStoreAuthenticationController {
 public:
  // The sync passes this id on to the cloud save, where it shows up in the log as "SetupSaveId
  // cloud-uid".
  std::string UserID() const override { return signedIn ? "cloud-uid" : ""; }
  std::string StoreUserID() const override { return ""; }
  bool IsSignedIn() const override { return signedIn; }
  bool SignInUnavailable() const override { return false; }
  engine::Task<> SignIn() override { return engine::CompletedTask(); }
  bool signedIn = true;
};

class FakeCloudSave final : public ICloudSaveController {
 public:
  explicit FakeCloudSave(std::shared_ptr<Strings> calls) : calls(std::move(calls)) {}

  bool IsUploading() const override { return false; }
  bool IsCloudLoadVerified() const override { return true; }
  bool RequiresSignIn() const override { return true; }
  bool IsCloudAvailable() const override { return true; }
  void SetupSaveId(const std::string& id) override { calls->push_back("SetupSaveId " + id); }
  engine::Task<bool> TrySaveToCloudAsync(Bytes) override { return engine::Task<bool>::FromResult(false); }
  engine::Task<bool> UploadToGamedataSilent(Bytes bytes) override {
    // Writes the bytes as text, so the default copy gives "apply []". The line is logged before a
    // failure, so a failed attempt shows too.
    calls->push_back("apply " + std::string(bytes->begin(), bytes->end()));
    if (applyThrows) return engine::Task<bool>::FromException(std::runtime_error("bad bytes"));
    return engine::Task<bool>::FromResult(applies);
  }
  engine::Task<CloudLoadResult> LoadFromCloudWithStatusAsync() override {
    return engine::Task<CloudLoadResult>::FromResult(CloudLoadResult::NotFoundResult());
  }
  engine::Task<Bytes> TryLoadFromCloudAsync() override {
    calls->push_back("load");
    return engine::Task<Bytes>::FromResult(bytes);
  }

  std::shared_ptr<Strings> calls;
  // Not empty, so it passes the check for a usable copy; tests replace it with an empty vector or
  // null.
  Bytes bytes = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{'[', ']'});
  bool applies = true;
  bool applyThrows = false;
};

class FakeGameRefresh final : public IServerProfileGameRefresh {
 public:
  explicit FakeGameRefresh(std::shared_ptr<Strings> calls) : calls(std::move(calls)) {}
  bool IsGameReady() const override { return ready; }
  engine::Task<> ApplyCloudSaveAndRefreshAsync() override {
    calls->push_back("refresh");
    return engine::CompletedTask();
  }
  std::shared_ptr<Strings> calls;
  // False stands for a game that is still loading, in which case no refresh is expected.
  bool ready = false;
};

class RemoteRewardsTest : public ::testing::Test {
 public:
  RemoteRewardsTest() { h.Boot(); }

  template <class T>
  T Await(engine::Task<T> task) {
    // Runs frames until the task ends, with a limit so that a stuck task fails the test instead of
    // hanging it.
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }, 600));
    // Rethrows the task's exception, so use this where the task is expected to succeed.
    return task.Result();
  }
  // For work whose task the test does not hold, such as the retry that SetIssuedRewards starts by
  // itself.
  void Settle() { h.RunFrames(3); }

  // Declared before the harness, so it is created first and destroyed last.
  engine::TestDataFolder data;
  testing_support::Harness h;
  std::shared_ptr<Strings> calls = std::make_shared<Strings>();
  std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>(calls);
  std::shared_ptr<FakeRewards> catalogue = std::make_shared<FakeRewards>();
  // Built without a storage, which is an optional third argument; the restart test passes one. The
  // lambdas read the fixture's members when they are called, not when they are made.
  std::shared_ptr<RemoteRewardsController> rewards = std::make_shared<RemoteRewardsController>(
      engine::di::Lazy<IBackendController>([this] { return std::shared_ptr<IBackendController>(backend); }),
      engine::di::Lazy<IRewardController>([this] { return std::shared_ptr<IRewardController>(catalogue); }));
  std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
  std::shared_ptr<FakeCloudSave> cloud = std::make_shared<FakeCloudSave>(calls);
  std::shared_ptr<GeneralFlagsStub> flags = std::make_shared<GeneralFlagsStub>();
  std::shared_ptr<FakeGameRefresh> game = std::make_shared<FakeGameRefresh>(calls);
  std::shared_ptr<BackendRewardsSyncController> sync = std::make_shared<BackendRewardsSyncController>(
      engine::di::Lazy<IBackendController>([this] { return std::shared_ptr<IBackendController>(backend); }),
      signIn,
      engine::di::Lazy<ICloudSaveController>([this] { return std::shared_ptr<ICloudSaveController>(cloud); }),
      flags, rewards, engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>>([this] {
        return engine::di::Optional<IServerProfileGameRefresh>(game);
      }));
  // Declared last, so it captures from the moment the fixture's other members exist.
  engine::LogCapture log;
};

TEST_F(RemoteRewardsTest, IssuedListsKeepTheKnownIdsAndAListWithNoneIsClaimedAtOnce) {
  struct Case {
    const char* name;
    Strings issued;
    std::set<std::string> known;
    Strings kept;
    bool claimedAtOnce;
  };
  // In the first case " a , b " is split at the comma and trimmed, which gives a, b and c; the
  // catalogue knows a and c. The second has nothing left to offer. The third has two unknown ids
  // side by side, where a removal that skips the element after an erased one would leave r behind.
  const Case cases[] = {
      {"spaces around and inside, two entries", {" a , b ", "c"}, {"a", "c"}, {"a", "c"}, false},
      {"an empty piece between unknown ids", {"x,,y"}, {}, {}, true},
      {"adjacent unknown ids both go", {"p", "q", "r", "s"}, {"p", "s"}, {"p", "s"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same controller and backend serve all cases, so claims of an earlier case must not count
    // in the next.
    backend->claims.clear();
    catalogue->known = c.known;
    rewards->SetIssuedRewards(c.issued);
    // The entries are kept exactly as sent, spaces included, because the claim has to return them
    // unchanged.
    EXPECT_EQ(rewards->OriginalRewards(), c.issued);
    if (c.claimedAtOnce) {
      // The unchanged backend entry is claimed, and the ids are forgotten.
      EXPECT_EQ(backend->claims, std::vector<Strings>{c.issued});
      // Unset rather than empty, which is how the controller says that no gift is waiting.
      EXPECT_FALSE(rewards->IssuedRewards());
    } else {
      // With at least one known id, nothing is claimed until the player takes the gift.
      EXPECT_TRUE(backend->claims.empty());
      EXPECT_EQ(rewards->IssuedRewards(), c.kept);
    }
  }
}

TEST_F(RemoteRewardsTest, AClaimSendsTheBackendsOwnListAndForgetsTheIds) {
  catalogue->known = {"a", "b"};
  rewards->SetIssuedRewards({"a, b"});
  // The log line below takes its count from this answer: one entry is sent, yet it reports 2
  // rewards.
  backend->claim = ClaimResult{true, std::nullopt, 2};
  Await(rewards->ClaimRewards());
  // One string with its comma goes back, not the two ids a and b.
  EXPECT_EQ(backend->claims, std::vector<Strings>{{"a, b"}});
  EXPECT_FALSE(rewards->IssuedRewards());
  EXPECT_TRUE(rewards->UnclaimedRewards().empty());
  EXPECT_TRUE(log.Contains("Backend Check - Claiming rewards automatically..."));
  EXPECT_TRUE(log.Contains("Backend Check - Successfully claimed 2 rewards"));
}

TEST_F(RemoteRewardsTest, AFailedClaimIsRetriedAtTheNextCheckAndItsGiftIsNotOfferedAgain) {
  struct Case {
    const char* name;
    std::optional<ClaimResult> answer;
    bool throws;
  };
  // Three ways for a claim to fail. The first two end the task normally and only the third throws,
  // but all leave the entry waiting for a retry.
  const Case cases[] = {
      {"the server refused", ClaimResult{false, std::string("busy"), 0}, false},
      {"no record", std::nullopt, false},
      {"the call threw", std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new backend and controller for each case, as both carry claims and unclaimed entries over
    // otherwise.
    backend = std::make_shared<FakeBackend>(calls);
    rewards = std::make_shared<RemoteRewardsController>(
        engine::di::Lazy<IBackendController>([this] { return std::shared_ptr<IBackendController>(backend); }),
        engine::di::Lazy<IRewardController>(
            [this] { return std::shared_ptr<IRewardController>(catalogue); }));
    catalogue->known = {"a", "b"};
    rewards->SetIssuedRewards({"a"});
    backend->claim = c.answer;
    backend->claimThrows = c.throws;
    engine::Task<> claim = rewards->ClaimRewards();
    // Run by hand instead of with Await, which would rethrow in the third case.
    Settle();
    ASSERT_TRUE(claim.IsCompleted());
    if (c.throws) {
      EXPECT_THROW(claim.Result(), std::runtime_error);
    } else {
      EXPECT_NO_THROW(claim.Result());
    }
    // The ids go even though the claim failed: offering them again would give the gift twice. The
    // entry moves to the unclaimed list instead.
    EXPECT_FALSE(rewards->IssuedRewards());
    EXPECT_EQ(rewards->UnclaimedRewards(), Strings{"a"});

    // The next check still lists a, with a new gift b: a is claimed again, only b is offered.
    backend->claim = ClaimResult{true, std::nullopt, 1};
    backend->claimThrows = false;
    // The backend still lists a, since it never got a successful claim for it.
    rewards->SetIssuedRewards({"a", "b"});
    Settle();
    // The first {"a"} is the failed claim, the second the retry; b is missing because nobody has
    // taken it yet.
    EXPECT_EQ(backend->claims, (std::vector<Strings>{{"a"}, {"a"}}));
    EXPECT_EQ(rewards->IssuedRewards(), Strings{"b"});
    EXPECT_TRUE(rewards->UnclaimedRewards().empty());
  }
}

TEST_F(RemoteRewardsTest, AGiftRecordedAsGrantedIsWrittenAtOnceAndNotOfferedAgainAfterARestart) {
  auto storage = std::make_shared<RemoteRewardsStorage>();
  int writes = 0;
  // Counts save requests, so the test can tell a change in memory from one that is to be written.
  storage->OnSaveRequested().Subscribe([&writes](IPlayerDataStorage&) { ++writes; });
  // Builds a controller over the given storage; calling it twice with different storages plays two
  // launches.
  auto make = [this](std::shared_ptr<RemoteRewardsStorage> kept) {
    return std::make_shared<RemoteRewardsController>(
        engine::di::Lazy<IBackendController>([this] { return std::shared_ptr<IBackendController>(backend); }),
        engine::di::Lazy<IRewardController>([this] { return std::shared_ptr<IRewardController>(catalogue); }),
        std::move(kept));
  };
  catalogue->known = {"a", "b"};
  auto first = make(storage);
  first->SetIssuedRewards({"a"});
  first->MarkGranted();
  // One request from MarkGranted alone: receiving the ids does not touch the record.
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(storage->GrantedRewards(), Strings{"a"});
  // The run ends before the claim reaches the backend.
  backend->claim = ClaimResult{false, std::string("offline"), 0};
  Await(first->ClaimRewards());
  // A refused claim leaves the record in place, ready for the next launch.
  EXPECT_EQ(storage->GrantedRewards(), Strings{"a"});

  // The next launch reads the record from the save and retries the claim; only the new gift is offered.
  auto reloaded = std::make_shared<RemoteRewardsStorage>();
  // Only the save data crosses over, so whatever the second controller knows about a must come
  // from the save.
  reloaded->SetDataSilent(storage->GetData());
  auto second = make(reloaded);
  // Drops the refused claim, so that the list below holds just the retry.
  backend->claims.clear();
  backend->claim = ClaimResult{true, std::nullopt, 1};
  second->SetIssuedRewards({"a", "b"});
  Settle();
  EXPECT_EQ(second->IssuedRewards(), Strings{"b"});
  EXPECT_EQ(backend->claims, std::vector<Strings>{{"a"}});
  // The successful retry takes the entry out of the record again.
  EXPECT_TRUE(reloaded->GrantedRewards().empty());
}

TEST_F(RemoteRewardsTest, SyncWithoutSignInCallsNothing) {
  signIn->signedIn = false;
  Await(sync->SyncAsync());
  // The log is empty: without a sign-in the sync does not even ask for a check.
  EXPECT_TRUE(calls->empty());
  EXPECT_TRUE(log.Contains("[BackendRewardsSyncController] SyncAsync skipped: user not signed in"));
}

TEST_F(RemoteRewardsTest, AFailedCheckStillHandsOnItsIdsAndLoadsNoSave) {
  catalogue->known = {"a"};
  // Failed, with an error, a pending save and one id, which separates what a failed check still
  // passes on from what it stops.
  backend->check = CheckResult{false, std::string("late"), true, {"a"}};
  Await(sync->SyncAsync());
  // The save is pending, yet neither "SetupSaveId" nor "load" follows, because the check failed.
  EXPECT_EQ(*calls, Strings{"check"});
  EXPECT_EQ(rewards->IssuedRewards(), Strings{"a"});
  // No save was applied, so the flag stays down.
  EXPECT_FALSE(flags->answered);
  EXPECT_TRUE(
      log.Contains("[BackendRewardsSyncController] Backend Check Result - Ok: False, Error: late, "
                   "HasPendingUpdate: True, IssuedRewards Count: 1"))
      << log.Dump();
  EXPECT_TRUE(log.Contains("[BackendRewardsSyncController] Backend Check - IssuedRewards: a"));
}

TEST_F(RemoteRewardsTest, APendingSaveIsConfirmedAndFlaggedOnlyOnceApplied) {
  const std::string tag = "[BackendRewardsSyncController] LoadAndApplyPendingSave: ";
  struct Case {
    const char* name;
    std::function<void(RemoteRewardsTest&)> arrange;
    Strings calls;
    bool flagged;
    std::string line;
  };
  // The calls common to all cases: the save id is set before the load, and any later step depends
  // on the loaded copy.
  const Strings loaded = {"check", "SetupSaveId cloud-uid", "load"};
  // Appends a case's own calls to the common start, so with({"apply []"}) expects four calls.
  auto with = [&](Strings more) {
    Strings all = loaded;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // The flag is expected just where the apply succeeds. The confirmation comes after the apply and
  // the refresh last, and a failed confirmation does not take the flag back.
  const Case cases[] = {
      {"applied while the game loads", [](RemoteRewardsTest&) {}, with({"apply []", "saveUpdated"}), true,
       tag + "save applied"},
      {"applied while the game runs: it is refreshed", [](RemoteRewardsTest& t) { t.game->ready = true; },
       with({"apply []", "saveUpdated", "refresh"}), true,
       tag + "game is ready, refreshing it with the applied save."},
      {"a failed confirmation still flags",
       [](RemoteRewardsTest& t) {
         // The save has already been applied by then, so the refused confirmation is only logged.
         t.backend->saveUpdated = SaveUpdatedResult{false, std::string("nope")};
       },
       with({"apply []", "saveUpdated"}), true,
       "[BackendRewardsSyncController] SaveUpdatedAsync failed: nope"},
      {"an empty cloud copy",
       [](RemoteRewardsTest& t) { t.cloud->bytes = std::make_shared<const std::vector<std::uint8_t>>(); },
       loaded, false, tag + "save is empty"},
      {"no cloud copy", [](RemoteRewardsTest& t) { t.cloud->bytes = nullptr; }, loaded, false,
       tag + "save is empty"},
      {"a copy that does not apply",
       [](RemoteRewardsTest& t) {
         t.cloud->applies = false;
         // Set as well, so that the missing "refresh" can come only from the failed apply and not
         // from a game that is still loading.
         t.game->ready = true;
       },
       with({"apply []"}), false, tag + "failed to apply save"},
      {"a copy whose apply throws", [](RemoteRewardsTest& t) { t.cloud->applyThrows = true; },
       with({"apply []"}), false,
       "[BackendRewardsSyncController] Save data might be corrupted or wrong format"},
  };
  // The cases share one fixture, so all they can change is put back to the good path first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls->clear();
    log.Clear();
    backend->check = CheckResult{true, std::nullopt, true, {}};
    backend->saveUpdated = SaveUpdatedResult{true, std::nullopt};
    cloud->bytes = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{'[', ']'});
    cloud->applies = true;
    cloud->applyThrows = false;
    game->ready = false;
    flags->answered = false;
    // Runs after the reset, so each case states only how it differs from a save that applies while
    // the game loads.
    c.arrange(*this);
    Await(sync->SyncAsync());
    // Compares the whole list, so an extra call or a changed order fails as well as a missing one.
    EXPECT_EQ(*calls, c.calls);
    EXPECT_EQ(flags->answered, c.flagged);
    EXPECT_TRUE(log.Contains(c.line)) << log.Dump();
  }
  // The last case's two error lines.
  EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << log.Dump();
  // Matched in part, because the text of the exception follows this prefix.
  EXPECT_TRUE(log.ContainsPart(tag + "Exception while applying save: ")) << log.Dump();
}

}  // namespace remote_rewards_tests
