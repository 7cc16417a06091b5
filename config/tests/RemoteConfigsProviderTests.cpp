#include "config/RemoteConfigsProvider.h"

#include <gtest/gtest.h>

#include "board/BuildingsData.h"
#include "config/BinaryConfigCodecs.h"
#include "config/EmbeddedRemoteConfigs.h"
#include "config/RemoteConfigsInstaller.h"
#include "config/RemoteConfigsSettings.h"
#include "config/conditions/MiscInfoDataProvider.h"
#include "config/tests/ConfigTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"

namespace {

// The app's bindings of the configuration, with the tests' cipher.
class RemoteConfigsProviderTest : public ::testing::Test {
 protected:
  void Build(std::shared_ptr<GameConfigSO> config, std::shared_ptr<RemoteConfigsSettings> settings) {
    container_.BindInstance(
        std::static_pointer_cast<IEncryption>(std::make_shared<config_test::TestEncryption>()));
    if (config) container_.BindInstance(config);
    container_.Install<RemoteConfigsInstaller>(std::move(settings));
    container_.BindInterfacesTo<MiscInfoDataProvider>().AsSingle();
    container_.ResolveNonLazy();
  }
  static std::shared_ptr<GameConfigSO> Config(bool fetch) {
    auto config = std::make_shared<GameConfigSO>();
    config->FetchRemoteConfigs = fetch;
    return config;
  }

  engine::TestDataFolder data_;
  engine::di::Container container_;
};

TEST_F(RemoteConfigsProviderTest, BootReadsTheShippedTablesThroughTheContainer) {
  config_test::ShippedData shipped;
  engine::LogCapture log;
  Build(GameConfigSO::Load(), RemoteConfigsSettings::LoadBuild());
  // Created with the container, before anything asked for it.
  ASSERT_NE(RemoteConfigsProvider::Instance(), nullptr);
  auto configs = container_.Resolve<IRemoteConfigs>();
  EXPECT_EQ(RemoteConfigsProvider::Instance(), configs.get());
  EXPECT_EQ(container_.ResolveAll<IBinaryConfigCodec>().size(), 3u);

  bool done = false;
  configs->OnFetchDone().Subscribe([&](bool ok, std::int32_t) { done = ok; });
  auto activated = configs->TryActivateFromLocal(container_.Resolve<RemoteConfigsSettings>(),
                                                 GameConfigSO::Load()->ConfigsBadge);
  ASSERT_TRUE(activated.IsCompleted());
  EXPECT_TRUE(activated.Result());
  EXPECT_TRUE(done);

  for (const auto& initializer : container_.ResolveAll<IConfigDataProviderInitializer>())
    initializer->InitializeConfig();
  EXPECT_EQ(container_.Resolve<IMiscInfoDataProvider>()->GetValue<int>(EMiscType::TurnCooldownTime), 125);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << log.Dump();
}

TEST_F(RemoteConfigsProviderTest, SourceFollowsTheBuildConfiguration) {
  const struct {
    const char* name;
    std::shared_ptr<GameConfigSO> config;
    bool fetching;
  } cases[] = {{"fetching off", Config(false), false},
               {"fetching on", Config(true), true},
               {"no config", nullptr, true}};
  for (const auto& c : cases) {
    engine::LogCapture log;
    RemoteConfigsProvider provider(std::make_shared<config_test::TestEncryption>(),
                                   {std::make_shared<BuildingsBinaryCodec>()}, c.config);
    // Until the fetching source exists, a fetching build is served by the embedded source and says so.
    EXPECT_NE(dynamic_cast<EmbeddedRemoteConfigs*>(&provider.Implementation()), nullptr) << c.name;
    EXPECT_EQ(provider.Snapshots() != nullptr, c.fetching) << c.name;
    if (provider.Snapshots()) {
      EXPECT_NE(provider.Snapshots()->TryGetCodec(typeid(std::vector<BuildingsData>)), nullptr);
    }
    EXPECT_EQ(
        log.ContainsPart("[RemoteConfigsProvider] FetchRemoteConfigs is on, but this build has no fetching "
                         "source: using the embedded configuration"),
        c.fetching)
        << c.name << "\n"
        << log.Dump();
  }
}

TEST_F(RemoteConfigsProviderTest, BakedFallbackNoticeReachesTheProvidersSubscribers) {
  RemoteConfigsProvider provider(std::make_shared<config_test::TestEncryption>(), {}, Config(false));
  auto settings = config_test::MakeSettings({ERemoteConfigs::Misc});
  settings->_bakedFallbacks.push_back({ERemoteConfigs::Misc, ConfigAsset::FromText("Misc", "[]")});
  int notices = 0;
  const auto token = provider.OnBakedFallbackUsed().Subscribe([&] { ++notices; });
  EXPECT_NE(&provider.OnBakedFallbackUsed(), &provider.Implementation().OnBakedFallbackUsed());
  provider.FetchRemoteConfigs(settings, "1");
  EXPECT_GT(notices, 0);
  const int before = notices;
  provider.OnBakedFallbackUsed().Unsubscribe(token);
  provider.ReleaseStartupCaches();
  EXPECT_EQ(provider.GetRawConfig(ERemoteConfigs::Misc), "[]");
  EXPECT_EQ(notices, before);
  // The other events are the source's own.
  EXPECT_EQ(&provider.OnFetchDone(), &provider.Implementation().OnFetchDone());
}

TEST_F(RemoteConfigsProviderTest, LastProviderIsTheInstance) {
  auto first = std::make_unique<RemoteConfigsProvider>(std::make_shared<config_test::TestEncryption>(),
                                                       std::vector<std::shared_ptr<IBinaryConfigCodec>>{},
                                                       Config(false));
  auto second = std::make_unique<RemoteConfigsProvider>(std::make_shared<config_test::TestEncryption>(),
                                                        std::vector<std::shared_ptr<IBinaryConfigCodec>>{},
                                                        Config(false));
  EXPECT_EQ(RemoteConfigsProvider::Instance(), second.get());
  second.reset();
  engine::LogCapture log;
  EXPECT_EQ(RemoteConfigsProvider::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(
      engine::LogType::Error,
      "RemoteConfigsProvider instance is not created. Use the constructor to create an instance."));
}

TEST_F(RemoteConfigsProviderTest, InstallerWithoutSettingsBindsNothing) {
  engine::LogCapture log;
  container_.Install<RemoteConfigsInstaller>(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[RemoteConfigsInstaller]: _remoteConfigsSettings is not assigned"));
  EXPECT_FALSE(container_.HasBinding<IRemoteConfigs>());
  EXPECT_FALSE(container_.HasBinding<RemoteConfigsSettings>());
}

}  // namespace
