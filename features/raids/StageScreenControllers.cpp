/*
 * Connects four raid screens to the services behind them. Each controller asks the shared screen
 * controller for its view, fills it, and later closes it by screen type. Three of them also listen
 * to the shared OnScreenClosed event, which reports a type, so each handler first checks that the
 * closed screen is its own. Two flows wait on something outside: the completion screen suspends
 * its caller until it is closed, and the heal screen waits for an ad before healing. Coroutines
 * that use members after a wait hold a shared pointer to their controller, so it outlives the
 * wait.
 */
#include "features/raids/StageScreenControllers.h"

#include <utility>

#include "characters/DromakCardDrawerData.h"
#include "core/ILocalization.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/offers/IAdsController.h"
#include "features/raids/IEnemyDeckController.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidEventsDataProvider.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/IRaidRewardProvider.h"
#include "features/raids/RaidEventData.h"
#include "features/raids/RaidRequestInFlight.h"
#include "features/raids/ui/RaidStageScreens.h"
#include "features/shop/IPremiumService.h"
#include "fight/MobData.h"
#include "ui/items/ItemCommonVisualData.h"

EnemyInfoScreenController::EnemyInfoScreenController(std::shared_ptr<IRaidScreenController> screens,
                                                     std::shared_ptr<IRaidController> raid,
                                                     std::shared_ptr<IRaidRewardProvider> rewards,
                                                     std::shared_ptr<IEnemyDeckController> enemies)
    : _screens(std::move(screens)), _raid(std::move(raid)), _rewards(std::move(rewards)), _enemies(std::move(enemies)) {}

engine::Task<> EnemyInfoScreenController::ShowCurrentEnemies() {
  const std::optional<MobData> gang = _enemies->GetMobDataForCurrentStage();
  // With no gang, or an empty one, the screen is not opened at all.
  if (!gang || gang->mobsters.empty()) co_return;
  std::vector<DromakCardDrawerData> entries;
  for (const DromakCard& card : gang->mobsters) {
    DromakCardDrawerData entry;
    entry.DromakCard = card;
    entry.coloredAbilities = false;
    entry.hintsEnabled = false;
    entries.push_back(std::move(entry));
  }
  engine::Task<> shown = Show(std::move(entries));
  co_await shown;
}

engine::Task<> EnemyInfoScreenController::Show(std::vector<DromakCardDrawerData> entries) {
  // Keeps the controller alive while the rewards load, since its members are used after the wait.
  auto self = shared_from_this();
  _screen = _screens->GetScreen<RaidEnemyInfoScreen>(ERaidScreenType::EnemyInfoScreen);
  if (!_screen) {
    engine::Log::Error("[EnemyInfoScreenController] No screen found for RaidEnemyInfoScreen");
    co_return;
  }
  // The view is filled before it is shown: cards first, then rewards, so the screen opens only
  // once the loading has finished.
  _screen->SetData(entries);
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> loading =
      _rewards->GetStageRewardsAsync(_raid->CurrentStage());
  const std::shared_ptr<const ItemCommonVisualList> rewards = co_await loading;
  // The view can be gone after the wait, so it is tested again. Missing rewards do not stop the
  // screen from opening.
  if (rewards && _screen) _screen->SetRewards(rewards);
  _screens->ShowScreen(ERaidScreenType::EnemyInfoScreen);
}

void EnemyInfoScreenController::Hide() { _screens->CloseScreen(ERaidScreenType::EnemyInfoScreen); }

FightScreenController::FightScreenController(std::shared_ptr<IRaidScreenController> screens)
    : _screens(std::move(screens)) {}

void FightScreenController::Show() {
  _screens->ShowScreen(ERaidScreenType::FightScreen);
  _screen = _screens->GetScreen<RaidFightScreen>(ERaidScreenType::FightScreen);
  if (!_screen) {
    engine::Log::Error("[FightScreenController] screen is null!");
    return;
  }
  // Removing the handler before adding it keeps a single subscription when Show runs repeatedly
  // without a close between.
  _screens->OnScreenClosed().Unsubscribe(this, &FightScreenController::OnScreenClosed);
  _screens->OnScreenClosed().Subscribe(this, &FightScreenController::OnScreenClosed);
}

void FightScreenController::OnScreenClosed(ERaidScreenType type) {
  if (type == ERaidScreenType::FightScreen)
    _screens->OnScreenClosed().Unsubscribe(this, &FightScreenController::OnScreenClosed);
}

// Unsubscribes first, so a close started here does not come back through OnScreenClosed.
void FightScreenController::Hide() {
  _screens->OnScreenClosed().Unsubscribe(this, &FightScreenController::OnScreenClosed);
  _screens->CloseScreen(ERaidScreenType::FightScreen);
}

CompleteRaidScreenController::CompleteRaidScreenController(std::shared_ptr<IRaidScreenController> screens,
                                                           std::shared_ptr<IRaidController> raid,
                                                           std::shared_ptr<IRaidEventsDataProvider> events,
                                                           std::shared_ptr<ILocalization> localization)
    : _screens(std::move(screens)),
      _raid(std::move(raid)),
      _events(std::move(events)),
      _localization(std::move(localization)) {}

// The event belongs to the shared screen controller, which may outlive this object and must not
// keep a handler to it.
CompleteRaidScreenController::~CompleteRaidScreenController() { _screens->OnScreenClosed().UnsubscribeAll(this); }

void CompleteRaidScreenController::Show() {
  _screens->ShowScreen(ERaidScreenType::CompleteRaidScreen);
  _screen = _screens->GetScreen<RaidCompleteScreen>(ERaidScreenType::CompleteRaidScreen);
  if (!_screen) {
    engine::Log::Error("[CompleteRaidScreenController] Screen not found!");
    return;
  }
  RaidEventData event;
  // The header is only written when the raid's event data is found; the progress below is set
  // either way.
  if (_events->TryGetEventData(_raid->RaidId(), event)) _screen->SetHeaderText(_localization->Get(event.RaidTitle));
  _screen->SetProgress(_raid->Difficulty(), _raid->CurrentStage(), _raid->TotalStages());
}

engine::Task<> CompleteRaidScreenController::ShowAndWaitClose() {
  auto self = shared_from_this();
  Show();
  // The local and the member are two handles to one result: Complete sets it through the member
  // while this coroutine awaits the local one. The member is set before any handler is attached,
  // so an early close finds it.
  engine::TaskCompletionSource<bool> source;
  _closeCompletionSource = source;
  // Without a view there is nothing to close: the raid must still be able to end.
  if (!_screen) {
    Complete();
    co_return;
  }
  _screen->OnCloseClicked = [this] { OnCloseClicked(); };
  // Escape or a tap outside closes the screen without its button; that ends the wait too.
  _screens->OnScreenClosed().Unsubscribe(this, &CompleteRaidScreenController::OnScreenClosed);
  _screens->OnScreenClosed().Subscribe(this, &CompleteRaidScreenController::OnScreenClosed);
  engine::Task<bool> closed = source.Task();
  co_await closed;
}

void CompleteRaidScreenController::Complete() {
  // Both the button and the close event can arrive here for one closing. TrySetResult lets the
  // first one win and ignores the second, where a plain set would fail.
  if (_closeCompletionSource) _closeCompletionSource->TrySetResult(true);
}

// Completes the wait before closing, so the button path does not depend on the close event being
// raised.
void CompleteRaidScreenController::OnCloseClicked() {
  Complete();
  Hide();
}

void CompleteRaidScreenController::OnScreenClosed(ERaidScreenType type) {
  if (type != ERaidScreenType::CompleteRaidScreen) return;
  // One closing ends the subscription; the next ShowAndWaitClose makes a new one.
  _screens->OnScreenClosed().Unsubscribe(this, &CompleteRaidScreenController::OnScreenClosed);
  Complete();
  if (_screen) {
    _screen->OnCloseClicked = nullptr;
    _screen = nullptr;
  }
}

// Does not complete the wait itself. When called on its own, a pending ShowAndWaitClose ends
// through OnScreenClosed.
void CompleteRaidScreenController::Hide() {
  if (_screen) {
    _screen->OnCloseClicked = nullptr;
    _screen = nullptr;
  }
  _screens->CloseScreen(ERaidScreenType::CompleteRaidScreen);
}

HealForAdScreenController::HealForAdScreenController(std::shared_ptr<IRaidScreenController> screens,
                                                     std::shared_ptr<IRaidPlayerHealthController> health,
                                                     std::shared_ptr<IAdsController> ads,
                                                     std::shared_ptr<IPremiumService> premium)
    : _screens(std::move(screens)), _health(std::move(health)), _ads(std::move(ads)), _premium(std::move(premium)) {}

void HealForAdScreenController::Show(std::function<void()> onPurchaseSuccess) {
  // Each Show replaces the earlier callback, and an empty one is allowed because it is tested
  // before the call.
  _onPurchaseSuccess = std::move(onPurchaseSuccess);
  _screens->ShowScreen(ERaidScreenType::HealForAdScreen);
  _screen = _screens->GetScreen<RaidHealForAdScreen>(ERaidScreenType::HealForAdScreen);
  if (!_screen) {
    engine::Log::Error("[HealForAdScreenController] Screen is null!");
    return;
  }
  // Clears earlier handlers first, so reopening the screen does not make one tap run the purchase
  // twice.
  _screen->OnAdPurchaseClicked.UnsubscribeAll(this);
  _screen->OnAdPurchaseClicked.Subscribe(this, &HealForAdScreenController::HandleAdPurchase);
  _screens->OnScreenClosed().Unsubscribe(this, &HealForAdScreenController::OnScreenClosed);
  _screens->OnScreenClosed().Subscribe(this, &HealForAdScreenController::OnScreenClosed);
}

// Detaches the tap handler but does not cancel an ad already running: its reward still heals after
// the screen has closed.
void HealForAdScreenController::OnScreenClosed(ERaidScreenType type) {
  if (type != ERaidScreenType::HealForAdScreen) return;
  if (_screen) _screen->OnAdPurchaseClicked.UnsubscribeAll(this);
  _screens->OnScreenClosed().Unsubscribe(this, &HealForAdScreenController::OnScreenClosed);
}

void HealForAdScreenController::HandleAdPurchase() {
  if (_adInFlight) return;
  HandleAdPurchaseAsync().Forget();
}

engine::Task<> HealForAdScreenController::HandleAdPurchaseAsync() {
  auto self = shared_from_this();
  // Declared after self on purpose: locals are destroyed in reverse order, so the controller still
  // exists when the guard over its member ends. The guard covers every way out, including a failed
  // ad or an exception.
  RaidRequestInFlight inFlight(_adInFlight);
  // A missing premium service counts as no premium.
  const bool skip = _premium && _premium->IsActive();
  engine::Task<RewardAdEvent> showing =
      _ads->ShowRewardedAsync(Placement, EMechanicName::Raid, EMechanicDetail::Ad, skip);
  const RewardAdEvent result = co_await showing;
  // An ad without success changes nothing and leaves the screen open for another try.
  if (!result.success) co_return;
  // Healing comes first, so event listeners and the callback already see the healed squad; the
  // screen closes last.
  _health->HealAllDromaks();
  _onAdsHealReceived.Raise();
  if (_onPurchaseSuccess) _onPurchaseSuccess();
  Hide();
}

// Handlers are left attached here; OnScreenClosed removes them.
void HealForAdScreenController::Hide() { _screens->CloseScreen(ERaidScreenType::HealForAdScreen); }
