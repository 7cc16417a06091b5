/*
 * Checks how resource changes become text lines and which logger receives them. The static
 * ResourceLogger::Log builds "[source]: arguments" and passes the line to the logger currently
 * installed, which queues it and redraws its panel. The tests watch this through a recording
 * panel, through the sink that writes to the game log, and through the real panel with its toggle
 * button. The installed logger is shared by all callers, so the tests depend on a logger removing
 * itself when it is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EItemType.h"
#include "core/ResourceLogPanel.h"
#include "core/ResourceLogger.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"

namespace resource_logger_tests {

// What the panel was last asked to show, and each newest line.
class Panel final : public IResourceLogPanel {
 public:
  // Both views are copied into strings, since the tests read them after the call, when the text
  // behind them may be gone.
  void Redraw(std::string_view text, std::string_view newest) override {
    shown = std::string(text);
    lines.emplace_back(newest);
  }
  std::string shown;
  std::vector<std::string> lines;
};

TEST(ResourceLoggerTest, LinesNameTheirSourceAndArgumentsAndThePanelKeepsTheNewestFive) {
  engine::LogCapture log;
  // No logger is installed yet, so the line is dropped and the game log gets a notice instead.
  ResourceLogger::Log("Game", "energy", 3);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"ResourceLogger is NULL"}) << "refused without a logger";

  auto panel = std::make_shared<Panel>();
  {
    ResourceLogger logger(panel);
    logger.Init();
    ResourceLogger::Log("Game", 3);
    ResourceLogger::Log("Game", 0);
    ResourceLogger::Log("Stat", "upgrade", -250);
    ResourceLogger::Log("Reward", EItemType::RUB, 1000, std::string("RUB_S"), "Quest/Main");
    // A fraction has no name and adds nothing, but the space before it stays, so the line ends in
    // "energy ".
    ResourceLogger::Log("Event", "energy", 2.5);
    EXPECT_EQ(panel->lines, (std::vector<std::string>{"[Game]: +3", "[Game]: 0", "[Stat]: upgrade -250",
                                                      "[Reward]: RUB +1000 RUB_S Quest/Main", "[Event]: energy "}));
    ResourceLogger::Log("Goods sold", 40);
    EXPECT_EQ(logger.Queue().size(), ResourceLogger::DefaultMaxQueueEntries);
    EXPECT_EQ(panel->shown,
              "[Game]: 0\n[Stat]: upgrade -250\n[Reward]: RUB +1000 RUB_S Quest/Main\n[Event]: energy \n"
              "[Goods sold]: +40\n")
        << "the sixth line drops the first";
  }
  // A logger that went takes no more lines.
  ResourceLogger::Log("Game", 1);
  // The two entries are the refusals before the logger was set up and after it was destroyed. The
  // six lines in between went to the panel only.
  EXPECT_EQ(log.Count(engine::LogType::Log), 2u);
}

// The sink must write the newest line and not the whole queue text, otherwise the second call
// would repeat the energy line.
TEST(ResourceLoggerTest, TheGameLogSinkWritesEachNewLineOnce) {
  engine::LogCapture log;
  ResourceLogger logger(std::make_shared<ResourceLogSink>());
  logger.Init();
  ResourceLogger::Log("Game", "energy", 1);
  ResourceLogger::Log("Reward", EItemType::USD, 10, "USD_S", "Calendar/Main");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Game]: energy +1", "[Reward]: USD +10 USD_S Calendar/Main"}));
}

// A higher folder's object that names itself.
class NamedTile final : public IResourceLogName {
 public:
  explicit NamedTile(std::string name) : name_(std::move(name)) {}
  std::string ResourceLogName() const override { return name_; }

 private:
  std::string name_;
};

TEST(ResourceLoggerTest, ArgumentsAreNamedByTheirKind) {
  const NamedTile kiosk("Kiosk at the station");
  const NamedTile* noTile = nullptr;
  // The names are worked out while the table is built, because each row passes a different
  // argument type. The loop then only compares strings.
  struct Case {
    const char* kind;
    std::string name;
    std::string expected;
  } cases[] = {
      {"an object naming itself", ResourceLogger::GetObjectName(kiosk), "Kiosk at the station"},
      {"a pointer to one", ResourceLogger::GetObjectName(&kiosk), "Kiosk at the station"},
      {"none", ResourceLogger::GetObjectName(noTile), ""},
      {"null", ResourceLogger::GetObjectName(nullptr), ""},
      {"an enumeration value", ResourceLogger::GetObjectName(EItemType::USD), "USD"},
      {"a positive integer", ResourceLogger::GetObjectName(1), "+1"},
      {"zero", ResourceLogger::GetObjectName(0), "0"},
      {"a negative integer", ResourceLogger::GetObjectName(-5), "-5"},
      {"a text", ResourceLogger::GetObjectName(std::string("upgrade")), "upgrade"},
      {"a null text", ResourceLogger::GetObjectName(static_cast<const char*>(nullptr)), ""},
      {"a flag", ResourceLogger::GetObjectName(true), ""},
      {"a fraction", ResourceLogger::GetObjectName(2.5), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.name, c.expected) << c.kind;
}

// Init places a logger over the one installed before, and only the top one receives lines. When
// the inner scope ends, the first logger takes over again, so "+1" reaches the upper panel and
// "+2" the lower.
TEST(ResourceLoggerTest, ALoggerInstalledOverAnotherHandsTheLinesBackWhenItGoes) {
  auto below = std::make_shared<Panel>();
  auto above = std::make_shared<Panel>();
  ResourceLogger first(below);
  first.Init();
  {
    ResourceLogger second(above);
    second.Init();
    ResourceLogger::Log("Game", 1);
  }
  ResourceLogger::Log("Game", 2);
  EXPECT_EQ(above->lines, std::vector<std::string>{"[Game]: +1"});
  EXPECT_EQ(below->lines, std::vector<std::string>{"[Game]: +2"});

  // The lower logger going first leaves no pointer to it behind the upper one.
  auto top = std::make_shared<Panel>();
  // Held by a unique_ptr so that it can be destroyed out of order, while another logger is still
  // installed above it.
  auto second = std::make_unique<ResourceLogger>(top);
  second->Init();
  {
    ResourceLogger third(std::make_shared<Panel>());
    third.Init();
    // The logger in the middle goes while the third is on top. When the third goes as well, lines
    // must fall through to the first one, which the "+3" below confirms.
    second.reset();
  }
  ResourceLogger::Log("Game", 3);
  EXPECT_EQ(below->lines.back(), "[Game]: +3");
}

// GameConfigSO::inUse is global, so every test here gets a fresh config and the previous one is
// put back afterwards. Without that, a tester flag set in one test would leak into later ones.
class ResourceLogPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = GameConfigSO::inUse;
    GameConfigSO::inUse = std::make_shared<GameConfigSO>();
  }
  void TearDown() override { GameConfigSO::inUse = saved_; }

  std::shared_ptr<GameConfigSO> saved_;
};

TEST_F(ResourceLogPanelTest, ATestersToggleShowsAndHidesTheNewestLinesWhichStillReachTheGameLog) {
  GameConfigSO::inUse->IAmTester = true;
  testing_support::Harness h;
  auto& parent = engine::GameObject::Create("Board");
  ResourceLogPanel& panel = ResourceLogPanel::Build(parent.transform());
  h.RunFrames(1);
  ASSERT_TRUE(panel.toggleButton->gameObject().activeInHierarchy());
  EXPECT_FALSE(panel.windowRoot->activeSelf()) << "the window starts hidden";

  engine::LogCapture log;
  // The window is still closed here, yet its text is kept up to date. The first of the six lines
  // has left the text but remains in the game log. No logger is set up by the test itself, so
  // building the panel has to install one.
  for (int i = 1; i <= 6; ++i) ResourceLogger::Log("Game", i);
  EXPECT_EQ(panel.queueText->text(), "[Game]: +2\n[Game]: +3\n[Game]: +4\n[Game]: +5\n[Game]: +6\n");
  EXPECT_TRUE(log.Contains("[Game]: +1"));
  EXPECT_TRUE(log.Contains("[Game]: +6"));
  EXPECT_FALSE(log.ContainsPart("ResourceLogger is NULL"));

  panel.toggleButton->onClick.Invoke();
  EXPECT_TRUE(panel.windowRoot->activeSelf());
  panel.toggleButton->onClick.Invoke();
  EXPECT_FALSE(panel.windowRoot->activeSelf());
}

// The fresh config does not have IAmTester set. Hiding the button is not enough for this test:
// with no listener attached, even a click raised from code could not open the window.
TEST_F(ResourceLogPanelTest, WithoutTheTesterFlagTheToggleIsHiddenAndOpensNothing) {
  testing_support::Harness h;
  auto& parent = engine::GameObject::Create("Board");
  ResourceLogPanel& panel = ResourceLogPanel::Build(parent.transform());
  h.RunFrames(1);
  EXPECT_FALSE(panel.toggleButton->gameObject().activeSelf());
  EXPECT_EQ(panel.toggleButton->onClick.listenerCount(), 0u);
  EXPECT_FALSE(panel.windowRoot->activeSelf());
}

}  // namespace resource_logger_tests
