/*
 * Pins down how BlockingUiState keeps a set of open ids, logs each real change and raises
 * OnAllClosed. The fixture subscribes a counter before the test body runs and captures the log, so
 * a test drives SetOpen and then checks IsAnyOpen, the counter and the exact log lines. The count
 * in a log line is the size of the set after the change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/LogCapture.h"
#include "ui/BlockingUiState.h"

namespace blocking_ui_state_tests {

using ::testing::ElementsAre;

std::string Line(const char* id, bool open, int count) {
  return std::string("[BlockingUiState] SetOpen: id=") + id + " open=" + (open ? "true" : "false") +
         " count=" + std::to_string(count);
}

class BlockingUiStateTest : public ::testing::Test {
 protected:
  BlockingUiStateTest() {
    state.OnAllClosed().Subscribe([this] { ++allClosed; });
  }

  BlockingUiState state;
  int allClosed = 0;
  engine::LogCapture log;
};

TEST_F(BlockingUiStateTest, AnIdIsOpenOrNotAndOnlyRealChangesAreLogged) {
  state.SetOpen("", true);
  // A default string_view has a null data pointer as well as zero length, so it is a different
  // input from the empty literal above.
  state.SetOpen(std::string_view(), false);
  state.SetOpen("Ghost", false);
  EXPECT_FALSE(state.IsAnyOpen());
  EXPECT_EQ(log.Size(), 0u) << "empty ids and ids never opened change nothing";

  state.SetOpen("A", true);
  state.SetOpen("A", true);
  EXPECT_TRUE(state.IsAnyOpen());
  state.SetOpen("a", false);
  EXPECT_TRUE(state.IsAnyOpen()) << "ids compare byte for byte";
  state.SetOpen("A", false);
  state.SetOpen("A", false);

  EXPECT_FALSE(state.IsAnyOpen());
  EXPECT_EQ(allClosed, 1);
  EXPECT_THAT(log.Lines(), ElementsAre(Line("A", true, 1), Line("A", false, 0)));
}

TEST_F(BlockingUiStateTest, OnAllClosedIsRaisedOnlyByTheRemovalThatEmptiesTheSet) {
  state.SetOpen("A", true);
  state.SetOpen("B", true);
  state.SetOpen("A", false);
  EXPECT_EQ(allClosed, 0);
  EXPECT_TRUE(state.IsAnyOpen());
  state.SetOpen("B", false);
  EXPECT_EQ(allClosed, 1);
  EXPECT_THAT(log.Lines(),
              ElementsAre(Line("A", true, 1), Line("B", true, 2), Line("A", false, 1), Line("B", false, 0)));
}

TEST_F(BlockingUiStateTest, AHandlerThatReopensAnIdRunsInsideTheClosingCallAndRaisesNothingMore) {
  std::vector<bool> openInHandler;
  // The handler reopens an id on its first run only. Reopening on each run would leave the set
  // non-empty after the last close below.
  state.OnAllClosed().Subscribe([this, &openInHandler] {
    openInHandler.push_back(state.IsAnyOpen());
    if (openInHandler.size() == 1) state.SetOpen("Tutorial", true);
  });

  state.SetOpen("Settings", true);
  state.SetOpen("Settings", false);
  EXPECT_TRUE(state.IsAnyOpen()) << "the handler's id is open once SetOpen returns";
  EXPECT_EQ(allClosed, 1);
  // The handler saw an empty set, so the id is removed before the event is raised.
  EXPECT_THAT(openInHandler, ElementsAre(false));
  EXPECT_THAT(log.Lines(),
              ElementsAre(Line("Settings", true, 1), Line("Settings", false, 0), Line("Tutorial", true, 1)));

  state.SetOpen("Tutorial", false);
  EXPECT_EQ(allClosed, 2) << "each return to empty raises once";
  EXPECT_FALSE(state.IsAnyOpen());
}

}  // namespace blocking_ui_state_tests
