/*
 * Draws one small fuse card from the numbers, sprite and rarity it is handed, and passes clicks on
 * its two buttons to its owner as events. It holds no selection state: the owner reacts to a
 * click, changes the counts and calls UpdateView again. MakeTemplate builds the nodes and fills
 * the fields that Awake and UpdateView use, and both of these skip a button, image or text that is
 * not set.
 */
#include "features/fuse/ui/DromakCardsMiniView.h"

#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/UINodes.h"

void DromakCardsMiniView::Awake() {
  // The listeners hold a checked reference instead of a bare this, so a click that arrives after
  // the view is gone does nothing.
  engine::Ref<DromakCardsMiniView> self(this);
  if (_selectButton) _selectClick = _selectButton->onClick.AddListener([self] {
    if (self) self->OnSelectButtonClicked.Raise();
  });
  if (_decreaseButton) _decreaseClick = _decreaseButton->onClick.AddListener([self] {
    if (self) self->OnDecreaseButtonClicked.Raise();
  });
}

// The tokens from Awake take off only this view's listeners. Clearing the events then drops the
// owner's handlers as well.
void DromakCardsMiniView::OnDestroy() {
  if (_selectButton) _selectButton->onClick.RemoveListener(_selectClick);
  if (_decreaseButton) _decreaseButton->onClick.RemoveListener(_decreaseClick);
  OnSelectButtonClicked.Clear();
  OnDecreaseButtonClicked.Clear();
}

void DromakCardsMiniView::UpdateView(std::int32_t selected, std::int32_t available,
                                     std::shared_ptr<engine::Sprite> sprite, ERarity rarity,
                                     DromakCardDisplayMode mode) {
  if (_characterImage) _characterImage->SetSprite(std::move(sprite));
  if (_backgroundImage) {
    switch (rarity) {
      case ERarity::Rare:
        _backgroundImage->SetSprite(_rareBackground);
        break;
      case ERarity::Epic:
        _backgroundImage->SetSprite(_epicBackground);
        break;
      case ERarity::Legendary:
        _backgroundImage->SetSprite(_legendaryBackground);
        break;
      case ERarity::Boss:
        _backgroundImage->SetSprite(_bossBackground);
        break;
      // Common cards land here, and so does every rarity without a case of its own.
      default:
        _backgroundImage->SetSprite(_commonBackground);
        break;
    }
  }
  // The available count is not used in this mode: 3 of 5 reads "3" here and "3/5" in the
  // interactive one. The early return leaves the select button as it was.
  if (mode == DromakCardDisplayMode::ReadOnly) {
    if (_counterText) _counterText->SetText(std::to_string(selected));
    if (_decreaseButton) _decreaseButton->gameObject().SetActive(false);
    return;
  }
  if (_counterText) _counterText->SetText(std::to_string(selected) + "/" + std::to_string(available));
  if (_selectButton) _selectButton->SetInteractable(true);
  // With nothing selected there is nothing to take back, so the button is hidden at 0 and returns
  // at 1. Setting it on every call also undoes an earlier ReadOnly update.
  if (_decreaseButton) _decreaseButton->gameObject().SetActive(selected > 0);
}

namespace {

const engine::Color kMiniInk{1, 1, 1, 1};
const engine::Color kMiniCounterPlate{0.05f, 0.05f, 0.08f, 0.8f};
const engine::Color kMiniDecrease{0.85f, 0.2f, 0.2f, 1};

// The argument is the end of the sprite's name: "rare" looks up "fuse_card_back_rare".
std::shared_ptr<engine::Sprite> MiniBackground(const char* rarity) {
  return engine::Sprites::Get(std::string("fuse_card_back_") + rarity);
}

}  // namespace

engine::Template DromakCardsMiniView::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({220, 280});
        auto& view = root.AddComponent<DromakCardsMiniView>();
        auto& back = ui_nodes::Stretch("Background", rt);
        // The select button and the rarity background share one stretched node, so the button
        // spans the whole card.
        view._selectButton = &ui_nodes::PlainButton(back, {1, 1, 1, 1});
        view._backgroundImage = back.gameObject().GetComponent<engine::ui::Image>();
        auto& portrait = ui_nodes::Node("Portrait", rt, {0.5f, 0.5f}, {0, 20}, {180, 180});
        view._characterImage = &ui_nodes::Plate(portrait, {1, 1, 1, 1});
        view._characterImage->preserveAspect = true;
        auto& counter = ui_nodes::Node("Counter", rt, {0.5f, 0}, {0, 36}, {200, 56});
        ui_nodes::Plate(counter, kMiniCounterPlate);
        auto& counterText = ui_nodes::Node("Text", counter, {0.5f, 0.5f}, {0, 0}, {196, 52});
        view._counterText = &ui_nodes::AddText(counterText, 38, kMiniInk);
        view._counterText->fontStyle = engine::ui::FontBold;
        auto& decrease = ui_nodes::Node("DecreaseButton", rt, {1, 1}, {-24, -24}, {64, 64});
        view._decreaseButton = &ui_nodes::PlainButton(decrease, kMiniDecrease);
        ui_nodes::Label("Minus", decrease, {0, 0}, {1, 1}, {}, {}, 50, kMiniInk).SetText("-");
        // Starts hidden, as a new card has nothing selected; UpdateView decides from then on.
        decrease.gameObject().SetActive(false);
        view._commonBackground = MiniBackground("common");
        view._rareBackground = MiniBackground("rare");
        view._epicBackground = MiniBackground("epic");
        view._legendaryBackground = MiniBackground("legendary");
        view._bossBackground = MiniBackground("boss");
        // Gives the card a background until the first UpdateView, and so has to come after the
        // sprite is fetched above.
        view._backgroundImage->SetSprite(view._commonBackground);
      },
      true);
}
