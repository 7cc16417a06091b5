/*
 * Checks how the by-map controller reacts to the player's district and how it answers for
 * localized labels. A district change goes from the fake context through the controller to the
 * recording map load, whose completion source holds the purge back until the test ends it. For
 * localized questions the settings table turns a language code into labels, and the fake assets
 * decide which of them are loaded or fail.
 */
#include "content/AddressableByMapController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/AddressableSettingsDataProvider.h"
#include "content/tests/FakeRemoteAssets.h"
#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"

namespace addressable_by_map_controller_tests {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using content_testing::FakeDistrictContext;
using content_testing::FakeRemoteAssets;

// Records the releases asked for; each completes when the test says so.
class RecordingMapLoad final : public IAddressablesMapLoadController {
 public:
  engine::Task<> LoadMap(std::int32_t) override { co_return; }
  engine::Task<> ReleaseAssets(std::int32_t mapId) override {
    // The id is noted before the task is handed out, so a test sees the request while the release
    // is still open. Every call shares one completion source.
    released.push_back(mapId);
    return release.Task();
  }
  engine::Task<> CheckAndLoadMissingsAddressables() override { co_return; }
  engine::Task<> CheckAndLoadStartAddressables() override { co_return; }
  bool IsMapLoaded(std::int32_t) const override { return true; }
  bool IsMapFullyLoaded(std::int32_t) const override { return true; }
  void StartBackgroundLoad() override {}
  std::vector<std::int32_t> released;
  engine::TaskCompletionSource<> release;
};

class ByMapTest : public ::testing::Test {
 protected:
  // The members, the controller among them, are built before this body runs. Initialize is left to
  // the tests, so that a test can set the context first.
  ByMapTest() {
    h.Boot();
    settings->InitializeConfig();
  }
  void ChangeDistrict(std::int32_t index) {
    // The index changes before the event, so a handler that reads the context finds the new
    // district.
    context->district = index;
    context->mapChanged.Raise();
  }

  testing_support::Harness h;
  std::shared_ptr<FakeRemoteAssets> assets = std::make_shared<FakeRemoteAssets>();
  std::shared_ptr<FakeDistrictContext> context = std::make_shared<FakeDistrictContext>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<RecordingMapLoad> mapLoad = std::make_shared<RecordingMapLoad>();
  std::shared_ptr<AddressableSettingsDataProvider> settings = std::make_shared<AddressableSettingsDataProvider>(
      std::make_shared<OneTableConfigs>(ERemoteConfigs::AddressableSettings,
                                        R"([{"MapId":0,"LocalizedLabels":"b0_ru, b0_en"}])"),
      engine::di::Lazy<ILocalization>([this] { return std::shared_ptr<ILocalization>(localization); }));
  // Must stay below the pointers it is built from, since members initialize in declaration order.
  AddressableByMapController controller{
      mapLoad, settings, assets,
      engine::di::Lazy<IDistrictContentContext>([this] { return std::shared_ptr<IDistrictContentContext>(context); })};
};

TEST_F(ByMapTest, ADistrictChangeReleasesThePreviousDistrictThenPurges) {
  context->exists = false;
  context->ready = false;
  context->district = 2;
  controller.Initialize();
  h.RunFrames(3);
  context->exists = true;
  h.RunFrames(3);
  EXPECT_EQ(controller.CurrentMapId(), -1) << "it waits for the ready game";
  context->ready = true;
  h.RunFrames(2);
  EXPECT_EQ(controller.CurrentMapId(), 2);

  engine::LogCapture log;
  // An event for the district already held, 2, must release nothing.
  ChangeDistrict(2);
  EXPECT_THAT(mapLoad->released, IsEmpty());
  ChangeDistrict(3);
  EXPECT_TRUE(log.Contains("[AddressableByMapController] Выгружаем предыдущий район 2 после входа в 3.")) << log.Dump();
  EXPECT_THAT(mapLoad->released, ElementsAre(2));
  EXPECT_THAT(context->purges, IsEmpty()) << "the purge follows the release";
  mapLoad->release.TrySetResult();
  h.RunFrames(1);
  EXPECT_THAT(context->purges, ElementsAre("map_changed"));

  // After Dispose the change to 4 must not add 3 to the releases.
  controller.Dispose();
  ChangeDistrict(4);
  EXPECT_THAT(mapLoad->released, ElementsAre(2));
}

TEST_F(ByMapTest, LocalizedReadinessAsksTheCurrentDistrictsLabelsOfTheLanguage) {
  struct Case {
    std::int32_t district;
    std::string code;
    bool ready;
  };
  assets->loaded = {"b0_ru"};
  // Only b0_ru is loaded. "en" needs b0_en and "de" falls back to the same label, so neither is
  // ready; district 7 has no row, needs nothing and is ready.
  for (const Case& c : std::vector<Case>{{0, "ru", true}, {0, "en", false}, {0, "de", false}, {7, "en", true}}) {
    context->district = c.district;
    auto ready = controller.IsResourceLocalizationReady(c.code);
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_EQ(ready.Result(), c.ready) << c.district << " " << c.code;
  }
  context->district = 0;
  // Upper-case "EN" must still find b0_en, and district 0 must be read again at this call.
  auto load = controller.LoadResourceLocalization("EN");
  ASSERT_EQ(assets->requests.size(), 1u);
  EXPECT_THAT(assets->requests[0].labels, ElementsAre("b0_en"));
  EXPECT_EQ(assets->requests[0].priority, EAddressablePriority::Low);
  EXPECT_TRUE(assets->requests[0].yieldToPriorityLoads);
  assets->failing = {"b0_en"};
  auto failed = controller.LoadResourceLocalization("en");
  EXPECT_TRUE(failed.IsFailed());
}

}  // namespace addressable_by_map_controller_tests
