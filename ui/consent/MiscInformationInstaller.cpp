/*
 * Registers the services behind the legal texts: the Misc values' reader, the consent message and
 * the policy window. Each is a single instance, and the reader alone is marked NonLazy.
 */
#include "ui/consent/MiscInformationInstaller.h"

#include "config/IMiscInfoDataProvider.h"
#include "config/MiscInfoDataProvider.h"
#include "core/ILocalization.h"
#include "engine/di/Container.h"
#include "ui/ColorPresetBundle.h"
#include "ui/IModalPopupController.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/consent/PolicyWindowController.h"
#include "ui/consent/PolicyWindowView.h"
#include "ui/consent/ShowConsentController.h"

void MiscInformationInstaller::InstallBindings(engine::di::Container& container) {
  // The template the content reference resolves to.
  PolicyWindowView::RegisterTemplate();
  container.BindInterfacesTo<MiscInfoDataProvider>().AsSingle().NonLazy();
  container.BindInterfacesTo<ShowConsentController>().AsSingle();
  // The reference's key is read here, so a different reference has to be set before the bindings
  // are installed.
  container.BindInstance(ViewBinding::Of<PolicyWindowView>(_policyWindowAssetReference.RuntimeKey));
  container.BindInterfacesTo<PolicyWindowController>().AsSingle();
}
