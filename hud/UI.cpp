/*
 * Starts the game scene's UI layers in a fixed order and answers a price the player cannot pay
 * with either an offer window or a failure message. PreInit publishes the facade, Init hands out
 * the services and keeps five of them, and Tick then runs per frame. A rejected price enters
 * through NotEnoughCurrencyPopup, which applies the tutorial, time and streak rules, or directly
 * through NotEnoughOfferWindow, which skips them. Both paths pick the currency with
 * LargestShortfall and end in ShowNotEnoughQuickMessage when no window opens. The streak and the
 * last offer's time live in the special-offers storage, not here.
 */
#include "hud/UI.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>

#include "board/IHeroController.h"
#include "board/IHeroStorage.h"
#include "characters/IDromaksController.h"
#include "config/IMiscInfoDataProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEnergyController.h"
#include "economy/currency/IGoodsController.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Format.h"
#include "features/offers/ISpecialOffersStorage.h"
#include "goals/IAnnouncementManager.h"
#include "goals/quests/IQuestTriggerLocalizationController.h"
#include "goals/quests/IQuestsStorage.h"
#include "ui/IMonetizationLocalizationProvider.h"
#include "features/shop/INotEnoughPopupController.h"
#include "features/shop/IPremiumDataProvider.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/IShopStorage.h"
#include "features/shop/IShopUiController.h"
#include "goals/EventTriggersController.h"
#include "ui/tutorial/ITutorialController.h"
#include "core/ILocalization.h"
#include "player/IAuthorityController.h"
#include "player/IPlayerExperienceController.h"
#include "ui/IViewProvider.h"
#include "ui/OverlayUI.h"
#include "ui/QuickMessageScreenArgs.h"
#include "hud/GameUI.h"
#include "hud/MenuUI.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace {

// The currency of `price` the balances fall furthest short of (the first among equal shortfalls), with
// that shortfall as its amount; none when every balance covers its part of the price.
std::optional<Currency> LargestShortfall(const CurrencyContainer& price) {
  // Balances of 30 and 0 against a price of 100 and 50 leave 70 and 50 missing, so the first
  // currency is returned with amount 70.
  std::optional<Currency> largest;
  for (const auto& [type, currency] : price.dict) {
    // Subtracting in 64 bits keeps a large price against a negative balance from overflowing; the
    // result is capped to the 32-bit range only when it is stored.
    const std::int64_t missing = static_cast<std::int64_t>(currency.amount) - Economy::Get(type).amount;
    if (missing <= 0 || (largest && missing <= largest->amount)) continue;
    largest = Currency(type, static_cast<std::int32_t>(
                                 std::min<std::int64_t>(missing, std::numeric_limits<std::int32_t>::max())));
  }
  return largest;
}

}  // namespace

void UI::PreInit() {
  // Published first, so that code run by the pre-initialisation below can already reach the
  // facade.
  inst = this;
  if (!overlayUI) overlayUI = &OverlayUI::inst();
  overlayUI->PreInit();
  if (gameUI) {
    // The HUD gets its services before its own PreInit, which may then use them.
    gameUI->ConstructFromServices();
    gameUI->PreInit();
  }
}

void UI::Init(std::shared_ptr<IEventTriggersController> eventTriggersController,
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
              std::shared_ptr<IQuestTriggerLocalizationController> questTriggerLocalizationController) {
  _eventTriggersController = std::move(eventTriggersController);
  _notEnoughPopupController = std::move(notEnoughPopupController);
  _specialOffersStorage = std::move(specialOffersStorage);
  // Copied, not moved, because the HUD receives the same provider further down; moving it here
  // would hand the HUD an empty pointer.
  _miscInfoDataProvider = miscInfoDataProvider;
  _tutorialController = std::move(tutorialController);
  // The facade's own services are stored by now, so a layer that calls back into it during its
  // Init finds them in place.
  if (menuUI) menuUI->Init();
  // The parameters moved here are empty afterwards, so anything the facade wants to keep must be
  // taken above this call.
  if (gameUI)
    gameUI->Init(std::move(shopUiController), std::move(questsStorage), std::move(energyController),
                 std::move(districtsStorage), std::move(heroController), std::move(heroStorage),
                 std::move(playerExperienceController), std::move(shopStorage), std::move(goodsController),
                 std::move(miscInfoDataProvider), std::move(premiumDataProvider), std::move(widgetSlotsController),
                 std::move(viewProvider), std::move(shopPurchaseController), std::move(authorityController),
                 std::move(announcementManager), std::move(dromaksController), std::move(dromakVisualProvider),
                 std::move(localization), std::move(remoteAssetsManager),
                 std::move(questTriggerLocalizationController));
  if (overlayUI) overlayUI->Init();
}

void UI::InitFromServices() {
  // The arguments are matched by position, so a service added to Init needs its lookup at the same
  // place here. C++ leaves their evaluation order open, so no lookup may rely on another having
  // run.
  Init(LocatedService<IEventTriggersController>(), LocatedService<IShopUiController>(), LocatedService<INotEnoughPopupController>(),
       LocatedService<IQuestsStorage>(), LocatedService<IEnergyController>(), LocatedService<IDistrictsStorage>(), LocatedService<ISpecialOffersStorage>(),
       LocatedService<IShopStorage>(), LocatedService<IGoodsController>(), LocatedService<IMiscInfoDataProvider>(), LocatedService<IPremiumDataProvider>(),
       LocatedService<IWidgetSlotsController>(), LocatedService<IViewProvider>(), LocatedService<IShopPurchaseController>(),
       LocatedService<IAuthorityController>(),
       LocatedService<IAnnouncementManager>(), LocatedService<IHeroController>(), LocatedService<IHeroStorage>(), LocatedService<IPlayerExperienceController>(),
       LocatedService<IDromaksController>(), LocatedService<ITutorialController>(), LocatedService<IDromakVisualProvider>(),
       LocatedService<ILocalization>(), LocatedService<IRemoteAssetsManager>(),
       LocatedService<IQuestTriggerLocalizationController>());
}

void UI::Tick() {
  if (gameUI) gameUI->Tick();
  if (overlayUI) overlayUI->Tick();
}

void UI::NotEnoughCurrencyPopup(const CurrencyContainer& currency, const std::string& goal,
                                NotEnoughPopupType type) {
  if (_tutorialController && _tutorialController->TutorialIsActive()) return;
  // Published before the offer rules are checked, so the trigger also fires for requests that end
  // in a plain message.
  if (_eventTriggersController) _eventTriggersController->PublishTrigger(ETriggerType::CurrencyNotEnough);
  // Without a storage the last offer counts as infinitely long ago, so the time rule passes, and
  // the streak below reads as 0.
  const engine::DateTime last =
      _specialOffersStorage ? _specialOffersStorage->LastNotEnoughOffer() : engine::DateTime::MinValue();
  const double elapsedMinutes = (TimeManager::UtcNow() - last).TotalMinutes();
  const std::int32_t minMinutes =
      _miscInfoDataProvider ? _miscInfoDataProvider->GetValue<std::int32_t>(EMiscType::MinNotEnoughOfferTime) : 0;
  const std::int32_t maxStreak =
      _miscInfoDataProvider ? _miscInfoDataProvider->GetValue<std::int32_t>(EMiscType::MaxNotEnoughOfferStreak) : 0;
  const std::int32_t streak = _specialOffersStorage ? _specialOffersStorage->NotEnoughOfferStreak() : 0;
  // With a minimum of 10 minutes and a maximum streak of 2, requests at streaks 0, 1 and 2 may
  // offer if spaced 10 minutes apart; the next, at streak 3, gets the message and puts the streak
  // back to 0. Both limits are inclusive.
  const bool allowed = type != NotEnoughPopupType::Message && elapsedMinutes >= minMinutes && streak <= maxStreak;
  if (!allowed) {
    // Any refusal ends the streak, one that merely came too early included. The time is not
    // stamped, so a refusal does not push back the next offer.
    if (_specialOffersStorage) _specialOffersStorage->SetNotEnoughOfferStreak(0);
    ShowNotEnoughQuickMessage(currency);
    return;
  }
  // The whole price goes to the window, which asks for the currency actually missing.
  if (NotEnoughOfferWindow(currency, goal, nullptr)) {
    // Only a window that really opened counts towards the streak and restarts the waiting time.
    if (_specialOffersStorage) {
      _specialOffersStorage->SetNotEnoughOfferStreak(streak + 1);
      _specialOffersStorage->SetLastNotEnoughOffer(TimeManager::UtcNow());
    }
  } else if (_specialOffersStorage) {
    // The window already showed the failure message.
    _specialOffersStorage->SetNotEnoughOfferStreak(0);
  }
}

bool UI::NotEnoughOfferWindow(const CurrencyContainer& price, const std::string& goal,
                              std::function<void()> onSuccess) {
  const std::optional<Currency> missing = LargestShortfall(price);
  // The checks short-circuit, so Show runs only with a shortfall and a controller present. If
  // either is absent, `onSuccess` is dropped without being called.
  const bool opened = missing && _notEnoughPopupController &&
                      _notEnoughPopupController->Show(missing->type, missing->amount, goal, std::move(onSuccess));
  if (!opened) ShowNotEnoughQuickMessage(price);
  return opened;
}

void UI::ShowNotEnoughQuickMessage(const CurrencyContainer& currency) {
  const std::optional<Currency> missing = LargestShortfall(currency);
  // Balances may cover the whole price, for instance when the caller's check is stricter; the
  // message then still has a currency to name.
  const EItemType type = missing ? missing->type : currency.GetLargestCurrency().type;
  const std::string name = MFormat::CurrencyName(type, ECurrencyNameFormat::NotEnough);
  // Set before formatting, so the bare name remains when no text provider is bound or formatting
  // throws.
  std::string text = name;
  if (const auto texts = LocatedService<IMonetizationLocalizationProvider>()) {
    try {
      text = engine::text::Format(engine::CultureInfo::Current(), texts->NotEnoughLocalized(), name);
    } catch (const std::exception&) {
      // A term that does not fit its argument shows the currency's name alone.
    }
  }
  QuickMessageScreenArgs args;
  args.text = std::move(text);
  args.type = QuickMessageType::Failure;
  args.autoHide = true;
  // Falls back to the live overlay, so the message also shows when PreInit has not filled the
  // reference.
  OverlayUI& overlay = overlayUI ? *overlayUI : OverlayUI::inst();
  overlay.ShowQuickMessage(std::move(args));
}

void UI::OnDestroy() {
  // If another facade has published itself in the meantime, its reference must survive the
  // destruction of this one.
  if (inst.get() == this) inst = nullptr;
}
