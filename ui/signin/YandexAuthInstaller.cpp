/*
 * Registers the templates of both sign-in screens, then binds the popup's view under its content
 * key and one AuthUiController for the container.
 */
#include "ui/signin/YandexAuthInstaller.h"

#include "engine/di/Container.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/signin/AuthPopupView.h"
#include "ui/signin/AuthUiController.h"
#include "ui/signin/LoginScreen_Password.h"

void YandexAuthInstaller::InstallBindings(engine::di::Container& container) {
  // The templates the content references resolve to.
  AuthPopupView::RegisterTemplate();
  // Only the template: no view is bound here for this screen.
  LoginScreen_Password::RegisterTemplate();
  container.BindInstance(ViewBinding::Of<AuthPopupView>(_authPopupAssetReference.RuntimeKey));
  container.BindInterfacesAndSelfTo<AuthUiController>().AsSingle();
}
