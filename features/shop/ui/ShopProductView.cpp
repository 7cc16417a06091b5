/*
 * Draws one product card and runs its purchase. Awake wires the clicks, Initialize binds a record,
 * and Render redraws the card at once and on each reported change, including the price button and
 * the countdown shown when nothing is left to buy. The price button and the item button both lead
 * to BuyItem, which locks the card until the answer arrives. A generation counter and a shared
 * alive flag let that answer be dropped if the card was rebound or destroyed meanwhile.
 */
#include "features/shop/ui/ShopProductView.h"

#include <fmt/format.h>

#include <regex>
#include <utility>

#include "core/ClipboardUtils.h"
#include "core/ITimeProvider.h"
#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/numeric/NumberParse.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopLocalizationProvider.h"
#include "features/shop/IShopLootboxUIController.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/IShopVisualProvider.h"
#include "features/shop/ShopUiController.h"
#include "features/shop/ui/ShopBuyButton.h"
#include "sdk/store/PaymentChannel.h"
#include "startup/foundation/GameConfigSO.h"

namespace shop_product_view {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Render passes false for subscriptionToo, so a subscription gets no information button on this
// card.
bool OpensRewardWindow(EItemType type, bool subscriptionToo) {
  return type == EItemType::ConcreteDromak || type == EItemType::RandomDromak || type == EItemType::Lootbox ||
         (subscriptionToo && type == EItemType::Subscription);
}

}  // namespace shop_product_view


// Replaces the first "{amount}" in the title with the first run of digits in the id times the
// modifier. For id "pack_100_v2" and modifier 1.5, "{amount} coins" becomes "150 coins"; the 2 is
// ignored. The title comes back unchanged if it has no placeholder, the id has no digits, or the
// number does not fit in 32 bits.
std::string ShopProductView::ApplyAmount(std::string title, const std::string& id, float modifier) {
  static constexpr std::string_view kAmount = "{amount}";
  const std::size_t at = title.find(kAmount);
  if (at == std::string::npos) return title;
  static const std::regex digits("\\d+");
  std::smatch match;
  if (!std::regex_search(id, match, digits)) return title;
  std::int32_t number = 0;
  if (!engine::TryParseInt32(match.str(), engine::CultureInfo::Invariant(), number)) return title;
  const float amount = modifier * static_cast<float>(number);
  // The invariant culture keeps the decimal point the same in every locale: 5 times 0.5 gives
  // "2.5".
  title.replace(at, kAmount.size(), engine::FormatNumber(amount, "G", engine::CultureInfo::Invariant()));
  return title;
}

void ShopProductView::Awake() {
  const engine::Ref<ShopProductView> self(this);
  if (_buyButton) _clicks.Add(_buyButton->OnPurchaseClicked().Subscribe([self] {
    if (self) self->BuyItem();
  }));
  if (_itemButton) _clicks.Add(_itemButton->OnClickAsObservable().Subscribe([self] {
    if (self) self->BuyItem();
  }));
  if (_devCopyIdButton) {
    // Without a game configuration the player counts as no tester and the copy button is hidden.
    const bool tester = GameConfigSO::inUse && GameConfigSO::inUse->IAmTester;
    _devCopyIdButton->gameObject().SetActive(tester);
    // The id is read at click time, so this one handler serves whichever record is bound later.
    _clicks.Add(_devCopyIdButton->OnClickAsObservable().Subscribe([self] {
      if (!self) return;
      engine::Log::Info("ID: " + self->_productId + " скопирован в буфер обмена");
      ClipboardUtils::Copy(self->_productId);
    }));
  }
  if (_informationButton) _clicks.Add(_informationButton->OnClickAsObservable().Subscribe([self] {
    if (self && self->_services.LootboxWindow) self->_services.LootboxWindow->ShowBoxWindow(self->_productId);
  }));
}

void ShopProductView::Initialize(std::shared_ptr<ShopProductUiData> record, ShopViewServices services,
                                 EMechanicName mechanicName, EMechanicDetail buyRequestedFrom) {
  _services = std::move(services);
  _gotFrom = mechanicName;
  _buyRequestedReason = buyRequestedFrom;
  // A card drawn anew (a popup slot given another record) starts idle; the answer to a purchase made
  // before is dropped.
  ++_generation;
  // The dropped answer will not unlock the card, so a purchase still under way is released here,
  // on both the card and its price button.
  if (!_canPurchase) {
    _canPurchase = true;
    if (_buyButton) _buyButton->UnlockInteractable();
  }
  // The old record's subscription ends before the new record is bound, so later changes to the old
  // one cannot redraw this card.
  if (_onChangedSubscription) _onChangedSubscription->Dispose();
  _onChangedSubscription.reset();
  _data = std::move(record);
  if (!_data) return;
  Render(*_data);
  _productId = _data->Id;
  _onChangedSubscription = _data->OnChanged.Subscribe([self = engine::Ref<ShopProductView>(this)](ShopProductUiData* changed) {
    if (self && changed) self->Render(*changed);
  });
}

void ShopProductView::Render(const ShopProductUiData& record) {
  if (_productTitle) {
    std::string title = _services.Localization ? _services.Localization->GetShopProductNameLocalized(record.Id) : record.Id;
    _productTitle->SetText(ApplyAmount(std::move(title), record.Id, record.Modifier));
  }
  if (_productDescription && _services.Localization)
    _productDescription->SetText(_services.Localization->GetShopProductDescriptionLocalized(record.Id));

  shop_product_view::SetActive(_discountPanel.get(), record.Discount != 0);
  if (record.Discount != 0 && _discountText)
    _discountText->SetText(fmt::format("{0}%", engine::FormatNumber(record.Discount, "G", engine::CultureInfo::Invariant())));

  shop_product_view::SetActive(_purchaseLimitsPanel.get(), record.ProductLimit > 1);
  if (record.ProductLimit > 1 && _purchaseLimitsText)
    _purchaseLimitsText->SetText(fmt::format("{0}/{1}", record.ProductsLeftAmount, record.ProductLimit));

  // Any earlier countdown is dropped on each drawing and started again below only if the product
  // is still sold out.
  if (_timerSubscription) _timerSubscription->Dispose();
  _timerSubscription.reset();
  _timeLeft.reset();
  const bool ready = record.ProductsLeftAmount != 0;
  shop_product_view::SetActive(_timerPanel.get(), !ready);
  if (_buyButton) _buyButton->gameObject().SetActive(ready);
  if (_productImage) {
    engine::Color color = _productImage->color();
    // Only the alpha changes, so the picture keeps its own tint.
    color.a = ready ? ProductReadyAlpha : ProductNotReadyAlpha;
    _productImage->SetColor(color);
  }
  if (!ready) FollowLimitsTimer(record.Id);

  if (_productImage) {
    auto picture = _services.Visual ? _services.Visual->GetProductImage(record.ProductSpriteName, record.Id) : nullptr;
    _productImage->SetEnabled(picture != nullptr);
    _productImage->SetSprite(std::move(picture));
  }

  if (_buyButton) {
    std::string price = record.PriceValue;
    // Store prices are turned into display prices by the payment channel; without one, and for
    // other price types, the record's value is used as is.
    if ((record.PriceType == EItemType::IAP || record.PriceType == EItemType::Subscription) && _services.Payment)
      price = _services.Payment->GetLocalizedPrice(record.PriceValue, record.PriceType == EItemType::Subscription
                                                                          ? sdk::store::ProductKind::Subscription
                                                                          : sdk::store::ProductKind::Consumable);
    // Init rewires the inner buttons but leaves the lock flag alone, so a record change during a
    // purchase does not unlock the button.
    _buyButton->Init(record.Id, record.PriceType, price, _services.Visual);
  }

  if (_informationButton && _services.Data) {
    ShopItemData row;
    if (_services.Data->TryGetItemData(record.Id, row, false)) {
      // A reward that cannot be resolved hides the button, while a missing row leaves it as it
      // was.
      const RewardContainerPtr reward = _services.Rewards ? _services.Rewards->WithId(row.Reward) : nullptr;
      _informationButton->gameObject().SetActive(reward && shop_product_view::OpensRewardWindow(reward->ItemType, false));
    }
  }
}

void ShopProductView::FollowLimitsTimer(const std::string& id) {
  if (!_services.Time) return;
  const ITimeProvider::TimeLeft left = _services.Time->GetTimeLeft(ShopUiController::GetLimitsTimerKey(id));
  if (!left) return;
  const auto write = [self = engine::Ref<ShopProductView>(this),
                       weakTime = std::weak_ptr<ITimeProvider>(_services.Time)](const engine::TimeSpan& span) {
    // The provider is held weakly, so a tick after it has gone writes nothing.
    const auto time = weakTime.lock();
    if (self && self->_timerText && time) self->_timerText->SetText(time->FormatTimerString(span));
  };
  write(left->Value());
  // The card holds the property while it shows it, so it keeps counting; the subscription's closure holds
  // neither the property nor the time provider, which would keep each other alive.
  _timeLeft = left;
  _timerSubscription = left->AsObservable().Subscribe(write);
}

void ShopProductView::BuyItem() {
  if (!_canPurchase || !_services.Purchase) return;
  // Both locks are set before the request, so an answer delivered during the call is not
  // overwritten by them. The card's flag covers the item button too, which the price button's own
  // lock does not.
  _canPurchase = false;
  if (_buyButton) _buyButton->LockInteractable();
  _services.Purchase->Purchase(
      _productId,
      [self = engine::Ref<ShopProductView>(this), alive = _alive, generation = _generation](bool success) {
        // The card may have been rebuilt away, or drawn anew, while the purchase ran.
        if (!*alive || !self || self->_generation != generation) return;
        // A failed purchase also unlocks the card, but only a successful one is announced.
        self->_canPurchase = true;
        if (self->_buyButton) self->_buyButton->UnlockInteractable();
        if (success) self->_onPurchaseSuccessfuly.OnNext();
      },
      _gotFrom, _buyRequestedReason);
}

// The alive flag is cleared first, since a purchase callback may outlive the card and tests the
// flag before touching any member.
void ShopProductView::OnDestroy() {
  *_alive = false;
  if (_onChangedSubscription) _onChangedSubscription->Dispose();
  if (_timerSubscription) _timerSubscription->Dispose();
  _timeLeft.reset();
  _clicks.Dispose();
}
