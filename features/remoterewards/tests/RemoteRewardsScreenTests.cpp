/*
 * Runs the real screen controller, view, rewards controller and storage against fakes of the HUD,
 * tutorial, loader, catalogue, grants and backend. World wires them together and creates the
 * screen controller only in Start, so a test can first set the gift, the tutorial and the HUD
 * state. The fakes for premium, rewards and the backend write into one shared Journal, which lets
 * a test compare the order of the steps as plain strings. Frames advance only when a test or World
 * asks the harness for them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/functions/IBackendController.h"
#include "content/IDemandLoader.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "features/premium/IPremiumAdminGrant.h"
#include "features/remoterewards/RemoteRewardsController.h"
#include "features/remoterewards/RemoteRewardsScreenController.h"
#include "features/remoterewards/RemoteRewardsScreenView.h"
#include "features/remoterewards/RemoteRewardsStorage.h"
#include "tests/support/Harness.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/tutorial/ITutorialController.h"

namespace remote_rewards_screen_tests {

using Strings = std::vector<std::string>;

template <typename I>
engine::di::Lazy<I> LazyOf(std::shared_ptr<I> value) {
  return engine::di::Lazy<I>([value] { return value; });
}

// A HUD whose state the test sets.
class Hud final : public IHudState {
 public:
  bool IsGameReady() const override { return ready; }
  bool HudExists() const override { return ready; }
  // No state matches while the HUD is not ready, whatever `state` holds.
  bool IsState(EGameUIState s) const override { return ready && s == state; }
  // The tests change `state` without raising this event, as the controller polls the HUD.
  engine::Event<EGameUIState>* StateChanged() override { return &changed; }
  engine::Object* HudObject() const override { return nullptr; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
  bool ready = true;
  EGameUIState state = EGameUIState::Vovurido;
  engine::Event<EGameUIState> changed;
};

class Tutorial final : public ITutorialController {
 public:
  bool TutorialIsActive() override { return active; }
  bool active = false;
};

// Every step of a get-reward lands in `calls`, in order, with what the record on disk held at that moment.
struct Journal {
  Strings calls;
  // The rewards controller gets this same storage, so the journal sees the record as soon as
  // MarkGranted writes it.
  std::shared_ptr<RemoteRewardsStorage> storage = std::make_shared<RemoteRewardsStorage>();
  std::string Recorded() const {
    std::string joined;
    // Joins entries with a bar: the entries a and b give "[a|b]", no entry gives "[]", and one
    // entry "RUB_S, Premium_7" keeps its own comma as "[RUB_S, Premium_7]".
    for (const auto& entry : storage->GrantedRewards()) joined += (joined.empty() ? "" : "|") + entry;
    return "[" + joined + "]";
  }
};

// The backend's claim stays open until the test ends it.
class HeldBackend final : public IBackendController {
 public:
  explicit HeldBackend(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
  engine::Task<std::optional<CheckResult>> CheckAsync() override {
    return engine::Task<std::optional<CheckResult>>::FromResult(std::nullopt);
  }
  engine::Task<std::optional<SaveUpdatedResult>> SaveUpdatedAsync() override {
    return engine::Task<std::optional<SaveUpdatedResult>>::FromResult(std::nullopt);
  }
  engine::Task<std::optional<ClaimResult>> ClaimAsync(std::vector<std::string> ids) override {
    // Counts the backend's entries, not the rewards in them: "RUB_S, Premium_7" is one entry and
    // logs "claim 1".
    journal->calls.push_back("claim " + std::to_string(ids.size()) + " " + journal->Recorded());
    // Each call adds a pending source; the test later sets a result or an exception on claims[0]
    // to end that claim.
    claims.emplace_back();
    return claims.back().Task();
  }
  engine::Task<std::optional<SyncResult>> SyncAsync() override {
    return engine::Task<std::optional<SyncResult>>::FromResult(std::nullopt);
  }
  std::shared_ptr<Journal> journal;
  std::vector<engine::TaskCompletionSource<std::optional<ClaimResult>>> claims;
};

class Grants final : public IRewardController {
 public:
  explicit Grants(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  bool IsContainsReward(const std::string& id) override { return known.contains(id); }
  // This overload and the others without a journal line just satisfy the interface.
  RewardNodePtr Claim(const RewardContainerPtr&, const CurrencyOpArgs&, const std::vector<CurrencyOpArgs>*,
                      bool) override {
    return nullptr;
  }
  RewardNodeList Claim(const RewardContainerList&, const std::vector<CurrencyOpArgs>&, bool) override { return {}; }
  RewardNodeList Claim(const std::vector<std::string>& ids, const std::vector<CurrencyOpArgs>& args,
                       bool silent) override {
    std::string line = "rewards";
    for (const auto& id : ids) line += " " + id;
    // Logs how the rewards were claimed as well: the screen passes false for silent, so the line
    // reads "shown".
    journal->calls.push_back(line + (silent ? " silent " : " shown ") + journal->Recorded());
    contexts = args;
    return {};
  }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override { return nullptr; }
  std::shared_ptr<Journal> journal;
  // Must hold the same ids as Catalogue: this set decides which issued ids are kept, and Catalogue
  // then supplies their containers.
  std::set<std::string> known{"RUB_S", "Premium_7"};
  std::vector<CurrencyOpArgs> contexts;
  engine::Event<const RewardContainerPtr&> received;
};

class Premium final : public IPremiumAdminGrant {
 public:
  explicit Premium(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
  void Grant(const RewardContainerList& rewards) override {
    std::string line = "premium";
    // Takes the ids from the containers, so the line also proves that the catalogue lookup found
    // them.
    for (const auto& reward : rewards) line += " " + reward->Id;
    journal->calls.push_back(line + " " + journal->Recorded());
  }
  std::shared_ptr<Journal> journal;
};

class Catalogue final : public ILootboxDataProvider {
 public:
  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string& id) const override { return id == "RUB_S" || id == "Premium_7"; }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  RewardContainerPtr WithId(const std::string& id) const override {
    if (!HasItem(id)) return nullptr;
    auto row = std::make_shared<RewardContainer>();
    row->Id = id;
    return row;
  }
  RewardContainerPtr FirstOrDefault(const Predicate&) const override { return nullptr; }
  RewardContainerList Where(const Predicate&) const override { return {}; }
  // Keeps the order and drops unknown ids, so the result can be shorter than the request.
  RewardContainerList WithId(const std::vector<std::string>& ids) const override {
    RewardContainerList found;
    for (const auto& id : ids)
      if (auto row = WithId(id)) found.push_back(row);
    return found;
  }
  RewardContainerList WithType(EItemType) const override { return {}; }
  bool HaveItem(const std::string&, EItemType) const override { return false; }
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>&, EItemType, std::int32_t,
                                                 std::int32_t) const override {
    return {};
  }
};

class Views final : public IViewProvider {
 public:
  RemoteRewardsScreenView* screen = nullptr;
  int loads = 0;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    // Counted even when no screen is delivered, so a test can tell a failed load from one that was
    // never tried.
    ++loads;
    // The task is already complete, so the load itself needs no extra frame.
    return engine::Task<engine::Component*>::FromResult(screen);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

class Loader final : public IDemandLoader {
 public:
  engine::Task<> EnsureReadyAsync(std::vector<std::string>) override { co_return; }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  engine::Task<> OpenGuardedAsync(std::vector<std::string> labels, std::function<engine::Task<>()> open) override {
    // Noted before the step runs; the list thus shows how many openings were asked for and with
    // which labels.
    asked.push_back(labels);
    engine::Task<> opening = open();
    co_await opening;
  }
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string>, std::function<bool()>,
                                         std::function<void()>) override {
    co_return;
  }
  std::vector<Strings> asked;
};

// Members are built in the order of their declaration: the harness comes first and so is destroyed
// last, and the journal precedes the fakes that take it.
struct World {
  testing_support::Harness h;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::shared_ptr<HeldBackend> backend = std::make_shared<HeldBackend>(journal);
  std::shared_ptr<Grants> grants = std::make_shared<Grants>(journal);
  std::shared_ptr<RemoteRewardsController> rewards = std::make_shared<RemoteRewardsController>(
      LazyOf<IBackendController>(backend), LazyOf<IRewardController>(grants), journal->storage);
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
  std::shared_ptr<Tutorial> tutorial = std::make_shared<Tutorial>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<RemoteRewardsScreenController> screen;

  World() {
    h.Boot();
    // One screen instance serves the whole test; Views hands out this pointer.
    views->screen = engine::Instantiate(RemoteRewardsScreenView::MakeTemplate()).GetComponent<RemoteRewardsScreenView>();
  }
  void Start() {
    screen = std::make_shared<RemoteRewardsScreenController>(
        rewards, views, loader, LazyOf<IRewardController>(grants), tutorial,
        LazyOf<ILootboxDataProvider>(std::make_shared<Catalogue>()),
        LazyOf<IPremiumAdminGrant>(std::make_shared<Premium>(journal)), hud);
    screen->Initialize();
    // Gives the two waits and the opening frames to finish; a start that must wait is still
    // waiting afterwards.
    h.RunFrames(3);
  }
  // Needs a screen, so it must not be called in a test that sets views->screen to null.
  bool Shown() const { return views->screen->IsShown(); }
  void TapGetReward() {
    // Goes through the real button, so the listener added in Awake and the controller's
    // subscription are tested too.
    views->screen->_buttonGetReward->onClick.Invoke();
    h.RunFrames(1);
  }
  void TapClose() {
    views->screen->_buttonClose->OnClickEvent.Invoke();
    h.RunFrames(1);
  }
};

TEST(RemoteRewardsScreenTest, TheScreenOpensOnceOnTheFirstFreeBoardWhenAGiftWaitsThen) {
  struct Case {
    const char* name;
    bool tutorial;
    EGameUIState state;
  };
  // The first case opens at once. The others each break one condition of the free board, the
  // tutorial or the state, and open after it is restored.
  const Case cases[] = {
      {"the board at once", false, EGameUIState::Vovurido},
      {"a tutorial on the board first", true, EGameUIState::Vovurido},
      {"a fight first", false, EGameUIState::Fight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.rewards->SetIssuedRewards({"RUB_S"});
    w.tutorial->active = c.tutorial;
    w.hud->state = c.state;
    w.Start();
    // With the tutorial active on the board this is true, so the screen must be hidden now and
    // shown only after the frames below.
    const bool waits = c.tutorial || c.state != EGameUIState::Vovurido;
    EXPECT_EQ(w.Shown(), !waits);
    w.tutorial->active = false;
    w.hud->state = EGameUIState::Vovurido;
    w.h.RunFrames(3);
    EXPECT_TRUE(w.Shown());
    // Exactly one opening with exactly one label, also after the extra frames: the start coroutine
    // looks once and ends.
    EXPECT_EQ(w.loader->asked, std::vector<Strings>{{"feature_offers"}});
  }
}

TEST(RemoteRewardsScreenTest, AGiftIssuedAfterTheBoardShowedWaitsForTheNextStart) {
  World w;
  w.Start();
  // Start has already run its frames on a free board, so the single look at the ids found none.
  w.rewards->SetIssuedRewards({"RUB_S"});
  w.h.RunFrames(5);
  EXPECT_FALSE(w.Shown());
  // Zero loads prove that no opening was tried, not merely that the screen stayed hidden.
  EXPECT_EQ(w.views->loads, 0);
}

TEST(RemoteRewardsScreenTest, GetRewardRecordsTheGiftThenGrantsPremiumAndRewardsThenClaimsAndOnlyThenHides) {
  World w;
  // A single backend entry that names two rewards: it stays whole in the record and the claim but
  // is split into two ids for the grants.
  w.rewards->SetIssuedRewards({"RUB_S, Premium_7"});
  w.Start();
  ASSERT_TRUE(w.Shown());

  w.TapGetReward();
  w.TapGetReward();  // a second tap while the first run waits for the backend
  // Each line already ends with the recorded entry, which proves that MarkGranted ran before the
  // first grant. The second tap adds no lines, because the claim is still open.
  EXPECT_EQ(w.journal->calls, (Strings{"premium RUB_S Premium_7 [RUB_S, Premium_7]",
                                        "rewards RUB_S Premium_7 shown [RUB_S, Premium_7]",
                                        "claim 1 [RUB_S, Premium_7]"}));
  // Two contexts for one entry: they follow the split ids.
  ASSERT_EQ(w.grants->contexts.size(), 2u);
  for (const auto& context : w.grants->contexts) {
    EXPECT_EQ(context.MechanicName, EMechanicName::Lootbox);
    EXPECT_EQ(context.MechanicDetail, EMechanicDetail::Lootbox);
    EXPECT_EQ(context.ObjectName, std::optional<std::string>("Claim Backend Gift"));
  }
  // Still up, since the backend has not answered yet.
  EXPECT_TRUE(w.Shown());
  EXPECT_TRUE(w.screen->IsClaiming());

  ASSERT_EQ(w.backend->claims.size(), 1u);
  // The answer lets the waiting run go on; the frames after it hide the screen and clear the flag.
  w.backend->claims[0].TrySetResult(ClaimResult{true, std::nullopt, 2});
  w.h.RunFrames(2);
  EXPECT_FALSE(w.Shown());
  EXPECT_FALSE(w.screen->IsClaiming());
  // A confirmed claim also removes the entry from the record.
  EXPECT_TRUE(w.journal->storage->GrantedRewards().empty());
  // The ids are gone: a late tap grants nothing.
  w.TapGetReward();
  // Still the three lines from the first run, as GetReward returns early without issued ids.
  EXPECT_EQ(w.journal->calls.size(), 3u);
}

TEST(RemoteRewardsScreenTest, CloseKeepsTheGiftAndAFailedClaimLeavesTheScreenUpWithTheGiftRecorded) {
  World w;
  w.rewards->SetIssuedRewards({"RUB_S"});
  w.Start();
  w.TapClose();
  EXPECT_FALSE(w.Shown());
  // Closing neither grants nor claims, and the ids stay issued for a later opening.
  EXPECT_TRUE(w.journal->calls.empty());
  EXPECT_EQ(w.rewards->IssuedRewards(), Strings{"RUB_S"});

  // Called directly, because the start coroutine has already made its one look.
  w.screen->Open();
  w.h.RunFrames(2);
  ASSERT_TRUE(w.Shown());
  // The second opening reuses the kept view, so the count stays at one.
  EXPECT_EQ(w.views->loads, 1);
  w.TapGetReward();
  ASSERT_EQ(w.backend->claims.size(), 1u);
  // An exception, unlike a plain refusal, ends the run in its catch block, which skips hiding the
  // screen.
  w.backend->claims[0].TrySetException(std::make_exception_ptr(std::runtime_error("offline")));
  w.h.RunFrames(2);
  EXPECT_TRUE(w.Shown());
  EXPECT_FALSE(w.screen->IsClaiming());
  // The record survives the failure, and this keeps the gift from being granted again.
  EXPECT_EQ(w.journal->storage->GrantedRewards(), Strings{"RUB_S"});
}

TEST(RemoteRewardsScreenTest, NoScreenDeliveredLeavesTheOpeningIdle) {
  World w;
  // Set before Start, so the opening receives null and stops before it shows or stores anything.
  w.views->screen = nullptr;
  w.rewards->SetIssuedRewards({"RUB_S"});
  w.Start();
  // One load and no retry within this start.
  EXPECT_EQ(w.views->loads, 1);
  EXPECT_EQ(w.screen->ScreenView(), nullptr);
}

}  // namespace remote_rewards_screen_tests
