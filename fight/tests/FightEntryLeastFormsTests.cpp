#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fight/AllySelectionController.h"
#include "fight/FightEntryLeastForms.h"
#include "tests/support/DromaksStorageStub.h"

namespace fight_entry_least_forms_tests {

using ::testing::ElementsAre;

TEST(FightUILeastFormTest, AnEmptySquadIsFilledWithTheRostersOwnCardsInOrderUpToTheTeamSize) {
  testing_support::DromaksStorageStub roster;
  for (const std::int32_t id : {5, 6, 7, 8}) roster.cards.emplace_back().ID = id;
  roster.cards[1].isEnemy = true;
  struct Case {
    std::vector<std::int32_t> stored;
    std::int32_t teamSize;
    std::vector<std::int32_t> selected;
  } const cases[] = {
      {{}, 2, {5, 7}},     // the enemy card is skipped, the rest stop at the team size
      {{}, 5, {5, 7, 8}},  // fewer cards than places
      {{8}, 5, {8}},       // a squad already picked stays as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teamSize);
    AllySelectionController selection;
    selection.Reset(c.stored, c.teamSize);
    FightUILeastForm::FillEmptySelection(selection, roster);
    EXPECT_EQ(selection.SelectedIds(), c.selected);
  }
}

}  // namespace fight_entry_least_forms_tests
