/*
 * Runs the interior's items, rooms and manager in a small world and checks bonuses, room
 * unlocking, events, input locking and the level command. A test may write the save first and then
 * calls Home(...).Init(), where each inner list is one room of item ids and the items take their
 * levels from the save. Item(n) finds an item by its id, and the checks read the save, the records
 * kept by the stubs, or the captured log.
 */
#include "features/homeinterior/tests/HomeInteriorWorld.h"

#include <gtest/gtest.h>

#include "core/ResourceLogger.h"

namespace interior_manager_tests {

using namespace home_interior_world;

using FurnitureTest = InteriorWorld;
using InteriorManagerTest = InteriorWorld;

TEST_F(FurnitureTest, EachLevelsBonusIsItsRoundedMultiplierAndItemsOfOneKeyMultiply) {
  struct Case {
    std::int32_t percent;
    float multiplier;
  };
  // A percentage p becomes 1 + p / 100: 15 gives 1.15 and -10 gives 0.9.
  for (const Case& c : std::vector<Case>{{15, 1.15f}, {0, 1.0f}, {-10, 0.9f}, {12, 1.12f}})
    EXPECT_FLOAT_EQ(Furniture::Multiplier(c.percent), c.multiplier) << c.percent;

  // Items 1 and 2 share the fee income key: 1.15 × 1.12 once both are bought.
  homeSave->SetRooms({{false, 0, {{1}, {1}}}});
  Home({{1, 2}}).Init();
  // The key is a new object, so a stack is found by what its key equals and not by which object it
  // is.
  const auto stack = ModifierStacksManager::GetModifierStack(std::make_shared<MSI_FeeIncome>());
  EXPECT_FLOAT_EQ(stack->GetValue(), 1.15f * 1.12f) << "items bought earlier reach the stack at start";
  // SetLevel changes the level, and UpdateModifiers carries it into the stack. Level 3 of item 1
  // is worth -10, so its factor goes from 1.15 to 0.9 and the stack still holds two modifiers.
  Item(1).SetLevel(3);
  Item(1).UpdateModifiers();
  EXPECT_FLOAT_EQ(stack->GetValue(), 0.9f * 1.12f) << "an upgrade changes the item's one modifier in place";
  EXPECT_EQ(stack->stack.size(), 2u);
}

TEST_F(FurnitureTest, TheNextStepIsLockedPastTheLastConditionAndAtTheMaximum) {
  // Item 1 has its first step ahead of it; item 2 is already at its last level, 2.
  homeSave->SetRooms({{false, 0, {{0}, {2}}}});
  Home({{1, 2}}).Init();
  EXPECT_EQ(Item(1).GetMaxLevel(), 3);
  EXPECT_EQ(Item(1).GetModifierValue(), 0);
  EXPECT_TRUE(Item(1).IsUnlocked());
  conditions->held.clear();
  EXPECT_FALSE(Item(1).IsUnlocked()) << "a condition that does not hold locks the step";

  engine::LogCapture log;
  // Forgets what was asked for item 1, so that a question about item 2 would stand out.
  conditions->asked.clear();
  EXPECT_TRUE(Item(2).IsMaxLevel());
  EXPECT_FALSE(Item(2).CanBeUpgraded());
  EXPECT_TRUE(conditions->asked.empty()) << "the maximum is decided without the condition";
  // At the last level no condition is left for a further step, so IsUnlocked answers false and
  // logs the short list. CanBeUpgraded did not get that far, as it stops at the maximum.
  EXPECT_FALSE(Item(2).IsUnlocked());
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "Конфиг не заполнен: количество ConditionIds для данного типа мебели меньше чем число уровней"));
  EXPECT_EQ(Item(2).GetModifierValue(), 20);
}

TEST_F(FurnitureTest, RoomsAnswerTheirHighestItemAndTheirBoundsFollowTheAspect) {
  homeSave->SetRooms({{false, 0, {{2}, {3}, {3}}}});
  Home({{1, 2, 3}}).Init();
  InteriorRoom& room = *manager->rooms[0];
  EXPECT_EQ(room.GetHighestLevelFurniture(), &Item(2)) << "the first of the two at level 3";
  EXPECT_EQ(manager->GetHighestLevelFurniture(), 3);
  room.size = {4, 6};
  // The size acts as half extents and grows on one side to reach the aspect. At 0.5 the width 4
  // stays and the height becomes 4 / 0.5 = 8; at 2.0 the height 6 stays and the width becomes 6 *
  // 2 = 12.
  EXPECT_EQ(room.GetBounds(0.5f), (std::array<float, 4>{-4, -8, 4, 8}));
  EXPECT_EQ(room.GetBounds(2.0f), (std::array<float, 4>{-12, -6, 12, 6}));
}

TEST_F(InteriorManagerTest, TheFirstStartMakesLockedRoomsOfTheScenesItemsAndAShorterSaveGrows) {
  // No save is written first, so Init has to create both rooms from the items in the scene.
  Home({{1, 2, 3}, {4, 5}}).Init();
  ASSERT_EQ(homeSave->RoomCount(), 2);
  for (std::int32_t room = 0; room < 2; ++room) {
    EXPECT_FALSE(homeSave->IsRoomUnlocked(room));
    EXPECT_EQ(homeSave->GetRoomId(room), room);
  }
  EXPECT_EQ(homeSave->FurnitureCount(0), 3);
  EXPECT_EQ(homeSave->FurnitureCount(1), 2);
  EXPECT_EQ(homeSave->GetMaxFurnitureLevel(), 0);
  EXPECT_EQ(homeSave->CurrentRoomIndex(), 0);

  // A save made for one room of one item keeps it and gains the rest at level 0.
  homeSave->SetRooms({{true, 0, {{2}}}});
  // Init runs again on the same scene, now over a save that is shorter than it.
  manager->Init();
  EXPECT_EQ(homeSave->FurnitureCount(0), 3);
  EXPECT_EQ(homeSave->FurnitureCount(1), 2);
  EXPECT_EQ(homeSave->GetFurnitureLevel(0, 0), 2);
  EXPECT_EQ(Item(5).Level(), 0);
}

TEST_F(InteriorManagerTest, BuyingARoomsLastItemUnlocksTheNextRoomOnceAndSwitchesStayInsideOpenRooms) {
  homeSave->SetRooms({{false, 0, {{1}, {0}}}, {false, 1, {{0}}}, {false, 2, {{0}}}});
  Home({{1, 2}, {3}, {4}}).Init();
  struct Switch {
    std::int32_t direction, room;
    bool refused;
  };
  // Clears the messages before each switch, so a refused one is seen as exactly one dialog and an
  // accepted one as none.
  auto check = [&](const std::vector<Switch>& switches) {
    for (const Switch& s : switches) {
      dialogs->messages.clear();
      manager->SwitchRoom(s.direction);
      EXPECT_EQ(homeSave->CurrentRoomIndex(), s.room) << s.direction;
      EXPECT_EQ(dialogs->messages.size(), s.refused ? 1u : 0u) << s.direction;
    }
  };
  // Room 0 is the first and room 1 is locked, so both directions are refused and the current room
  // stays 0.
  check({{1, 0, true}, {-1, 0, true}});

  // Level 0 to 1 is the purchase that completes room 0 and opens room 1. The next call goes from 1
  // to 2 and is a mere upgrade.
  Item(2).Upgrade();
  EXPECT_TRUE(homeSave->IsRoomUnlocked(1));
  EXPECT_FALSE(homeSave->IsRoomUnlocked(2));
  Item(2).Upgrade();
  EXPECT_FALSE(homeSave->IsRoomUnlocked(2)) << "an upgrade completes no room";
  check({{1, 1, false}, {1, 1, true}, {-1, 0, false}});

  // The last room unlocks nothing, whatever the rooms before it hold.
  homeSave->SetRoomUnlocked(2, true);
  // Room 2 is open and room 1 is not. Going on from the last open room finds nothing after it,
  // whereas a search for the first locked room would open room 1.
  homeSave->SetRoomUnlocked(1, false);
  manager->UnlockNextRoom();
  EXPECT_FALSE(homeSave->IsRoomUnlocked(1));
}

TEST_F(InteriorManagerTest, ShowingRaisesTheOpenEventAndRunsTheTutorialUntilItIsFinished) {
  std::vector<bool> opened;
  MEvent::Subscribe<InteriorOpenEvent>(this, [&](const InteriorOpenEvent& e) { opened.push_back(e.isOpened); });
  Home({{1}}).Init();
  manager->DrawInterior(true);
  EXPECT_TRUE(manager->gameObject().activeSelf());
  EXPECT_TRUE(manager->rooms[0]->gameObject().activeSelf());
  EXPECT_EQ(hud->tutorials, 1);
  manager->DrawInterior(false);
  EXPECT_EQ(hud->tutorials, 2) << "not finished yet";
  // Calls the finish callback that the stub kept. That records the visit in stats, and the next
  // DrawInterior starts no tutorial.
  hud->tutorialDone();
  EXPECT_EQ(stats->enters, 1);
  manager->DrawInterior(true);
  EXPECT_EQ(hud->tutorials, 2);
  EXPECT_EQ(opened, (std::vector<bool>{true, false, true}));
  // The handler refers to a local vector, so it has to go before the test returns.
  MEvent::Unsubscribe<InteriorOpenEvent>(this);
}

TEST_F(InteriorManagerTest, TapsAreIgnoredWhileALevelChangeIsPresentedAndTheUpgradeIsAnnounced) {
  std::vector<std::pair<int, int>> upgrades;
  MEvent::Subscribe<PlayEvent_UpgradeHome>(this, [&](const PlayEvent_UpgradeHome& e) {
    upgrades.emplace_back(e.furnitureID, e.level);
  });
  Home({{1, 2}}).Init();
  // Marks the home as visited, so the tutorial does not start when the interior is shown.
  stats->enters = 1;
  // Shown, the glare ends the presentation; hidden, the input comes back without one.
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    manager->DrawInterior(shown);
    Item(1).Upgrade();
    EXPECT_FALSE(manager->furnitureInteractable);
    // Part of the way into the presentation a tap on another item must still open nothing.
    harness.RunFor(0.2);
    Item(2).OnClick();
    EXPECT_TRUE(hud->opened.empty());
    harness.RunUntil([&] { return manager->furnitureInteractable; });
    Item(2).OnClick();
    ASSERT_EQ(hud->opened.size(), 1u);
    EXPECT_EQ(hud->opened[0].get(), &Item(2));
    hud->opened.clear();
  }
  // One upgrade in each round, so item 1 is announced at level 1 and then at level 2.
  EXPECT_EQ(upgrades, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
  MEvent::Unsubscribe<PlayEvent_UpgradeHome>(this);
}

TEST_F(InteriorManagerTest, TheLevelCommandTakesLevelsFromOneToTheMaximumAndRefusesTheRest) {
  Home({{1, 2}}).Init();
  struct Case {
    std::string id;
    std::int32_t level;
    std::int32_t stored;
    const char* log;
  };
  // The cases run in order on one interior, so the stored 3 of the second case has to survive
  // every refusal after it. Level 0 gets the same message as a level above the maximum, and an id
  // that is no number is treated as not found.
  const std::vector<Case> cases = {
      {"1", 2, 2, nullptr},
      {"1", 3, 3, nullptr},
      {"1", 4, 3, "Furniture with ID 1 is already have max level!"},
      {"1", 0, 3, "Furniture with ID 1 is already have max level!"},
      {"9", 1, 3, "Furniture not found"},
      {"x", 1, 3, "Furniture not found"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    HomeInteriorCheats::SetFurnitureLevel(c.id, c.level);
    EXPECT_EQ(Item(1).Level(), c.stored) << c.id << " " << c.level;
    if (c.log) {
      EXPECT_TRUE(log.Contains(c.log)) << c.id << " " << c.level;
    }
  }
}

// The resource log names a piece of furniture by the localized name of its furniture data; one without data
// has no name.
TEST_F(FurnitureTest, TheResourceLogNamesAnItemByItsFurnitureDataName) {
  Home({{1, 2}}).Init();
  // Made outside Home, so no furniture data is attached to it.
  auto& loose = engine::GameObject::Create("Loose").AddComponent<Furniture>();
  struct Case {
    const char* kind;
    const Furniture& item;
    std::string expected;
  } const cases[] = {
      {"an item of the home", Item(2), Item(2).info->localizedName()},
      {"an item without data", loose, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ResourceLogger::GetObjectName(c.item), c.expected) << c.kind;
  EXPECT_EQ(ResourceLogger::GetObjectName(Item(2)), "Main/furniture.name.2") << "the key, with no texts bound here";
}

}  // namespace interior_manager_tests
