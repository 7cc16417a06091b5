#include "app/ProjectInstaller.h"

#include <memory>

#include "core/Localization.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/localization/LocalizationManager.h"
#include "sdk/SdkInstaller.h"

namespace app {

void ProjectInstaller::InstallBindings(engine::di::Container& container) {
  auto terms = std::make_shared<engine::localization::LocalizationManager>();
  terms->LoadFolder(engine::Application::AppDataPath() + "/localization");
  container.BindInstance(terms);
  container.Bind<ILocalization>().To<Localization>().AsSingle();
  // Features' cheat classes register their commands here.
  container.Bind<engine::console::DebugConsole>()
      .FromMethod([] { return std::make_shared<engine::console::DebugConsole>(); })
      .AsSingle();
  container.Install<sdk::SdkInstaller>();
  // Last, so that the locator, created when the container is built, sees every binding above.
  container.Install<ServiceLocatorInstaller>();
}

}  // namespace app
