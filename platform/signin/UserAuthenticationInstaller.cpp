#include "platform/signin/UserAuthenticationInstaller.h"

#include "engine/di/Container.h"
#include "platform/services/ReviewControllers.h"

void UserAuthenticationInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<GooglePlayReviewController>().AsSingle();
}
