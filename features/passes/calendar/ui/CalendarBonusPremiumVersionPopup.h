#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/playevents/ShopData.h"
#include "engine/di/Deps.h"
#include "engine/math/Color.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "ui/items/ItemCommonVisualData.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine
namespace sdk::store {
class IPaymentChannel;
}
class ILocalization;

// What buying the week's premium line brings: the premium rewards claimable at once and those still to
// reach (or one grid of all when none is ahead), the price and the purchase button.
class CalendarBonusPremiumVersionPopup : public engine::Component {
 public:
  static constexpr const char* rewardsInProgressTitleKey = "Main/calendarbonus.premium_popup.rewards_in_progress_title";
  static constexpr const char* pricePreTitleKey = "Main/calendarbonus.premium_popup.price_pre_title";

  // Item grids: each shows its records as tiles laid out by the grid's own layout.
  engine::Ref<engine::RectTransform> _rewardsToClaimOnPurchase;
  engine::Ref<engine::RectTransform> _rewardsToClaimInProgress;
  engine::Ref<engine::RectTransform> _allRewardsToClaimOnPurchase;
  engine::Ref<engine::GameObject> _rewardsToCalimInProgressbackground;
  engine::Ref<engine::ui::CanvasGroup> _popupGroup;
  engine::Ref<engine::ui::Button> _pucrhaseButton;
  engine::Ref<engine::ui::Button> _cancelationButton;
  engine::Ref<engine::ui::Text> _priceText;
  engine::Ref<engine::ui::Text> _rewardsInProgressTitle;
  engine::Color _priceTextColor{1, 0.82f, 0.2f, 1};
  float _fadeDuration = 0.3f;
  float _moveOffset = 100;

  // The localization and the store's display prices, handed over by the container.
  void Construct(std::shared_ptr<ILocalization> localization,
                 engine::di::Optional<sdk::store::IPaymentChannel> prices);
  using InjectMethod = engine::di::Method<&CalendarBonusPremiumVersionPopup::Construct>;

  void Show(const ItemCommonVisualDataList& rewardsOnPurchase, const ItemCommonVisualDataList& rewardsInProgress,
            const ShopData& shopData, std::int32_t levelsInProgress);
  void Hide();
  void SetPriceText(const std::string& preTitleKey, const ShopData& shopData);

  engine::rx::Observable<engine::rx::Unit> PremiumPurchaseButtonClicked() {
    return _premiumPurchaseButtonClicked.AsObservable();
  }
  engine::rx::Observable<engine::rx::Unit> PremiumHideButtonClicked() { return _premiumHideButtonClicked.AsObservable(); }
  engine::ui::Button* PurchaseButton() const { return _pucrhaseButton.get(); }
  // The records each grid shows now, for the tests.
  std::size_t TilesIn(engine::RectTransform* grid) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Fill(engine::RectTransform* grid, const ItemCommonVisualDataList& items);
  std::string Localized(const std::string& key) const;
  void BindButtons();

  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<sdk::store::IPaymentChannel> _prices;
  engine::RectTransform* _rect = nullptr;
  engine::tween::TweenPtr _currentTween;
  bool _bound = false;
  engine::rx::CompositeDisposable _buttons;
  engine::rx::Subject<engine::rx::Unit> _premiumPurchaseButtonClicked;
  engine::rx::Subject<engine::rx::Unit> _premiumHideButtonClicked;
};
