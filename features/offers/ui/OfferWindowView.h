#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ERarity.h"
#include "engine/DateTime.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/offers/ui/OfferWindowViewData.h"

namespace engine {
class GameObject;
namespace ui {
class GridLayoutGroup;
class Text;
}  // namespace ui
}  // namespace engine
class IItemTileView;
class IItemTilesView;
class ObservedButton;
class UIStateColorController;

// The window of one personal offer: texts, the price with the old one struck through, purchases left, the
// reward tiles (a grid, or one large reward with the others beside it) or a character card coloured by
// rarity, a countdown, and buy and close buttons handed back to the window's controller. One template
// serves several template ids through its view configs.
class OfferWindowView : public engine::Component {
 public:
  static constexpr const char* AvailablePurchasesTemplateKey = "Offers/available_purchases";
  static constexpr const char* OldPriceOpen = "<s color=#FF0000><color=#EFDDB580><size=22>";
  static constexpr const char* OldPriceClose = "</size></color></s> ";

  engine::Ref<engine::ui::Text> _titleText;
  engine::Ref<engine::ui::Text> _descriptionText;
  engine::Ref<engine::ui::Text> _characterLayoutTitleText;
  engine::Ref<engine::ui::Text> _characterLayoutDescriptionText;
  engine::Ref<engine::ui::Text> _priceText;
  engine::Ref<engine::ui::Text> _characterLayoutPriceText;
  engine::Ref<engine::ui::Text> _saleText;
  engine::Ref<engine::ui::Text> _saleHeader;
  engine::Ref<engine::GameObject> _saleRoot;
  engine::Ref<engine::GameObject> _descriptionRoot;
  engine::Ref<engine::GameObject> _timerRoot;
  engine::Ref<engine::ui::Text> _timerText;
  engine::Ref<engine::GameObject> _characterLayoutTimerRoot;
  engine::Ref<engine::ui::Text> _characterLayoutTimerText;
  engine::Ref<engine::ui::Text> _availablePurchasesText;
  engine::Ref<ObservedButton> _buyButton;
  engine::Ref<ObservedButton> _closeButton;
  engine::Ref<ObservedButton> _characterLayoutBuyButton;
  engine::Ref<ObservedButton> _characterLayoutCloseButton;
  // Scene components, set by the template; none when it has no such part.
  IItemTilesView* _rewardsView = nullptr;
  engine::Ref<engine::ui::GridLayoutGroup> _rewardsGrid;
  // May be unset.
  engine::Ref<engine::GameObject> _plusRoot;
  IItemTileView* _plusPrimaryRewardsView = nullptr;
  IItemTilesView* _plusSecondaryRewardsView = nullptr;
  engine::Ref<engine::ui::GridLayoutGroup> _plusSecondaryRewardsGrid;
  engine::Ref<engine::GameObject> _characterCardRoot;
  engine::Ref<UIStateColorController> _characterRarityColorController;
  std::vector<OfferViewConfig> _viewConfigs;

  // Fills the window for the template id; throws when no view config serves the id.
  void Setup(const OfferWindowViewData& data, const std::string& id, std::function<void()> onBuy,
             std::function<void()> onClose);
  // Once a second, the first time a second from now: hides the countdown at zero, else writes the time left.
  void BindTimer(std::function<engine::TimeSpan()> getTimeLeft);
  void Show();
  // Stops the countdown.
  void Hide();

  bool IsCharacterOfferLayout() const { return _isCharacterOfferLayout; }
  ERarity ActiveCharacterRarity() const { return _activeCharacterRarity; }

  // The price with the old price struck through before it, when asked for and both are there.
  static std::string BuildPriceText(const OfferWindowViewData& data);
  // The purchases-left line: every "{0}" of the template becomes the count (never below 0); a template
  // without one gets a space and the count.
  static std::string AvailablePurchasesText(const std::string& textTemplate, int availablePurchases);
  // Fixed columns: the override when at least 1, else 1, 2, 3, 2 for 1 to 4 rewards and 3 from 5 on;
  // a count below 1 changes nothing.
  static void ApplyGrid(engine::ui::GridLayoutGroup* grid, int count, int columnsOverride);
  // The colour preset of a rarity's card.
  static const char* RarityPresetName(ERarity rarity);

 protected:
  void OnDestroy() override;

 private:
  void SetupAvailablePurchases(const OfferWindowViewData& data);
  void SetupRewards(const OfferWindowViewData& data);
  void ShowPlusLayoutRewards(const ItemCommonVisualDataListRef& rewards);
  void BindButtons();

  engine::rx::CompositeDisposable _disposables;
  engine::rx::Disposable _timerSubscription;
  std::function<void()> _onBuy;
  std::function<void()> _onClose;
  std::vector<RewardsLayoutVariant> _activeRewardLayoutVariants;
  bool _isCharacterOfferLayout = false;
  ERarity _activeCharacterRarity = ERarity::Common;
};
