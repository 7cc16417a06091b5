/*
 * Follows stored cases until they become granted rewards: the controller waits for a ready game,
 * shows one popup, claims the matching boxes together once it closes and removes the cases it has
 * dealt with. The fixture owns the case storage, the popup fake and the ready flag, and the
 * controllers it makes share them, so a second start sees what the first one left. Separate tests
 * cover the storage's own events and the copying of the old inventory list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/CaseMigrationController.h"
#include "economy/rewards/CaseMigration_1_36_0.h"
#include "economy/rewards/CaseStorage.h"
#include "economy/tests/RewardTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/task/TaskCompletionSource.h"
#include "platform/IGameLoadState.h"
#include "tests/support/Harness.h"
#include "ui/IModalPopupController.h"

namespace case_migration_tests {

using namespace RewardTests;

// Records what each popup was asked to show and leaves its task open until the test calls Close,
// so a test can check the state while the popup is still up.
class ClosablePopups final : public IModalPopupController {
 public:
  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode mode, EModalPopupSize size) override {
    asked.push_back(data);
    modes.push_back(mode);
    sizes.push_back(size);
    // Each call gets a new source. A second popup opened before Close would replace the first,
    // whose task could then no longer be completed from here.
    pending = engine::TaskCompletionSource<bool>();
    return pending->Task();
  }
  void UpdateModal(ModalPopupParams) override {}
  void ForceClose() override {}
  void Close() {
    // Needs an open popup, as an empty optional must not be dereferenced. The source is copied out
    // and pending cleared before the result is set: if the waiting code runs at once and opens
    // another popup, that popup's source is not wiped.
    auto open = *pending;
    pending.reset();
    open.TrySetResult(true);
  }
  std::vector<ModalPopupParams> asked;
  std::vector<EModalViewMode> modes;
  std::vector<EModalPopupSize> sizes;
  // Holds a value only while a popup is open; RunStart relies on this to know whether there is one
  // to close.
  std::optional<engine::TaskCompletionSource<bool>> pending;
};

class LoadState final : public IGameLoadState {
 public:
  bool IsGameReady() const override { return ready; }
  bool ready = false;
};

// Reward granting over a catalogue that has the common and the big case's boxes (each a box of 100
// roubles) and lacks the special one.
class CaseMigrationTest : public ::testing::Test {
 protected:
  CaseMigrationTest() {
    // The boxes below refer to this reward by its id, so each granted box credits 100 roubles
    // once.
    world.catalogue->Add(Reward("rub", EItemType::RUB, 100, 100));
    world.catalogue->Add(Box(CaseMigrationController::CommonCaseId, {"rub"}));
    world.catalogue->Add(Box(CaseMigrationController::BigCaseId, {"rub"}));
  }

  void Store(const std::vector<std::string>& kinds, std::int32_t count = 1) {
    // Every kind becomes its own entry with the same count; repeated kinds are not merged here.
    for (const std::string& kind : kinds) cases->AddCaseData({kind, count});
  }
  std::unique_ptr<CaseMigrationController> MakeController() {
    // The lambdas capture the fixture, so the controller must not outlive it. The popups and the
    // catalogue are fetched through them when the controller asks.
    auto controller = std::make_unique<CaseMigrationController>(
        world.rewards, engine::di::Lazy<IModalPopupController>([this] {
          return std::static_pointer_cast<IModalPopupController>(popups);
        }),
        cases, loadState, engine::di::Lazy<ILootboxDataProvider>([this] {
          return std::static_pointer_cast<ILootboxDataProvider>(world.catalogue);
        }));
    return controller;
  }
  // Starts the controller as the start-up does, readies the game and closes the popup when one shows.
  void RunStart() {
    auto controller = MakeController();
    controller->Initialize();
    // In a first run the game is not ready during these frames. In a second run within one test
    // the flag is still true from the first, so the controller meets a ready game at once.
    harness.RunFrames(2);
    loadState->ready = true;
    harness.RunFrames(2);
    // An empty storage opens no popup, and Close may not be called without one.
    if (popups->pending) popups->Close();
    harness.RunFrames(2);
    controller->Dispose();
  }
  std::vector<std::string> StoredKinds() const {
    std::vector<std::string> kinds;
    for (const CaseData& stored : cases->CaseData()) kinds.push_back(stored.caseID);
    return kinds;
  }
  std::vector<std::string> ClaimedIds() const {
    std::vector<std::string> ids;
    // Takes the direct children of each shown tree: the boxes themselves, not the roubles inside
    // them. Order and duplicates are kept.
    for (const auto& shown : world.popup->shown)
      for (const auto& root : shown->Children()) ids.push_back(root->Reward()->Id);
    return ids;
  }

  // Declared first, so it is built before the world and the fakes and destroyed after them.
  testing_support::Harness harness;
  RewardWorld world;
  std::shared_ptr<CaseStorage> cases = std::make_shared<CaseStorage>();
  std::shared_ptr<ClosablePopups> popups = std::make_shared<ClosablePopups>();
  std::shared_ptr<LoadState> loadState = std::make_shared<LoadState>();
};

TEST_F(CaseMigrationTest, StoredCasesWaitForTheReadyGameThenOnePopupAndOneClaimWithAContextPerBox) {
  Store({"Big_case", "Case", "Case"});
  auto controller = MakeController();
  controller->Initialize();
  harness.RunFrames(3);
  EXPECT_TRUE(popups->asked.empty()) << "nothing shows before the game is ready";

  loadState->ready = true;
  harness.RunFrames(2);
  ASSERT_EQ(popups->asked.size(), 1u);
  EXPECT_EQ(popups->asked[0].DescriptionKey, "Items/case.migration");
  EXPECT_EQ(popups->asked[0].ConfirmationKey, "Items/case.migration.ok");
  EXPECT_EQ(popups->modes[0], EModalViewMode::OnlyConfirmMode);
  EXPECT_EQ(popups->sizes[0], EModalPopupSize::OnlyDescription);
  EXPECT_TRUE(world.credits.empty()) << "the grant waits for the popup to close";

  popups->Close();
  harness.RunFrames(2);
  ASSERT_EQ(world.popup->shown.size(), 1u) << "one claim, shown together";
  // The stored kind and the box id are spelled differently: "Big_case" gives "Big_Case_1" and
  // "Case" gives "Common_Case_1". The claim follows the storage order, and two equal cases give
  // two boxes.
  EXPECT_EQ(ClaimedIds(), (std::vector<std::string>{"Big_Case_1", "Common_Case_1", "Common_Case_1"}));
  ASSERT_EQ(world.credits.size(), 3u);
  const std::vector<std::string> objects{"Big_Case_1", "Common_Case_1", "Common_Case_1"};
  for (std::size_t i = 0; i < world.credits.size(); ++i) {
    EXPECT_EQ(world.credits[i].args.MechanicName, EMechanicName::CaseMigration);
    EXPECT_EQ(world.credits[i].args.ObjectName, objects[i]) << "each box's contents name their own box";
  }
  EXPECT_TRUE(cases->CaseData().empty());
  controller->Dispose();
}

// One run of RunStart: what is stored and with which count, whether the popup shows, and the ids
// claimed and kinds left, both in order.
struct StoredCasesCase {
  const char* name;
  std::vector<std::string> stored;
  std::int32_t count;
  bool popup;
  std::vector<std::string> claimed;
  std::vector<std::string> left;
};

class CaseMigrationCasesTest : public CaseMigrationTest, public ::testing::WithParamInterface<StoredCasesCase> {};

TEST_P(CaseMigrationCasesTest, GrantsWhatTheCatalogueHasAndKeepsOnlyTheCasesItCouldNotGrant) {
  const StoredCasesCase& c = GetParam();
  Store(c.stored, c.count);
  // Has to exist before the start, so that a failed check can print what was logged during it.
  engine::LogCapture log;
  RunStart();
  EXPECT_EQ(popups->asked.size(), c.popup ? 1u : 0u);
  EXPECT_EQ(ClaimedIds(), c.claimed);
  EXPECT_EQ(StoredKinds(), c.left) << log.Dump();
}

// In the last row both "Special_case" entries stay, "Case" is claimed as its box, and "Old", a
// kind that is not known, is dropped. Unknown kinds alone still bring up the popup, though nothing
// is claimed.
INSTANTIATE_TEST_SUITE_P(
    Lists, CaseMigrationCasesTest,
    ::testing::Values(
        StoredCasesCase{"Empty", {}, 1, false, {}, {}},
        StoredCasesCase{"OnlyUnknownKindsAreDroppedUngranted", {"Golden_case", "Wooden"}, 1, true, {}, {}},
        StoredCasesCase{"ACountOfThreeIsOneBox", {"Case"}, 3, true, {"Common_Case_1"}, {}},
        // The catalogue lacks the special case's box: that case waits for a catalogue that has it.
        StoredCasesCase{"ABoxTheCatalogueLacksKeepsItsCase",
                        {"Special_case", "Case", "Old", "Special_case"},
                        1,
                        true,
                        {"Common_Case_1"},
                        {"Special_case", "Special_case"}}),
    [](const ::testing::TestParamInfo<StoredCasesCase>& info) { return std::string(info.param.name); });

TEST_F(CaseMigrationTest, AnUnavailableBoxIsNotGrantedAndItsCaseStays) {
  // This box is in the catalogue but marked unavailable; its case must stay just as if the box
  // were absent.
  world.catalogue->unavailableIds.insert(CaseMigrationController::BigCaseId);
  Store({"Big_case", "Case"});
  RunStart();
  EXPECT_EQ(ClaimedIds(), (std::vector<std::string>{"Common_Case_1"}));
  EXPECT_EQ(StoredKinds(), (std::vector<std::string>{"Big_case"}));
}

TEST_F(CaseMigrationTest, ASecondStartAfterTheMigrationShowsAndGrantsNothing) {
  Store({"Case"});
  RunStart();
  ASSERT_EQ(world.credits.size(), 1u);
  // A new controller runs over the same, now empty, storage. The fakes keep counting across both
  // runs, so the totals must stay at 1.
  RunStart();
  EXPECT_EQ(popups->asked.size(), 1u);
  EXPECT_EQ(world.credits.size(), 1u);
}

TEST(CaseStorageTest, EveryChangeIsSavedAndAnnouncedAndALoadIsAnnouncedToo) {
  CaseStorage storage;
  int saves = 0;
  int announced = 0;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++saves; });
  storage.OnCaseDataChanged().Subscribe([&] { ++announced; });
  EXPECT_TRUE(storage.CaseData().empty()) << "a storage before its load answers an empty list";
  storage.AddCaseData({"Case", 2});
  storage.AddCaseData({"Big_case", 1});
  storage.RemoveCaseData(0);
  // Removing index 0 moves the later entry down, so "Big_case" is now found at 0.
  EXPECT_EQ(storage.GetCaseData(0).caseID, "Big_case");
  {
    engine::LogCapture log;
    storage.RemoveCaseData(5);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[CaseStorage] No case at index 5")) << log.Dump();
  }
  storage.ClearCaseData();
  // Two adds, one removal and one clear make 4. The removal at index 5 logs an error and neither
  // saves nor announces.
  EXPECT_EQ(saves, 4);
  EXPECT_EQ(announced, 4);

  storage.SetData(ModelObject::Of(std::make_shared<CaseModel>()));
  EXPECT_EQ(announced, 5);
  storage.Dispose();
  storage.AddCaseData({"Case", 1});
  EXPECT_EQ(announced, 5) << "disposed, the storage announces nothing";
}

TEST(CaseMigrationLegacyTest, CopiesTheOldInventoryListAndKeepsTheEmptyListWithoutOne) {
  CaseMigration_1_36_0 migration;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  const engine::Json fresh = engine::json::Parse(R"({"Version":"1.36.0","CaseData":[]})");
  const engine::Json legacy = engine::json::Parse(
      R"({"caseData":{"list":[{"caseID":"Big_case","count":3},{"caseID":"Case","count":1}]},"energy":5})");
  // Compared as written text, so entry order and field order count too. The count of 3 is copied
  // unchanged; it is the later grant that gives one box per entry.
  EXPECT_EQ(engine::json::Write(migration.Migrate(fresh, legacy)["CaseData"]),
            R"([{"caseID":"Big_case","count":3},{"caseID":"Case","count":1}])");

  // No case data at all, an object without a list, and an array in place of the object: each must
  // give back the fresh data untouched.
  for (const char* without : {R"({"energy":5})", R"({"caseData":{}})", R"({"caseData":[1]})"}) {
    SCOPED_TRACE(without);
    EXPECT_EQ(migration.Migrate(fresh, engine::json::Parse(without)), fresh);
  }
}

}  // namespace case_migration_tests
