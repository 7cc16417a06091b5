/*
 * Prepares the popup once, then fills it anew on each successful Show. Preparation runs as a chain
 * of awaits: the shop's content group, the view, the shop's visuals, and last the handing over of
 * the services, which sets the flag Show tests. Show then plays the sound, tells the listeners and
 * joins three sources: the shop screen's product records, the catalogue rows and the lootbox
 * provider's ranking of rewards. The view reports purchases back through a single subscription
 * that each Show replaces.
 */
#include "features/shop/NotEnoughPopupController.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "core/ITimeProvider.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopLocalizationProvider.h"
#include "features/shop/IShopLootboxUIController.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/IShopVisualProvider.h"
#include "features/shop/ShopProductUiData.h"
#include "features/shop/ui/NotEnoughPopupView.h"
#include "platform/MSound.h"
#include "ui/IViewProvider.h"

NotEnoughPopupController::NotEnoughPopupController(
    engine::di::Lazy<IViewProvider> viewProvider, std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
    engine::di::Lazy<IShopVisualProvider> shopVisualProvider, engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider,
    engine::di::Lazy<IShopDataProvider> shopDataProvider,
    engine::di::Lazy<IShopLocalizationProvider> shopLocalizationProvider, engine::di::Lazy<ITimeProvider> timeProvider,
    engine::di::Lazy<IShopLootboxUIController> shopLootboxUIController,
    engine::di::Lazy<IShopPurchaseController> shopPurchaseController,
    engine::di::Lazy<IShopUiController> shopUiController,
    std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel)
    : _viewProvider(std::move(viewProvider)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _shopVisualProvider(std::move(shopVisualProvider)),
      _lootboxDataProvider(std::move(lootboxDataProvider)),
      _shopDataProvider(std::move(shopDataProvider)),
      _shopLocalizationProvider(std::move(shopLocalizationProvider)),
      _timeProvider(std::move(timeProvider)),
      _shopLootboxUIController(std::move(shopLootboxUIController)),
      _shopPurchaseController(std::move(shopPurchaseController)),
      _shopUiController(std::move(shopUiController)),
      _paymentChannel(std::move(paymentChannel)) {}

// Dispose may already have run through engine::IDisposable, so whatever is added to it has to
// stand a second run.
NotEnoughPopupController::~NotEnoughPopupController() { Dispose(); }

void NotEnoughPopupController::Initialize() {
  // shared_from_this needs a shared_ptr that already owns the controller, so this cannot move into
  // the constructor.
  engine::Task<> start = StartAsync(shared_from_this());
  start.Forget();
}

// `self` is taken by value: the coroutine's own share keeps the controller alive across every
// await below.
engine::Task<> NotEnoughPopupController::StartAsync(std::shared_ptr<NotEnoughPopupController> self) {
  engine::Task<> group = self->_remoteAssetsManager->WaitForGroupAsync(ShopLabel);
  co_await group;
  engine::Task<> load = EnsureViewLoadedAsync(self);
  co_await load;
  // The load can end without a view. Stopping here leaves _viewInitialized false, so Show keeps
  // answering false.
  if (!self->_view) co_return;
  engine::Task<> visuals = self->_shopVisualProvider.Value()->EnsureLoadedAsync();
  co_await visuals;
  // Tested again because the view is a scene object and may have been destroyed while the visuals
  // were loading.
  if (!self->_view) co_return;
  ShopViewServices services;
  services.Visual = self->_shopVisualProvider.Value();
  services.Localization = self->_shopLocalizationProvider.Value();
  services.Time = self->_timeProvider.Value();
  services.Data = self->_shopDataProvider.Value();
  services.Rewards = self->_lootboxDataProvider.Value();
  services.Purchase = self->_shopPurchaseController.Value();
  services.LootboxWindow = self->_shopLootboxUIController.Value();
  // The pack buttons show the store's price text, as the shop's cards do.
  services.Payment = self->_paymentChannel;
  self->_view->Initialize(std::move(services));
  // Set after the view has its services, so Show cannot reach a view that lacks them.
  self->_viewInitialized = true;
}

engine::Task<> NotEnoughPopupController::EnsureViewLoadedAsync(std::shared_ptr<NotEnoughPopupController> self) {
  if (self->_view) co_return;
  // Callers that arrive during a load find the stored task and await the same one instead of
  // asking for a second view.
  if (!self->_viewLoadTask) self->_viewLoadTask = LoadView(self);
  // A local copy, so the awaited task stays held here even when another waiter resets the member.
  engine::Task<> shared = *self->_viewLoadTask;
  try {
    co_await shared;
  } catch (...) {
    // A failed load is tried again by the next need, as an empty one is.
    self->_viewLoadTask.reset();
    throw;
  }
  if (!self->_view) self->_viewLoadTask.reset();
}

engine::Task<> NotEnoughPopupController::LoadView(std::shared_ptr<NotEnoughPopupController> self) {
  engine::Task<NotEnoughPopupView*> load = self->_viewProvider.Value()->GetAsync<NotEnoughPopupView>();
  self->_view = co_await load;
}

bool NotEnoughPopupController::Show(EItemType currencyType, std::int32_t amount, const std::string& goal,
                                    std::function<void()> onSuccess) {
  // All the tests come before any effect: a false answer plays no sound, raises no event and drops
  // `onSuccess`.
  if (!_view || !_viewInitialized || !_shopUiController->IsReady()) return false;
  MSound::Play(NotEnoughMoneySoundKey);
  NotEnoughDetails details;
  details.Currency = engine::Enum::ToString(currencyType);
  details.NotEnough = amount;
  details.Goal = goal;
  // Listeners run before the view shows, and also when no product turns out to fit.
  _onNotEnough.Raise(details);
  ShowWithPurchaseOptions(currencyType, amount, std::move(onSuccess));
  return true;
}

void NotEnoughPopupController::ShowWithPurchaseOptions(EItemType currencyType, std::int32_t amount,
                                                       std::function<void()> onSuccess) {
  // Keyed by row id to match cards with catalogue rows; of two records with one id the later wins.
  std::map<std::string, std::shared_ptr<ShopProductUiData>> records;
  for (const auto& record : _shopUiController->GetAllProductsUiData())
    if (record) records[record->Id] = record;

  const ShopItemRows& all = _shopDataProvider.Value()->GetAllItemsData(true, false);
  ShopItemRows offered;
  std::vector<std::string> candidates;
  for (const auto& row : all) {
    // The search is for a part of the name, so "Offers", "SpecialOffers" and any other section
    // containing "Offers" drop out.
    if (!row || !row->IsEnabled || row->Reward.empty() || row->ShopSection.find("Offers") != std::string::npos)
      continue;
    offered.push_back(row);
    // Each reward is ranked once, in the order the catalogue first names it, however many rows
    // sell it.
    if (std::find(candidates.begin(), candidates.end(), row->Reward) == candidates.end())
      candidates.push_back(row->Reward);
  }
  // One product per reward: the first row selling it that has a card.
  std::map<std::string, std::shared_ptr<ShopProductUiData>> byReward;
  for (const auto& row : offered) {
    // Only a row with a card claims its reward. If rows A and B both sell R and only B has a
    // record, B stands for R.
    if (byReward.count(row->Reward)) continue;
    if (const auto found = records.find(row->Id); found != records.end()) byReward[row->Reward] = found->second;
  }
  std::vector<std::shared_ptr<ShopProductUiData>> chosen;
  // The ranking's order is kept. A reward without a card is skipped, not replaced: three ranked
  // rewards of which one has no card give two products.
  for (const std::string& reward :
       _lootboxDataProvider.Value()->SortedByClosestAmount(candidates, currencyType, amount, _view->ItemSocketAmount()))
    if (const auto found = byReward.find(reward); found != byReward.end()) chosen.push_back(found->second);

  // A wider list than `offered`: disabled rows and rows without a reward stay in, and only the two
  // exact section names are left out.
  ShopItemRows rows;
  for (const auto& row : all)
    if (row && row->ShopSection != "Offers" && row->ShopSection != "SpecialOffers") rows.push_back(row);

  _view->Show(currencyType, amount, chosen, rows, _shopLootboxUIController.Value());
  // Without this a purchase would also run the callback of an earlier Show.
  if (_onPurchasedSubscription) _onPurchasedSubscription->Dispose();
  _onPurchasedSubscription = _view->OnItemPurchased().Subscribe([onSuccess = std::move(onSuccess)] {
    if (onSuccess) onSuccess();
  });
}

// Leaves the purchase subscription in place; the next Show or Dispose ends it.
void NotEnoughPopupController::Hide() {
  if (_view) _view->Hide();
}

void NotEnoughPopupController::Dispose() {
  if (_view) _view->Dispose();
  if (_onPurchasedSubscription) _onPurchasedSubscription->Dispose();
  _onPurchasedSubscription.reset();
  _onNotEnough.Clear();
}
