/*
 * Registers the test feature so that the queue and the console reach the same controller instance.
 */
#include "ui/popupqueue/dev/FeatureAutoShowTestInstaller.h"

#include "engine/di/Container.h"
#include "ui/popupqueue/dev/FeatureAutoShowTestAdapter.h"
#include "ui/popupqueue/dev/FeatureAutoShowTestCheats.h"
#include "ui/popupqueue/dev/FeatureAutoShowTestController.h"

void FeatureAutoShowTestInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<FeatureAutoShowTestController>().To<FeatureAutoShowTestController>().AsSingle();
  container.BindInterfacesTo<FeatureAutoShowTestAdapter>().AsSingle();
  // The constructor registers the command, so the object must be created even if nothing asks for
  // it.
  container.Bind<FeatureAutoShowTestCheats>().To<FeatureAutoShowTestCheats>().AsSingle().NonLazy();
}
