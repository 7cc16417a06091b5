/*
 * Covers how a fight squad is chosen, ordered, stored and wired. AllySelectionController is driven
 * through Reset, selects, deselects and moves, with a Recorder noting its events beside the
 * resulting slots. FightSquadRouter is given stub squads to show which one serves a fight type,
 * and GangPresetFightSquad is run over a roster that logs its calls. The last test installs
 * FightInstaller into a container and checks that these parts come out connected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Exception.h"
#include "engine/di/Container.h"
#include "fight/AllySelectionController.h"
#include "fight/FightInstaller.h"
#include "fight/FightSquadRouter.h"
#include "fight/GangPresetFightSquad.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/FakeLocalization.h"

namespace squad_selection_tests {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Slots = std::vector<std::optional<std::int32_t>>;

// The ids are larger than any slot index used here, so an index returned in place of an id cannot
// pass a check.
constexpr std::int32_t a = 11, b = 12, c = 13, d = 14;

// Turns slots into text that reads well in a failure: ids 11 and 13 around a gap give "[11 _ 13]",
// and no slots give "[]".
std::string Written(const Slots& slots) {
  std::string text = "[";
  for (std::size_t i = 0; i < slots.size(); ++i)
    text += (i ? " " : "") + (slots[i] ? std::to_string(*slots[i]) : std::string("_"));
  return text + "]";
}

// Every event in order; a change notes the slots as its handler reads them.
struct Recorder {
  // The handlers capture this and are never unsubscribed, so a Recorder must stay at its address
  // and no event may be raised once it is gone. Create it after the setup Reset, or that Reset's
  // change is recorded too.
  explicit Recorder(AllySelectionController& selection) : selection(selection) {
    selection.OnSelected().Subscribe([this](std::int32_t id) { seen.push_back("selected " + std::to_string(id)); });
    selection.OnDeselected().Subscribe(
        [this](std::int32_t id) { seen.push_back("deselected " + std::to_string(id)); });
    selection.OnSelectionChanged().Subscribe(
        [this] { seen.push_back("changed " + Written(this->selection.SlotAssignment())); });
  }
  // Empties the list while returning it, so a later call gives only the events since this one.
  std::vector<std::string> Take() { return std::exchange(seen, {}); }
  AllySelectionController& selection;
  std::vector<std::string> seen;
};

// The gap stays in place instead of the later ids moving up, so 14 takes slot 1 and stands between
// 11 and 13 in the selected ids.
TEST(AllySelectionControllerTest, DeselectingLeavesAGapThatTheNextSelectFills) {
  AllySelectionController selection;
  selection.Reset({a, b, c}, 3);
  Recorder events(selection);

  EXPECT_TRUE(selection.TryDeselect(b));
  EXPECT_EQ(Written(selection.SlotAssignment()), "[11 _ 13]");
  EXPECT_THAT(selection.SelectedIds(), ElementsAre(a, c));
  EXPECT_TRUE(selection.CanSelect(d));
  EXPECT_TRUE(selection.TrySelect(d));
  EXPECT_EQ(Written(selection.SlotAssignment()), "[11 14 13]");
  EXPECT_THAT(selection.SelectedIds(), ElementsAre(a, d, c));
  // The specific event precedes the general one, and the slots read inside the change handler
  // already hold the new state.
  EXPECT_THAT(events.Take(), ElementsAre("deselected 12", "changed [11 _ 13]", "selected 14", "changed [11 14 13]"));
  std::int32_t index = 0;
  EXPECT_TRUE(selection.TryGetSlotIndex(d, index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(selection.TryGetSlotIndex(b, index));
  // The index held 1 from the lookup before, so a failed lookup must overwrite it with -1 and not
  // leave it alone.
  EXPECT_EQ(index, -1);
}

// Selected ids follow slot order and skip gaps. With 11 and 12 placed, moving 11 to the free slot
// 2 leaves slot 0 empty, and the ids read 12, 11.
TEST(AllySelectionControllerTest, AMoveSwapsWithTheTargetSlotEvenWhenItIsEmpty) {
  struct Case {
    std::vector<std::int32_t> initial;
    std::int32_t target;
    const char* slots;
    std::vector<std::int32_t> selected;
  } const cases[] = {
      {{a, b, c}, 2, "[13 12 11]", {c, b, a}},
      {{a, b}, 2, "[_ 12 11]", {b, a}},
      {{a, b}, 1, "[12 11 _]", {b, a}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(Written(Slots(k.initial.begin(), k.initial.end())) + " to " + std::to_string(k.target));
    AllySelectionController selection;
    selection.Reset(k.initial, 3);
    Recorder events(selection);
    EXPECT_TRUE(selection.MoveToSlot(a, k.target));
    EXPECT_EQ(Written(selection.SlotAssignment()), k.slots);
    EXPECT_EQ(selection.SelectedIds(), k.selected);
    EXPECT_THAT(events.Take(), ElementsAre(std::string("changed ") + k.slots)) << "no select or deselect";
  }
}

TEST(AllySelectionControllerTest, RefusedRequestsChangeNothingAndRaiseNothing) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> initial;
    // The requests capture nothing, which lets each lambda convert to this plain function pointer.
    bool (*request)(AllySelectionController&);
  } const cases[] = {
      {"move to its own slot", {a, b}, [](AllySelectionController& s) { return s.MoveToSlot(a, 0); }},
      {"move to -1", {a, b}, [](AllySelectionController& s) { return s.MoveToSlot(a, -1); }},
      {"move past the last slot", {a, b}, [](AllySelectionController& s) { return s.MoveToSlot(a, 3); }},
      {"move of an id not placed", {a, b}, [](AllySelectionController& s) { return s.MoveToSlot(d, 2); }},
      {"select of a placed id", {a, b}, [](AllySelectionController& s) { return s.TrySelect(b); }},
      {"select with every slot full", {a, b, c}, [](AllySelectionController& s) { return s.TrySelect(d); }},
      {"deselect of an id not placed", {a, b}, [](AllySelectionController& s) { return s.TryDeselect(d); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    AllySelectionController selection;
    selection.Reset(k.initial, 3);
    const Slots before = selection.SlotAssignment();
    // Recording starts after the setup Reset, so an empty list of events really means that the
    // refused request raised none.
    Recorder events(selection);
    EXPECT_FALSE(k.request(selection));
    EXPECT_EQ(selection.SlotAssignment(), before);
    // This can compare with the initial ids because they fill the slots from 0 without gaps.
    EXPECT_EQ(selection.SelectedIds(), k.initial);
    EXPECT_THAT(events.Take(), IsEmpty());
  }
}

// Ids beyond the team size are dropped: four ids for a team of 2 give "[11 12]". A size of zero or
// below gives no slots, so nothing can be selected.
TEST(AllySelectionControllerTest, ResetPlacesTheIdsInOrderIntoFreshSlotsAndRaisesOnlyTheChange) {
  struct Case {
    std::vector<std::int32_t> initial;
    std::int32_t teamSize;
    const char* slots;
    bool canSelect;
  } const cases[] = {
      {{}, 3, "[_ _ _]", true},
      {{a, b, c, d}, 2, "[11 12]", false},
      {{a}, 0, "[]", false},
      {{a}, -2, "[]", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.slots);
    AllySelectionController selection;
    // Three ids in five slots come first, so anything the second Reset failed to clear would show
    // up in the slots.
    selection.Reset({c, d, a}, 5);
    Recorder events(selection);
    selection.Reset(k.initial, k.teamSize);
    // The size is reported as given, even -2, although the slot list is then empty; do not take it
    // for the number of slots.
    EXPECT_EQ(selection.TeamSize(), k.teamSize);
    EXPECT_EQ(Written(selection.SlotAssignment()), k.slots);
    EXPECT_THAT(events.Take(), ElementsAre(std::string("changed ") + k.slots));
    EXPECT_EQ(selection.CanSelect(b), k.canSelect);
    // CanSelect and TrySelect must agree, so the same expectation serves both.
    EXPECT_EQ(selection.TrySelect(b), k.canSelect);
  }
  AllySelectionController empty;
  empty.Reset({}, 3);
  EXPECT_TRUE(empty.TrySelect(b));
  EXPECT_EQ(Written(empty.SlotAssignment()), "[12 _ _]") << "the first select fills slot 0";
}

// Only the subscribers go: selecting and deselecting still work after Dispose, but nobody hears of
// it.
TEST(AllySelectionControllerTest, DisposeDropsEverySubscriber) {
  AllySelectionController selection;
  selection.Reset({}, 2);
  Recorder events(selection);
  selection.Dispose();
  EXPECT_TRUE(selection.TrySelect(a));
  EXPECT_TRUE(selection.TryDeselect(a));
  EXPECT_THAT(events.Take(), IsEmpty());
}

// A stored squad that serves one type and records what it is given.
class StoredSquad final : public IFightSquad {
 public:
  StoredSquad(EFightType type, std::vector<std::int32_t> ids) : type(type), ids(std::move(ids)) {}
  EFightType Type() const override { return type; }
  std::vector<std::int32_t> Load() const override { return ids; }
  void Save(const std::vector<std::int32_t>& saved) override { ids = saved; }
  EFightType type;
  std::vector<std::int32_t> ids;
};

// Of two squads for one type the later in the list wins, so pvp replaces pvpOld and fallback
// replaces first. The types without a squad of their own all get fallback.
TEST(FightSquadRouterTest, RoutesEachTypeToItsLatestSquadAndEveryOtherToTheLatestNoneSquad) {
  auto first = std::make_shared<StoredSquad>(EFightType::None, std::vector<std::int32_t>{});
  auto pvpOld = std::make_shared<StoredSquad>(EFightType::Pvp, std::vector<std::int32_t>{});
  auto fallback = std::make_shared<StoredSquad>(EFightType::None, std::vector<std::int32_t>{});
  auto pvp = std::make_shared<StoredSquad>(EFightType::Pvp, std::vector<std::int32_t>{});
  auto defence = std::make_shared<StoredSquad>(EFightType::PvpDefence, std::vector<std::int32_t>{});
  FightSquadRouter router(engine::di::List<IFightSquad>{first, pvpOld, fallback, pvp, defence});
  EXPECT_EQ(&router.Get(EFightType::Pvp), pvp.get());
  EXPECT_EQ(&router.Get(EFightType::PvpDefence), defence.get());
  for (const EFightType type : {EFightType::None, EFightType::Attack, EFightType::Defence, EFightType::Bossfight,
                                EFightType::Claim, EFightType::Raid})
    EXPECT_EQ(&router.Get(type), fallback.get()) << engine::Enum::ToString(type);

  // The None squad is required when the router is built, so its absence shows up there and not at
  // the first Get for an unserved type.
  EXPECT_THROW(FightSquadRouter(engine::di::List<IFightSquad>{pvp}), engine::InvalidOperation)
      << "a type without a squad would have nowhere to go";
}

// The roster's gang preset with every call to it in order; clearing empties the very list it answers.
class PresetRoster final : public testing_support::DromaksStorageStub {
 public:
  void ClearGangPreset() override {
    calls.push_back("clear");
    gangPreset.clear();
  }
  void SetGangPreset(const std::vector<std::int32_t>& ids) override {
    // The size is noted as the ids arrive, so a list that was emptied on the way would be logged
    // as "set 0".
    calls.push_back("set " + std::to_string(ids.size()));
    gangPreset = ids;
  }
  std::vector<std::string> calls;
};

TEST(GangPresetFightSquadTest, LoadsThePresetAsStoredAndSavesByClearingThenSetting) {
  auto roster = std::make_shared<PresetRoster>();
  roster->gangPreset = {a, b, c};
  GangPresetFightSquad squad(roster);
  EXPECT_EQ(squad.Type(), EFightType::None);
  EXPECT_THAT(squad.Load(), ElementsAre(a, b, c)) << "ownership is the fight entry's concern";

  squad.Save({d, a});
  EXPECT_THAT(roster->calls, ElementsAre("clear", "set 2"));
  EXPECT_THAT(roster->gangPreset, ElementsAre(d, a));

  // Here the argument is the roster's own list, which the clear empties. Save has to keep a copy
  // of the ids before clearing, or it would store an empty preset.
  squad.Save(roster->GangPreset());
  EXPECT_THAT(roster->gangPreset, ElementsAre(d, a)) << "saving the stored list itself keeps it";
}

TEST(FightInstallerTest, BindsOneSelectionAndRoutesEveryFightToTheGangPresetWhilePvpSquadsAreUnbound) {
  engine::di::Container container;
  auto roster = std::make_shared<PresetRoster>();
  roster->gangPreset = {b};
  // The storage and localization are bound before the install, so they are available to whatever
  // is resolved from the installer's bindings.
  container.Bind<IDromaksStorage>().FromInstance(roster);
  container.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
  container.Install<FightInstaller>();

  const auto selection = container.Resolve<IAllySelectionController>();
  // Two resolves must give the same object, since code that resolves the selection separately has
  // to work on one shared squad.
  EXPECT_EQ(selection, container.Resolve<IAllySelectionController>());
  const auto router = container.Resolve<IFightSquadRouter>();
  // No Pvp or PvpDefence squad is bound, so these types fall back to the None squad just as Attack
  // does.
  for (const EFightType type : {EFightType::Attack, EFightType::Pvp, EFightType::PvpDefence}) {
    IFightSquad& squad = router->Get(type);
    EXPECT_NE(dynamic_cast<GangPresetFightSquad*>(&squad), nullptr) << engine::Enum::ToString(type);
    EXPECT_THAT(squad.Load(), ElementsAre(b));
  }
  // This is an ASSERT because the next line reads element 0, which must exist.
  ASSERT_EQ(container.ResolveAll<IFightSquad>().size(), 1u);
  // Comparing addresses shows that the container and the router share one squad object, not two
  // equal ones.
  EXPECT_EQ(container.ResolveAll<IFightSquad>()[0].get(), &router->Get(EFightType::None));
}

}  // namespace squad_selection_tests
