/*
 * Runs the paid revive of one dromak in a raid, from opening the screen to the caller's callback.
 * Show stores the id and callback, fills the screen and subscribes to its purchase click and to
 * screen closing. A click starts a coroutine that spends the price and, only on success, counts
 * the purchase, revives the dromak, announces the price and closes the screen. The price grows
 * with the number of revives bought, which is kept in the raid storage.
 */
#include "features/raids/ReviveScreenController.h"

#include <cmath>
#include <string>
#include <utility>

#include "characters/DromakCardDrawerData.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "features/raids/IRaidMainDataProvider.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/IReadOnlyRaidMainData.h"
#include "features/raids/RaidModel.h"
#include "features/raids/RaidRequestInFlight.h"
#include "features/raids/ui/RaidStageScreens.h"
#include "features/shop/IGameCurrencySpend.h"

ReviveScreenController::ReviveScreenController(std::shared_ptr<IRaidScreenController> screens,
                                               std::shared_ptr<IRaidStorage> storage,
                                               std::shared_ptr<IRaidMainDataProvider> mainData,
                                               std::shared_ptr<IRaidPlayerHealthController> health,
                                               std::shared_ptr<IGameCurrencySpend> spend)
    : _screens(std::move(screens)),
      _storage(std::move(storage)),
      _mainData(std::move(mainData)),
      _health(std::move(health)),
      _spend(std::move(spend)) {}

// Both events live in other objects, so a subscription left behind would call into a destroyed
// controller.
ReviveScreenController::~ReviveScreenController() {
  _screens->OnScreenClosed().UnsubscribeAll(this);
  if (_screen) _screen->OnPurchaseClicked.UnsubscribeAll(this);
}

// The id and callback are replaced on every call, so a purchase acts for the latest Show.
void ReviveScreenController::Show(std::int32_t id, std::function<void()> onPurchaseSuccess) {
  _onPurchaseSuccess = std::move(onPurchaseSuccess);
  _currentDromakId = id;
  _screens->ShowScreen(ERaidScreenType::ReviveScreen);
  _screen = _screens->GetScreen<RaidReviveScreen>(ERaidScreenType::ReviveScreen);
  if (!_screen) {
    engine::Log::Error("[ReviveScreenController] Screen is null!");
    return;
  }
  DromakCardDrawerData data;
  if (TryGetDromakDrawData(id, data)) _screen->DrawDromakCard(data);
  UpdatePrice();
  // Removing the handler before adding it keeps a single subscription when Show runs again without
  // a close in between; otherwise one click would arrive twice.
  _screen->OnPurchaseClicked.Unsubscribe(this, &ReviveScreenController::HandlePurchase);
  _screen->OnPurchaseClicked.Subscribe(this, &ReviveScreenController::HandlePurchase);
  _screens->OnScreenClosed().Unsubscribe(this, &ReviveScreenController::OnScreenClosed);
  _screens->OnScreenClosed().Subscribe(this, &ReviveScreenController::OnScreenClosed);
}

// On false the caller's data is untouched, and Show then skips drawing the card.
bool ReviveScreenController::TryGetDromakDrawData(std::int32_t id, DromakCardDrawerData& data) const {
  const auto info = _storage->GetDromakInfo(id);
  if (!info || !info->Card) {
    engine::Log::Error("[ReviveScreenController] Dromak card not found for id: " + std::to_string(id));
    return false;
  }
  data = DromakCardDrawerData{};
  data.DromakCard = *info->Card;
  data.coloredAbilities = false;
  return true;
}

void ReviveScreenController::UpdatePrice() {
  if (_screen) _screen->SetPrice(CalculatePrice());
}

void ReviveScreenController::OnScreenClosed(ERaidScreenType type) {
  // The event reports every raid screen type, so closings of other screens must not detach the
  // purchase handler.
  if (type != ERaidScreenType::ReviveScreen) return;
  if (_screen) _screen->OnPurchaseClicked.Unsubscribe(this, &ReviveScreenController::HandlePurchase);
  _screens->OnScreenClosed().Unsubscribe(this, &ReviveScreenController::OnScreenClosed);
}

// The base price times coef to the power of revives bought: base 100 and coef 1.5 give 100, 150
// and 225 for 0, 1 and 2 bought. For halves, base 3 with one bought is 4.5 and becomes 4, while
// base 5 is 7.5 and becomes 8.
std::int32_t ReviveScreenController::CalculatePrice(std::int32_t basePrice, float coef, std::int32_t bought) {
  const float factor = std::pow(coef, static_cast<float>(bought));
  const double price = static_cast<double>(factor * static_cast<float>(basePrice));
  // The default rounding mode sends a half to the even neighbour.
  return static_cast<std::int32_t>(std::nearbyint(price));
}

std::int32_t ReviveScreenController::CalculatePrice() const {
  const auto data = _mainData->Data();
  if (!data) return 0;
  return CalculatePrice(data->RevivePrice(), data->RevivePriceCoef(), _storage->RevivesBoughtCount());
}

void ReviveScreenController::HandlePurchase() {
  // Clicks that arrive while a spend is still pending are dropped, so they cannot start a second
  // payment.
  if (_purchaseInFlight) return;
  PurchaseAsync().Forget();
}

engine::Task<> ReviveScreenController::PurchaseAsync() {
  // Keeps the controller alive while the coroutine is suspended, since members are used after the
  // wait; this requires the controller to be owned by a shared_ptr.
  auto self = shared_from_this();
  RaidRequestInFlight inFlight(_purchaseInFlight);
  // Taken once before the wait: the same amount is spent and later announced, although the raised
  // count already makes the next revive's price differ.
  const std::int32_t price = CalculatePrice();
  engine::Task<bool> spending = _spend->SpendCurrency(CurrencyContainer::USD(price), ItemId, Goal, 0, From);
  // A refused spend ends here with the count, the dromak and the open screen unchanged, so the
  // player can click again.
  if (!co_await spending) co_return;
  _storage->SetRevivesBoughtCount(_storage->RevivesBoughtCount() + 1);
  _health->ReviveDromak(_currentDromakId);
  _onRevivePurchased.Raise(price);
  Hide();
  // Comes last, so the caller's code runs when the revive is already applied and the screen has
  // been told to close.
  if (_onPurchaseSuccess) _onPurchaseSuccess();
}

void ReviveScreenController::Hide() { _screens->CloseScreen(ERaidScreenType::ReviveScreen); }
