#pragma once

#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "features/offers/ui/TimerView.h"
#include "ui/SlidingPopupMotion.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine
class IShopLootboxUIController;
class ITimeProvider;
class ILootboxInfoPanel;
class ItemVisual;
class ObservedButton;

// The popup of a lootbox offer: the offer's lootbox panel, a countdown to the offer's end and an info
// button that opens the offer's row in the shop's lootbox window. It fades in sliding up from below to the
// rest position its first show found, and out sliding down.
class OfferPackPopUpView : public engine::Component {
 public:
  static constexpr float FadeDuration = SlidingPopupMotion::FadeDuration;
  static constexpr float SlideDistance = SlidingPopupMotion::SlideDistance;
  static constexpr float SlideDuration = SlidingPopupMotion::SlideDuration;

  engine::Ref<engine::GameObject> _window;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _content;
  // The object of the lootbox panel.
  engine::Ref<engine::GameObject> _lootboxInfoView;
  engine::Ref<TimerView> _timerView;
  engine::Ref<ObservedButton> _infoButton;
  // The dim around the panel: a tap closes the popup.
  engine::Ref<ObservedButton> _backgroundCloseButton;

  void Construct(engine::di::Lazy<IShopLootboxUIController> shopLootboxUIController,
                 std::shared_ptr<ITimeProvider> timeProvider);
  using InjectMethod = engine::di::Method<&OfferPackPopUpView::Construct>;

  // The buy and close buttons of the lootbox panel.
  ObservedButton* PurchaseButton() const;
  ObservedButton* CloseButton() const;

  // None when the popup was built without its panel.
  ILootboxInfoPanel* LootboxInfoView() const;
  // `visual` is the offer's record.
  void Show(const std::shared_ptr<const ItemVisual>& visual, engine::DateTime endTime, const std::string& offerId);
  void Hide();
  bool IsShown() const;
  const std::string& OfferId() const { return _offerId; }
  // After each hide has played out, once the popup is inactive and its panel hidden.
  engine::Event<> OnHidden;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetInteractable(bool interactable);

  engine::di::Lazy<IShopLootboxUIController> _shopLootboxUIController;
  std::string _offerId;
  SlidingPopupMotion _motion;
  engine::rx::CompositeDisposable _clicks;
};
