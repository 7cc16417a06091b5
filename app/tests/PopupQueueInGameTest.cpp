/*
 * Checks the popup queue through its log lines and its saved cooldown, over several launches on
 * one folder. The first test types a console command and compares the exact lines it causes on a
 * first and on a later start. The second saves a cooldown, reads it back after a restart, then
 * replaces the file with broken text and expects one corruption entry. Each run quits before the
 * next boot, and the file is overwritten only between runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/File.h"
#include "playerdata/ISaveCorruptionReport.h"
#include "ui/IBlockingUiState.h"
#include "ui/popupqueue/IPopupQueueCooldownStorage.h"

namespace popup_queue_in_game_test {

using ::testing::ElementsAre;

// The whole game, booted headless on the shipped data in one data folder, run after run: the popup
// queue's developer feature and the queue's saved cooldown.
class PopupQueueInGameTest : public BootedGameRuns {
 protected:
  static void TypeInConsole(const std::string& line) {
    Service<engine::console::DebugConsole>()->Execute(line);
  }

  // The lines of the command's round trip, in the order logged.
  static std::vector<std::string> ShowLines(const engine::LogCapture& log) {
    // Keeps lines by substring, so the tags of the command, the feature, the queue and the
    // blocking state's PopupQueue id all pass, and other lines logged meanwhile cannot upset the
    // exact comparison.
    std::vector<std::string> kept;
    for (const auto& line : log.Lines())
      if (line.find("PopupQueue") != std::string::npos ||
          line.find("FeatureAutoShowTest") != std::string::npos)
        kept.push_back(line);
    return kept;
  }

  std::string CooldownFile() const { return data.Path() + "/PlayerData/PopupQueueCooldownModel.save"; }
};

#ifdef DROMAK_DEVELOPER_INSTALLERS
TEST_F(PopupQueueInGameTest, TheTestCommandWaitsOnTheFirstStartAndShowsThroughTheQueueFromTheSecondOn) {
  {
    auto h = Boot(start);
    // Capturing starts after the boot, so the queue's own startup lines stay out of the list.
    engine::LogCapture log;
    TypeInConsole("pq_feature_autoshow_test");
    // A few frames give a show the chance to happen; the single line expected below proves that
    // none did.
    h->RunFrames(5);
    EXPECT_THAT(ShowLines(log),
                ElementsAre("[FeatureAutoShowTestCheats] Вызван RequestFeatureAutoShow() — дальше "
                            "событие фичи → очередь автопоказа."));
    Quit(*h);
  }
  auto h = Boot(start.AddSeconds(600));
  engine::LogCapture log;
  TypeInConsole("pq_feature_autoshow_test");
  // No frame runs between the command and this check: the popup opens, shows and closes inside the
  // call, which is why the command's own line comes last.
  EXPECT_THAT(
      ShowLines(log),
      ElementsAre("[BlockingUiState] SetOpen: id=PopupQueue open=true count=1",
                  "[FeatureAutoShowTest] ShowAutoAsync — очередь дошла до показа.",
                  "[BlockingUiState] SetOpen: id=PopupQueue open=false count=0",
                  "[FeatureAutoShowTestCheats] Вызван RequestFeatureAutoShow() — дальше событие фичи → "
                  "очередь автопоказа."));
  EXPECT_FALSE(Service<IBlockingUiState>()->IsAnyOpen());
  Quit(*h);
}
#endif

TEST_F(PopupQueueInGameTest, TheCooldownSurvivesARestartAndAnUnreadableSaveOfItIsReported) {
  // The later launches start 60 and 120 seconds in, well before this end, so a missing cooldown
  // cannot be put down to its having run out.
  const engine::DateTime end = start.AddSeconds(900);
  {
    auto h = Boot(start);
    Service<IPopupQueueCooldownStorage>()->SetCooldownEndTimeUtc(end);
    Quit(*h);
  }
  ASSERT_TRUE(engine::fs::FileExists(CooldownFile()));
  {
    auto h = Boot(start.AddSeconds(60));
    EXPECT_EQ(Service<IPopupQueueCooldownStorage>()->GetCooldownEndTimeUtc(), end);
    EXPECT_FALSE(Service<ISaveCorruptionReport>()->HasCorruption());
    Quit(*h);
  }

  // The JSON breaks off after the key, so it cannot be parsed. It is written after the quit, for
  // the next boot to read.
  engine::fs::WriteAllText(CooldownFile(), "{\"CooldownEndTimeUtc\":");
  auto h = Boot(start.AddSeconds(120));
  const auto& entries = Service<ISaveCorruptionReport>()->Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].ModelType, "PopupQueueCooldownModel");
  // The unreadable cooldown is gone; the queue may have started a new one after this launch's calendar show.
  const auto cooldown = Service<IPopupQueueCooldownStorage>()->GetCooldownEndTimeUtc();
  // The message is built only if the check fails, and that takes a cooldown that is present, so
  // the dereference never meets an empty one.
  EXPECT_TRUE(!cooldown || *cooldown != end) << cooldown->ToString();
  Quit(*h);
}

}  // namespace popup_queue_in_game_test
