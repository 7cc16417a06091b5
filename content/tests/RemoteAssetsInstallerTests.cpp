/*
 * Installs RemoteAssetsInstaller into a container that holds a few fakes, builds it, and checks
 * what comes out. Remote configs, localization, the CDN route and the district context are bound
 * as ready instances, while the load screen view arrives through a callback in the installer's
 * settings. The log capture is opened before the build, because the spinner warning appears while
 * the container is being made. After the build the test looks for the overlay in the scene, runs
 * two frames to see it settle, then resolves each service twice and compares the pointers.
 */
#include "content/RemoteAssetsInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "content/IAddressableSettingsDataProvider.h"
#include "content/IAddressablesMapLoadController.h"
#include "content/IDemandLoader.h"
#include "content/IFeatureUnloadScheduler.h"
#include "content/ILoadingSpinner.h"
#include "content/ILoadingSpinnerView.h"
#include "content/ILoadscreenController.h"
#include "content/IMapLoadPopupController.h"
#include "content/IMapVisualProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "content/IResourceLocalizationController.h"
#include "content/LoadingSpinnerView.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "content/tests/FakeRemoteAssets.h"
#include "core/ILocalization.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "startup/foundation/ILoadingScreenView.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"

namespace remote_assets_installer_tests {

// The route in force, whatever is asked.
class StillRoute final : public ICdnRouteResolver {
 public:
  ECdnProvider CurrentProvider() const override { return ECdnProvider::Yandex; }
  std::string CurrentProviderDisplayCode() const override { return "Y"; }
  engine::Task<> ResolveAsync() override { return engine::CompletedTask(); }
  // Switching answers the provider already in force, so code that asks for another route sees no
  // change.
  ECdnProvider SwitchToNextProvider() override { return ECdnProvider::Yandex; }
};

// A load screen that draws nothing.
struct QuietScreen final : ILoadingScreenView {
  void ShowLoadingProgress(float, std::optional<std::string>) override {}
  void SetDownloadProgress(std::int64_t, std::int64_t, std::int64_t, const std::string&) override {}
  void ClearDownloadProgress() override {}
  void SetWisdomText(const std::string&) override {}
  void Hide() override { active = false; }
  bool IsActive() const override { return active; }
  void SetActive(bool value) override { active = value; }
  // Starts shown. Hide and SetActive write this flag and IsActive reads it back; it is all the
  // state the view keeps.
  bool active = true;
};

// Resolves the service twice and compares pointers, so a binding that made a new object per
// request would fail. The null check comes first because two nulls would compare equal. ASSERT_NE
// leaves this helper alone, not the calling test, so the remaining services are still checked.
template <typename I>
void ExpectOneInstance(engine::di::Container& container, const char* name) {
  const std::shared_ptr<I> first = container.Resolve<I>();
  ASSERT_NE(first, nullptr) << name;
  EXPECT_EQ(container.Resolve<I>(), first) << name << " is one instance";
}

// Without a spinner template the spinner gets an invisible overlay of its own, kept across scene loads, and
// every content service is one instance; the eager views are made as the container is built.
TEST(RemoteAssetsInstallerTest, EveryServiceIsOneInstanceAndAMissingSpinnerTemplateGetsAnInvisibleStub) {
  testing_support::Harness h;
  h.Boot();
  engine::LogCapture log;
  engine::di::Container container;
  // The casts matter: each fake is handed over as a pointer to its interface, the type that
  // services ask the container for.
  container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(
      std::make_shared<OneTableConfigs>(ERemoteConfigs::AddressableSettings, R"([{"MapId":0}])")));
  container.BindInstance(std::static_pointer_cast<ILocalization>(std::make_shared<FakeLocalization>()));
  container.BindInstance(std::static_pointer_cast<ICdnRouteResolver>(std::make_shared<StillRoute>()));
  container.BindInstance(std::static_pointer_cast<IDistrictContentContext>(
      std::make_shared<content_testing::FakeDistrictContext>()));
  // Counts runs of the factory below. Exactly 1 shows both that NonLazy ran it and that AsSingle
  // did not run it again.
  int screensMade = 0;
  RemoteAssetsSettings settings;
  settings.loadingScreenView = [&screensMade](engine::di::Container& c) {
    c.Bind<ILoadingScreenView>()
        .FromMethod([&screensMade]() -> std::shared_ptr<ILoadingScreenView> {
          ++screensMade;
          return std::make_shared<QuietScreen>();
        })
        .AsSingle()
        .NonLazy();
  };
  container.Install<RemoteAssetsInstaller>(std::move(settings));
  container.Build({});

  // Nothing has been resolved by the test yet, so the count of 1 comes from the build itself; a
  // lazy binding would still stand at 0.
  EXPECT_EQ(screensMade, 1) << "the load screen's view is eager";
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "RemoteAssetsInstaller: LoadingSpinnerView prefab not assigned — using invisible stub overlay."));
  engine::GameObject* stub = engine::GameObject::Find("LoadingSpinnerView(stub)");
  ASSERT_NE(stub, nullptr) << "the stub overlay is made as the container is built";
  ASSERT_NE(stub->GetComponent<LoadingSpinnerView>(), nullptr);
  EXPECT_EQ(container.Resolve<ILoadingSpinnerView>().get(),
            static_cast<ILoadingSpinnerView*>(stub->GetComponent<LoadingSpinnerView>()));
  h.RunFrames(2);
  // Searches again instead of reusing stub, which would be stale had the object been destroyed in
  // those two frames. The overlay is inactive by now, and passing true lets the search find it all
  // the same.
  const LoadingSpinnerView* started = engine::Object::FindObjectOfType<LoadingSpinnerView>(true);
  ASSERT_NE(started, nullptr) << "the stub outlives its first frames";
  EXPECT_EQ(started->gameObject().name(), "LoadingSpinnerView(stub)");
  EXPECT_FALSE(started->gameObject().activeSelf()) << "nothing shown and nothing locked: the overlay is off";

  ExpectOneInstance<ILoadingSpinner>(container, "ILoadingSpinner");
  ExpectOneInstance<IDemandLoader>(container, "IDemandLoader");
  ExpectOneInstance<IFeatureUnloadScheduler>(container, "IFeatureUnloadScheduler");
  ExpectOneInstance<IAddressableSettingsDataProvider>(container, "IAddressableSettingsDataProvider");
  ExpectOneInstance<IRemoteAssetsManager>(container, "IRemoteAssetsManager");
  ExpectOneInstance<IAddressablesMapLoadController>(container, "IAddressablesMapLoadController");
  ExpectOneInstance<IResourceLocalizationController>(container, "IResourceLocalizationController");
  ExpectOneInstance<IMapLoadPopupController>(container, "IMapLoadPopupController");
  ExpectOneInstance<IMapVisualProvider>(container, "IMapVisualProvider");
  ExpectOneInstance<ILoadscreenController>(container, "ILoadscreenController");
  // The district art assets are bound even when none is set: an empty bundle knows no district.
  ASSERT_NE(container.Resolve<MapAssetPackReferenceBundle>(), nullptr);
  EXPECT_EQ(container.Resolve<MapAssetPackReferenceBundle>()->GetMapsCount(), 0);
  // Checked last so that it also covers services first constructed by the resolves above. The
  // expected spinner message is a warning and does not add to this count.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

}  // namespace remote_assets_installer_tests
