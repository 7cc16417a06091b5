/*
 * Checks the loading screen controller in two parts: its static formulas for percent text, stage
 * caps, the time curve, speed and ramp length, and then the live bar on a harness clock. The fakes
 * keep plain public state: a test sets the stage, download progress or language, raises
 * configuration or prompt events, runs frames and reads what the view recorded. Several sources
 * feed one displayed value that must never fall, and caps, stalls and prompts limit how it grows.
 * The controller starts working when it is built, so tests that need a certain stage set it before
 * Make().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "content/LoadscreenController.h"
#include "content/MobileDeviceDetector.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "startup/foundation/ILoadingScreenView.h"
#include "startup/foundation/IStartupStageGuard.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"

namespace loadscreen_controller_test {

// The route in force is Yandex, shown as "Y".
class YandexRoute final : public ICdnRouteResolver {
 public:
  ECdnProvider CurrentProvider() const override { return ECdnProvider::Yandex; }
  std::string CurrentProviderDisplayCode() const override { return "Y"; }
  engine::Task<> ResolveAsync() override { return engine::CompletedTask(); }
  // Switching gives the same route again, so the label "Y" cannot change during a test.
  ECdnProvider SwitchToNextProvider() override { return ECdnProvider::Yandex; }
};

using ::testing::ElementsAre;

struct RecordingView final : ILoadingScreenView {
  void ShowLoadingProgress(float progress, std::optional<std::string> statusLine) override {
    shown.push_back(progress);
    // A call without a status line leaves the last text in place, while `shown` grows with every
    // call.
    if (statusLine) status = *statusLine;
  }
  void SetDownloadProgress(std::int64_t downloaded, std::int64_t total, std::int64_t speed,
                           const std::string& label) override {
    downloads.push_back({downloaded, total, speed});
    source = label;
  }
  void ClearDownloadProgress() override { ++clears; }
  void SetWisdomText(const std::string& text) override { wisdoms.push_back(text); }
  void Hide() override {
    ++hides;
    // Clears the flag as well as counting, so a test can tell a finished hide from
    // SetActive(false), which leaves `hides` alone.
    active = false;
  }
  bool IsActive() const override { return active; }
  void SetActive(bool value) override { active = value; }

  struct Download {
    std::int64_t downloaded, total, speed;
  };
  std::vector<float> shown;
  std::string status;
  std::vector<Download> downloads;
  std::string source;
  int clears = 0;
  std::vector<std::string> wisdoms;
  int hides = 0;
  bool active = false;
};

struct Assets final : IRemoteAssetsManager {
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    return engine::Task<std::vector<std::string>>::FromResult({});
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return false; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { return engine::CompletedTask(); }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override {
    return engine::Task<engine::Template>::FromResult(engine::Template());
  }
  void ReleaseAsset(const AssetReference&) override {}
  // Empty means that no download is going on. Tests replace `progress` between frames to make
  // bytes arrive.
  std::optional<OverallProgress> GetOverallProgress() const override { return progress; }
  std::optional<OverallProgress> progress;
};

// The fetch methods do nothing; tests raise the events themselves, so configuration progress comes
// exactly when a test wants it.
struct Configs final : IRemoteConfigs {
  engine::Event<>& OnFetchStarted() override { return started; }
  engine::Event<bool, std::int32_t>& OnFetchDone() override { return done; }
  engine::Event<>& OnBakedFallbackUsed() override { return baked; }
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& OnStorageConfigFilesProgress() override { return files; }
  void FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings>, std::string) override {}
  engine::Task<bool> TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings>, std::string) override {
    return engine::Task<bool>::FromResult(true);
  }
  std::shared_ptr<const void> GetData(ERemoteConfigs, const ConfigDataType&) override { return nullptr; }
  std::string GetRawConfig(ERemoteConfigs) override { return {}; }
  void ReleaseStartupCaches() override {}
  engine::Event<> started, baked;
  engine::Event<bool, std::int32_t> done;
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t> files;
};

// The stage name and the prompt events; the guarded runs are not used here.
struct Stages final : IStartupStageGuard {
  // Tests assign `stage` directly and raise no stage event, so the controller has to notice the
  // new name by reading it here on a later frame.
  const std::string& CurrentStage() const override { return stage; }
  engine::Event<const StartupStageReport&>& OnSomethingWrong() override { return wrong; }
  engine::Event<const std::string&>& OnStageChanged() override { return changed; }
  engine::Event<bool, const std::string&>& OnRetryPromptStateChanged() override { return prompt; }
  void MarkStage(std::optional<std::string> name) override { stage = name.value_or("unknown"); }
  engine::Task<bool> RunWithTimeoutAsync(engine::Task<>, std::string, engine::TimeSpan, bool) override {
    // The guarded runs throw, so a controller that began to use one would break its test instead
    // of passing unnoticed.
    throw engine::NotSupported();
  }
  engine::Task<bool> WaitUntilWithTimeoutAsync(std::function<bool()>, std::string, engine::TimeSpan) override {
    throw engine::NotSupported();
  }
  using IStartupStageGuard::RunBestEffortAsync;
  using IStartupStageGuard::RunWithRetryAsync;
  engine::Task<> RunWithRetryAsync(CancellableFactory, std::string, engine::TimeSpan,
                                   engine::CancellationToken) override {
    throw engine::NotSupported();
  }
  engine::Task<bool> RunBestEffortAsync(CancellableFactory, std::string, engine::TimeSpan, std::int32_t,
                                        engine::CancellationToken) override {
    throw engine::NotSupported();
  }
  engine::Task<std::shared_ptr<void>> RunWithRetryErasedAsync(ErasedFactory, ErasedAcceptance, std::string,
                                                              engine::TimeSpan, engine::CancellationToken) override {
    throw engine::NotSupported();
  }
  std::string stage = "boot";
  engine::Event<const StartupStageReport&> wrong;
  engine::Event<const std::string&> changed;
  engine::Event<bool, const std::string&> prompt;
};

class LoadscreenControllerTest : public ::testing::Test {
 protected:
  // The frame step is a parameter because the hide tests need finer frames than 0.1 s.
  explicit LoadscreenControllerTest(double step = 0.1) : h(step) {
    h.Boot();
    // Past the first frame, which moves no clock: from here each frame moves the wall clock by its step.
    h.RunFrames(1);
    for (int i = 0; i < LoadscreenController::DromakWidsomCount; ++i) {
      // Each text carries its own index, so a test can match the tip on the view with
      // WisdomIndex() whichever tip was picked.
      localization->terms[DeviceLanguage::English]["Wisdoms/loading.wisdom." + std::to_string(i)] = "tip " + std::to_string(i);
      localization->terms[DeviceLanguage::Russian]["Wisdoms/loading.wisdom." + std::to_string(i)] = "совет " + std::to_string(i);
    }
  }
  // Kept out of the constructor, so that a test can prepare the stage before the controller first
  // reads it.
  void Make() {
    controller = std::make_shared<LoadscreenController>(assets, view, localization, stages,
                                                        std::make_shared<YandexRoute>(), configs);
  }
  float Displayed() const { return controller->DisplayedProgress(); }
  double Now() const { return engine::Time::realtimeSinceStartupAsDouble(); }

  testing_support::Harness h;
  std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
  std::shared_ptr<Assets> assets = std::make_shared<Assets>();
  std::shared_ptr<Configs> configs = std::make_shared<Configs>();
  std::shared_ptr<Stages> stages = std::make_shared<Stages>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<LoadscreenController> controller;
};

TEST(LoadscreenFormulasTest, PercentCapsCurveSlowdownSpeedAndRamp) {
  // The percentage is cut, not rounded, and held between 1 and 100: 0.0675 gives 6%, 0.999 gives
  // 99%, 0 still gives 1% and 1.5 gives 100%.
  const std::pair<float, const char*> percents[] = {{0, "1%"}, {0.004f, "1%"}, {0.015f, "1%"}, {0.0675f, "6%"},
                                                    {0.999f, "99%"}, {1, "100%"}, {1.5f, "100%"}};
  for (const auto& [progress, text] : percents) EXPECT_EQ(LoadscreenController::FormatProgressPercent(progress), text);

  // An empty stage name gets the same low cap as the configuration fetch, while "boot" and
  // "auth_signin" get the largest one in the table.
  const std::pair<const char*, float> caps[] = {{"", 0.12f},
                                                {"remote_configs_fetch", 0.12f},
                                                {"PRELOAD_ADDRESSABLES_START", 0.72f},
                                                {"addressables_missing", 0.95f},
                                                {"postload_dromak_visual_prewarm", 0.95f},
                                                {"boot", 0.97f},
                                                {"auth_signin", 0.97f}};
  for (const auto& [stage, cap] : caps) EXPECT_FLOAT_EQ(LoadscreenController::ResolveStageProgressCap(stage), cap) << stage;

  // The values lie on straight lines between knots. 5.5 s is halfway from 3 s (0.18) to 8 s (0.45)
  // and gives 0.315; 42 s is halfway from 30 s (0.9) to 54 s (0.97) and gives 0.935. After 54 s
  // the curve stays flat.
  const std::pair<float, float> curve[] = {{0, 0},     {1.5f, 0.09f}, {3, 0.18f},  {5.5f, 0.315f}, {8, 0.45f},
                                           {16, 0.75f}, {30, 0.9f},    {42, 0.935f}, {54, 0.97f},   {90, 0.97f}};
  for (const auto& [seconds, progress] : curve)
    EXPECT_NEAR(LoadscreenController::GetStagedProgress(seconds), progress, 1e-5f) << seconds;

  EXPECT_FLOAT_EQ(LoadscreenController::GetCatchupRateMultiplier(0.5f, 0.8f), 1);
  // Either argument close to 1 slows the catching up: 0.925 as the second gives 0.6, and 1 as the
  // first gives 0.2 although the second is only 0.5.
  EXPECT_FLOAT_EQ(LoadscreenController::GetCatchupRateMultiplier(0.5f, 0.925f), 0.6f);
  EXPECT_FLOAT_EQ(LoadscreenController::GetCatchupRateMultiplier(1, 0.5f), 0.2f);

  // A jump is blended with a weight of 0.7 instead of the 0.2 passed in, so 100,000,000 after 0
  // gives 70,000,000.
  EXPECT_EQ(LoadscreenController::SmoothSpeed(100'000'000, 0, 0.2f), 70'000'000) << "a jump";
  // The limit applies after blending; limiting the sample first would have given 146,800,640.
  EXPECT_EQ(LoadscreenController::SmoothSpeed(10'000'000'000, 0, 0.2f), 209'715'200) << "at most 200 MiB/s";
  // Drops and steady changes use the 0.2 passed in: 100 + 0.2 × (10 - 100) = 82, and 80 + 0.2 ×
  // (100 - 80) = 84.
  EXPECT_EQ(LoadscreenController::SmoothSpeed(10, 100, 0.2f), 82) << "a drop";
  EXPECT_EQ(LoadscreenController::SmoothSpeed(100, 80, 0.2f), 84) << "steady";

  // The table fits 1,500 ms times the part of the bar still left, held between 250 and 600. From
  // 0.7 that is 450 ms; from 0.9 it would be 150 and is raised to 250; from 0.5 it would be 750
  // and is cut to 600.
  const std::pair<float, std::int64_t> ramps[] = {{0, 600}, {0.5f, 600}, {0.7f, 450}, {0.9f, 250}, {1, 250}};
  for (const auto& [start, ms] : ramps) EXPECT_EQ(LoadscreenController::RampDurationMs(start), ms) << start;
  EXPECT_FALSE(MobileDeviceDetector::IsHandheld());
}

TEST_F(LoadscreenControllerTest, ConfigurationFilesMoveTheBarBeforeItIsShown) {
  Make();
  // Files fill the range from the starting 0.015 to the stage cap of 0.12, so half of them give
  // 0.015 + 0.5 × 0.105 = 0.0675.
  configs->files.Raise(ERemoteConfigs::Misc, 6, 12);
  EXPECT_FLOAT_EQ(Displayed(), 0.0675f);
  EXPECT_EQ(view->status, "6%");
  EXPECT_FALSE(view->active) << "pushed to the view while it is still hidden";
  // One file of twelve would give 0.02375, which is below the bar and is therefore ignored.
  configs->files.Raise(ERemoteConfigs::Misc, 1, 12);
  EXPECT_FLOAT_EQ(Displayed(), 0.0675f) << "never backwards";
  // A total of zero gives no fraction to work with, so the event must leave the bar alone.
  configs->files.Raise(ERemoteConfigs::Misc, 3, 0);
  EXPECT_FLOAT_EQ(Displayed(), 0.0675f);
}

TEST_F(LoadscreenControllerTest, FirstShowStartsAtOnePercentAndASecondShowChangesNothing) {
  stages->stage = "remote_configs";
  Make();
  controller->ShowLoadingProgress();
  EXPECT_TRUE(view->active);
  ASSERT_FALSE(view->shown.empty());
  EXPECT_FLOAT_EQ(view->shown.front(), 0.015f);
  EXPECT_EQ(view->status, "1%");
  EXPECT_TRUE(controller->IsProgressRunning());
  // Counted after the first show, so that any further push made by the second one would be seen.
  const std::size_t updates = view->shown.size();
  controller->ShowLoadingProgress();
  EXPECT_EQ(view->shown.size(), updates);
}

// Nothing real happens: in the configuration stage the invented movement stalls after 2.5 s; in a later
// stage it drifts on, never past that stage's cap, and never backwards.
TEST_F(LoadscreenControllerTest, StallRuleStopsInventedMovementOnlyInTheConfigurationStage) {
  stages->stage = "remote_configs";
  Make();
  controller->ShowLoadingProgress();
  // Still inside the 2.5 s allowance, so the bar moves; the next second crosses it and the bar has
  // to stop.
  h.RunFor(2.0);
  const float moving = Displayed();
  EXPECT_GT(moving, 0.015f);
  h.RunFor(1.0);
  const float stalled = Displayed();
  h.RunFor(10.0);
  EXPECT_FLOAT_EQ(Displayed(), stalled);
  EXPECT_LE(stalled, 0.12f);

  stages->stage = "preload_services";
  h.RunFor(0.2);
  EXPECT_GT(Displayed(), stalled) << "a stage advance bumps the bar";
  // At most 0.04 comes from the stage bump; the other 0.02 leaves room for ordinary movement
  // during these two frames.
  EXPECT_LE(Displayed(), stalled + 0.04f + 0.02f);
  float last = Displayed();
  // 1,200 frames of 0.1 s are two minutes, well past the 54 s at which the curve goes flat.
  // Checking each frame catches even a single step backwards.
  for (int i = 0; i < 1200; ++i) {
    h.RunFrames(1);
    EXPECT_GE(Displayed(), last);
    last = Displayed();
  }
  EXPECT_GT(last, 0.9f) << "the drift carries it towards the cap";
  EXPECT_LE(last, 0.97f);
  EXPECT_GT(view->clears, 0) << "no download: the download line stays empty";
}

TEST_F(LoadscreenControllerTest, StageAdvanceBumpsByAtMostFourHundredthsAndNeverAboveTheNewCap) {
  stages->stage = "remote_configs";
  Make();
  // All files done puts the bar exactly on the first stage's cap of 0.12, which gives the bumps
  // below a known start.
  configs->files.Raise(ERemoteConfigs::Misc, 12, 12);
  controller->ShowLoadingProgress();
  EXPECT_FLOAT_EQ(Displayed(), 0.12f) << "the first stage seen gives no bump";
  // Frozen by a prompt, so that only the bump moves the bar.
  stages->prompt.Raise(true, "x");
  stages->stage = "preload_addressables_start";
  h.RunFrames(1);
  // 0.12 + 0.04, and the next stage adds 0.04 again. The caps of these stages, 0.72 and 0.95, are
  // far above, so the bump's own limit is what decides.
  EXPECT_FLOAT_EQ(Displayed(), 0.16f);
  stages->stage = "addressables_missing";
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(Displayed(), 0.2f);
}

TEST_F(LoadscreenControllerTest, RetryPromptFreezesTheBarAndBeforeAnyByteTurnsInventedMovementOff) {
  stages->stage = "preload_services";
  Make();
  controller->ShowLoadingProgress();
  h.RunFor(1.0);
  stages->prompt.Raise(true, "cloud_load");
  const float frozen = Displayed();
  // Raised behind the prompt only to be ignored; the test raises it again after the prompt has
  // closed, where it does count.
  configs->files.Raise(ERemoteConfigs::Misc, 12, 12);
  h.RunFor(5.0);
  EXPECT_FLOAT_EQ(Displayed(), frozen) << "configuration files are ignored behind the prompt";
  stages->prompt.Raise(false, "cloud_load");
  h.RunFor(5.0);
  EXPECT_FLOAT_EQ(Displayed(), frozen) << "no byte seen yet: the curve and the drift stay off";

  configs->files.Raise(ERemoteConfigs::Misc, 12, 12);
  EXPECT_FLOAT_EQ(Displayed(), std::max(frozen, 0.12f)) << "real progress still counts";
  // Knowing the total is not enough: with zero bytes downloaded the invented movement stays off
  // until the count rises.
  assets->progress = OverallProgress{.TotalBytes = 50'000'000, .DownloadedBytes = 0, .Groups = {}};
  h.RunFor(0.5);
  assets->progress = OverallProgress{.TotalBytes = 50'000'000, .DownloadedBytes = 1'000'000, .Groups = {}};
  const float beforeBytes = Displayed();
  h.RunFor(3.0);
  EXPECT_GT(Displayed(), beforeBytes) << "the first byte turns the invented movement back on";
}

TEST_F(LoadscreenControllerTest, DownloadShowsItsSmoothedSpeedAndTheRoute) {
  stages->stage = "preload_addressables_start";
  Make();
  // Set before the show, so that the first download call has zero bytes and a speed of 0 as its
  // baseline.
  assets->progress = OverallProgress{.TotalBytes = 50'000'000, .DownloadedBytes = 0, .Groups = {}};
  controller->ShowLoadingProgress();
  ASSERT_EQ(view->downloads.size(), 1u);
  assets->progress = OverallProgress{.TotalBytes = 50'000'000, .DownloadedBytes = 10'000'000, .Groups = {}};
  h.RunUntil([&] { return view->downloads.size() == 2; });
  EXPECT_EQ(view->downloads[1].downloaded, 10'000'000);
  // 10,000,000 bytes in 0.1 s is a sample of 100,000,000 a second, and the jump weight of 0.7
  // brings it to 70,000,000.
  EXPECT_EQ(view->downloads[1].speed, 70'000'000) << "10 MB in one 100 ms tick after a speed of 0";
  EXPECT_EQ(view->source, "Y");
  h.RunUntil([&] { return view->downloads.size() == 3; });
  EXPECT_LT(view->downloads[2].speed, 70'000'000) << "no new bytes: the speed drops";

  // Behind a prompt the bytes are counted without a speed.
  stages->prompt.Raise(true, "x");
  assets->progress = OverallProgress{.TotalBytes = 50'000'000, .DownloadedBytes = 40'000'000, .Groups = {}};
  h.RunFor(1.0);
  stages->prompt.Raise(false, "x");
  // Taken after the prompt closes, so the wait below ends on the first download call made since
  // then.
  const std::size_t seen = view->downloads.size();
  h.RunUntil([&] { return view->downloads.size() > seen; });
  EXPECT_EQ(view->downloads.back().speed, 0) << "no spike from the bytes that came behind the prompt";
  EXPECT_LE(Displayed(), 0.72f);
}

// Uses 0.01 s frames, because the hide tests measure times of 150 to 600 ms to within 30 or 40 ms,
// which 0.1 s frames cannot resolve.
class LoadscreenHideTest : public LoadscreenControllerTest {
 protected:
  LoadscreenHideTest() : LoadscreenControllerTest(0.01) {}
};

TEST_F(LoadscreenHideTest, HideRampsToFullHoldsThenHidesAndRepeatsSafely) {
  stages->stage = "remote_configs";
  Make();
  configs->files.Raise(ERemoteConfigs::Misc, 6, 12);
  controller->ShowLoadingProgress();
  // The prompt freezes the bar at 0.0675, so the ramp's start is known. Unclamped, the ramp would
  // last about 1,400 ms.
  stages->prompt.Raise(true, "x");
  const float start = Displayed();
  const double begin = Now();
  engine::Task<> hide = controller->Hide();
  // A call during a running hide returns a completed task and does not wait for the first, and the
  // view is still hidden just once.
  engine::Task<> second = controller->Hide();
  EXPECT_TRUE(second.IsCompleted()) << "a hide already runs";
  EXPECT_FALSE(controller->IsProgressRunning());
  double fullAt = -1;
  float last = start;
  while (!hide.IsCompleted()) {
    h.RunFrames(1);
    EXPECT_GE(Displayed(), last);
    last = Displayed();
    // Since percentages are cut and not rounded, "100%" appears only when the bar is really full,
    // so this catches the end of the ramp.
    if (fullAt < 0 && view->status == "100%") fullAt = Now();
  }
  // Rethrows an error from the hide, which IsCompleted alone would not reveal.
  hide.Result();
  EXPECT_NEAR(fullAt - begin, 0.6, 0.04) << "a ramp from " << start << " is clamped to 600 ms";
  EXPECT_NEAR(Now() - fullAt, 0.15, 0.03) << "held at 100 %";
  EXPECT_FLOAT_EQ(view->shown.back(), 1.0f);
  EXPECT_EQ(view->hides, 1);
  EXPECT_FALSE(view->active);

  const double again = Now();
  // A hide after a finished one runs again from a full bar, where the ramp falls to its shortest
  // length.
  engine::Task<> repeat = controller->Hide();
  h.RunUntil([&] { return repeat.IsCompleted(); });
  EXPECT_NEAR(Now() - again, 0.25 + 0.15, 0.04) << "a zero-change ramp of 250 ms, then the hold";
  EXPECT_EQ(view->hides, 2);
}

TEST_F(LoadscreenControllerTest, TipsRotateEveryEightSecondsAndFollowTheLanguage) {
  Make();
  ASSERT_EQ(view->wisdoms.size(), 1u) << "the rotation starts with the controller";
  EXPECT_EQ(view->wisdoms[0], "tip " + std::to_string(controller->WisdomIndex()));
  // 7.9 s is just short of the eight-second turn, and the 0.2 s that follow pass it.
  h.RunFor(7.9);
  EXPECT_EQ(view->wisdoms.size(), 1u);
  h.RunFor(0.2);
  EXPECT_EQ(view->wisdoms.size(), 2u);
  EXPECT_GE(controller->WisdomIndex(), 0);
  EXPECT_LT(controller->WisdomIndex(), 29);

  // The view is not active yet, so the switch must push nothing to it.
  localization->Switch(DeviceLanguage::Russian);
  EXPECT_EQ(view->wisdoms.size(), 2u) << "the hidden screen is left alone";
  controller->ShowLoadingProgress();
  const std::size_t shown = view->shown.size();
  // Russian is already in force, so the test goes through English first to make both calls real
  // changes; each one rebuilds the status line once.
  localization->Switch(DeviceLanguage::English);
  localization->Switch(DeviceLanguage::Russian);
  EXPECT_EQ(view->wisdoms.back(), "совет " + std::to_string(controller->WisdomIndex()));
  EXPECT_EQ(view->shown.size(), shown + 2) << "the status line is rebuilt";

  engine::Task<> hide = controller->Hide();
  h.RunUntil([&] { return hide.IsCompleted(); });
  const std::size_t tips = view->wisdoms.size();
  // 20 s would hold two more turns if the rotation were still running.
  h.RunFor(20);
  EXPECT_EQ(view->wisdoms.size(), tips) << "hiding stops the tips";
}

}  // namespace loadscreen_controller_test
