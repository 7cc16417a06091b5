#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "characters/DromakCard.h"
#include "core/ERarity.h"
#include "core/ILocalization.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

class DromakCardsMiniView;
class DromakFuseRarityView;
class IBoardHud;
class IGangScreenController;
namespace engine {
class GameObject;
class RectTransform;
class Sprite;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

// The fuse screen: the target-rarity buttons, the grid of mini cards, the points slider with the mark where
// bought points begin, and the exchange, auto-select (unselect while anything is selected), sort and close
// buttons. It raises what the player does and shows what it is told; it holds no fusion rules.
class DromakFuseView : public engine::Component {
 public:
  static constexpr const char* TemplateName = "DromakFuseView";
  static constexpr const char* ExchangeButtonLocalizationKey = "Main/fuse.change_button";
  static constexpr const char* ExchangePaidButtonLocalizationKey = "Main/fuse.paid_change_button";
  static constexpr const char* ExchangeDelimeterLocalizationKey = "Main/fuse.delimeter";
  static constexpr const char* AutoSelectButtonLocalizationKey = "Main/fuse.autochice";
  static constexpr const char* ResetButtonLocalizationKey = "Main/fuse.unselect";

  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::ui::Button> _closeButton;
  std::vector<engine::Ref<DromakFuseRarityView>> _rarityViews;
  engine::Ref<engine::ui::Slider> _slider;
  engine::Ref<engine::ui::Text> _sliderText;
  engine::Template _miniViewTemplate;
  engine::Ref<engine::RectTransform> _cardsContainer;
  engine::Ref<engine::ui::Button> _exchangeButton;
  engine::Ref<engine::ui::Image> _exchangeButtonImage;
  engine::Ref<engine::ui::Text> _exchangeButtonText;
  engine::Ref<engine::ui::Button> _autoSelectButton;
  engine::Ref<engine::ui::Text> _autoSelectButtonText;
  engine::Ref<engine::ui::Image> _autoSelectButtonImage;
  engine::Color _resetColor{1, 0, 0, 1};
  engine::Ref<engine::RectTransform> _paymentDelimiter;
  engine::Ref<engine::ui::Text> _paymentDelimiterText;
  engine::Ref<engine::ui::Image> _paymentDelimiterCurrencyIcon;
  engine::Ref<engine::GameObject> _paymentTooltip;
  engine::Ref<engine::ui::Button> _sortButton;
  engine::Ref<engine::ui::Image> _sortButtonImage;

  engine::Event<ERarity> OnRarityChanged;
  engine::Event<const DromakCard&> OnCardSelectButtonClicked;
  engine::Event<const DromakCard&> OnCardDecreaseButtonClicked;
  engine::Event<> OnExchangeButtonClicked;
  engine::Event<> OnAutoSelectButtonClicked;
  engine::Event<> OnResetButtonClicked;
  engine::Event<> OnSortButtonClicked;

  void Construct(engine::di::Optional<ILocalization> localization,
                 engine::di::Optional<IGangScreenController> gang, engine::di::Optional<IBoardHud> hud);
  using InjectMethod = engine::di::Method<&DromakFuseView::Construct>;

  // Opens on Legendary as a click on it would, with the exchange off and the auto-select button ready.
  void Show();
  // Closes; with a board HUD the gang screen redraws its cards.
  void Hide();
  void ChooseRarity(ERarity rarity);
  // Marks the rarity's button chosen without raising OnRarityChanged.
  void SetCurrentRarity(ERarity rarity);
  // Rebuilds the mini cards in list order; portraits and usable counts are looked up by character id.
  void InitializeCards(const std::vector<DromakCard>& cards,
                       const std::map<std::int32_t, std::shared_ptr<engine::Sprite>>& sprites,
                       const std::map<std::int32_t, std::int32_t>& counts);
  void UpdateCardView(const DromakCard& card, std::int32_t selected, std::int32_t available);
  void UpdateSlider(std::int32_t points, std::int32_t price, std::int32_t payablePoints, float priceValue);
  // The slider of a target that has no price: 0/0 with the exchange off.
  void ShowSliderWithoutPrice();
  void UpdateAutoSelectButton(bool anySelected);
  void UpdateSortButtonImage(bool ascending);

  std::vector<DromakCard> ShownCards() const;
  bool IsShown() const;
  bool IsAutoSelectMode() const { return _isAutoSelectMode; }
  // The mini card of the character; null without one.
  DromakCardsMiniView* MiniViewOf(std::int32_t dromakId) const;
  DromakFuseRarityView* RarityButton(ERarity rarity) const;

  static engine::Template MakeTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnRarityClicked(ERarity rarity);
  void SetExchangeButtonState(bool active);
  std::string Localized(const char* key) const;
  std::string Format(const char* key, std::int32_t value) const;
  void ClearMiniViews();

  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IGangScreenController> _gang;
  std::shared_ptr<IBoardHud> _hud;
  struct Shown {
    DromakCard card;
    engine::Ref<DromakCardsMiniView> view;
  };
  std::vector<Shown> _miniViews;
  std::map<std::int32_t, std::shared_ptr<engine::Sprite>> _sprites;
  engine::Color _exchangeButtonColor{1, 1, 1, 1};
  engine::Color _autoSelectButtonColor{1, 1, 1, 1};
  bool _isAutoSelectMode = true;
};
