/*
 * Drives a card drawer, built on a bare UI object with two overlay children, through select,
 * toggle, dead-mark and handler-clearing calls, checking the running event count and each
 * overlay's active flag between the steps.
 */
#include "characters/FightDromakCardDrawer.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"

namespace fight_dromak_card_drawer_tests {

// Selecting raises once per change, toggling always flips and raises, and the overlays follow the state.
TEST(FightDromakCardDrawerTest, SelectionAndDeathMarksFollowTheirCalls) {
  testing_support::Harness h;
  h.Boot();
  auto& root = engine::GameObject::CreateUI("Card");
  auto& drawer = root.AddComponent<FightDromakCardDrawer>();
  drawer._selectedGroup = &engine::GameObject::CreateUI("Selected", &root.transform());
  drawer._deadGroup = &engine::GameObject::CreateUI("Dead", &root.transform());
  drawer._selectedGroup->SetActive(false);
  int raised = 0;
  drawer.OnSelected.Subscribe([&raised] { ++raised; });

  drawer.SetSelected(true);
  drawer.SetSelected(true);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(drawer._selectedGroup->activeSelf());

  drawer.ToggleSelected();
  EXPECT_FALSE(drawer.IsSelected());
  EXPECT_FALSE(drawer._selectedGroup->activeSelf());
  drawer.ToggleSelected();
  EXPECT_TRUE(drawer.IsSelected());
  // The count goes from 1 to 3 because both toggles raise, the one that deselects as well as the
  // one that selects.
  EXPECT_EQ(raised, 3);

  drawer.DrawDead();
  EXPECT_TRUE(drawer._deadGroup->activeSelf());
  drawer.ClearDead();
  EXPECT_FALSE(drawer._deadGroup->activeSelf());

  drawer.ClearEventHandlers();
  // The lambda is no longer subscribed here, so the count stays at 3.
  drawer.ToggleSelected();
  EXPECT_EQ(raised, 3);
}

}  // namespace fight_dromak_card_drawer_tests
