#pragma once

#include <memory>

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/shop/ShopOfferUiData.h"
#include "features/shop/ui/ShopViewServices.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class PagedScrollRect;

// One card of the offer strip: title, picture, price, discount and limits, the countdown of the offer's
// window (none for the premium pack) and of its limit, the buy and info buttons. It leaves the strip when
// its window ends.
class ShopOfferView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> _productTitle;
  engine::Ref<engine::ui::Text> _productDescription;
  engine::Ref<engine::ui::Image> _productImage;
  engine::Ref<engine::GameObject> _timerIcon;
  engine::Ref<engine::ui::Text> _timerText;
  engine::Ref<engine::ui::Text> _priceText;
  engine::Ref<engine::ui::Image> _priceImage;
  engine::Ref<engine::GameObject> _priceImageContainer;
  engine::Ref<engine::ui::Button> _buyButton;
  engine::Ref<engine::GameObject> _discountPanel;
  engine::Ref<engine::ui::Text> _discountText;
  engine::Ref<engine::GameObject> _purchaseLimitsPanel;
  engine::Ref<engine::ui::Text> _purchaseLimitsText;
  engine::Ref<engine::GameObject> _purchaseLimitsTimerPanel;
  engine::Ref<engine::ui::Text> _purchaseLimitsTimerText;
  engine::Ref<engine::ui::Button> _infoButton;

  void Initialize(std::shared_ptr<ShopOfferUiData> record, ShopViewServices services,
                  PagedScrollRect* pagedScrollRect);
  void Render(const ShopOfferUiData& record);
  void OnOfferExpired();

  const std::string& OfferId() const;
  bool CanPurchase() const { return _canPurchase; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Buy();
  void ShowInfo();

  std::shared_ptr<ShopOfferUiData> _data;
  ShopViewServices _services;
  engine::Ref<PagedScrollRect> _pagedScrollRect;
  bool _canPurchase = true;
  engine::rx::CompositeDisposable _disposables;
  engine::rx::Disposable _limitsTimer;
  engine::rx::CompositeDisposable _clicks;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
