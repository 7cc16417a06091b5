/*
 * Exercises LoadingScreenView, mostly on the shipped template with real art from the data folder
 * and a fake localization. The fixture's Shipped helper instantiates the view, fills its config,
 * injects the localization and runs one frame, and the tests then read the texts, the bar and the
 * logo directly. One test builds a bare view by hand to show that optional parts may be absent. A
 * last test covers the environment names that the view displays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "startup/EnvironmentExtensions.h"
#include "startup/LoadingScreenView.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "hud/GameUI.h"

namespace loading_screen_view_test {

using engine::GameObject;
namespace ui = engine::ui;

class LoadingScreenViewTest : public ::testing::Test {
 protected:
  LoadingScreenViewTest() {
    // Set before Boot so that the harness already starts on the shipped data. The path is
    // application-wide, which is why the destructor puts the old one back.
    engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
    h.Boot();
  }
  ~LoadingScreenViewTest() override { engine::Application::Testing::SetAppDataPath(previousAppData); }

  // The shipped template, injected as the container does, with its first frame run.
  LoadingScreenView& Shipped() {
    GameObject& root = engine::Instantiate(LoadingScreenView::MakeTemplate());
    auto* view = root.GetComponent<LoadingScreenView>();
    // The config and the localization must be in place before the frame below, because the first
    // frame writes the version, environment and logo.
    view->gameConfig->BundleCode = 417;
    view->gameConfig->BuildEnvironment = EBuildEnvironment::Stage;
    view->Construct(localization);
    h.RunFrames(1);
    return *view;
  }

  // Initialized before the constructor body runs, so it holds the path from before the fixture
  // changed it.
  std::string previousAppData = engine::Application::AppDataPath();
  engine::TestDataFolder data;
  testing_support::Harness h;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
};

TEST_F(LoadingScreenViewTest, ProgressIsClampedAndTheStatusLineKeptWhenNoneIsGiven) {
  LoadingScreenView& view = Shipped();
  auto& bar = *view.loadingProgressBarImage;
  // The slider is an optional second display of the same value; one is attached here so that both
  // can be compared.
  auto& slider = GameObject::CreateUI("Slider", &view.transform()).AddComponent<ui::Slider>();
  view.loadingProgressSlider = &slider;

  // Leaves a status line behind for the first row, which passes none and expects this one to stay.
  view.ShowLoadingProgress(0.42f, "Loading the district");
  // Rows run in order on one view and build on each other: the third passes no status and still
  // shows the "x" of the second.
  struct Case {
    float progress;
    // nullopt keeps the current line, whereas an empty string is a real value and clears it.
    std::optional<std::string> status;
    float shown;
    // Cut down, not rounded: 0.999 gives 99.9 and shows "99%", so 100% appears only when loading
    // is complete.
    std::string percent;
    std::string statusLine;
  } cases[] = {
      {1.5f, std::nullopt, 1.0f, "100%", "Loading the district"},
      {-1.0f, "x", 0.0f, "0%", "x"},
      {0.999f, std::nullopt, 0.999f, "99%", "x"},
      {0.5f, "", 0.5f, "50%", ""},
  };
  for (const auto& c : cases) {
    view.ShowLoadingProgress(c.progress, c.status);
    EXPECT_FLOAT_EQ(bar.fillAmount(), c.shown) << c.progress;
    EXPECT_FLOAT_EQ(slider.value(), c.shown) << c.progress;
    EXPECT_EQ(view.loadingProgressPercentText->text(), c.percent) << c.progress;
    EXPECT_EQ(view.loadingInfoText->text(), c.statusLine) << c.progress;
  }
}

TEST_F(LoadingScreenViewTest, DownloadLineClampsTheAmountAndNamesItsSource) {
  LoadingScreenView& view = Shipped();
  // 3 of 2 bytes is clamped to 2 of 2, and 1024 bytes per second reads as 1.0 KB/s. The source
  // follows a middle dot.
  view.SetDownloadProgress(3, 2, 1024, "local");
  EXPECT_EQ(view.downloadProgressText->text(), "2.0 bytes / 2.0 bytes (1.0 KB/s) \u00b7 local");
  // A negative amount becomes 0, 3 * 1024 * 1024 bytes read as 3.0 MB, and an empty source drops
  // the dot as well.
  view.SetDownloadProgress(-5, 3 * 1024 * 1024, 0, "");
  EXPECT_EQ(view.downloadProgressText->text(), "0.0 bytes / 3.0 MB (0.0 bytes/s)");

  engine::LogCapture log;
  // The total is raised to 0 first, and the amount of 10 is then clamped to that total, so both
  // show 0.0 bytes.
  view.SetDownloadProgress(10, -1, 0, "");
  EXPECT_EQ(view.downloadProgressText->text(), "0.0 bytes / 0.0 bytes (0.0 bytes/s)");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[LoadingScreenView] Negative download total -1: counted as 0."))
      << log.Dump();
  view.ClearDownloadProgress();
  EXPECT_EQ(view.downloadProgressText->text(), "");
}

TEST_F(LoadingScreenViewTest, FirstFrameShowsVersionAndEnvironmentAndShowResetsTheProgress) {
  LoadingScreenView& view = Shipped();
  EXPECT_EQ(view.versionInfoText->text(), engine::Application::Version() + " (417)");
  EXPECT_EQ(view.environmentBuildInfoText->text(), "stage");
  EXPECT_EQ(view.environmentConfigInfoText->text(), "") << "the view never writes it";

  // Fills each display with something other than its starting value, so that the reset done by
  // Show can be seen.
  view.ShowLoadingProgress(0.7f, "70%");
  view.SetDownloadProgress(1, 2, 3, "");
  view.Show();
  EXPECT_FLOAT_EQ(view.loadingProgressBarImage->fillAmount(), 0);
  EXPECT_EQ(view.loadingProgressPercentText->text(), "0%");
  EXPECT_EQ(view.loadingInfoText->text(), "");
  EXPECT_EQ(view.downloadProgressText->text(), "");
  EXPECT_TRUE(view.IsActive());
}

TEST_F(LoadingScreenViewTest, LogoFollowsTheLanguageWithTheFirstEntryAsFallback) {
  // Chosen before the view is built, so the very first logo already has to be the Russian one.
  localization->language = DeviceLanguage::Russian;
  LoadingScreenView& view = Shipped();
  ASSERT_EQ(view.logoLanguages.size(), 2u);
  EXPECT_EQ(view.logoLanguages[0].SystemLanguage, DeviceLanguage::English) << "English first, the fallback";
  EXPECT_EQ(view.logoImage->sprite()->name(), "logo_ru");
  EXPECT_FALSE(view.logoImage->sprite()->isPlaceholder) << "the shipped art is found";

  localization->Switch(DeviceLanguage::English);
  EXPECT_EQ(view.logoImage->sprite()->name(), "logo_en") << "at once on a language change";
  // German has no entry of its own, so the first entry is used.
  localization->Switch(DeviceLanguage::German);
  EXPECT_EQ(view.logoImage->sprite()->name(), "logo_en");
  // Index 1 is the Russian entry. The language still matches it, but there is no sprite to show.
  view.logoLanguages[1].Sprite = nullptr;
  localization->Switch(DeviceLanguage::Russian);
  EXPECT_EQ(view.logoImage->sprite()->name(), "logo_en") << "a matching entry without art falls back";
}

TEST_F(LoadingScreenViewTest, HideMakesTheHudOpaqueOnlyWhenThereIsOne) {
  LoadingScreenView& view = Shipped();
  view.Hide();
  EXPECT_FALSE(view.IsActive()) << "no HUD: the canvas step is skipped";

  GameObject& hudObject = GameObject::CreateUI("GameUI");
  auto& group = hudObject.AddComponent<ui::CanvasGroup>();
  // Starts transparent, so an alpha of 1 at the end can only come from hiding the loading screen.
  group.alpha = 0;
  hudObject.AddComponent<GameUI>().GameCanvasGroup = &group;
  // Shown again first, because the earlier Hide left the view inactive.
  view.Show();
  view.Hide();
  EXPECT_FALSE(view.IsActive());
  EXPECT_FLOAT_EQ(group.alpha, 1);
}

// A template may leave out the bar, the slider and the download line.
TEST_F(LoadingScreenViewTest, MissingOptionalPartsAreSkipped) {
  GameObject& root = GameObject::CreateUI("Bare");
  auto& percent = GameObject::CreateUI("Percent", &root.transform()).AddComponent<ui::Text>();
  auto& status = GameObject::CreateUI("Status", &root.transform()).AddComponent<ui::Text>();
  // Only the two texts below are assigned, and Construct is never called, so the first frame and
  // UpdateLogo must also cope without a localization.
  auto& view = root.AddComponent<LoadingScreenView>();
  view.loadingProgressPercentText = &percent;
  view.loadingInfoText = &status;
  h.RunFrames(1);
  view.ShowLoadingProgress(0.25f, "a quarter");
  view.ShowLoadingFillingBurst(0.5f);
  view.SetDownloadProgress(1, 2, 3, "x");
  view.ClearDownloadProgress();
  view.UpdateLogo();
  // Still the value of the first call: the burst to 0.5 drives the bar and leaves the percent text
  // alone.
  EXPECT_EQ(percent.text(), "25%");
  EXPECT_EQ(status.text(), "a quarter");
}

TEST_F(LoadingScreenViewTest, FillingBurstAnimatesTheBarOverTheChargeDuration) {
  LoadingScreenView& view = Shipped();
  view.ShowLoadingFillingBurst(0.8f);
  // After 0.1 s the bar must be strictly between its ends, which rules out a jump to the target.
  h.RunFor(0.1);
  const float midway = view.loadingProgressBarImage->fillAmount();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 0.8f);
  // 0.4 s have passed in total by now, enough for the animation to end exactly on 0.8.
  h.RunFor(0.3);
  EXPECT_FLOAT_EQ(view.loadingProgressBarImage->fillAmount(), 0.8f);
}

TEST(EnvironmentExtensionsTest, EnvironmentNames) {
  EXPECT_EQ(EnvironmentExtensions::ToEnvironmentString(EBuildEnvironment::Dev), "dev");
  EXPECT_EQ(EnvironmentExtensions::ToEnvironmentString(EBuildEnvironment::Stage), "stage");
  EXPECT_EQ(EnvironmentExtensions::ToEnvironmentString(EBuildEnvironment::Prod), "prod");
  engine::LogCapture log;
  // 7 matches no named environment. The call does not throw; it logs the error and returns the
  // number as text.
  EXPECT_EQ(EnvironmentExtensions::ToEnvironmentString(static_cast<EBuildEnvironment>(7)), "7");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentOutOfRangeException: eBuildStage")) << log.Dump();
}

}  // namespace loading_screen_view_test
