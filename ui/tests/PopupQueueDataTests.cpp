/*
 * Checks the data side of the popup queue: reading its two config tables, storing the cooldown end
 * as text, and wiring everything in a dependency container. Config tests feed JSON through a
 * one-table fake, call InitializeConfig and only then look at the rows. The cooldown tests go
 * through the storage's model, so both the parsed time and the saved text are visible. The
 * installer test joins the parts: providers load first, the queue is initialised after them, and
 * the binary codecs are run through a write and a read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/IBinaryConfigCodec.h"
#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/serialization/JsonSerializer.h"
#include "playerdata/SaveJsonSettings.h"
#include "startup/foundation/Initializables.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"
#include "ui/popupqueue/AutoShowParametersBinaryCodecs.h"
#include "ui/popupqueue/AutoShowParametersDataProviders.h"
#include "ui/popupqueue/PopupQueueSystemInstaller.h"
#include "ui/tests/PopupQueueTestSupport.h"

namespace popup_queue_data_tests {

using namespace popup_queue_testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Wraps one JSON payload as the config source for the given table. An empty payload plays the part
// of a missing table, as opposed to "[]", which is present but has no rows.
std::shared_ptr<OneTableConfigs> Table(ERemoteConfigs id, std::string payload) {
  return std::make_shared<OneTableConfigs>(id, std::move(payload));
}

// Reads the table that ships with the game, so a test using it fails when the data is edited in a
// way the queue cannot work with.
std::string Shipped(const char* table) {
  return engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/" + table + ".json");
}

TEST(AutoShowParametersDataProviderTest, RowsAreReadInTableOrderTrimmedAndNullRowsDropped) {
  // Four array elements give three rows, because the null is dropped and OffersSystem moves up to
  // index 1. The trigger is given both as a number and as a name, and both forms must be accepted.
  AutoShowParametersDataProvider provider(Table(ERemoteConfigs::FeaturesAutoShowParameters, R"([
    {"FeatureId":"  PiggyBank\t","Type":" sale ","AutoShowEnabled":true,"Condition":"c1","MaxShowPerSession":2,
     "AutoShowPriority":7,"AutoShowTrigger":3},
    null,
    {"FeatureId":"OffersSystem","Type":"","AutoShowEnabled":false,"AutoShowTrigger":"OnCondition"},
    {"FeatureId":"PiggyBank","Type":"","AutoShowEnabled":true,"AutoShowTrigger":1}
  ])"));
  provider.InitializeConfig();

  ASSERT_EQ(provider.GetAll().size(), 3u);
  const Row& first = provider.GetAll()[0];
  EXPECT_EQ(first.FeatureId, "PiggyBank");
  EXPECT_EQ(first.Type, "sale");
  EXPECT_EQ(first.Condition, "c1");
  EXPECT_EQ(first.MaxShowPerSession, 2);
  EXPECT_EQ(first.AutoShowPriority, 7);
  EXPECT_EQ(first.AutoShowTrigger, Trigger::OnFeatureTrigger);
  EXPECT_EQ(provider.GetAll()[1].AutoShowTrigger, Trigger::OnCondition);
  EXPECT_FALSE(provider.GetAll()[1].AutoShowEnabled);
  // The lookup uses the trimmed id, so the padded first row is found together with the last one,
  // still in table order.
  const auto piggy = provider.GetForFeature("PiggyBank");
  ASSERT_EQ(piggy.size(), 2u);
  EXPECT_EQ(piggy[1].AutoShowTrigger, Trigger::OnStart);
}

TEST(AutoShowParametersDataProviderTest, AMissingTableIsLoggedAndLeavesNoRows) {
  engine::LogCapture log;
  AutoShowParametersDataProvider provider(Table(ERemoteConfigs::FeaturesAutoShowParameters, ""));
  provider.InitializeConfig();
  EXPECT_THAT(provider.GetAll(), IsEmpty());
  EXPECT_TRUE(
      log.ContainsPart("[AutoShowParametersDataProvider] Config FeaturesAutoShowParameters is missing"))
      << log.Dump();
}

TEST(PopupQueueCommonParametersDataProviderTest,
     TheFirstRowIsKeptAndATableWithoutRowsReadsAsZerosWithOneError) {
  // The second row, with 99, must neither replace the first nor be merged into it.
  PopupQueueCommonParametersDataProvider provider(Table(ERemoteConfigs::CommonAutoShowParameters, R"([
    {"MaxAutoShowsPerSession":5,"DelayAfterAutoShowSeconds":12.5,"SessionStartWindowShowAmount":2,
     "SessionWindowShowAmount":1},
    {"MaxAutoShowsPerSession":99}
  ])"));
  provider.InitializeConfig();
  EXPECT_EQ(provider.GetCommonParameters(), (CommonAutoShowParametersData{5, 12.5f, 2, 1}));

  // A table without rows and a missing one end the same way, in all zeros and a single error.
  // Provider and log are new in each pass, so the errors are counted per payload.
  for (const char* payload : {"[]", ""}) {
    engine::LogCapture log;
    PopupQueueCommonParametersDataProvider empty(Table(ERemoteConfigs::CommonAutoShowParameters, payload));
    empty.InitializeConfig();
    EXPECT_EQ(empty.GetCommonParameters(), CommonAutoShowParametersData{}) << payload;
    EXPECT_EQ(log.Lines(engine::LogType::Error).size(), 1u) << log.Dump();
  }
}

TEST(PopupQueueShippedTablesTest, TheCommonRowAllowsCyclesAndTheTestFeatureShowsAtItsRequest) {
  PopupQueueCommonParametersDataProvider common(
      Table(ERemoteConfigs::CommonAutoShowParameters, Shipped("CommonAutoShowParameters")));
  common.InitializeConfig();
  const auto& limits = common.GetCommonParameters();
  // Each of these limits at zero would keep cycles from showing anything.
  EXPECT_GT(limits.MaxAutoShowsPerSession, 0);
  EXPECT_GT(limits.SessionStartWindowShowAmount, 0);
  EXPECT_GT(limits.SessionWindowShowAmount, 0);

  AutoShowParametersDataProvider features(
      Table(ERemoteConfigs::FeaturesAutoShowParameters, Shipped("FeaturesAutoShowParameters")));
  features.InitializeConfig();
  const auto test = features.GetForFeature("FeatureAutoShowTest");
  ASSERT_EQ(test.size(), 1u);
  EXPECT_TRUE(test[0].AutoShowEnabled);
  EXPECT_EQ(test[0].Type, "");
  EXPECT_EQ(test[0].AutoShowTrigger, Trigger::OnFeatureTrigger);
  // More than one show per run lets the test feature be requested repeatedly.
  EXPECT_GT(test[0].MaxShowPerSession, 1);
}

// ---------------------------------------------------------------------------------------------------
// Cooldown storage

struct StoredTextCase {
  const char* text;
  // An empty optional means that the text gives no cooldown, whether it is blank or unreadable.
  std::optional<engine::DateTime> end;
};

TEST(PopupQueueCooldownStorageTest, StoredTextIsReadAsUtcAndUnreadableTextCountsAsNoneWithItsWarning) {
  const engine::DateTime end{2026, 5, 1, 9, 0, 30, 0, engine::DateTimeKind::Utc};
  // The three readable forms name the same instant: with a Z, without a zone, which is taken as
  // UTC, and with an offset, where 12:00:30 at +03:00 is 09:00:30 UTC.
  const std::vector<StoredTextCase> cases = {
      {"", std::nullopt},           {"2026-05-01 09:00:30Z", end},
      {"2026-05-01 09:00:30", end}, {"2026-05-01T12:00:30+03:00", end},
      {"not a time", std::nullopt},
  };
  for (const auto& c : cases) {
    PopupQueueCooldownStorage storage;
    PopupQueueCooldownModel model;
    model.CooldownEndTimeUtc = c.text;
    storage.SetData(ModelObject::Of(std::make_shared<PopupQueueCooldownModel>(model)));
    engine::LogCapture log;
    const auto read = storage.GetCooldownEndTimeUtc();
    EXPECT_EQ(read, c.end) << c.text;
    if (read) {
      EXPECT_EQ(read->Kind(), engine::DateTimeKind::Utc) << c.text;
    }
    // The warning is expected for exactly one text. Blank text is the normal state without a
    // cooldown and must stay silent.
    const bool unreadable = std::string(c.text) == "not a time";
    EXPECT_EQ(log.Contains(engine::LogType::Warning,
                           "[PopupQueueCooldownStorage] Не удалось распарсить "
                           "CooldownEndTimeUtc='not a time'. Сбрасываем кулдаун."),
              unreadable)
        << log.Dump();
    // Even unreadable text stays in the model after a read; only a write replaces it.
    EXPECT_EQ(storage.GetData().As<PopupQueueCooldownModel>()->CooldownEndTimeUtc, c.text)
        << "reading never rewrites the text";
  }
}

TEST(PopupQueueCooldownStorageTest, AWriteStoresTheUniversalSortableTextOrNothingAndMarksTheStorageChanged) {
  PopupQueueCooldownStorage storage;
  EXPECT_FALSE(storage.GetCooldownEndTimeUtc()) << "no model is no cooldown";
  int changes = 0;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++changes; });

  // The 700 milliseconds are lost, since the stored format ends at whole seconds.
  storage.SetCooldownEndTimeUtc(engine::DateTime{2026, 12, 31, 23, 5, 9, 700, engine::DateTimeKind::Utc});
  const auto model = storage.GetData().As<PopupQueueCooldownModel>();
  EXPECT_EQ(model->CooldownEndTimeUtc, "2026-12-31 23:05:09Z");
  storage.SetCooldownEndTimeUtc(std::nullopt);
  EXPECT_EQ(storage.GetData().As<PopupQueueCooldownModel>()->CooldownEndTimeUtc, "");
  // Clearing the cooldown counts as a change just like setting it, so the empty value gets saved
  // too.
  EXPECT_EQ(changes, 2);
}

TEST(PopupQueueCooldownStorageTest, ASaveWrittenWithoutAVersionReadsItsCooldown) {
  const auto model = engine::serialization::Deserialize<PopupQueueCooldownModel>(
      R"({"CooldownEndTimeUtc":"2026-05-01 09:00:30Z"})", SaveJsonSettings());
  ASSERT_TRUE(model);
  // The JSON has no version, so the field keeps the model's default instead of becoming empty.
  EXPECT_EQ(model->Version, "1.0.0");
  EXPECT_EQ(model->CooldownEndTimeUtc, "2026-05-01 09:00:30Z");
}

// ---------------------------------------------------------------------------------------------------
// Installer

TEST(PopupQueueSystemInstallerTest, BindsTheQueueWithEveryFeatureItsProvidersCodecsAndStorage) {
  PopupQueueFixture world;
  engine::di::Container container;
  // One object carries the fields of both tables, and no table id is given, so each provider can
  // read its own part from the same payload.
  container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(std::make_shared<OneTableConfigs>(
      std::nullopt,
      R"([{"FeatureId":"PiggyBank","Type":"","AutoShowEnabled":true,"MaxShowPerSession":1,"AutoShowTrigger":3,
           "MaxAutoShowsPerSession":2,"SessionStartWindowShowAmount":1,"SessionWindowShowAmount":1}])")));
  container.BindInstance(std::static_pointer_cast<IBlockingUiState>(world.blocking));
  container.BindInstance(std::static_pointer_cast<IPlayerStatsStorage>(world.stats));
  container.BindInstance(std::static_pointer_cast<IUniversalConditionsController>(world.conditions));
  container.BindInstance(std::static_pointer_cast<ITutorialController>(world.tutorial));
  container.BindInstance(std::static_pointer_cast<ITutorialStorage>(world.tutorial));
  auto first = world.AddFeature("Offers");
  auto piggy = world.AddFeature("PiggyBank");
  // One feature is bound before the installer and the other after it. The queue must collect its
  // features when it is resolved, not when it is installed.
  container.BindInstance(std::static_pointer_cast<IAutoShowController>(first));
  container.Install<PopupQueueSystemInstaller>();
  container.BindInstance(std::static_pointer_cast<IAutoShowController>(piggy));

  // The providers load their tables before the queue is initialised; until then they have no rows
  // to give it.
  for (const auto& provider : container.ResolveAll<IConfigDataProviderInitializer>())
    provider->InitializeConfig();
  ASSERT_EQ(container.ResolveAll<IInitializable>().size(), 1u);
  container.ResolveAll<IInitializable>()[0]->Initialize();
  // The frames let the queue find the game before the request is raised.
  world.harness.RunFrames(2);
  EXPECT_TRUE(container.Resolve<IPopupQueueCooldownStorage>());
  EXPECT_EQ(container.ResolveAll<IPlayerDataStorage>().size(), 1u);
  piggy->requested.Raise("");
  EXPECT_THAT(world.shows, ElementsAre("PiggyBank/"))
      << "a feature bound after the installer is collected too";

  const auto codecs = container.ResolveAll<IBinaryConfigCodec>();
  ASSERT_EQ(codecs.size(), 2u);
  // The null row must survive the binary round trip. Dropping nulls is the provider's work, not
  // the codec's.
  FeatureAutoShowParametersTable features = {
      std::make_shared<Row>(MakeRow("PiggyBank", "sale", Trigger::OnCondition, -3, 4, "c")), nullptr};
  std::vector<CommonAutoShowParametersData> common = {{4, 90.5f, 2, 1}};
  for (const auto& codec : codecs) {
    // The codecs are told apart by the address of their type descriptor, so the test does not
    // depend on the order in which they were bound.
    const bool isFeatures = &codec->DataType() == &ConfigDataTypeOf<FeatureAutoShowParametersTable>();
    engine::BinaryWriter writer;
    // Write takes an untyped pointer, so the object passed must be of the very type the codec
    // names in DataType. The casts after Read rest on the same match.
    codec->Write(writer, isFeatures ? static_cast<const void*>(&features) : &common);
    const engine::Bytes bytes = writer.Take();
    engine::BinaryReader reader(bytes);
    const auto read = codec->Read(reader);
    if (isFeatures) {
      const auto& rows = *std::static_pointer_cast<const FeatureAutoShowParametersTable>(read);
      ASSERT_EQ(rows.size(), 2u);
      EXPECT_EQ(*rows[0], *features[0]);
      EXPECT_FALSE(rows[1]);
    } else {
      EXPECT_EQ(*std::static_pointer_cast<const std::vector<CommonAutoShowParametersData>>(read), common);
    }
  }
  container.Dispose();
  EXPECT_FALSE(piggy->requested.HasSubscribers()) << "the container's teardown disposes the queue";
}

}  // namespace popup_queue_data_tests
