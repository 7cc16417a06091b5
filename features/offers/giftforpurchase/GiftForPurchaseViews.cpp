/*
 * Builds the gift's HUD widget and its window in code, and gives both views the setters a
 * controller drives. Each MakeTemplate assembles a node tree and stores pointers to its parts in
 * the view; the methods then work through those pointers and skip a part that is null. The views
 * hold no rules of the offer: the click action, the caption and the rewards come from the caller.
 * The window starts hidden, and its rewards must be set for each opening because Hide clears them.
 */
#include <utility>

#include "characters/DromakCardDrawerData.h"
#include "characters/DromakCardSlot.h"
#include "characters/cards/DromakCardViews.h"
#include "economy/presentation/IItemTilesView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "features/offers/giftforpurchase/GiftForPurchaseEventWindowView.h"
#include "features/offers/giftforpurchase/GiftForPurchaseLiveOpsWidgetView.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"
#include "ui/items/ItemCommonVisualData.h"

namespace {

constexpr int kGiftWindowSortingOrder = 900;
constexpr const char* kGiftTileTemplate = "ItemFlexView_Tile";
// Same string as the widget view's ContentKey but a separate constant, so a change to one leaves
// the other as it was.
constexpr const char* kGiftWidgetSprite = "hud_widget_gift_for_purchase";
constexpr const char* kGiftWindowSprite = "gift_for_purchase_window";
constexpr const char* kGiftButtonSprite = "FightPopupButton";
constexpr const char* kGiftCloseSprite = "FightPopupClose";
constexpr engine::Color kGiftInk{1, 1, 1, 1};
constexpr engine::Color kGiftButtonInk{0.16f, 0.12f, 0.1f, 1};

// Puts two components on one node: the toolkit button from PlainButton and an ObservedButton that
// points to it. The views keep the latter, since they work through its Clicked event and
// SetInteractable.
ObservedButton& GiftButton(engine::RectTransform& rt, const char* sprite) {
  auto& toolkit = ui_nodes::PlainButton(rt, {1, 1, 1, 1});
  if (auto* face = rt.gameObject().GetComponent<engine::ui::Image>()) face->SetSprite(engine::Sprites::Get(sprite));
  auto& button = rt.gameObject().AddComponent<ObservedButton>();
  button.Button = &toolkit;
  return button;
}

// Without a valid tile template the result is null; the empty holder node stays, and the window's
// reward methods skip that tile.
IItemTileView* GiftRewardTile(engine::Transform& parent, const char* name, engine::Vector2 position) {
  auto& holder = ui_nodes::Node(name, parent, {0.5f, 0.5f}, position, {220, 260});
  const engine::Template tile = engine::Templates::Find(kGiftTileTemplate);
  return tile.IsValid() ? engine::Instantiate(tile, &holder).GetComponent<IItemTileView>() : nullptr;
}

// Clear removes handlers whoever added them, so binding twice leaves one action, and an empty
// action leaves none. For the same reason this must not be used on the close button: the Hide
// subscription made in Awake would go too.
void RebindGiftClick(ObservedButton* button, std::function<void()> action) {
  if (!button) return;
  button->Clicked.Clear();
  if (action) button->Clicked.Subscribe(std::move(action));
}

}  // namespace

void GiftForPurchaseLiveOpsWidgetView::Awake() {
  if (_characterImage) _characterImage->gameObject().SetActive(_characterImage->sprite() != nullptr);
}

void GiftForPurchaseLiveOpsWidgetView::BindClick(std::function<void()> action) {
  RebindGiftClick(_button.get(), std::move(action));
}

void GiftForPurchaseLiveOpsWidgetView::SetCharacterSprite(std::shared_ptr<engine::Sprite> sprite) {
  if (!_characterImage) return;
  // Read before the move below, which leaves `sprite` null.
  const bool shown = sprite != nullptr;
  _characterImage->SetSprite(std::move(sprite));
  _characterImage->gameObject().SetActive(shown);
}

void GiftForPurchaseLiveOpsWidgetView::SetLocked(bool locked) {
  if (_button) _button->SetInteractable(!locked);
}

engine::Template GiftForPurchaseLiveOpsWidgetView::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({128, 128});
        auto& button = GiftButton(rt, kGiftWidgetSprite);
        auto& view = root.AddComponent<GiftForPurchaseLiveOpsWidgetView>();
        view._button = &button;
        auto& portrait = ui_nodes::Node("Character", rt, {0.5f, 0.5f}, {0, 6}, {96, 96});
        auto& image = portrait.gameObject().AddComponent<engine::ui::Image>();
        // Keeps the portrait out of pointer hit tests, so the button's own face beneath it
        // receives the click.
        image.raycastTarget = false;
        view._characterImage = &image;
      },
      true);
}

void GiftForPurchaseEventWindowView::Awake() {
  // Subscribed under `this` so that OnDestroy can drop this view's handler alone. The field must
  // be set before Awake runs, or the button gets no handler.
  if (_closeButton) _closeButton->Clicked.Subscribe(this, [this] { Hide(); });
}

void GiftForPurchaseEventWindowView::OnDestroy() {
  if (_closeButton) _closeButton->Clicked.UnsubscribeAll(this);
}

void GiftForPurchaseEventWindowView::Show() { gameObject().SetActive(true); }

void GiftForPurchaseEventWindowView::Hide() {
  // Show only switches the window on, so a reward left here would appear again if the next opening
  // did not set it.
  if (_firstReward) _firstReward->HideItem();
  if (_secondReward) _secondReward->HideItem();
  if (_characterReward) _characterReward->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

void GiftForPurchaseEventWindowView::BindClaimClick(std::function<void()> action) {
  RebindGiftClick(_claimButton.get(), std::move(action));
}

// Changes the caption only. The action comes from BindClaimClick, so a caller that switches one
// must keep the other in step.
void GiftForPurchaseEventWindowView::SetClaimButtonText(bool canClaimReward) {
  if (_claimButtonText) _claimButtonText->SetTerm(canClaimReward ? ClaimKey : ToShopKey);
}

void GiftForPurchaseEventWindowView::SetClaimButtonInteractable(bool interactable) {
  if (_claimButton) _claimButton->SetInteractable(interactable);
}

void GiftForPurchaseEventWindowView::ShowFirstReward(std::shared_ptr<const ItemCommonVisualData> item) {
  if (_firstReward) _firstReward->ShowItem(item);
}

void GiftForPurchaseEventWindowView::ShowSecondReward(std::shared_ptr<const ItemCommonVisualData> item) {
  if (_secondReward) _secondReward->ShowItem(item);
}

void GiftForPurchaseEventWindowView::ShowCharacterReward(const DromakCardDrawerData& card) {
  if (!_characterReward) return;
  // Needed at each call, since both the template and Hide leave the slot off.
  _characterReward->gameObject().SetActive(true);
  if (DromakCardDrawer* drawer = _characterReward->Drawer()) drawer->Draw(card);
}

engine::Template GiftForPurchaseEventWindowView::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kGiftWindowSortingOrder);
        auto& view = root.AddComponent<GiftForPurchaseEventWindowView>();
        auto& panel = ui_nodes::Node("Panel", root.transform(), {0.5f, 0.5f}, {0, 0}, {860, 1180});
        ui_nodes::Plate(panel, {1, 1, 1, 1}, true).SetSprite(engine::Sprites::Get(kGiftWindowSprite));
        auto& title = ui_nodes::Node("Title", panel, {0.5f, 1}, {0, -90}, {760, 100});
        ui_nodes::AddText(title, 50, kGiftInk);
        ui_nodes::Term(title, "GiftForPurchase/window.title");
        auto& closeRt = ui_nodes::Node("CloseButton", panel, {1, 1}, {-70, -70}, {110, 110});
        view._closeButton = &GiftButton(closeRt, kGiftCloseSprite);
        auto& claimRt = ui_nodes::Node("ClaimButton", panel, {0.5f, 0}, {0, 120}, {520, 140});
        view._claimButton = &GiftButton(claimRt, kGiftButtonSprite);
        auto& caption = ui_nodes::Node("Label", claimRt, {0.5f, 0.5f}, {0, 0}, {480, 110});
        ui_nodes::AddText(caption, 48, kGiftButtonInk);
        ui_nodes::Term(caption, ToShopKey);
        view._claimButtonText = caption.gameObject().GetComponent<engine::ui::LocalizedText>();
        // The holders are 220 wide and placed 260 apart, from -130 to 130, which leaves a gap of
        // 40 between the tiles.
        view._firstReward = GiftRewardTile(panel, "FirstReward", {-130, 250});
        view._secondReward = GiftRewardTile(panel, "SecondReward", {130, 250});
        auto& slot = ui_nodes::Node("CharacterReward", panel, {0.5f, 0.5f}, {0, -150}, {300, 400})
                         .gameObject()
                         .AddComponent<DromakCardSlot>();
        slot._prefab = engine::Templates::Find(DromakCardViews::CardTemplate);
        slot._shardsPrefab = engine::Templates::Find(DromakCardViews::ShardsCardTemplate);
        view._characterReward = &slot;
        slot.gameObject().SetActive(false);
        // The finished window stays off until Show is called.
        root.SetActive(false);
      },
      true);
}
