/*
 * Runs the map load popup's loop against fakes and checks the text lines it sends to the popup
 * service. Show opens the popup for a district; the frames run by the harness then let the loop
 * read the download progress and the district's loaded state, which the tests change between runs.
 * Hide closes the popup and ends the loop. The fixture shares the fakes with the controller
 * through shared pointers, so a change reaches a loop that is already running.
 */
#include "content/MapLoadPopupController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/tests/FakeRemoteAssets.h"
#include "engine/task/Task.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"

namespace map_load_popup_controller_tests {

using ::testing::ElementsAre;
using content_testing::FakeRemoteAssets;

// Keeps the popup calls as text in call order, so one comparison covers kind, title, description
// and progress. std::to_string writes six decimals, hence "0.250000" for 0.25. AskChoice leaves no
// line.
struct RecordingPopups final : IContentPopups {
  engine::Task<bool> ShowProgress(const std::string& title, const std::string& description, float progress) override {
    lines.push_back("show " + title + " | " + description + " | " + std::to_string(progress));
    return engine::Task<bool>::FromResult(true);
  }
  void UpdateProgress(const std::string& title, const std::string& description, float progress) override {
    lines.push_back("update " + title + " | " + description + " | " + std::to_string(progress));
  }
  void ForceClose() override { lines.push_back("close"); }
  engine::Task<bool> AskChoice(const std::string&, const std::string&, const std::string&) override {
    return engine::Task<bool>::FromResult(false);
  }
  std::vector<std::string> lines;
};

struct RouteY final : ICdnRouteResolver {
  ECdnProvider CurrentProvider() const override { return ECdnProvider::Yandex; }
  std::string CurrentProviderDisplayCode() const override { return "Y"; }
  engine::Task<> ResolveAsync() override { return engine::CompletedTask(); }
  ECdnProvider SwitchToNextProvider() override { return ECdnProvider::Yandex; }
};

struct LoadedDistricts final : IAddressablesMapLoadController {
  engine::Task<> LoadMap(std::int32_t) override { return engine::CompletedTask(); }
  engine::Task<> ReleaseAssets(std::int32_t) override { return engine::CompletedTask(); }
  engine::Task<> CheckAndLoadMissingsAddressables() override { return engine::CompletedTask(); }
  engine::Task<> CheckAndLoadStartAddressables() override { return engine::CompletedTask(); }
  bool IsMapLoaded(std::int32_t) const override { return loaded; }
  bool IsMapFullyLoaded(std::int32_t) const override { return loaded; }
  void StartBackgroundLoad() override {}
  // One flag answers for all districts and for both loaded queries.
  bool loaded = false;
};

OverallProgress Progress(std::int64_t downloaded, std::int64_t total, EGroupState state) {
  auto group = std::make_shared<GroupInfo>();
  group->State = state;
  // The check for zero keeps 0 / 0 from giving NaN. With 1048576 of 4194304 bytes the fraction is
  // 0.25.
  return {total ? static_cast<float>(downloaded) / static_cast<float>(total) : 0.0f, total, downloaded, {group}};
}

class PopupTest : public ::testing::Test {
 protected:
  PopupTest() {
    h.Boot();
    localization->terms[DeviceLanguage::English] = {{"PopupInfo/modal.map_load.waiting", "Waiting"},
                                                    {"PopupInfo/modal.map_load.loaded", "Ready"}};
  }
  testing_support::Harness h{0.05};
  std::shared_ptr<FakeRemoteAssets> assets = std::make_shared<FakeRemoteAssets>();
  std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<LoadedDistricts> districts = std::make_shared<LoadedDistricts>();
  // Declared last because its factories read the members above through the fixture: those are
  // built before it and destroyed after it.
  MapLoadPopupController popup{
      engine::di::Lazy<IContentPopups>([this] { return std::shared_ptr<IContentPopups>(popups); }),
      engine::di::Lazy<IRemoteAssetsManager>([this] { return std::shared_ptr<IRemoteAssetsManager>(assets); }),
      std::make_shared<RouteY>(), localization,
      engine::di::Lazy<IAddressablesMapLoadController>(
          [this] { return std::shared_ptr<IAddressablesMapLoadController>(districts); })};
};

TEST_F(PopupTest, DescriptionsShowMegabytesWithTheNetworksCode) {
  // A megabyte is 1048576 bytes here: 5767168 / 1048576 = 5.5 and 12582912 / 1048576 = 12.
  EXPECT_EQ(popup.Description(Progress(5767168, 12582912, EGroupState::Loading)), "5.5 / 12.0 MB · Y");
  EXPECT_EQ(popup.Description(Progress(0, 0, EGroupState::Loading)), "0.0 / 0.0 MB · Y");
  EXPECT_EQ(popup.Description(std::nullopt), "");
}

TEST_F(PopupTest, WaitsForTheFirstProgressThenSwitchesToTheLoadedTextWhenTheGroupsAreIn) {
  const std::string title = "PopupInfo/modal.map_load.title";
  popup.Show(1);
  // There is no progress yet and the district is not loaded, so a whole second adds no line after
  // the opening one.
  h.RunFor(1);
  EXPECT_THAT(popups->lines, ElementsAre("show " + title + " | Waiting | 0.000000"));
  assets->progress = Progress(1048576, 4194304, EGroupState::Loading);
  h.RunFor(0.15);
  EXPECT_EQ(popups->lines.back(), "update " + title + " | 1.0 / 4.0 MB · Y | 0.250000");
  // Progress that was there and is gone again means the groups are in. The district flag is still
  // false, so it is the vanished progress that brings the loaded text.
  assets->progress.reset();
  h.RunFor(0.5);
  EXPECT_EQ(popups->lines.back(), "update " + title + " | Ready | 1.000000");
  const std::size_t count = popups->lines.size();
  h.RunFor(2);
  EXPECT_EQ(popups->lines.size(), count) << "the loop has ended";
}

TEST_F(PopupTest, ADistrictNeedingNothingEndsOnTheLoadedTextAndHideEndsTheLoopSilently) {
  districts->loaded = true;
  popup.Show(2);
  h.RunFor(0.2);
  EXPECT_EQ(popups->lines.back(), "update PopupInfo/modal.map_load.title | Ready | 1.000000");

  districts->loaded = false;
  popup.Show(3);
  h.RunFor(0.3);
  // Hide comes while the popup still waits for district 3. The flag set afterwards would bring the
  // loaded text if the loop were alive, so the unchanged count shows that it ended.
  popup.Hide();
  const std::size_t count = popups->lines.size();
  EXPECT_EQ(popups->lines.back(), "close");
  districts->loaded = true;
  h.RunFor(1);
  EXPECT_EQ(popups->lines.size(), count) << "no loaded update after Hide";
}

}  // namespace map_load_popup_controller_tests
