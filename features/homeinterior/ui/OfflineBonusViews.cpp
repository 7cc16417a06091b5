/*
 * Builds the offline bonus window in code and registers it together with its HUD widget. The
 * window's builder creates the node tree and stores each node the view later drives in the view's
 * public fields, which OfflineBonusView reads when it subscribes, fills and animates. Text that
 * never changes gets a localization term here, while the times, rewards and multiplied claim label
 * are left for SetData to write.
 */
#include "features/homeinterior/ui/OfflineBonusViews.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/homeinterior/ui/OfflineBonusView.h"
#include "features/offers/IAdsController.h"
#include "features/shop/IPremiumService.h"
#include "ui/UINodes.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"

namespace OfflineBonusViews {

namespace {

// Over the HUD and its widgets.
constexpr int kOfflineBonusSortingOrder = 15;
const engine::Color kOfflineLight{1, 1, 1, 1};
// Partly transparent, so the interior stays visible behind the window.
const engine::Color kOfflineDim{0, 0, 0, 0.6f};
const engine::Color kOfflinePanel{0.14f, 0.2f, 0.3f, 1};
const engine::Color kOfflineGreen{0.3f, 0.7f, 0.3f, 1};
const engine::Color kOfflineClose{0.75f, 0.2f, 0.22f, 1};
const engine::Color kOfflineTrack{0.08f, 0.1f, 0.14f, 1};
const engine::Color kOfflineGold{0.95f, 0.75f, 0.2f, 1};

// Makes a button with a stretched caption. The label and background pointers are optional outputs
// for callers that restyle those parts later; the image is looked up only after PlainButton has
// set up the node.
engine::ui::Button& OfflineButton(engine::RectTransform& node, engine::Color face, const std::string& caption,
                                  float fontSize, engine::ui::Text** label = nullptr,
                                  engine::ui::Image** background = nullptr) {
  engine::ui::Button& button = ui_nodes::PlainButton(node, face);
  if (background) *background = node.gameObject().GetComponent<engine::ui::Image>();
  auto& text = ui_nodes::AddText(ui_nodes::Stretch("Label", node), fontSize, kOfflineLight);
  text.SetText(caption);
  if (label) *label = &text;
  return button;
}

}  // namespace

// The view sits on the root, and the part it shows and hides is the "Window" child. Hiding
// therefore leaves the view's own object active, ready for the next Show.
engine::Template MakeWindow() {
  return engine::Template(
      WindowTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kOfflineBonusSortingOrder);
        auto& view = root.AddComponent<OfflineBonusView>();
        auto& window = ui_nodes::Stretch("Window", root.transform());
        view.rootObject = &window.gameObject();
        // One group over the whole window lets Show and Hide fade and lock the dimmer, the panel
        // and the buttons together.
        view.canvasGroup = &window.gameObject().AddComponent<engine::ui::CanvasGroup>();
        ui_nodes::Plate(ui_nodes::Stretch("Dim", window), kOfflineDim, true);
        auto& panel = ui_nodes::Node("Panel", window, {0.5f, 0.5f}, {0, 0}, {760, 900});
        view.contentPanel = &panel;
        ui_nodes::Plate(panel, kOfflinePanel, true).SetSprite(engine::Sprites::Get("offline_bonus_window"));
        auto& title = ui_nodes::Node("Title", panel, {0.5f, 1}, {0, -80}, {640, 80});
        ui_nodes::AddText(title, 48, kOfflineGold);
        ui_nodes::Term(title, "Main/offline_bonus.title");
        view.offlineTimeText =
            &ui_nodes::AddText(ui_nodes::Node("OfflineTime", panel, {0.5f, 1}, {0, -190}, {640, 60}), 36, kOfflineLight);
        auto& track = ui_nodes::Node("Progress", panel, {0.5f, 1}, {0, -270}, {600, 40});
        ui_nodes::Plate(track, kOfflineTrack);
        auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
        auto& fill = ui_nodes::Stretch("Fill", track);
        ui_nodes::Plate(fill, kOfflineGreen);
        slider.fillRect = &fill;
        // The slider serves only as a progress bar: the player can't drag it, and SetData sets its
        // value.
        slider.SetInteractable(false);
        view.progressSlider = &slider;
        // The plain reward and its button are anchored at a quarter of the panel's width, the ad
        // reward and its button at three quarters. On the 760 wide panel that is 190 and 570, so
        // the 320 wide buttons, 380 apart, keep a gap of 60.
        view.baseRewardText =
            &ui_nodes::AddText(ui_nodes::Node("BaseReward", panel, {0.25f, 0}, {0, 330}, {320, 80}), 44, kOfflineGold);
        view.adRewardText =
            &ui_nodes::AddText(ui_nodes::Node("AdReward", panel, {0.75f, 0}, {0, 330}, {320, 80}), 44, kOfflineGold);
        // The ad reward's text and its coin are the two objects SetData switches along with the ad
        // button, so the right column appears or disappears as a whole.
        view.adDependentObject1 = &view.adRewardText->gameObject();
        auto& coin = ui_nodes::Node("AdRewardCoin", panel, {0.75f, 0}, {0, 400}, {72, 72});
        ui_nodes::Plate(coin, kOfflineGold).SetSprite(engine::Sprites::Get("hud_widget_offline_bonus"));
        view.adDependentObject2 = &coin.gameObject();

        auto& claim = ui_nodes::Node("ClaimButton", panel, {0.25f, 0}, {0, 160}, {320, 120});
        engine::ui::Text* claimLabel = nullptr;
        // The caption starts empty because the term on the label supplies it. The ad button's
        // label gets no term, since SetData writes it with the multiplier filled in and picks
        // between two keys.
        view.claimButton = &OfflineButton(claim, kOfflineGreen, "", 40, &claimLabel);
        ui_nodes::Term(*claimLabel->gameObject().rectTransform(), "Main/claim");

        auto& claimAd = ui_nodes::Node("ClaimAdButton", panel, {0.75f, 0}, {0, 160}, {320, 120});
        engine::ui::Text* adLabel = nullptr;
        engine::ui::Image* adBackground = nullptr;
        // Takes the view's own regular colour, so the button looks the same before the first
        // SetData as after one for a regular player.
        view.claimAdButton = &OfflineButton(claimAd, view.normalSpriteColor, "", 36, &adLabel, &adBackground);
        view.doubleRewardButtonText = adLabel;
        view.doubleRewardButtonBackground = adBackground;
        auto& icon = ui_nodes::Node("Icon", claimAd, {0, 0.5f}, {44, 0}, {56, 56});
        view.doubleRewardButtonIcon = &ui_nodes::Plate(icon, engine::Color::white());
        // The ad's mark: a light badge that says what the button plays.
        ui_nodes::AddText(ui_nodes::Stretch("Mark", icon), 26, kOfflineTrack).SetText("AD");
        // The same object carries the icon image and the "AD" mark, so switching it off for
        // premium removes both.
        view.adIcon = &icon.gameObject();
        view.doubleRewardButtonFade = &ui_nodes::Plate(ui_nodes::Stretch("Fade", claimAd), {1, 1, 1, 0.12f});

        auto& cross = ui_nodes::Node("CloseButton", panel, {1, 1}, {-44, -44}, {80, 80});
        view.closeButton = &OfflineButton(cross, kOfflineClose, "x", 40);
        // The window starts hidden, so IsShown answers false until Show turns this object on.
        window.gameObject().SetActive(false);
      },
      true);
}

// The widget shares the window's title term and the sprite of the window's coin, so a change to
// either affects both places.
void Register() {
  engine::Templates::Register(WindowTemplate, MakeWindow());
  engine::Templates::Register(WidgetTemplate, SlotWidgetTemplates::Make(WidgetTemplate, "hud_widget_offline_bonus",
                                                                        "Main/offline_bonus.title"));
}

}  // namespace OfflineBonusViews
