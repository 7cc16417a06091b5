#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/SlidingPopupMotion.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui
namespace sdk::store {
class IPaymentChannel;
}
class IPremiumLocalizationProvider;
class IPremiumPackController;
class ObservedButton;
struct ShopItemData;

// The popup that sells the premium pack: the four perk lines, the price line with the pack's days, the
// price, a buy button and its close buttons. It slides up into place when shown and down when hidden, and
// can stop the game while it is open. It only presents and reports clicks; the premium pack controller
// binds it and decides.
class PremiumPackPopUpView : public engine::Component {
 public:
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Ref<ObservedButton> _purchaseButton;
  std::vector<engine::Ref<ObservedButton>> _closeButtons;
  engine::Ref<engine::ui::Text> _priceText;
  engine::Ref<engine::ui::Text> _subscriptionText;
  engine::Ref<engine::ui::Image> _priceIcon;
  std::vector<engine::Ref<engine::ui::Text>> _premiumTexts;

  void Construct(std::shared_ptr<IPremiumLocalizationProvider> premiumLocalizationProvider,
                 engine::di::Optional<sdk::store::IPaymentChannel> paymentChannel,
                 std::shared_ptr<IPremiumPackController> premiumPackController);
  using InjectMethod = engine::di::Method<&PremiumPackPopUpView::Construct>;

  ObservedButton* PurchaseButton() const { return _purchaseButton.get(); }
  engine::rx::Observable<engine::rx::Unit> PurchaseClicked() { return _onClickSubject.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> OnCloseClick() { return _onCloseClickSubject.AsObservable(); }
  // Binds the buttons to the streams and, once the store and the pack are ready, the row's price.
  void Setup(const ShopItemData& row);
  // Fills the texts and slides in; with `stopTime` the game stops once the popup is fully in.
  void Show(bool stopTime);
  // Lets the game run again at once and slides out.
  void Hide();
  void HideInstant();
  bool IsShown() const;
  // After each hide, once the popup is inactive (a slide-out that played out, or an instant hide).
  engine::Event<> OnHidden;
  // The root's resting position, known from the first show on.
  const SlidingPopupMotion& Motion() const { return _motion; }

 protected:
  void OnDestroy() override;

 private:
  engine::RectTransform* Root() const;
  void SetCatching(bool on);

  std::shared_ptr<IPremiumLocalizationProvider> _premiumLocalizationProvider;
  std::shared_ptr<sdk::store::IPaymentChannel> _paymentChannel;
  std::shared_ptr<IPremiumPackController> _premiumPackController;
  engine::rx::Subject<engine::rx::Unit> _onClickSubject;
  engine::rx::Subject<engine::rx::Unit> _onCloseClickSubject;
  engine::rx::CompositeDisposable _disposables;
  SlidingPopupMotion _motion;
};
