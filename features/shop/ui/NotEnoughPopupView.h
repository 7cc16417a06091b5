#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/EItemType.h"
#include "engine/Event.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/ShopProductUiData.h"
#include "features/shop/ui/ShopViewServices.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class CanvasGroup;
class Image;
}  // namespace ui
}  // namespace engine
class IShopLootboxUIController;
class UIBackKey;
class ShopProductView;

// The popup that sells the currency the player is short of: the currency's icon and a fixed row of
// product slots, each a shop card. It scales and fades in, and out again on its close button, Escape or a
// purchase made in a slot; requests during either animation are ignored.
class NotEnoughPopupView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _view;
  engine::Ref<engine::ui::CanvasGroup> _popupCanvasGroup;
  float _animationDuration = 0.25f;
  float _hideAnimationDuration = 0.25f;
  engine::Ref<engine::ui::Image> _currencyImage;
  std::vector<engine::Ref<ShopProductView>> _shopProductViews;
  engine::Ref<engine::ui::Button> _closeButton;

  void Initialize(ShopViewServices services);
  // Fills a slot per record whose row is enabled, in order, until the slots run out.
  void Show(EItemType currencyType, std::int32_t requiredAmount,
            const std::vector<std::shared_ptr<ShopProductUiData>>& records, const ShopItemRows& rows,
            std::shared_ptr<IShopLootboxUIController> lootboxWindow);
  void Hide();
  void Dispose();

  // One event per successful purchase made in a slot.
  engine::rx::Observable<engine::rx::Unit> OnItemPurchased() const { return _onItemPurchased.AsObservable(); }
  std::int32_t ItemSocketAmount() const { return static_cast<std::int32_t>(_shopProductViews.size()); }

  bool IsOpen() const;
  bool IsAnimating() const { return _isAnimating; }
  std::int32_t NotEnoughAmount() const { return _notEnoughAmount; }

 protected:
  // Escape, the back button, clicks the close button while the popup is the view on top; its close button
  // takes no input while the popup animates.
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowPopup();
  void OnSlotPurchased();
  // The popup's way back, on the object that is active while it is open.
  UIBackKey& BackKey();
  engine::RectTransform* Popup() const;

  ShopViewServices _services;
  engine::rx::CompositeDisposable _disposables;
  engine::rx::Subject<engine::rx::Unit> _onItemPurchased;
  engine::tween::SequencePtr _sequence;
  bool _isAnimating = false;
  bool _isOpening = false;
  // A purchase that succeeded while the popup was still opening closes it once it is open.
  bool _hideWhenOpened = false;
  std::int32_t _notEnoughAmount = 0;
  engine::SubscriptionToken _closeClick = 0;
};
