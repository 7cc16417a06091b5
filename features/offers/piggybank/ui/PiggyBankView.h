/*
 * Declares the screen's scene references, its public calls and the state behind them. The
 * references are public because the template builder fills them from outside, while the services
 * arrive through Construct. Callers open the screen with ShowPopup and listen to
 * OnBuyButtonClicked for the offer id. An open screen is marked by a filled _currentData, and the
 * two amount fields, the source and the tween, belong to the count now running.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/offers/piggybank/PiggyBankData.h"
#include "ui/UIScreen.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
namespace engine::tween {
class Tween;
}
namespace sdk::store {
class IPaymentChannel;
}
class IBoardHud;
class IPiggyBankAvailabilityProvider;
class IPiggyBankDiscountController;
class IPiggyBankStorage;
class PaperMoneyEffect;
class PiggyBankOnboardingUiView;
class PiggyBankTooltipsHelper;

// The piggy bank screen: the bar filling up to the two milestones, the amount counted up from what the
// player saw last time, the price (the old one struck through while the discount is on), the buy button,
// the one-time onboarding page behind a flip, and the milestone celebrations.
class PiggyBankView : public UIScreen {
 public:
  // The template's animator controller names its states with these two constants, so playing a
  // flip and testing for its state always use the same name.
  static constexpr const char* AnimPiggyBankFlip = "Anim_Kupilka_Flip";
  static constexpr const char* AnimPiggyBankFlipBack = "Anim_Kupilka_Flip_Back";
  static constexpr float AccumulatedAnimDuration = 1.0f;
  // Both times are in seconds, and the delay comes before the duration, so a full count takes 1.8
  // seconds.
  static constexpr float AccumulatedAnimDelay = 0.8f;
  // Argument 0 is the sprite name, taken from the row's Currency, and argument 1 is the number.
  static constexpr const char* MilestoneTextFormat = "<style=Icon><sprite name={0}></style> {1}";

  // Any of these references may be empty; the methods test each before use and skip that part of
  // the screen.
  engine::Ref<engine::Animator> _kupilkaAnimator;
  engine::Ref<PaperMoneyEffect> _paperMoneyEffect;
  engine::Ref<PiggyBankTooltipsHelper> _tooltipsHelper;
  engine::Ref<PiggyBankOnboardingUiView> _onboardingUiView;
  engine::Ref<engine::GameObject> _mainView;
  engine::Ref<engine::ui::Button> _openOnboardingButton;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::ui::Button> _backgroundCloseButton;
  // Runs from 0 to the row's Milestone2 and shows the amount itself.
  engine::Ref<engine::ui::Slider> _progressSlider;
  // Runs from 0 to 1 and shows where the first milestone lies as a share of the last.
  engine::Ref<engine::ui::Slider> _firstMilestoneSlider;
  engine::Ref<engine::ui::Text> _priceText;
  engine::Ref<engine::ui::Text> _accumulatedAmountText;
  engine::Ref<engine::ui::Text> _firstMilestoneText;
  engine::Ref<engine::ui::Text> _lastMilestoneText;
  engine::Ref<engine::GameObject> _millestone1ReachedView;
  engine::Ref<engine::GameObject> _millestoneLastReachedView;
  engine::Ref<engine::ui::Button> _buyButton;
  engine::Ref<engine::GameObject> _benefitView;
  engine::Ref<engine::ui::Text> _discountPercentText;

  void Construct(std::shared_ptr<IPiggyBankAvailabilityProvider> availability,
                 std::shared_ptr<IPiggyBankStorage> storage,
                 engine::di::Optional<sdk::store::IPaymentChannel> prices,
                 std::shared_ptr<IPiggyBankDiscountController> discount, engine::di::Optional<IBoardHud> hud);
  using InjectMethod = engine::di::Method<&PiggyBankView::Construct>;

  // Closes the screen instead when no unclaimed offer is available. With showOnboarding the main
  // part waits for the confirmation.
  void ShowPopup(bool showOnboarding);
  // Also drops the current row, so CurrentData is empty afterwards.
  void Hide();
  engine::rx::Observable<std::string> OnBuyButtonClicked() const { return _onBuyButtonClicked.AsObservable(); }
  void PlayFirstMilestoneReachedCelebration();
  void PlayLastMilestoneReachedCelebration();
  void ShowBuyTip();
  // Does nothing while no row is held. It draws the held row, and offerId only selects the record
  // for the amount and the active product.
  void Refresh(const std::string& offerId);
  // Stores the number now on screen, which may still be part of a running count; the next opening
  // starts from it.
  void SaveLastDisplayedAccumulated();
  // The price text: empty without a product or prices; with `oldSku` the old price struck through.
  std::string PriceText(const std::string& sku, const std::string& oldSku) const;

  bool IsShown() const { return rootIsActive(); }
  int CurrentDisplayedAccumulated() const { return _currentDisplayedAccumulated; }
  const std::optional<PiggyBankData>& CurrentData() const { return _currentData; }
  PiggyBankOnboardingUiView* OnboardingView() const { return _onboardingUiView.get(); }
  engine::GameObject* MainView() const { return _mainView.get(); }
  engine::ui::Button* BuyButton() const { return _buyButton.get(); }
  engine::ui::Button* CloseButton() const { return _closeButton.get(); }
  PiggyBankTooltipsHelper* TooltipsHelper() const { return _tooltipsHelper.get(); }

 protected:
  void Awake() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  void ShowOnboarding(bool withAnimation);
  engine::Task<> HideOnboarding(bool withFlip);
  // The two static coroutines take the view as a reference they can test after each wait, because
  // it may be destroyed meanwhile.
  static engine::Task<> PlayFlipAsync(engine::Ref<PiggyBankView> self, engine::CancellationToken token);
  void ShowMainContent();
  void ShowValue(int value);
  void StopAmountAnimation();
  static engine::Task<> AnimateAccumulatedValue(engine::Ref<PiggyBankView> self, int from, int to,
                                                std::shared_ptr<engine::CancellationTokenSource> source);
  std::string MilestoneText(int value) const;
  void SetHudPaused(bool paused);

  std::shared_ptr<IPiggyBankAvailabilityProvider> _availability;
  std::shared_ptr<IPiggyBankStorage> _storage;
  std::shared_ptr<sdk::store::IPaymentChannel> _prices;
  std::shared_ptr<IPiggyBankDiscountController> _discount;
  std::shared_ptr<IBoardHud> _hud;

  // Filled by ShowPopup and cleared by Hide. It is a copy of the provider's row.
  std::optional<PiggyBankData> _currentData;
  // Mutable because the const getter hands out an observable of it.
  mutable engine::rx::Subject<std::string> _onBuyButtonClicked;
  // One source for each count. It is shared with the coroutine, so dropping it here doesn't
  // destroy it under a running count.
  std::shared_ptr<engine::CancellationTokenSource> _amountAnimation;
  // Set only after the delay has passed, so during the delay a count can be stopped only through
  // the source.
  std::shared_ptr<engine::tween::Tween> _amountTween;
  int _currentDisplayedAccumulated = 0;
  // True from OnShow to OnHide, so that only a screen that paused the HUD releases it.
  bool _pausedHud = false;
  engine::rx::Disposable _storageSubscription;
  // Ended at the first confirmation, by Hide or by OnDestroy.
  engine::rx::Disposable _onboardingSubscription;
  engine::rx::CompositeDisposable _buttons;
  // Cancelled once, in OnDestroy, to end a flip that is still awaited.
  engine::CancellationTokenSource _destroyed;
};
