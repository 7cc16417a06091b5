/*
 * Checks that InitializableManager runs its bound members in three phases: config data providers,
 * then IInitializable members, then config-required ones. The phases can be started by a
 * successful OnFetchDone event or by direct calls from the boot, and whichever comes first must
 * leave nothing for the other to repeat. Test members append their names to one shared journal,
 * which gives the run order, while the captured log gives failures and timings. Separate tests
 * cover the slow-member list format and the readiness sources that combine a flag with loaded
 * asset groups.
 */
#include "startup/InitializableManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "ui/ReadinessSource.h"
#include "startup/tests/FakeRemoteConfigs.h"
#include "startup/tests/TestDataFolder.h"
#include "tests/support/Harness.h"

namespace initializable_manager_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Harness;

using Journal = std::vector<std::string>;

// Members record their call; some fail, some take a while of real time.
struct Member {
  Member(Journal& journal, Harness& h, std::string name, bool fails = false, double seconds = 0)
      : journal(&journal), h(&h), name(std::move(name)), fails(fails), seconds(seconds) {}
  // The name is recorded first, so a failing member still shows up in the journal. Time is
  // advanced before the throw, so a member can be both slow and failing.
  void Run() {
    journal->push_back(name);
    if (seconds > 0) h->AdvanceRealTime(seconds);
    if (fails) throw std::runtime_error(name + " broke");
  }
  // Plain pointers to the fixture's journal and harness; the member owns neither.
  Journal* journal;
  Harness* h;
  std::string name;
  bool fails;
  double seconds;
};

// Each member has a type of its own because the log identifies members by type name, as in
// "BrokenProvider failed" or "TablesProvider:40", and not by the journal name.
struct TablesProvider : IConfigDataProviderInitializer, Member {
  using Member::Member;
  void InitializeConfig() override { Run(); }
};
struct BrokenProvider : IConfigDataProviderInitializer, Member {
  using Member::Member;
  void InitializeConfig() override { Run(); }
};
struct LateProvider : IConfigDataProviderInitializer, Member {
  using Member::Member;
  void InitializeConfig() override { Run(); }
};
struct ShopService : IInitializable, Member {
  using Member::Member;
  void Initialize() override { Run(); }
};
struct QuestService : IInitializable, Member {
  using Member::Member;
  void Initialize() override { Run(); }
};
// Belongs to the third phase, the one that completes InitializationCompleted.
struct PiggyBankService : IConfigRequiredInitializer, Member {
  using Member::Member;
  void Initialize() override { Run(); }
};

// A member whose construction fails: its whole list cannot be resolved.
struct UnbuildableService : IInitializable {
  UnbuildableService() { throw std::runtime_error("missing dependency"); }
  void Initialize() override {}
};

class InitializableManagerTest : public ::testing::Test {
 protected:
  InitializableManagerTest() { h.Boot(); }

  // Repeated calls with the same interface add up to a list, and members of one phase are expected
  // to run in the order they were added.
  template <typename T, typename I>
  void Add(std::string name, bool fails = false, double seconds = 0) {
    container.Bind<I>().FromInstance(std::make_shared<T>(journal, h, std::move(name), fails, seconds));
  }
  void BindStandardMembers() {
    // Bound out of phase order on purpose: the phase, not the binding, decides when a member runs.
    Add<ShopService, IInitializable>("shop");
    Add<TablesProvider, IConfigDataProviderInitializer>("tables");
    Add<PiggyBankService, IConfigRequiredInitializer>("piggy");
    Add<BrokenProvider, IConfigDataProviderInitializer>("broken", true);
    Add<QuestService, IInitializable>("quests");
    Add<LateProvider, IConfigDataProviderInitializer>("late");
  }
  // Resolving creates the manager, which from then on reacts to OnFetchDone. Members are bound
  // before this call and it is made once per test, as it adds its own bindings. The manager is
  // bound under its interfaces only, hence the resolve by interface and the cast down.
  std::shared_ptr<InitializableManager> Make() {
    container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(configs));
    container.BindInterfacesTo<InitializableManager>().AsSingle();
    return std::static_pointer_cast<InitializableManager>(
        std::shared_ptr<IInitializableManager>(container.Resolve<IInitializableManager>()));
  }

  TestDataFolder data;
  Harness h;
  engine::di::Container container;
  std::shared_ptr<FakeRemoteConfigs> configs = std::make_shared<FakeRemoteConfigs>();
  Journal journal;
};

TEST_F(InitializableManagerTest, ConfigurationReadyRunsTheThreePhasesOnceInOrderPastAFailingMember) {
  BindStandardMembers();
  auto manager = Make();
  engine::LogCapture log;
  EXPECT_THAT(journal, IsEmpty()) << "nothing runs before the configuration is ready";

  // The event path runs all phases inside Raise: the journal is checked right afterwards with no
  // frame run in between.
  configs->OnFetchDone().Raise(true, 0);

  // "broken" is listed although it threw, and "late", from the same phase, still runs after it.
  EXPECT_THAT(journal, ElementsAre("tables", "broken", "late", "shop", "quests", "piggy"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[InitializableManager] BrokenProvider failed"))
      << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[BlackBox] di_init_step_failed BrokenProvider"));
  EXPECT_TRUE(log.ContainsPart("[BlackBox] di_init_phase_done wall="));
  // The failed member is counted as well: 3 data providers, 2 initializers and 1 config-required
  // member make 6.
  EXPECT_TRUE(log.ContainsPart(" n=6 "));
  // One member's failure is logged but does not turn the overall result into a failure.
  EXPECT_TRUE(manager->InitializationCompleted().IsSucceeded());

  // The boot's own phase calls, and later configuration events, find every phase done.
  auto async = manager->InitializeConfigDataProvidersAsync();
  EXPECT_TRUE(async.IsCompleted());
  manager->Initialize();
  manager->ConfigRequiredInitialize();
  configs->OnFetchDone().Raise(true, 0);
  h.RunFrames(2);
  EXPECT_EQ(journal.size(), 6u);
}

TEST_F(InitializableManagerTest, FailedFetchRunsNothingAndTheNextSuccessDoes) {
  BindStandardMembers();
  auto manager = Make();
  // A failed fetch must neither use up the subscription nor complete the task, or the later
  // success would find nothing to do.
  configs->OnFetchDone().Raise(false, 0);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_FALSE(manager->InitializationCompleted().IsCompleted());

  configs->OnFetchDone().Raise(true, 1200);
  EXPECT_EQ(journal.size(), 6u);
}

TEST_F(InitializableManagerTest, BootCallsRunThePhasesWhenNoConfigurationEventCame) {
  BindStandardMembers();
  auto manager = Make();

  // Unlike the event path, this one spreads the providers over frames. The first runs within the
  // call itself, the second after one frame, and the task completes once the third is done.
  auto phase1 = manager->InitializeConfigDataProvidersAsync();
  // One data provider per main-loop update.
  EXPECT_THAT(journal, ElementsAre("tables"));
  // "broken" throws in this frame, and the loop still has to go on to "late".
  h.RunFrames(1);
  EXPECT_THAT(journal, ElementsAre("tables", "broken"));
  h.RunUntil([&] { return phase1.IsCompleted(); });
  EXPECT_THAT(journal, ElementsAre("tables", "broken", "late"));

  manager->Initialize();
  EXPECT_FALSE(manager->InitializationCompleted().IsCompleted()) << "completes with phase 3 only";
  manager->ConfigRequiredInitialize();
  EXPECT_THAT(journal, ElementsAre("tables", "broken", "late", "shop", "quests", "piggy"));
  EXPECT_TRUE(manager->InitializationCompleted().IsSucceeded());

  // A configuration that becomes ready afterwards runs nothing again.
  configs->OnFetchDone().Raise(true, 0);
  EXPECT_EQ(journal.size(), 6u);
}

TEST_F(InitializableManagerTest, UnresolvableMembersCompleteAtOnceAndLeaveTheEventSubscribed) {
  Add<TablesProvider, IConfigDataProviderInitializer>("tables");
  // Bound by type, so the constructor throws when the manager resolves its lists and not here.
  container.Bind<IInitializable>().To<UnbuildableService>().AsSingle();
  auto manager = Make();
  engine::LogCapture log;

  configs->OnFetchDone().Raise(true, 0);
  EXPECT_THAT(journal, IsEmpty()) << "the lists are resolved before anything runs";
  // Only completion is asserted, not success: code waiting on this task must not hang when the
  // members cannot be resolved.
  EXPECT_TRUE(manager->InitializationCompleted().IsCompleted());
  EXPECT_GE(log.Count(engine::LogType::Error), 1u);

  // Still subscribed: a later event tries again (and fails the same way).
  log.Clear();
  configs->OnFetchDone().Raise(true, 0);
  EXPECT_TRUE(log.ContainsPart("missing dependency")) << log.Dump();
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(InitializableManagerTest, TimingReportListsTheSlowMembersOnly) {
  // Durations are in seconds and are spent by advancing the harness clock, so the reported
  // milliseconds can be compared exactly.
  Add<TablesProvider, IConfigDataProviderInitializer>("tables", false, 0.040);
  Add<LateProvider, IConfigDataProviderInitializer>("late", false, 0);
  Add<ShopService, IInitializable>("shop", false, 0.005);
  Add<QuestService, IInitializable>("quests", false, 0.120);
  auto manager = Make();
  engine::LogCapture log;

  configs->OnFetchDone().Raise(true, 0);

  // 40 + 0 + 5 + 120 = 165 ms. The provider that took no time still counts towards n=4.
  EXPECT_TRUE(log.ContainsPart("[BlackBox] di_init_phase_done wall=165 work=165 n=4 ")) << log.Dump();
  // The space after 40 matters: a further entry would put a comma there, so this also proves that
  // LateProvider with 0 ms is left out.
  EXPECT_TRUE(log.ContainsPart("[BlackBox] di_init_slow_data TablesProvider:40 ")) << log.Dump();
  // Ordered by time and not by run order: the shop ran first but took 5 ms against 120.
  EXPECT_TRUE(log.ContainsPart("[BlackBox] di_init_slow_init QuestService:120,ShopService:5 ")) << log.Dump();
}

TEST_F(InitializableManagerTest, NoMembersReportZeroWorkAndEmptySlowLists) {
  auto manager = Make();
  engine::LogCapture log;
  configs->OnFetchDone().Raise(true, 0);
  EXPECT_TRUE(log.ContainsPart("[BlackBox] di_init_phase_done wall=0 work=0 n=0 ")) << log.Dump();
  // With no slow members the list is empty and the next field, t_ms, follows directly.
  EXPECT_TRUE(log.ContainsPart("[BlackBox] di_init_slow_data t_ms=")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[BlackBox] di_init_slow_init t_ms=")) << log.Dump();
  EXPECT_TRUE(manager->InitializationCompleted().IsSucceeded());
}

TEST(InitializableManagerFormatTop, SlowListIsSortedTrimmedAndCapped) {
  const std::string name160(160, 'a');
  // With ":9" this entry is 172 characters, over the limit of 170. The list stops at the first
  // entry that does not fit, so the short "B:4" behind it is not used and the result is empty.
  const std::string name170(170, 'b');
  struct Case {
    std::vector<TimedStep> steps;
    std::string expected;
  } cases[] = {
      {{}, ""},
      {{{"A", 0}, {"B", 0}}, ""},
      {{{"A", 3}, {"B", 12}, {"C", 0}, {"D", 1}}, "B:12,A:3,D:1"},
      // "<160 chars>:5" is 162 characters; ",B:4" and ",C:3" bring it to exactly 170; ",D:2" would pass it.
      {{{name160, 5}, {"B", 4}, {"C", 3}, {"D", 2}}, name160 + ":5,B:4,C:3"},
      {{{name170, 9}, {"B", 4}}, ""},
  };
  for (auto& c : cases) {
    EXPECT_EQ(InitializableManager::FormatTop(c.steps), c.expected);
    EXPECT_LE(InitializableManager::FormatTop(c.steps).size(), InitializableManager::MaxDetailLength);
  }
}

class FakeGroups final : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  // True only if every label was loaded; an empty list answers false.
  bool IsGroupLoaded(const std::vector<std::string>& labels) const override {
    for (const auto& l : labels)
      if (std::find(loaded.begin(), loaded.end(), l) == loaded.end()) return false;
    return !labels.empty();
  }
  engine::Task<> LoadGroupsAsync(std::vector<std::string> labels, EAddressablePriority, bool) override {
    for (const auto& label : labels) {
      // Stored before the event is raised, so a listener that calls IsGroupLoaded from its handler
      // already sees the label.
      loaded.push_back(label);
      OnGroupLoaded.Raise(label);
    }
    co_return;
  }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override {
    co_return engine::Template();
  }
  void ReleaseAsset(const AssetReference&) override {}
  std::vector<std::string> loaded;
};

TEST(ReadinessSourcesTest, FlagRaisesOnRealChangesAndTheCompositeOnEveryChange) {
  auto flag = std::make_shared<ReadinessFlag>();
  auto groups = std::make_shared<FakeGroups>();
  auto home = ReadinessSources::GroupReadiness(groups, {"feature_home"});
  // Listens to both sources and passes on each of their changes, even when its own combined answer
  // stays the same.
  auto both = ReadinessSources::And(flag, home);
  int flagChanges = 0, homeChanges = 0, bothChanges = 0;
  flag->OnReadyChanged().Subscribe([&] { ++flagChanges; });
  home->OnReadyChanged().Subscribe([&] { ++homeChanges; });
  both->OnReadyChanged().Subscribe([&] { ++bothChanges; });

  flag->Reset();
  EXPECT_EQ(flagChanges, 0) << "a flag that is not ready does not change";
  flag->MarkReady();
  flag->MarkReady();
  EXPECT_EQ(flagChanges, 1);
  EXPECT_FALSE(both->IsReady());
  EXPECT_EQ(bothChanges, 1) << "raised although the composite stayed not ready";

  // The returned task is dropped, so the checks below rely on the fake doing its work within the
  // call.
  static_cast<void>(groups->LoadGroupsAsync({"other"}, EAddressablePriority::Low, false));
  EXPECT_EQ(homeChanges, 1) << "every group loaded raises, whatever its label";
  EXPECT_FALSE(home->IsReady());
  static_cast<void>(groups->LoadGroupsAsync({"feature_home"}, EAddressablePriority::Low, false));
  EXPECT_TRUE(home->IsReady());
  EXPECT_TRUE(both->IsReady());
  // One from the flag, one from "other" and one from "feature_home". The second MarkReady added
  // nothing.
  EXPECT_EQ(bothChanges, 3);

  // Only the composite is disposed; the flag goes on working and can still be reset.
  both->Dispose();
  flag->Reset();
  EXPECT_EQ(bothChanges, 3) << "disposed: no longer listening";
  EXPECT_FALSE(both->IsReady());
}

}  // namespace initializable_manager_test
