#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/currency/CurrencyContainer.h"
#include "engine/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class GameUI;
class MenuUI;
class OverlayUI;

// The services the facade is given, only declared here; any its container left unbound (a test's container
// binds a part of the game) stays absent.
class IAnnouncementManager;
class IAuthorityController;
class IDistrictsStorage;
class IDromakVisualProvider;
class IDromaksController;
class IEnergyController;
class IEventTriggersController;
class IGoodsController;
class IHeroController;
class IHeroStorage;
class ILocalization;
class IMiscInfoDataProvider;
class INotEnoughPopupController;
class IPlayerExperienceController;
class IPremiumDataProvider;
class IQuestTriggerLocalizationController;
class IQuestsStorage;
class IRemoteAssetsManager;
class IShopPurchaseController;
class IShopStorage;
class IShopUiController;
class ISpecialOffersStorage;
class ITutorialController;
class IViewProvider;
class IWidgetSlotsController;

// The game scene's UI facade: it holds the HUD, the overlay and the menu layer, passes the start-up calls
// and the frame tick on to them, and answers a price the player cannot pay, with the offer window that
// sells the missing currency or with a failure message, offers rate-limited by the misc configuration.
class UI : public engine::Component {
 public:
  DROMAK_NESTED_ENUM(NotEnoughPopupType, int, Default = 0, Message = 1, Offer = 2)

  // Set by PreInit; callers skip their call while it is empty.
  static inline engine::Ref<UI> inst;

  engine::Ref<MenuUI> menuUI;
  engine::Ref<GameUI> gameUI;
  // Empty takes the live overlay at PreInit.
  engine::Ref<OverlayUI> overlayUI;

  // Publishes the facade, then pre-initialises the overlay and the HUD.
  void PreInit();
  // Keeps the event-triggers, not-enough-popup, special-offers, misc and tutorial services, then
  // initialises the menu layer, the HUD (with 21 of the services) and the overlay.
  void Init(std::shared_ptr<IEventTriggersController> eventTriggersController,
            std::shared_ptr<IShopUiController> shopUiController,
            std::shared_ptr<INotEnoughPopupController> notEnoughPopupController,
            std::shared_ptr<IQuestsStorage> questsStorage, std::shared_ptr<IEnergyController> energyController,
            std::shared_ptr<IDistrictsStorage> districtsStorage,
            std::shared_ptr<ISpecialOffersStorage> specialOffersStorage, std::shared_ptr<IShopStorage> shopStorage,
            std::shared_ptr<IGoodsController> goodsController,
            std::shared_ptr<IMiscInfoDataProvider> miscInfoDataProvider,
            std::shared_ptr<IPremiumDataProvider> premiumDataProvider,
            std::shared_ptr<IWidgetSlotsController> widgetSlotsController,
            std::shared_ptr<IViewProvider> viewProvider,
            std::shared_ptr<IShopPurchaseController> shopPurchaseController,
            std::shared_ptr<IAuthorityController> authorityController,
            std::shared_ptr<IAnnouncementManager> announcementManager,
            std::shared_ptr<IHeroController> heroController, std::shared_ptr<IHeroStorage> heroStorage,
            std::shared_ptr<IPlayerExperienceController> playerExperienceController,
            std::shared_ptr<IDromaksController> dromaksController,
            std::shared_ptr<ITutorialController> tutorialController,
            std::shared_ptr<IDromakVisualProvider> dromakVisualProvider,
            std::shared_ptr<ILocalization> localization, std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
            std::shared_ptr<IQuestTriggerLocalizationController> questTriggerLocalizationController);
  // Init with the services the app has bound, in Init's order; those left unbound are absent.
  void InitFromServices();
  // The HUD's tick, then the overlay's.
  void Tick();

  // The answer to an unaffordable price (`currency` is the whole price, `goal` names what was bought).
  // Nothing while a tutorial runs. An offer is tried unless `type` is Message, while at least
  // MinNotEnoughOfferTime minutes passed since the last one and the streak is at most
  // MaxNotEnoughOfferStreak: an opened offer adds one to the streak and stamps the time; otherwise the
  // streak goes back to 0 and the failure message shows.
  void NotEnoughCurrencyPopup(const CurrencyContainer& currency, const std::string& goal,
                              NotEnoughPopupType type = NotEnoughPopupType::Default);
  // Opens the offer window for the currency of `price` the player is furthest short of, asking for that
  // shortfall; answers whether it opened. Without a shortfall, or when the window does not open, the
  // failure message shows. `onSuccess` runs after a purchase made in the window.
  bool NotEnoughOfferWindow(const CurrencyContainer& price, const std::string& goal,
                            std::function<void()> onSuccess);

 protected:
  void OnDestroy() override;

 private:
  // The failure message naming the currency of `currency` the player is furthest short of, else its
  // largest currency.
  void ShowNotEnoughQuickMessage(const CurrencyContainer& currency);

  std::shared_ptr<IEventTriggersController> _eventTriggersController;
  std::shared_ptr<INotEnoughPopupController> _notEnoughPopupController;
  std::shared_ptr<ISpecialOffersStorage> _specialOffersStorage;
  std::shared_ptr<IMiscInfoDataProvider> _miscInfoDataProvider;
  std::shared_ptr<ITutorialController> _tutorialController;
};
