/*
 * Keeps the amount of universal shards chosen for one card and holds it between 0 and the limit
 * given by the shards service. Show stores card and amount, loads the portrait and then opens the
 * view; plus and minus change the amount by one and redraw. Confirm passes the amount to the
 * service and closes the panel only if the exchange succeeds.
 */
#include "characters/shards/DromakShardsExchangeUIController.h"

#include <algorithm>
#include <utility>

#include "characters/IDromakCardPortraitProvider.h"
#include "characters/shards/DromakShardsExchangeView.h"
#include "engine/task/Task.h"

DromakShardsExchangeUIController::DromakShardsExchangeUIController(std::shared_ptr<IShardsController> shards,
                                                                   std::shared_ptr<IDromakCardPortraitProvider> portraits)
    : _shards(std::move(shards)), _portraits(std::move(portraits)) {}

void DromakShardsExchangeUIController::Unbind() {
  if (_view) {
    _view->OnIncreaseClicked.Unsubscribe(_increase);
    _view->OnDecreaseClicked.Unsubscribe(_decrease);
    _view->OnConfirmClicked.Unsubscribe(_confirm);
    _view->OnCloseClicked.Unsubscribe(_close);
  }
  _view = {};
  _increase = _decrease = _confirm = _close = 0;
}

void DromakShardsExchangeUIController::Bind(engine::Ref<DromakShardsExchangeView> view) {
  // Detaches the old view's handlers before its tokens are replaced. Dispose calls Bind with an
  // empty view, so for it the work ends at the null check below.
  Unbind();
  _view = view;
  if (!_view) return;
  _increase = _view->OnIncreaseClicked.Subscribe([this] { Step(1); });
  _decrease = _view->OnDecreaseClicked.Subscribe([this] { Step(-1); });
  _confirm = _view->OnConfirmClicked.Subscribe([this] { Confirm(); });
  _close = _view->OnCloseClicked.Subscribe([this] { Hide(); });
}

void DromakShardsExchangeUIController::Show(const DromakCard& card, std::int32_t presetAmount) {
  if (!_view) return;
  _card = card;
  // Stored as given; BuildData brings it into range before it is drawn. A preset of 50 with a
  // limit of 30 appears as 30.
  _amount = presetAmount;
  LoadPortraitAndShow(card).Forget();
}

// The card is taken by value because the coroutine goes on after Show has returned, when the
// caller's reference may no longer be valid.
engine::Task<> DromakShardsExchangeUIController::LoadPortraitAndShow(DromakCard card) {
  std::shared_ptr<engine::Sprite> portrait;
  try {
    engine::Task<std::shared_ptr<engine::Sprite>> load = _portraits->GetCardPortrait(card.ID);
    portrait = co_await load;
  } catch (...) {
    // A failed portrait load ends the load; the panel stays as it was.
    co_return;
  }
  // A later show for another card takes over.
  if (!_view || _card.ID != card.ID) co_return;
  _portrait = std::move(portrait);
  _view->Show(BuildData());
}

// Not const: the clamped amount is written back, so Confirm later sends the amount that was drawn.
// With a limit of 30 and an amount of 12, UniversalLeft is 18 and both step buttons are enabled;
// at 30 only minus and confirm stay so. std::clamp requires a limit of at least 0.
ExchangeViewData DromakShardsExchangeUIController::BuildData() {
  const std::int32_t max = _shards->GetMaxExchangeAmount(_card.ID);
  _amount = std::clamp(_amount, 0, max);
  ExchangeViewData data;
  data.DromakShardSprite = _portrait;
  data.RarityColor = _card.GetRarityColor();
  data.Amount = _amount;
  data.MaxAmount = max;
  data.UniversalLeft = max - _amount;
  data.DromakGain = _shards->CalculateExchangeResult(_card.ID, _amount);
  data.CanIncrease = _amount < max;
  data.CanDecrease = _amount > 0;
  data.CanConfirm = _amount > 0;
  return data;
}

void DromakShardsExchangeUIController::Step(std::int32_t delta) {
  if (!_view) return;
  // The limit is asked for again on each step, so a changed balance counts at once. A plus at 30
  // of 30 gives 31 and is clamped back to 30.
  _amount = std::clamp(_amount + delta, 0, _shards->GetMaxExchangeAmount(_card.ID));
  _view->Draw(BuildData());
}

void DromakShardsExchangeUIController::Confirm() {
  // An amount of 0 never reaches the service. A refused exchange leaves the panel open with the
  // amount unchanged.
  if (_amount > 0 && _shards->TryExchangeUniversalShards(_card.ID, _amount)) Hide();
}

void DromakShardsExchangeUIController::Hide() {
  if (_view) _view->Hide();
}
