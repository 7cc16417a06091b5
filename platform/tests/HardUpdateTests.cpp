/*
 * Checks the hard update from the decision to the message: HardUpdateChecker compares a configured
 * list with the bundle code, and the controllers show a message whose button opens a store page.
 * The checker tests need only a value map and a config. The message tests boot the harness,
 * because they go through the overlay and the static Application state, which records the opened
 * addresses. One test reads the shipped Misc table instead of made-up values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "config/IMiscInfoDataProvider.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/JsonLibrary.h"
#include "engine/numeric/Value.h"
#include "platform/HardUpdateChecker.h"
#include "platform/HardUpdateControllers.h"
#include "platform/HardUpdateInstaller.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "ui/OverlayUI.h"

namespace hard_update_tests {

using ::testing::ElementsAre;

class MiscValues final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  const engine::Value* GetValue(EMiscType type) const override {
    const auto found = values.find(type);
    // The pointer leads into the map, so it holds only while that row stays in place and this
    // object lives. Null tells a missing row from a row with empty text.
    return found == values.end() ? nullptr : &found->second;
  }
  bool HasValue(EMiscType type) const override { return values.contains(type); }
  using IMiscInfoDataProvider::GetValue;
  std::map<EMiscType, engine::Value> values;
};

struct Checker {
  explicit Checker(std::int32_t bundleCode) {
    // The code is set before the checker is made from the config, so the order does not matter to
    // the checker.
    config->BundleCode = bundleCode;
    checker = std::make_shared<HardUpdateChecker>(misc, config);
  }
  std::shared_ptr<MiscValues> misc = std::make_shared<MiscValues>();
  std::shared_ptr<GameConfigSO> config = std::make_shared<GameConfigSO>();
  std::shared_ptr<HardUpdateChecker> checker;
};

// The list is compared piece by piece as text: no trimming, no number parsing.
TEST(HardUpdateCheckerTest, BuildIsStoppedOnlyWhenAPieceOfTheListIsItsBundleCode) {
  // "40, 41" splits into "40" and " 41"; the second piece has a leading space and so differs from
  // "41". "4,1" gives "4" and "1", neither of which matches. "41," still matches, because the
  // empty piece after the comma does no harm. The bundle code is compared in its text form, so -1
  // matches "-1".
  struct Case {
    std::optional<std::string> value;
    std::int32_t bundleCode;
    bool stopped;
  } cases[] = {
      {"40,41", 41, true},  {"40, 41", 41, false}, {"041", 41, false}, {"", 41, false},
      {std::nullopt, 41, false}, {"41,", 41, true}, {",41", 41, true}, {"41", 41, true},
      {"4,1", 41, false},   {"-1", -1, true},      {" 41", 41, false}, {"40,41 ", 41, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.value_or("<no row>"));
    Checker check(c.bundleCode);
    // A row without a value leaves the map empty, which tests a missing entry and not an empty
    // text.
    if (c.value) check.misc->values[EMiscType::HardUpdateEnabled] = engine::Value(*c.value);
    EXPECT_EQ(check.checker->CheckHardUpdateEnabled(), c.stopped);
  }
}

TEST(HardUpdateCheckerTest, ValueThatReadsAsNoTextIsLoggedAndStopsNothing) {
  Checker check(41);
  // A JSON array has no text form here, even though it holds the matching number 41. The failed
  // conversion must end in a log line and "not stopped", not in an exception.
  check.misc->values[EMiscType::HardUpdateEnabled] = engine::Value::FromJson(nlohmann::json::array({41}));
  engine::LogCapture log;
  EXPECT_FALSE(check.checker->CheckHardUpdateEnabled());
  EXPECT_TRUE(log.ContainsPart("Error converting value")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("HardUpdateEnabled")) << log.Dump();
}

TEST(HardUpdateCheckerTest, ShippedMiscTableStopsNoBuild) {
  // The last two arguments make malformed JSON throw, which fails the test, and let the parser
  // skip comments in the file.
  const auto rows = nlohmann::json::parse(
      engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/Misc.json"), nullptr, true, true);
  bool found = false;
  for (const auto& row : rows)
    if (row.at("Name") == "HardUpdateEnabled") {
      found = true;
      EXPECT_EQ(row.at("Value"), "");
    }
  // Without this check a table that lost the row would pass, since the loop would compare nothing.
  EXPECT_TRUE(found);
}

class HardUpdateMessageTest : public ::testing::Test {
 protected:
  HardUpdateMessageTest() {
    engine::Application::Testing::Reset();
    h.Boot();
  }
  ~HardUpdateMessageTest() override { engine::Application::Testing::Reset(); }
  engine::TestDataFolder folder;
  testing_support::Harness h;
};

TEST_F(HardUpdateMessageTest, MessageStaysAndEveryPressOpensTheStorePage) {
  engine::di::Container container;
  HardUpdateInstaller installer;
  container.Install(installer);
  // The map stays empty: TryUpdate shows the message without the list naming this build, so the
  // decision to call it lies with the caller.
  container.Bind<IMiscInfoDataProvider>().FromInstance(std::make_shared<MiscValues>());
  container.Resolve<IHardUpdateController>()->TryUpdate();
  ASSERT_NE(OverlayUI::Current(), nullptr);
  OverlayUI& overlay = *OverlayUI::Current();
  EXPECT_TRUE(overlay.IsQuickMessageShown());
  // No localization service is reachable here: the key stands for its text.
  EXPECT_EQ(overlay.QuickMessageText(), "Main/hard_update_text");
  // Pressed twice on purpose: the message must survive the first press, and each press must open
  // the page again, which gives two equal entries below.
  overlay.PressQuickMessageButton();
  overlay.PressQuickMessageButton();
  EXPECT_TRUE(overlay.IsQuickMessageShown());
  // The address is built from the running application's identifier, so the test does not depend on
  // a fixed package name.
  const std::string page = "https://play.google.com/store/apps/details?id=" + engine::Application::Identifier();
  EXPECT_THAT(engine::Application::Testing::OpenedUrls(), ElementsAre(page, page));
  EXPECT_NE(container.Resolve<IHardUpdateChecker>(), nullptr);
}

TEST_F(HardUpdateMessageTest, AppStoreControllerOpensTheAddressOfTheBuildSettings) {
  // Has to come before LoadAppStoreAppUrl, which runs as the constructor's argument on the next
  // line and looks for the build settings in the data folder.
  engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
  AppleHardUpdateController controller(AppleHardUpdateController::LoadAppStoreAppUrl());
  // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
  // address starts with this prefix.
  EXPECT_EQ(controller.AppStoreAppUrl.rfind("https://apps.apple.com/", 0), 0u) << controller.AppStoreAppUrl;
  controller.TryUpdate();
  OverlayUI::inst().PressQuickMessageButton();
  EXPECT_THAT(engine::Application::Testing::OpenedUrls(), ElementsAre(controller.AppStoreAppUrl));
}

}  // namespace hard_update_tests
