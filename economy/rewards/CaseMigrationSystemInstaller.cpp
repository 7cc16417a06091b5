/*
 * Binds the case storage and the legacy import that fills its model, each as a single instance
 * behind its interfaces.
 */
#include "economy/rewards/CaseMigrationSystemInstaller.h"

#include "economy/rewards/CaseMigration_1_36_0.h"
#include "economy/rewards/CaseStorage.h"
#include "engine/di/Container.h"

void CaseMigrationSystemInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<CaseStorage>().AsSingle();
  container.BindInterfacesTo<CaseMigration_1_36_0>().AsSingle();
}
