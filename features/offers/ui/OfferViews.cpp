/*
 * Builds the lootbox offer popup in code and registers the offers' templates. The popup's builder
 * nests a window under the root and a sliding content node under the window, then hangs the panel,
 * countdown and info button on the content so that they move together. Along the way it fills the
 * public references that OfferPackPopUpView works with. Register must run before these templates
 * are looked up by name.
 */
#include "features/offers/ui/OfferViews.h"

#include "core/ITimeProvider.h"
#include "economy/presentation/ILootboxInfoPanel.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/offers/ui/OfferPackPopUpView.h"
#include "features/offers/ui/TimerView.h"
#include "features/shop/IShopLootboxUIController.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"

namespace OfferViews {

namespace {

// Over the HUD and the shop screen, under the shop's lootbox window that its info button opens.
constexpr int kSortingOrder = 14;
const engine::Color kLight{1, 1, 1, 1};
const engine::Color kBanner{0.75f, 0.2f, 0.22f, 1};
const engine::Color kInfo{0.25f, 0.6f, 0.9f, 1};

}  // namespace

engine::Template MakeOfferPackPopup() {
  return engine::Template(
      OfferPackPopupTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kSortingOrder);
        // The view sits on the root, outside the window it switches on and off.
        auto& view = root.AddComponent<OfferPackPopUpView>();
        auto& window = ui_nodes::Stretch("Window", root.transform());
        view._window = &window.gameObject();
        view._canvasGroup = &window.gameObject().AddComponent<engine::ui::CanvasGroup>();
        auto& content = ui_nodes::Stretch("Content", window);
        view._content = &content;
        // The item views' lootbox panel, as registered by them.
        const engine::Template panelTemplate = engine::Templates::Find(ILootboxInfoPanel::TemplateName);
        // Without a registered panel the popup is still built, with its countdown and info button;
        // the view's panel, buy and close getters then return null and there is no background
        // button to tap.
        if (ILootboxInfoPanel* panel = panelTemplate.IsValid()
                                           ? engine::Instantiate(panelTemplate, &content).GetComponent<ILootboxInfoPanel>()
                                           : nullptr) {
          // The view keeps the panel's object and finds the ILootboxInfoPanel on it again when
          // needed, so this object must carry that component.
          view._lootboxInfoView = &panel->PanelObject();
          if (engine::ui::Button* dim = panel->PanelBackgroundButton()) {
            // The dim belongs to the panel and already has a Button; the added ObservedButton
            // wraps it so that the view can subscribe to its taps.
            auto& close = dim->gameObject().AddComponent<ObservedButton>();
            close.Button = dim;
            view._backgroundCloseButton = &close;
          }
        }
        // The countdown on a banner over the panel, the info button beside it.
        auto& banner = ui_nodes::Node("Timer", content, {0.5f, 0.5f}, {0, 610}, {520, 90});
        ui_nodes::Plate(banner, kBanner).SetSprite(engine::Sprites::Get("shop_popup"));
        ui_nodes::Plate(ui_nodes::Node("Icon", banner, {0, 0.5f}, {50, 0}, {56, 56}), kLight)
            .SetSprite(engine::Sprites::Get("shop_timer"));
        auto& timer = banner.gameObject().AddComponent<TimerView>();
        // The banner is 520 wide. The text, 400 wide and 30 right of the centre, starts 90 from
        // the left edge, clear of the icon, which ends at 78.
        timer._timerText = &ui_nodes::AddText(ui_nodes::Node("Text", banner, {0.5f, 0.5f}, {30, 0}, {400, 70}), 40, kLight);
        view._timerView = &timer;
        // A child of the content, not of the banner: its left edge is at 330 - 40 = 290, 30 past
        // the banner's right edge at 260.
        auto& info = ui_nodes::Node("InfoButton", content, {0.5f, 0.5f}, {330, 610}, {80, 80});
        auto& infoFace = ui_nodes::Plate(info, kInfo, true);
        auto& infoButton = info.gameObject().AddComponent<engine::ui::Button>();
        infoButton.targetGraphic = &infoFace;
        ui_nodes::AddText(ui_nodes::Stretch("Label", info), 48, kLight).SetText("i");
        auto& observed = info.gameObject().AddComponent<ObservedButton>();
        observed.Button = &infoButton;
        view._infoButton = &observed;
        // The popup starts hidden: IsShown is false until Show turns the window on.
        window.gameObject().SetActive(false);
      },
      true);
}

void Register() {
  engine::Templates::Register(OfferPackPopupTemplate, MakeOfferPackPopup());
  // Both HUD widgets come from the same maker and differ only in the strings passed. Each name is
  // given twice, to the registry and to the maker, and the two must stay equal.
  engine::Templates::Register(StarterPackWidgetTemplate,
                              SlotWidgetTemplates::Make(StarterPackWidgetTemplate, "hud_widget_starter_pack",
                                                        "Main/specialOffer.name.StarterPack"));
  engine::Templates::Register(OfferWidgetTemplate,
                              SlotWidgetTemplates::Make(OfferWidgetTemplate, "hud_widget_offer", "Main/hud.widget.offer"));
}

}  // namespace OfferViews
