#include "app/ProjectInstaller.h"

#include <memory>

#include "core/Localization.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/di/Container.h"
#include "engine/localization/LocalizationManager.h"

namespace app {

void ProjectInstaller::InstallBindings(engine::di::Container& container) {
  auto terms = std::make_shared<engine::localization::LocalizationManager>();
  terms->LoadFolder(engine::Application::AppDataPath() + "/localization");
  container.BindInstance(terms);
  container.Bind<ILocalization>().To<Localization>().AsSingle();
  // Last, so that the locator, created when the container is built, sees every binding above.
  container.Install<ServiceLocatorInstaller>();
}

}  // namespace app
