#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EItemType.h"
#include "core/ResourceLogger.h"
#include "engine/LogCapture.h"

namespace resource_logger_tests {

// What the panel was last asked to show, and each newest line.
class Panel final : public IResourceLogPanel {
 public:
  void Redraw(std::string_view text, std::string_view newest) override {
    shown = std::string(text);
    lines.emplace_back(newest);
  }
  std::string shown;
  std::vector<std::string> lines;
};

TEST(ResourceLoggerTest, LinesNameTheirSourceAndArgumentsAndThePanelKeepsTheNewestFive) {
  engine::LogCapture log;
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
  EXPECT_EQ(log.Count(engine::LogType::Log), 2u);
}

TEST(ResourceLoggerTest, TheGameLogSinkWritesEachNewLineOnce) {
  engine::LogCapture log;
  ResourceLogger logger(std::make_shared<ResourceLogSink>());
  logger.Init();
  ResourceLogger::Log("Game", "energy", 1);
  ResourceLogger::Log("Reward", EItemType::USD, 10, "USD_S", "Calendar/Main");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Game]: energy +1", "[Reward]: USD +10 USD_S Calendar/Main"}));
}

}  // namespace resource_logger_tests
