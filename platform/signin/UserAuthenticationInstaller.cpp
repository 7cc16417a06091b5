/*
 * Chooses the implementations behind the account interfaces and binds each as a single instance.
 * The store sign-in forms a chain: token provider and identity service feed
 * StoreAuthenticationController, and the settings facade reads the account through the user
 * authentication controller. The web games and publisher platforms get dummies, so code that
 * injects their interfaces can still be built.
 */
#include "platform/signin/UserAuthenticationInstaller.h"

#include "backend/IMetaProfileSyncController.h"
#include "core/ILocalization.h"
#include "engine/di/Container.h"
#include "platform/AnalyticsStart.h"
#include "platform/IAnalyticsSDKStateController.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/IShowConsentController.h"
#include "platform/IUserSettingsStorage.h"
#include "platform/UserAuthenticationController.h"
#include "platform/services/ReviewControllers.h"
#include "platform/signin/AccountLocalizationProvider.h"
#include "platform/signin/DefaultPlatformCapabilities.h"
#include "platform/signin/DummyQuvixAuthRequestSource.h"
#include "platform/signin/DummyQuvixSdkAuthService.h"
#include "platform/signin/DummyYandexAuthRequestSource.h"
#include "platform/signin/DummyYandexGamesAuthService.h"
#include "platform/signin/FirebaseIdentitySignInService.h"
#include "platform/signin/GooglePlayTokenProvider.h"
#include "platform/signin/StoreAuthenticationController.h"
#include "platform/signin/StoreSettingsAccountAuthFacade.h"
#include "playerdata/ICloudSaveController.h"
#include "playerdata/ICloudSavePopupController.h"
#include "sdk/ads/ThirdAdNetwork.h"
#include "sdk/cloud/CloudApp.h"
#include "sdk/cloud/Identity.h"
#include "sdk/notifications/LocalNotifications.h"
#include "sdk/store/GameServicesSignIn.h"
#include "sdk/store/ReviewFlow.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

void UserAuthenticationInstaller::InstallBindings(engine::di::Container& container) {
  // This build runs on no web games platform: its SDK service is never ready and gives no player data.
  container.BindInterfacesAndSelfTo<DummyYandexGamesAuthService>().AsSingle();
  // The request source is bound by interface only, whereas the SDK dummy above can also be
  // resolved by its own type.
  container.BindInterfacesTo<DummyYandexAuthRequestSource>().AsSingle();
  // This build has no publisher platform: its SDK service is never ready and gives no player data.
  container.BindInterfacesAndSelfTo<DummyQuvixSdkAuthService>().AsSingle();
  // Together with the SDK dummy above, this fills two of the dependencies that QuvixAuthInstaller
  // leaves to other installers.
  container.BindInterfacesTo<DummyQuvixAuthRequestSource>().AsSingle();
  // The settings screen's account line shows the store sign-in's account.
  container.BindInterfacesTo<StoreSettingsAccountAuthFacade>().AsSingle();
  // First half of what StoreAuthenticationController injects; a None credential from it ends
  // sign-in for the run.
  container.BindInterfacesTo<GooglePlayTokenProvider>().AsSingle();
  // Second half: it is asked only once a credential of another kind has been obtained.
  container.BindInterfacesTo<FirebaseIdentitySignInService>().AsSingle();
  container.BindInterfacesTo<GooglePlayReviewController>().AsSingle();
  // WebGLAuthController implements the same interface, so this line decides which sign-in this
  // build gets.
  container.BindInterfacesTo<StoreAuthenticationController>().AsSingle();
  // StoreSettingsAccountAuthFacade takes its signed-in state and user id from this controller's
  // interface.
  container.BindInterfacesTo<UserAuthenticationController>().AsSingle();
  container.BindInterfacesTo<AccountLocalizationProvider>().AsSingle();
  container.BindInterfacesTo<DefaultPlatformCapabilities>().AsSingle();
}
