/*
 * Builds the premium pack's popup as a node tree in code and registers it, together with the HUD
 * widget, under the names the header declares. The builder puts the view component on the root,
 * then creates the window, dim, panel, texts and buttons beneath it and hands the view a reference
 * to each part it will drive. Texts that depend on the pack stay empty here, because the view
 * fills them later.
 */
#include "features/premium/ui/PremiumPackViews.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/premium/IPremiumLocalizationProvider.h"
#include "features/premium/ui/PremiumPackPopUpView.h"
#include "features/shop/IPremiumPackController.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"

namespace PremiumPackViews {

namespace {

// Over the HUD, the fight screen, the shop and the lootbox offers' popup.
constexpr int kPremiumPopupSortingOrder = 15;
const engine::Color kPremiumLight{1, 1, 1, 1};
// The alpha of 0.6 lets the screen behind show through; the other colours here are opaque.
const engine::Color kPremiumDim{0, 0, 0, 0.6f};
const engine::Color kPremiumPanel{0.16f, 0.12f, 0.28f, 1};
const engine::Color kPremiumGold{0.95f, 0.75f, 0.2f, 1};
const engine::Color kPremiumBuy{0.3f, 0.7f, 0.3f, 1};
const engine::Color kPremiumClose{0.75f, 0.2f, 0.22f, 1};

// A button with its caption; `label` receives the caption's text field.
ObservedButton& PremiumPopupButton(engine::RectTransform& node, engine::Color face, const std::string& caption,
                                   float fontSize, engine::ui::Text** label = nullptr) {
  // The plate comes first because the button needs it as its target graphic.
  auto& graphic = ui_nodes::Plate(node, face, true);
  auto& button = node.gameObject().AddComponent<engine::ui::Button>();
  button.targetGraphic = &graphic;
  auto& text = ui_nodes::AddText(ui_nodes::Stretch("Label", node), fontSize, kPremiumLight);
  text.SetText(caption);
  // Callers that never change the caption later leave `label` null and get nothing back.
  if (label) *label = &text;
  // The observed button refers to the plain button on the same node, so that one has to exist
  // already.
  auto& observed = node.gameObject().AddComponent<ObservedButton>();
  observed.Button = &button;
  return observed;
}

}  // namespace

engine::Template MakePopup() {
  return engine::Template(
      PopupTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kPremiumPopupSortingOrder);
        auto& view = root.AddComponent<PremiumPackPopUpView>();
        auto& window = ui_nodes::Stretch("Window", root.transform());
        // The group sits on the window, which is the parent of both the dim and the panel, so it
        // covers them together.
        view._canvasGroup = &window.gameObject().AddComponent<engine::ui::CanvasGroup>();
        // The dim around the panel closes the popup, as does the cross on its corner.
        auto& dim = ui_nodes::Stretch("Dim", window);
        view._closeButtons.emplace_back(&PremiumPopupButton(dim, kPremiumDim, "", 10));
        auto& panel = ui_nodes::Node("Panel", window, {0.5f, 0.5f}, {0, 0}, {640, 820});
        ui_nodes::Plate(panel, kPremiumPanel, true).SetSprite(engine::Sprites::Get("premium_pack_popup"));
        ui_nodes::AddText(ui_nodes::Node("Title", panel, {0.5f, 1}, {0, -70}, {560, 80}), 52, kPremiumGold)
            .SetText("Premium");
        for (int i = 0; i < PerkLines; ++i) {
          auto& line = ui_nodes::Node("Perk" + std::to_string(i + 1), panel, {0.5f, 1},
                                      {0, -170.0f - 90.0f * static_cast<float>(i)}, {560, 80});
          view._premiumTexts.emplace_back(&ui_nodes::AddText(line, 30, kPremiumLight));
        }
        view._subscriptionText =
            &ui_nodes::AddText(ui_nodes::Node("Subscription", panel, {0.5f, 0}, {0, 250}, {560, 60}), 30, kPremiumGold);
        auto& buy = ui_nodes::Node("BuyButton", panel, {0.5f, 0}, {0, 120}, {360, 110});
        // The price is the button's own caption, so the helper passes the text it makes back
        // through this pointer.
        engine::ui::Text* price = nullptr;
        view._purchaseButton = &PremiumPopupButton(buy, kPremiumBuy, "", 40, &price);
        view._priceText = price;
        view._priceIcon = &ui_nodes::Plate(ui_nodes::Node("PriceIcon", buy, {0, 0.5f}, {50, 0}, {56, 56}), kPremiumGold);
        auto& cross = ui_nodes::Node("CloseButton", panel, {1, 1}, {-40, -40}, {72, 72});
        view._closeButtons.emplace_back(&PremiumPopupButton(cross, kPremiumClose, "x", 40));
        // Only the window is switched off, not the root, so hiding the popup does not deactivate
        // the view component along with it.
        window.gameObject().SetActive(false);
      },
      true);
}

void Register() {
  // The name used as the key is also the one the template is built with, so the two stay equal
  // through the shared constant.
  engine::Templates::Register(PopupTemplate, MakePopup());
  engine::Templates::Register(WidgetTemplate, SlotWidgetTemplates::Make(WidgetTemplate, "hud_widget_premium_pack",
                                                                        "Main/specialOffer.name.PremiumPack"));
}

}  // namespace PremiumPackViews
