/*
 * Declares the dialog that asks the player to confirm one fusion and reports the answer through
 * two events without arguments. The template builder behind MakeTemplate fills the public
 * references, and injection hands Construct a localization that may be absent. Show then takes the
 * whole content of one confirmation in a single call: selected copies, portraits, target, price
 * and missing points.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/ERarity.h"
#include "core/ILocalization.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "features/fuse/IDromakFuseController.h"
#include "features/fuse/ui/RarityData.h"

class DromakCardsMiniView;
namespace engine {
class GameObject;
class RectTransform;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The confirmation of one fusion: the chosen copies, the target rarity's background and name, and the
// confirm button with the number of copies or, when points are bought, the dollar price and its tooltip.
class DromakFuseConfirmationView : public engine::Component {
 public:
  // Also the key under which RegisterDromakFuseTemplates registers the template.
  static constexpr const char* TemplateName = "DromakFuseConfirmationView";
  static constexpr const char* ExchangeButtonLocalizationKey = "Main/fuse.confirmation.button";
  static constexpr const char* ExchangePaidButtonLocalizationKey = "Main/fuse.paid_change_button";
  static constexpr const char* ExchangeTooltipLocalizationKey = "Main/fuse.confirmation.tooltip";

  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::ui::Button> _confirmButton;
  engine::Ref<engine::ui::Text> _confirmButtonText;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::RectTransform> _cardsContainer;
  engine::Template _miniViewTemplate;
  engine::Ref<engine::ui::Image> _backgroundImage;
  engine::Ref<engine::ui::Text> _rarityText;
  // Filled by the template builder with a background sprite and a name key for the five rarities
  // it lists. A rarity outside that list has no entry.
  std::map<ERarity, RarityData> _rarityData;
  engine::Ref<engine::GameObject> _paymentTooltip;
  engine::Ref<engine::ui::Text> _paymentTooltipText;

  engine::Event<> OnConfirmButtonClicked;
  engine::Event<> OnCloseButtonClicked;

  void Construct(engine::di::Optional<ILocalization> localization);
  using InjectMethod = engine::di::Method<&DromakFuseConfirmationView::Construct>;

  void Show(const DromakFuseSelectedCards& selected,
            const std::map<std::int32_t, std::shared_ptr<engine::Sprite>>& sprites, ERarity target,
            float paymentPrice, std::int32_t missingPoints);
  void Hide();
  bool IsShown() const;
  // Returns the member itself, not a copy, so the reference must not outlive the view and follows
  // later changes to the list.
  const std::vector<engine::Ref<DromakCardsMiniView>>& MiniViews() const { return _miniViews; }

  static engine::Template MakeTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<ILocalization> _localization;
  std::vector<engine::Ref<DromakCardsMiniView>> _miniViews;
  // Zero-initialised, so the tokens hold a defined value before a listener is added.
  engine::SubscriptionToken _confirmClick{}, _closeClick{};
};
