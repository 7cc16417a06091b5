/*
 * Draws one offer card and keeps it current: Initialize stores the record and services, starts the
 * offer countdown and subscribes to expiry and record changes, and Render rewrites the card from
 * the record. Clicks are wired in Awake and kept apart from the per-record subscriptions, so
 * binding another record does not lose them. A purchase locks the card until its answer arrives.
 * On expiry the card hides itself and has the strip initialised again.
 */
#include "features/shop/ui/ShopOfferView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/ITimeProvider.h"
#include "core/RewardContainer.h"
#include "core/TimeManager.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "core/ESpecialOfferType.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopLocalizationProvider.h"
#include "features/shop/IShopLootboxUIController.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/IShopVisualProvider.h"
#include "features/shop/OfferDateManagementController.h"
#include "features/shop/ShopUiController.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/components/PagedScrollRect.h"

namespace shop_offer_view {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// A repeating offer's periods, laid end to end from its start: the time to the end of the one under way.
struct Periods {
  engine::DateTime start;
  // Zero or less means no repetition: LeftOf then returns the lifetime unchanged.
  double seconds = 0;

  engine::TimeSpan LeftOf(const engine::TimeSpan& lifetimeLeft) const {
    if (seconds <= 0) return lifetimeLeft;
    // Before the start the elapsed time is clamped to 0, which leaves one full period.
    const double elapsed = std::max(0.0, (TimeManager::UtcNow() - start).TotalSeconds());
    // With a period of 86400 s and 200000 s elapsed, the remainder is 27200 s and 59200 s are
    // left. The result is then capped by the offer's own lifetime, so the last period may be cut
    // short.
    const double left = seconds - std::fmod(elapsed, seconds);
    return std::min(lifetimeLeft, engine::TimeSpan::FromSeconds(left));
  }
};

// Writes the time left of `key` into `text` now and on every change; an offer that comes back every period
// counts down to the end of the period under way (its lifetime may run for years).
engine::rx::Disposable Follow(const std::shared_ptr<ITimeProvider>& time, const std::string& key,
                              engine::Ref<engine::ui::Text> text, Periods periods = {}) {
  // A null result means there is nothing to follow; Initialize tests for it before adding the
  // result to its subscriptions.
  if (!time) return nullptr;
  const ITimeProvider::TimeLeft left = time->GetTimeLeft(key);
  if (!left) return nullptr;
  const auto write = [text, time, periods](const engine::TimeSpan& span) {
    if (text) text->SetText(time->FormatTimerString(periods.LeftOf(span)));
  };
  // Written at once so the label does not keep old text until the next change.
  write(left->Value());
  return left->AsObservable().Subscribe([write, left](const engine::TimeSpan& span) { write(span); });
}

// OfferId returns a reference, so the empty id needs storage that outlives the call.
const std::string kNoId;

}  // namespace shop_offer_view


const std::string& ShopOfferView::OfferId() const { return _data ? _data->Id : shop_offer_view::kNoId; }

void ShopOfferView::Awake() {
  const engine::Ref<ShopOfferView> self(this);
  // Click subscriptions go into _clicks because Initialize clears _disposables.
  if (_buyButton) _clicks.Add(_buyButton->OnClickAsObservable().Subscribe([self] {
    if (self) self->Buy();
  }));
  if (_infoButton) _clicks.Add(_infoButton->OnClickAsObservable().Subscribe([self] {
    if (self) self->ShowInfo();
  }));
}

void ShopOfferView::Buy() {
  if (!_canPurchase || !_data || !_services.Purchase) return;
  // Locked before the request is sent, so a second click is ignored while the first purchase runs,
  // and an answer given during the call still finds the lock to release.
  _canPurchase = false;
  _services.Purchase->Purchase(
      _data->Id,
      [self = engine::Ref<ShopOfferView>(this), alive = _alive](bool) {
        // Success and failure both unlock the card. The shared flag outlives the card, so the
        // callback can tell that the card has been destroyed.
        if (*alive && self) self->_canPurchase = true;
      },
      EMechanicName::IAP, EMechanicDetail::Offers);
}

void ShopOfferView::ShowInfo() {
  if (!_data) return;
  // A record's own handler replaces the lootbox window altogether.
  if (_data->CustomInfoShown) {
    _data->CustomInfoShown();
    return;
  }
  if (_services.LootboxWindow) _services.LootboxWindow->ShowBoxWindow(_data->Id);
}

void ShopOfferView::Initialize(std::shared_ptr<ShopOfferUiData> record, ShopViewServices services,
                               PagedScrollRect* pagedScrollRect) {
  _data = std::move(record);
  _services = std::move(services);
  _pagedScrollRect = pagedScrollRect;
  // Ends the timers and subscriptions of the previous record before new ones are added. Clear
  // leaves the container usable, whereas Dispose would make it drop later additions.
  _disposables.Clear();
  if (!_data || !_services.Data) return;
  ShopItemData row;
  // An id without a data row stops here, with no subscriptions made and nothing drawn.
  if (!_services.Data->TryGetItemData(_data->Id, row, false)) return;
  const std::string key = ShopUiController::GetOfferTimerKey(_data->Id);
  if (_services.Time)
    _disposables.Add(_services.Time->OnEventExpired(key).Subscribe([self = engine::Ref<ShopOfferView>(this)] {
      if (self) self->OnOfferExpired();
    }));
  // The premium pack is recognised by its reward text being equal to the enum value's name. It
  // shows no countdown, but the expiry subscription above still applies to it.
  const bool premiumPack = row.Reward == engine::Enum::ToString(ESpecialOfferType::PremiumPack);
  if (!premiumPack) {
    shop_offer_view::Periods periods;
    // The offer repeats only if the cooldown is positive and the start date parses; otherwise
    // seconds stays 0 and the countdown shows the whole lifetime.
    if (row.PurchaseCooldown > 0 && !row.StartDate.empty() && OfferDateManagementController().TryParseDate(row.StartDate, periods.start))
      periods.seconds = row.PurchaseCooldown;
    if (auto following = shop_offer_view::Follow(_services.Time, key, _timerText, periods))
      _disposables.Add(std::move(following));
  } else {
    shop_offer_view::SetActive(_timerIcon.get(), false);
    if (_timerText) _timerText->gameObject().SetActive(false);
  }
  _disposables.Add(_data->OnChanged.Subscribe([self = engine::Ref<ShopOfferView>(this)](ShopOfferUiData* changed) {
    if (self && changed) self->Render(*changed);
  }));
  // The first drawing is explicit; the subscription above serves changes reported later.
  Render(*_data);
}

void ShopOfferView::Render(const ShopOfferUiData& record) {
  if (_productTitle && _services.Localization)
    _productTitle->SetText(_services.Localization->GetShopProductNameLocalized(record.Id));
  if (_productDescription && _services.Localization)
    _productDescription->SetText(_services.Localization->GetShopProductDescriptionLocalized(record.Id));
  shop_offer_view::SetActive(_discountPanel.get(), record.Discount != 0);
  if (record.Discount != 0 && _discountText) _discountText->SetText(fmt::format("{0}%", record.Discount));
  // A limit of 1 or less shows no counter; with a limit of 5 and 2 left the text is "2/5".
  shop_offer_view::SetActive(_purchaseLimitsPanel.get(), record.ProductLimit > 1);
  if (record.ProductLimit > 1 && _purchaseLimitsText)
    _purchaseLimitsText->SetText(fmt::format("{0}/{1}", record.ProductsLeftAmount, record.ProductLimit));

  // Render may run many times for one card, so the previous limit countdown is ended first;
  // otherwise several would write to the same text.
  if (_limitsTimer) _limitsTimer->Dispose();
  _limitsTimer.reset();
  // Only exactly 0 left counts as sold out. The buy button then gives way to the countdown until a
  // later Render finds a nonzero amount.
  const bool ready = record.ProductsLeftAmount != 0;
  shop_offer_view::SetActive(_purchaseLimitsTimerPanel.get(), !ready);
  if (_buyButton) _buyButton->gameObject().SetActive(ready);
  // No periods are passed here, so the time left is shown as the provider reports it.
  if (!ready) _limitsTimer = shop_offer_view::Follow(_services.Time, ShopUiController::GetLimitsTimerKey(record.Id), _purchaseLimitsTimerText);

  if (_productImage) {
    auto picture = _services.Visual ? _services.Visual->GetProductImage(record.ProductSpriteName, record.Id) : nullptr;
    // The null test has to come before std::move gives the picture away.
    _productImage->SetEnabled(picture != nullptr);
    _productImage->SetSprite(std::move(picture));
  }
  const bool storePrice = record.PriceType == EItemType::IAP || record.PriceType == EItemType::Subscription;
  shop_offer_view::SetActive(_priceImageContainer.get(), !storePrice);
  // For store prices PriceValue is what the payment channel turns into a display price, as a
  // subscription or a consumable. Without a channel the raw value is shown.
  if (storePrice) {
    if (_priceText)
      _priceText->SetText(_services.Payment ? _services.Payment->GetLocalizedPrice(
                                                  record.PriceValue, record.PriceType == EItemType::Subscription
                                                                         ? sdk::store::ProductKind::Subscription
                                                                         : sdk::store::ProductKind::Consumable)
                                            : record.PriceValue);
  } else {
    if (_priceImage) _priceImage->SetSprite(_services.Visual ? _services.Visual->GetPriceSprite(record.PriceType) : nullptr);
    if (_priceText) _priceText->SetText(record.PriceValue);
  }
  if (_infoButton && _services.Data) {
    ShopItemData row;
    // If the row is not found the info button keeps its current state; a row whose reward cannot
    // be resolved gives None and hides it.
    if (_services.Data->TryGetItemData(record.Id, row, false)) {
      const RewardContainerPtr reward = _services.Rewards ? _services.Rewards->WithId(row.Reward) : nullptr;
      const EItemType type = reward ? reward->ItemType : EItemType::None;
      _infoButton->gameObject().SetActive(type == EItemType::ConcreteDromak || type == EItemType::RandomDromak ||
                                          type == EItemType::Lootbox || type == EItemType::Subscription);
    }
  }
}

void ShopOfferView::OnOfferExpired() {
  // The card is made inactive first, so the strip's Init already runs without it being active.
  // That task is not awaited.
  gameObject().SetActive(false);
  if (_pagedScrollRect) {
    engine::Task<> rebuilding = _pagedScrollRect->Init();
    rebuilding.Forget();
  }
}

void ShopOfferView::OnDestroy() {
  *_alive = false;
  // _limitsTimer needs its own disposal because Render replaces it separately from the
  // subscriptions in _disposables.
  _disposables.Dispose();
  if (_limitsTimer) _limitsTimer->Dispose();
  _clicks.Dispose();
}
