// The HUD's feature buttons, badges and widgets, and the district progress it shows.
#include <memory>
#include <utility>

#include "board/Game.h"
#include "board/IMapsProvider.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromaksController.h"
#include "characters/IShardsController.h"
#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/CurrencyEvent.h"
#include "economy/currency/Economy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/homeinterior/IHomeController.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/IShopStorage.h"
#include "features/shop/IShopUiController.h"
#include "fight/IBossfightScreenController.h"
#include "goals/IAnnouncementManager.h"
#include "goals/achievements/AchievementManager.h"
#include "goals/dailies/IDailiesScreenController.h"
#include "hud/GameUI.h"
#include "hud/HudButtonGate.h"
#include "ui/IGangScreenController.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/ReadinessSource.h"
#include "ui/screens/IProfileScreenController.h"
#include "ui/screens/ISettingsScreenController.h"
#include "ui/widgetslots/EHudWidget.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"
#include "worldmap/IAreaCompletionScreenController.h"
#include "worldmap/IGlobalMapController.h"
#include "worldmap/IGlobalMapManager.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace game_ui_buttons {

// A screen controller tells when its screen can open by being a readiness source; one that is not counts as
// never ready.
template <typename T>
std::shared_ptr<IReadinessSource> ReadinessOf(const std::shared_ptr<T>& controller) {
  // A null controller and a controller without the interface both come out as an empty pointer, so
  // callers have one test for the two cases. The result shares ownership with the controller, so
  // whoever holds it keeps the controller alive.
  return std::dynamic_pointer_cast<IReadinessSource>(controller);
}

// Asks the source each time; empty without a source.
std::function<bool()> ReadyTest(std::shared_ptr<IReadinessSource> source) {
  // The empty function is a signal of its own: WireOnDemand hides a button that gets one. A lambda
  // returning false would instead leave the button clickable with nothing ever becoming ready.
  if (!source) return {};
  return [source = std::move(source)] { return source->IsReady(); };
}

}  // namespace game_ui_buttons

using game_ui_buttons::ReadinessOf;
using game_ui_buttons::ReadyTest;

// --- Widgets

void GameUI::UpdateHudWidgetsState() {
  // Called again whenever the map state may have changed. Each slot is set from the current game
  // state, and without a Game both widgets count as unwanted.
  if (!_widgetSlotsController) return;
  const Game* game = Game::inst.get();
  const bool nextDistrictWanted = game && game->CanShowNewDistrictButton();
  if (nextDistrictWanted) EnsureNextDistrictWidget();
  // The slot is addressed by its id, because the view may still be loading when this runs. Passing
  // false does not clear nextDistrictActiveView, so a view placed earlier is reused the next time
  // it is wanted.
  _widgetSlotsController->SetActive(NextDistrictSlotId, nextDistrictWanted);
  const bool bossWanted = game && game->IsBossUndefeatedOnCurrentMap();
  if (bossWanted) EnsureBossWidget();
  _widgetSlotsController->SetActive(BossSlotId, bossWanted);
}

// Starts the load and returns without waiting. Once the view is placed, further calls end at the
// first test; before that, each call starts its own request, and PlaceWidgetAsync sorts out which
// one wins.
void GameUI::EnsureBossWidget() {
  if (bossActiveView) return;
  engine::Task<> placing = PlaceWidgetAsync(engine::Ref<GameUI>(this), true);
  placing.Forget();
}

void GameUI::EnsureNextDistrictWidget() {
  if (nextDistrictActiveView) return;
  engine::Task<> placing = PlaceWidgetAsync(engine::Ref<GameUI>(this), false);
  placing.Forget();
}

// One coroutine serves both widgets: boss picks the view to load, the slot, the field that
// remembers the view and the click action. The reference to the HUD is passed by value so that it
// lives in the coroutine and can be tested again after the wait, when the HUD may be gone.
engine::Task<> GameUI::PlaceWidgetAsync(engine::Ref<GameUI> self, bool boss) {
  if (!self || (boss ? self->bossActiveView : self->nextDistrictActiveView)) co_return;
  const auto slots = self->_widgetSlotsController;
  const auto views = self->_viewProvider;
  if (!slots || !views) co_return;
  engine::Task<SlotWidgetView*> load =
      views->GetAsync<SlotWidgetView>(boss ? EHudWidget::Boss : EHudWidget::NextDistrict);
  SlotWidgetView* view = co_await load;
  // Another request may have placed its view while this one waited.
  if (!self || !view || (boss ? self->bossActiveView : self->nextDistrictActiveView)) co_return;
  // The view field is written only after the slot has accepted the view. If placing fails, the
  // field stays empty and the next UpdateHudWidgetsState that wants the widget tries again.
  if (!slots->TryPlace(boss ? BossSlotId : NextDistrictSlotId, &view->transform())) co_return;
  if (boss) {
    self->bossActiveView = view;
    view->BindClick([self] {
      if (!self || !self->_bossfightScreenController) return;
      engine::Task<> opening = self->_bossfightScreenController->OpenAsync();
      opening.Forget();
    });
    self->GateWidget(*view, ReadinessOf(self->_bossfightScreenController));
  } else {
    self->nextDistrictActiveView = view;
    view->BindClick([self] {
      if (self) self->ShowAreaCompletionScreen();
    });
    // Preloading starts as soon as the widget is placed, ahead of any tap, and nothing here waits
    // for it.
    if (self->_areaCompletionScreenController) {
      engine::Task<> preload = self->_areaCompletionScreenController->PreloadAsync();
      preload.Forget();
    }
    self->GateWidget(*view, ReadinessOf(self->_areaCompletionScreenController));
  }
}

// Ties the widget's lock to a readiness source. Without a source the widget is locked and this
// method sets up nothing that would unlock it. Otherwise the gate's subscription is kept in
// disposables, so it ends with the HUD's other bindings.
void GameUI::GateWidget(SlotWidgetView& view, std::shared_ptr<IReadinessSource> readiness) {
  if (!readiness) {
    view.SetLocked(true);
    return;
  }
  disposables.Add(HudButtonGate::GateBy(view, std::move(readiness)));
}

// --- District progress

void GameUI::DrawArea() {
  // The flag is the stored one that ShowNewDisctinctReady sets, so while it stays set, each redraw
  // requests the announcement again.
  const bool done = _districtsStorage && _districtsStorage->ReadyEnterNewDistinct();
  UpdateHudWidgetsState();
  if (done) AnnounceDistrictUnlock(_districtsStorage->DistrictIndex());
}

// Announces the district after the given one, unless that was the last. With 5 maps, index 3
// announces 4, while index 4 meets 4 >= 4 and returns. Without a maps provider the count is 0, the
// limit becomes -1, and no valid index is announced.
void GameUI::AnnounceDistrictUnlock(std::int32_t districtIndex) {
  const std::int32_t maps = _mapsProvider ? _mapsProvider->GetMapsCount() : 0;
  if (districtIndex >= maps - 1 || !_announcementManager) return;
  _announcementManager->ShowAnnouncement(std::make_shared<DistrictUnlockAnnouncement>(districtIndex + 1));
}

// An undefeated boss on the current map stops everything here, including the stored flag. Past
// that test the flag is set first, so that the widget update further down runs with it in place,
// and the district index is read before UnlockNextDistinct is called.
void GameUI::ShowNewDisctinctReady() {
  const Game* game = Game::inst.get();
  if (game && game->IsBossUndefeatedOnCurrentMap()) return;
  if (!_districtsStorage) return;
  _districtsStorage->SetReadyEnterNewDistinct(true);
  const std::int32_t district = _districtsStorage->DistrictIndex();
  AnnounceDistrictUnlock(district);
  ShowAreaCompletionScreen();
  UpdateHudWidgetsState();
  IGlobalMapManager::UnlockNextDistinct();
}

// Starts the animation and returns at once, so ShowNewDisctinctReady goes on to the unlock while
// the screen may still be appearing.
void GameUI::ShowAreaCompletionScreen() {
  if (!_areaCompletionScreenController) return;
  engine::Task<> showing = _areaCompletionScreenController->ShowAnimatedAsync();
  showing.Forget();
}

// --- Feature buttons

void GameUI::WireFeatureButtons() {
  // Handlers that use the HUD capture this reference and test it when they run, because a click or
  // a finished load can come after the HUD is gone.
  const engine::Ref<GameUI> self(this);
  // Home is ready only when its controller is ready and its remote content group is too. If either
  // part is missing, homeReadiness_ is not assigned here, and an empty one makes WireOnDemand hide
  // the home button.
  if (_homeController && _remoteAssetsManager) {
    if (auto home = ReadinessOf(_homeController)) {
      auto group = ReadinessSources::GroupReadiness(_remoteAssetsManager, {HomeLabel});
      auto both = ReadinessSources::And(std::move(home), group);
      // The combined source is disposed before the group it was built on. The home source is left
      // alone, since it is the controller itself seen through another interface.
      disposables.Add(engine::rx::CreateDisposable([group, both] {
        both->Dispose();
        group->Dispose();
      }));
      homeReadiness_ = both;
    }
  }

  WireOnDemand(profileButton.get(), {ProfileLabel}, ReadyTest(ReadinessOf(_profileScreenController)), [self] {
    if (!self || !self->_profileScreenController) return;
    engine::Task<> showing = self->_profileScreenController->ShowAsync();
    showing.Forget();
  });
  WireOnDemand(menuButton.get(), {SettingsLabel}, ReadyTest(ReadinessOf(_settingsScreenController)), [self] {
    if (!self || !self->_settingsScreenController) return;
    engine::Task<> showing = self->_settingsScreenController->ShowAsync();
    showing.Forget();
  });
  // Has to come after the block that fills homeReadiness_: ReadyTest takes the pointer's value at
  // this moment, and a later assignment would not reach the button.
  WireOnDemand(homeButton.get(), {HomeLabel}, ReadyTest(homeReadiness_), [self] {
    if (self) self->DrawHome(true);
  });
  WireOnDemand(gangButton.get(), {GangLabel}, ReadyTest(ReadinessOf(_gangScreenController)), [self] {
    if (self) self->DrawGang(true);
  });
  // The map manager is looked up at click time, so it need not exist when the buttons are wired.
  // Opening the map also hides newAreaButton.
  WireOnDemand(areasButton.get(), {GlobalMapLabel}, ReadyTest(ReadinessOf(_globalMapController)), [self] {
    if (!self) return;
    if (self->newAreaButton) self->newAreaButton->Hide();
    if (IGlobalMapManager* map = IGlobalMapManager::Inst()) map->ShowGlobalMap(std::nullopt).Forget();
  });
  // The shop controller answers IsReady directly, so no cast is needed. The function stays empty
  // without a controller, and both the store button and the currency buttons below rely on that to
  // decide whether to hide.
  std::function<bool()> shopReady;
  if (_shopUiController) shopReady = [shop = _shopUiController] { return shop->IsReady(); };
  WireOnDemand(storeButton.get(), {ShopLabel}, shopReady, [self] {
    if (self) self->ShowShop();
  });
  // The GAMES button opens the mini-games menu, as the hub's widget in the left column does; in a container
  // that binds no hub (a HUD test's) it is hidden.
  if (MinigamesButton) {
    if (const auto hub = LocatedService<IMinigameHubController>()) {
      // The weak pointer keeps the button from prolonging the hub's life; a click after the hub is
      // gone does nothing.
      MinigamesButton->BindClick(
          [weakHub = std::weak_ptr<IMinigameHubController>(hub)] {
            if (const auto live = weakHub.lock()) live->OpenMenu();
          },
          disposables);
    } else {
      HudButtonGate::HideUnbound(*MinigamesButton);
    }
  }
  // The currency buttons take their clicks straight from the button's event.
  for (ObservedButton* currency : {rubButton.get(), usdButton.get(), seedsButton.get()}) {
    if (!currency) continue;
    if (!shopReady) {
      HudButtonGate::HideUnbound(*currency);
      continue;
    }
    // A tap follows the same path as the store button: the shop's content is made ready first,
    // then ShowShop runs.
    currency->Clicked.Subscribe([self, shopReady] {
      if (self) self->OpenOnDemand({ShopLabel}, shopReady, [self] {
          if (self) self->ShowShop();
        });
    });
  }
  // The click is bound although the loop below hides the button, so it already has its action if
  // it is shown later.
  WireOnDemand(bossfightButton.get(), {BossLabel}, ReadyTest(ReadinessOf(_bossfightScreenController)), [self] {
    if (!self || !self->_bossfightScreenController) return;
    engine::Task<> opening = self->_bossfightScreenController->OpenAsync();
    opening.Forget();
  });
  // Bound directly, without the demand loader, because ShowAreaCompletionScreen goes straight to
  // its controller.
  if (newAreaButton)
    newAreaButton->BindClick(
        [self] {
          if (self) self->ShowAreaCompletionScreen();
        },
        disposables);
  // The raid button is the raid's HUD entry's to show.
  for (ObservedButton* hidden : {bossfightButton.get(), newAreaButton.get()})
    if (hidden) hidden->Hide();
  // The TASKS button, with the daily timer along its edge, opens the dailies screen; its controller loads
  // the dailies' content under the loader's cover first. In a container that binds no dailies (a HUD test's)
  // it is hidden.
  if (dailiesButton) {
    if (const auto dailies = LocatedService<IDailiesScreenController>()) {
      dailiesButton->BindClick(
          [weakDailies = std::weak_ptr<IDailiesScreenController>(dailies)] {
            const auto live = weakDailies.lock();
            if (!live) return;
            engine::Task<> opening = live->OpenAsync();
            opening.Forget();
          },
          disposables);
      dailiesButton->SetInteractable(true);
      dailiesButton->Show();
    } else {
      HudButtonGate::HideUnbound(*dailiesButton);
    }
  }
}

// Only the presence of isReady is tested here, not its answer. A screen that is not ready yet
// still gets a clickable button, and the waiting happens in OpenOnDemand after the tap.
void GameUI::WireOnDemand(ObservedButton* button, std::vector<std::string> labels, std::function<bool()> isReady,
                          std::function<void()> open) {
  if (!button) return;
  // Without a controller to ask (a container that left the screen unbound) the loader's cover would wait for
  // good: the button stays hidden instead.
  if (!isReady) {
    HudButtonGate::HideUnbound(*button);
    return;
  }
  // The arguments are moved into the handler, so the test of isReady has to stay above this point.
  // The binding goes into disposables and ends with them.
  button->BindClick(
      [self = engine::Ref<GameUI>(this), labels = std::move(labels), isReady = std::move(isReady),
       open = std::move(open)] {
        if (self) self->OpenOnDemand(labels, isReady, open);
      },
      disposables);
}

// The isReady passed in must not be empty, as it is called without a test; WireOnDemand and the
// currency buttons check that beforehand. Without a loader, a tap opens a screen that is ready and
// is otherwise dropped, with no retry.
void GameUI::OpenOnDemand(const std::vector<std::string>& labels, const std::function<bool()>& isReady,
                          const std::function<void()>& open) {
  if (!_demandLoader) {
    if (isReady()) open();
    return;
  }
  engine::Task<> opening = _demandLoader->EnsureReadyAndOpenAsync(labels, isReady, open);
  opening.Forget();
}

// Readiness is checked again because this is a separate step from the loading that led here.
// Initialize runs before Show on every opening.
void GameUI::ShowShop() {
  if (!_shopUiController || !_shopUiController->IsReady()) return;
  _shopUiController->Initialize();
  _shopUiController->Show();
}

// --- Badges

void GameUI::SubscribeBadges() {
  const engine::Ref<GameUI> self(this);
  SubscribeShardsNotifications(true);
  // Seeds and the four rarity shards are what levels up, ranks up and summons cards.
  const engine::SubscriptionToken currency = Economy::OnCurrencyEvent.Subscribe([self](const CurrencyEvent& e) {
    const EItemType type = e.before.type;
    if (self && (type == EItemType::Seeds || type == EItemType::CommonShards || type == EItemType::RareShards ||
                 type == EItemType::EpicShards || type == EItemType::LegendaryShards))
      self->CheckGangNotification();
  });
  disposables.Add(engine::rx::CreateDisposable([currency] { Economy::OnCurrencyEvent.Unsubscribe(currency); }));
  if (_dromaksController) {
    const auto cards = _dromaksController;
    const engine::SubscriptionToken added =
        cards->NewDromaksAdded().Subscribe([self](const std::vector<DromakCard>& newCards) {
          if (self) self->CheckGangNotification(newCards);
        });
    // The disposer holds its own pointer to the controller, so unsubscribing works even if the
    // HUD's field has been cleared by then.
    disposables.Add(engine::rx::CreateDisposable([cards, added] { cards->NewDromaksAdded().Unsubscribe(added); }));
  }
  // A purchase redraws the badge at once; the every-second check follows the rows' dates and limits.
  if (_shopPurchaseController)
    disposables.Add(_shopPurchaseController->OnItemPurchased().Subscribe([self](const ProductPurchaseResult&) {
      if (self) self->UpdateStoreHudNotificationBadge();
    }));
  // Drawn once right away, because the routine started below waits a second before its first
  // check.
  UpdateStoreHudNotificationBadge();
  // Stopping the earlier routine keeps a repeated call from leaving two loops running.
  if (storeBadge_.IsRunning()) StopRoutine(storeBadge_);
  storeBadge_ = StartRoutine(UpdateStoreBadgeEverySecond());
}

// Old subscriptions are removed before the flag is looked at, so calling with true twice leaves
// one set of handlers, and false just removes them.
void GameUI::SubscribeShardsNotifications(bool subscribe) {
  if (!_shardsController) return;
  IShardsController& shards = *_shardsController;
  // Tokens are matched to events by position, so this order must stay the same as in the
  // assignment at the end of the method. The list is either empty or holds all five; adding an
  // event means changing the count as well as both lists.
  if (shardTokens_.size() == 5) {
    shards.OnDromakShardsChanged().Unsubscribe(shardTokens_[0]);
    shards.OnUniversalShardsChanged().Unsubscribe(shardTokens_[1]);
    shards.OnDromakSummoned().Unsubscribe(shardTokens_[2]);
    shards.OnRankUpgraded().Unsubscribe(shardTokens_[3]);
    shards.OnRankSegmentUpgraded().Unsubscribe(shardTokens_[4]);
  }
  shardTokens_.clear();
  if (!subscribe) return;
  const engine::Ref<GameUI> self(this);
  // The generic parameter lets one handler serve five events whatever each one carries; the
  // payload is ignored and the whole state is checked anew.
  const auto check = [self](auto) {
    if (self) self->CheckGangNotification();
  };
  shardTokens_ = {shards.OnDromakShardsChanged().Subscribe(check), shards.OnUniversalShardsChanged().Subscribe(check),
                  shards.OnDromakSummoned().Subscribe(check), shards.OnRankUpgraded().Subscribe(check),
                  shards.OnRankSegmentUpgraded().Subscribe(check)};
}

// Recomputes the badge from scratch, so it can switch off as well as on. The scan of the cards
// runs only when shards give no reason to show it, and a missing controller counts as no reason.
void GameUI::CheckGangNotification() {
  const bool shards =
      _shardsController && (_shardsController->HasAnySummonAvailable() || _shardsController->HasAnyUpgradeAvailable());
  ShowGangNotification(shards || HasAnyLevelUpAvailable());
}

void GameUI::ShowGangNotification(bool show) {
  if (gangNotification) gangNotification->SetActive(show);
}

// Stops at the first card that can be upgraded or merged, since the badge needs only a yes or no.
bool GameUI::HasAnyLevelUpAvailable() const {
  if (!_dromaksController || !_dromakRarityDetailsProvider) return false;
  for (const DromakCard& card : _dromaksController->DromakCards())
    if (_dromakRarityDetailsProvider->CanBeUpgraded(card) || _dromakRarityDetailsProvider->CanBeMerged(card))
      return true;
  return false;
}

void GameUI::CheckProfileNotification() {
  const AchievementManager* achievements = AchievementManager::inst;
  ShowProfileNotification(achievements && achievements->CheckAchievementsToClaim());
}

void GameUI::ShowProfileNotification(bool show) {
  if (profileNotification) profileNotification->SetActive(show);
}

void GameUI::UpdateStoreHudNotificationBadge() {
  if (storeNotification) storeNotification->SetActive(StoreBadgeRuleHolds());
}

// Tells whether some limited offer paid by ad or in-app purchase can be taken now. For example, an
// enabled Ads item with a limit of 1, a positive cooldown and 0 products left lights the badge
// once its reset date has passed; until then the search moves on to the next row.
bool GameUI::StoreBadgeRuleHolds() const {
  if (!_shopDataProvider || !_shopDataProvider->IsReady()) return false;
  for (const ShopItemRow& row : _shopDataProvider->GetAllItemsData(true, false)) {
    const ShopItemData& item = *row;
    // Rows without a purchase limit or a cooldown are skipped, as they would otherwise keep the
    // badge lit all the time.
    if (!item.IsEnabled || item.PurchaseLimit < 1 || item.PurchaseCooldown <= 0) continue;
    EItemType price = EItemType::None;
    if (!_shopDataProvider->TryGetItemPriceType(item.Id, price)) continue;
    if (price != EItemType::Ads && price != EItemType::IAP) continue;
    ShopItemSaveData saved;
    // An item with no saved record counts as available, and so does every qualifying item when
    // there is no storage.
    if (!_shopStorage || !_shopStorage->TryGetShopItemData(item.Id, saved)) return true;
    if (saved.ProductsLeft >= 1) return true;
    // A default date means no reset is scheduled. Without that test the comparison would hold for
    // it at any present time, and a used-up item would light the badge.
    if (saved.PurchaseLimitResetDate != engine::DateTime() && TimeManager::UtcNow() >= saved.PurchaseLimitResetDate)
      return true;
  }
  return false;
}

// Loops without an end of its own; SubscribeBadges keeps the handle so that it can stop it. The
// check repeats because a reset date can pass without any event.
engine::Routine GameUI::UpdateStoreBadgeEverySecond() {
  while (true) {
    co_await engine::Delay(1.0f);
    UpdateStoreHudNotificationBadge();
  }
}

// --- Tutorial

ObservedButton* GameUI::TryResolveTutorialObservedButton(EPlaceHolder place) const {
  // Several places share one button, such as the gallery and card steps that all lead to
  // gangButton. The pointer is not owned by the caller and may be null, either because the place
  // has no button here or because the button's field is empty.
  switch (place) {
    case EPlaceHolder::Authority: return AuthorityButton.get();
    case EPlaceHolder::Power: return PowerButton.get();
    case EPlaceHolder::Energy: return EnergyLimitButton.get();
    case EPlaceHolder::RollDice:
    case EPlaceHolder::GrannyDice: return rollDiceButton.get();
    case EPlaceHolder::LapEvents: return lapTooltipButton.get();
    // The next-district button the player sees is the widget in its slot once placed.
    case EPlaceHolder::NextMap:
      // Falls back to newAreaButton both when no widget has been placed and when the placed widget
      // has no button of its own.
      return nextDistrictActiveView && nextDistrictActiveView->ObservedButton() ? nextDistrictActiveView->ObservedButton()
                                                                                 : newAreaButton.get();
    case EPlaceHolder::Bossfight: return bossfightButton.get();
    case EPlaceHolder::OpenShop: return storeButton.get();
    case EPlaceHolder::OpenHome: return homeButton.get();
    case EPlaceHolder::OpenDromakGallery:
    case EPlaceHolder::OpenMainDromak:
    case EPlaceHolder::CloseGallery:
    case EPlaceHolder::CloseDromak:
    case EPlaceHolder::LevelUpDromak: return gangButton.get();
    case EPlaceHolder::Raid: return raidButton.get();
    case EPlaceHolder::DromakPassQuests:
    case EPlaceHolder::DromakPassPrizeLines:
    case EPlaceHolder::DromakPassQuestLineButton:
    case EPlaceHolder::DromakPassScore:
    case EPlaceHolder::BattlePassHUDButton: return dromakPassButton.get();
    default: return nullptr;
  }
}
