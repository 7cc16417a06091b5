#include "app/LeastFormsInstaller.h"

#include "engine/di/Container.h"
#include "features/homeinterior/OfflineBonusController.h"
#include "features/homeinterior/OfflineBonusDataProvider.h"
#include "platform/IGameLoadState.h"
#include "playerdata/ICloudSaveController.h"
#include "sdk/cloud/Identity.h"
#include "sdk/notifications/LocalNotifications.h"
#include "sdk/social/SocialSdk.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

namespace app {

void LeastFormsInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<IOfflineBonusDataProvider>().To<OfflineBonusDataProvider>().AsSingle();
  // What the game root reaches.
  container.Bind<IOfflineBonusController>().To<OfflineBonusController>().AsSingle();
}

}  // namespace app
