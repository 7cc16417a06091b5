/*
 * Registers AdOfferController in the container under the interfaces it implements, so consumers
 * depend on an interface and not on the class.
 */
#include "features/offers/AdOfferInstaller.h"

#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "economy/presentation/IAdOfferRewardView.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Container.h"
#include "features/ads/IRewardAdSettingsProvider.h"
#include "features/offers/IAdPermissionController.h"
#include "features/offers/IAdRewardController.h"
#include "features/offers/IAdsController.h"
#include "features/shop/IPremiumService.h"
#include "ui/IBlockingUiState.h"
#include "ui/IHudState.h"
#include "features/offers/AdOfferController.h"

void AdOfferInstaller::InstallBindings(engine::di::Container& container) {
  // One single-instance binding covers the interfaces, so callers that resolve different ones
  // still share the same controller state.
  container.BindInterfacesTo<AdOfferController>().AsSingle();
}
