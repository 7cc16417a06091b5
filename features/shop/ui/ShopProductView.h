#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ITimeProvider.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/shop/ShopProductUiData.h"
#include "features/shop/ui/ShopViewServices.h"
#include "platform/AnalyticsMechanics.h"
#include "ui/tutorial/TutorialFocusTarget.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class ShopBuyButton;

// One product card: title, picture, discount and limit panels, the countdown while none is left, and the
// buy button by price type. It redraws on every change of its record and buys through the shop's purchase
// flow, one request at a time.
class ShopProductView : public engine::Component {
 public:
  static constexpr float ProductReadyAlpha = 1;
  static constexpr float ProductNotReadyAlpha = 0.5f;

  std::int32_t _productCellSize = 1;
  engine::Ref<engine::ui::Text> _productTitle;
  engine::Ref<engine::ui::Text> _productDescription;
  engine::Ref<engine::ui::Image> _productImage;
  engine::Ref<ShopBuyButton> _buyButton;
  engine::Ref<engine::ui::Button> _itemButton;
  engine::Ref<engine::GameObject> _discountPanel;
  engine::Ref<engine::ui::Text> _discountText;
  engine::Ref<engine::GameObject> _purchaseLimitsPanel;
  engine::Ref<engine::ui::Text> _purchaseLimitsText;
  engine::Ref<engine::GameObject> _timerPanel;
  engine::Ref<engine::ui::Text> _timerText;
  engine::Ref<engine::ui::Button> _informationButton;
  engine::Ref<engine::ui::Button> _devCopyIdButton;
  TutorialFocusTarget _placeHolderView;

  void Initialize(std::shared_ptr<ShopProductUiData> record, ShopViewServices services, EMechanicName mechanicName,
                  EMechanicDetail buyRequestedFrom);
  void Render(const ShopProductUiData& record);
  void BuyItem();

  std::int32_t CellSize() const { return _productCellSize; }
  const TutorialFocusTarget& PlaceHolderView() const { return _placeHolderView; }
  const std::string& ProductId() const { return _productId; }
  bool CanPurchase() const { return _canPurchase; }
  engine::rx::Observable<engine::rx::Unit> OnPurchaseSuccessfuly() const { return _onPurchaseSuccessfuly.AsObservable(); }

  // "{amount}" in a product title: the first number in the id times the row's reward multiplier.
  static std::string ApplyAmount(std::string title, const std::string& id, float modifier);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FollowLimitsTimer(const std::string& id);

  std::shared_ptr<ShopProductUiData> _data;
  ShopViewServices _services;
  std::string _productId;
  bool _canPurchase = true;
  std::int32_t _generation = 0;
  EMechanicName _gotFrom = EMechanicName::Shop;
  EMechanicDetail _buyRequestedReason = EMechanicDetail::Shop;
  engine::rx::Disposable _onChangedSubscription;
  engine::rx::Disposable _timerSubscription;
  ITimeProvider::TimeLeft _timeLeft;
  engine::rx::CompositeDisposable _clicks;
  // Cleared when the card goes, so that an answer to a request made from it touches nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  engine::rx::Subject<engine::rx::Unit> _onPurchaseSuccessfuly;
};
