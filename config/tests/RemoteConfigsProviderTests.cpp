/*
 * Checks how the provider picks its source of configuration, forwards events and keeps its static
 * instance, using fakes for the cloud services. Build wires a container the way the app does: base
 * services first, then the feature installers, then creation of the non-lazy objects. Tests that
 * need no container construct the provider directly and pass null for the services they leave out.
 * The fakes are fixture fields, so a test can look at what reached them.
 */
#include "config/RemoteConfigsProvider.h"

#include <gtest/gtest.h>

#include "board/BuildingsBinaryCodec.h"
#include "board/BuildingsData.h"
#include "board/BuildingsInstaller.h"
#include "config/CloudRemoteConfigs.h"
#include "config/EmbeddedRemoteConfigs.h"
#include "config/RemoteConfigsInstaller.h"
#include "config/RemoteConfigsSettings.h"
#include "config/MiscInfoDataProvider.h"
#include "config/tests/ConfigTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "goals/quests/QuestsInstaller.h"
#include "platform/CloudSdkInitializer.h"
#include "sdk/cloud/CloudApp.h"
#include "sdk/cloud/RemoteConfig.h"
#include "sdk/cloud/Storage.h"
#include "tests/support/Harness.h"

namespace remote_configs_provider_tests {

// The app's bindings of the configuration and of the features' snapshot codecs, with the tests' cipher.
class RemoteConfigsProviderTest : public ::testing::Test {
 protected:
  // Boots in the constructor body, once the fields below exist and before the test body runs.
  RemoteConfigsProviderTest() { harness_.Boot(); }

  // Takes over the settings and hands them to the installer. A null config leaves GameConfigSO
  // unbound.
  void Build(std::shared_ptr<GameConfigSO> config, std::shared_ptr<RemoteConfigsSettings> settings) {
    // BindInstance binds under the static type of its argument, so the casts register the
    // interfaces that consumers resolve, not the concrete fakes.
    container_.BindInstance(std::static_pointer_cast<IEncryption>(config_test::MakeEncryption()));
    container_.BindInstance(std::static_pointer_cast<sdk::cloud::ICloudApp>(cloudApp_));
    container_.Bind<ICloudSdkInitializer>().To<CloudSdkInitializer>().AsSingle();
    container_.BindInstance(std::static_pointer_cast<sdk::cloud::IRemoteConfig>(remote_));
    container_.BindInstance(std::static_pointer_cast<sdk::cloud::IStorage>(storage_));
    if (config) container_.BindInstance(config);
    container_.Install<RemoteConfigsInstaller>(std::move(settings));
    container_.Install<BuildingsInstaller>();
    container_.Install<QuestsInstaller>();
    container_.BindInterfacesTo<MiscInfoDataProvider>().AsSingle();
    // Creates the non-lazy objects now. The boot test depends on it, because it reads Instance()
    // before its first Resolve.
    container_.ResolveNonLazy();
  }
  static std::shared_ptr<GameConfigSO> Config(bool fetch) {
    auto config = std::make_shared<GameConfigSO>();
    config->FetchRemoteConfigs = fetch;
    return config;
  }

  // Fields are destroyed in reverse order: the container goes first, while the fakes, the harness
  // and the data folder still exist. Keep the data folder first and the container last.
  engine::TestDataFolder data_;
  testing_support::Harness harness_;
  std::shared_ptr<sdk::cloud::FakeCloudApp> cloudApp_ = std::make_shared<sdk::cloud::FakeCloudApp>();
  std::shared_ptr<sdk::cloud::FakeRemoteConfig> remote_ = std::make_shared<sdk::cloud::FakeRemoteConfig>();
  std::shared_ptr<sdk::cloud::FakeStorage> storage_ = std::make_shared<sdk::cloud::FakeStorage>();
  engine::di::Container container_;
};

TEST_F(RemoteConfigsProviderTest, BootReadsTheShippedTablesThroughTheContainer) {
  config_test::ShippedData shipped;
  // Opened before Build, so the zero counts at the end cover messages logged during composition as
  // well as during activation.
  engine::LogCapture log;
  Build(GameConfigSO::Load(), RemoteConfigsSettings::LoadBuild());
  // Created with the container, before anything asked for it.
  ASSERT_NE(RemoteConfigsProvider::Instance(), nullptr);
  auto configs = container_.Resolve<IRemoteConfigs>();
  // The static accessor and the container must lead to one object; otherwise code using one would
  // miss state set through the other.
  EXPECT_EQ(RemoteConfigsProvider::Instance(), configs.get());
  EXPECT_EQ(container_.ResolveAll<IBinaryConfigCodec>().size(), 3u);
  // The shipped build fetches.
  EXPECT_NE(dynamic_cast<CloudRemoteConfigs*>(&RemoteConfigsProvider::Instance()->Implementation()), nullptr);

  int done = 0;
  // A success adds 1 and a failure 100, so a total of 1 can just mean a single successful notice.
  // One of each would give 101.
  configs->OnFetchDone().Subscribe([&](bool ok, std::int32_t) { done += ok ? 1 : 100; });
  auto activated = configs->TryActivateFromLocal(container_.Resolve<RemoteConfigsSettings>(),
                                                 GameConfigSO::Load()->ConfigsBadge);
  // Activation finishes asynchronously and needs the harness to be pumped. The assert ends the
  // test on a timeout, before Result() is read from an unfinished operation.
  ASSERT_TRUE(harness_.PumpRealTime([&] { return activated.IsCompleted(); }, 10.0));
  EXPECT_TRUE(activated.Result()) << "a fresh device answers from the baked tables";
  EXPECT_EQ(done, 1);
  EXPECT_EQ(remote_->recorder.Size(), 0u) << "nothing fetched at the boot";

  // The data providers are initialised after activation, when the tables are available. The value
  // checked next comes from the shipped Misc table and has to follow it if that table changes.
  for (const auto& initializer : container_.ResolveAll<IConfigDataProviderInitializer>())
    initializer->InitializeConfig();
  EXPECT_EQ(container_.Resolve<IMiscInfoDataProvider>()->GetValue<int>(EMiscType::TurnCooldownTime), 125);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << log.Dump();
}

// A missing config counts as fetching switched on. Three configs, each with and without cloud
// services, give six combinations; the services change the logged error but not the chosen source.
TEST_F(RemoteConfigsProviderTest, SourceFollowsTheBuildConfiguration) {
  const struct {
    const char* name;
    std::shared_ptr<GameConfigSO> config;
    bool fetching;
  } cases[] = {{"fetching off", Config(false), false},
               {"fetching on", Config(true), true},
               {"no config", nullptr, true}};
  for (const auto& c : cases) {
    for (const bool services : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (services ? "" : ", no cloud services"));
      engine::LogCapture log;
      RemoteConfigsProvider provider(config_test::MakeEncryption(),
                                     services ? std::make_shared<CloudSdkInitializer>(cloudApp_) : nullptr,
                                     {std::make_shared<BuildingsBinaryCodec>()}, c.config,
                                     services ? remote_ : nullptr, services ? storage_ : nullptr);
      // The two casts are checked against opposite expectations, so exactly one of the two source
      // types must be in use.
      EXPECT_EQ(dynamic_cast<CloudRemoteConfigs*>(&provider.Implementation()) != nullptr, c.fetching);
      EXPECT_EQ(dynamic_cast<EmbeddedRemoteConfigs*>(&provider.Implementation()) != nullptr, !c.fetching);
      // The snapshot store exists just for a fetching source, hence the null test before asking it
      // for a codec.
      EXPECT_EQ(provider.Snapshots() != nullptr, c.fetching);
      if (provider.Snapshots()) {
        EXPECT_NE(provider.Snapshots()->TryGetCodec(typeid(std::vector<BuildingsData>)), nullptr);
      }
      // A fetching build without its cloud side says so; the local data still answers.
      EXPECT_EQ(
          log.ContainsPart("[RemoteConfigsProvider] FetchRemoteConfigs is on, but ICloudSdkInitializer is "
                           "not bound: fetches fail and the local configuration answers"),
          c.fetching && !services)
          << log.Dump();
    }
  }
}

TEST_F(RemoteConfigsProviderTest, BakedFallbackNoticeReachesTheProvidersSubscribers) {
  RemoteConfigsProvider provider(config_test::MakeEncryption(), {}, Config(false));
  auto settings = config_test::MakeSettings({ERemoteConfigs::Misc});
  settings->_bakedFallbacks.push_back({ERemoteConfigs::Misc, ConfigAsset::FromText("Misc", "[]")});
  int notices = 0;
  const auto token = provider.OnBakedFallbackUsed().Subscribe([&] { ++notices; });
  // The provider has a baked-fallback event of its own and passes the source's notices on to it.
  // Comparing addresses shows that subscribers are not attached to the source directly.
  EXPECT_NE(&provider.OnBakedFallbackUsed(), &provider.Implementation().OnBakedFallbackUsed());
  provider.FetchRemoteConfigs(settings, "1");
  EXPECT_GT(notices, 0);
  // The number of notices is not fixed, just above zero, so the later check compares with this
  // saved count.
  const int before = notices;
  provider.OnBakedFallbackUsed().Unsubscribe(token);
  // Even with the startup caches released the raw config still reads "[]", and the handler removed
  // above is not called for it.
  provider.ReleaseStartupCaches();
  EXPECT_EQ(provider.GetRawConfig(ERemoteConfigs::Misc), "[]");
  EXPECT_EQ(notices, before);
  // The other events are the source's own.
  EXPECT_EQ(&provider.OnFetchDone(), &provider.Implementation().OnFetchDone());
}

TEST_F(RemoteConfigsProviderTest, LastProviderIsTheInstance) {
  // The empty codec list is spelled out with its type because make_unique cannot deduce one from
  // bare braces.
  auto first = std::make_unique<RemoteConfigsProvider>(
      config_test::MakeEncryption(), std::vector<std::shared_ptr<IBinaryConfigCodec>>{}, Config(false));
  auto second = std::make_unique<RemoteConfigsProvider>(
      config_test::MakeEncryption(), std::vector<std::shared_ptr<IBinaryConfigCodec>>{}, Config(false));
  EXPECT_EQ(RemoteConfigsProvider::Instance(), second.get());
  // Destroying the current instance clears the pointer. It does not fall back to the first
  // provider, although that one is still alive, and asking for it then logs an error and returns
  // null.
  second.reset();
  engine::LogCapture log;
  EXPECT_EQ(RemoteConfigsProvider::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(
      engine::LogType::Error,
      "RemoteConfigsProvider instance is not created. Use the constructor to create an instance."));
}

TEST_F(RemoteConfigsProviderTest, InstallerWithoutSettingsBindsNothing) {
  engine::LogCapture log;
  // Without settings the installer logs and binds nothing at all, so a later HasBinding answers
  // false for the configs too.
  container_.Install<RemoteConfigsInstaller>(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[RemoteConfigsInstaller]: _remoteConfigsSettings is not assigned"));
  EXPECT_FALSE(container_.HasBinding<IRemoteConfigs>());
  EXPECT_FALSE(container_.HasBinding<RemoteConfigsSettings>());
}

}  // namespace remote_configs_provider_tests
