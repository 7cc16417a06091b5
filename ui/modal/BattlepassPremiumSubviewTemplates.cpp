// The pass selection and upgrade panels' templates: a dim over the screen, a sliding panel with the offers,
// their buy buttons and a close button, and stars that turn behind the pass plus.
#include <string>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"
#include "ui/modal/BattlepassPremiumSelectionSubview.h"
#include "ui/modal/BattlepassPremiumSubviewTemplates.h"
#include "ui/modal/BattlepassPremiumUpgradeSubview.h"
#include "ui/qa/QaId.h"

namespace {

namespace ui = engine::ui;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

// The panels open on their own over the pass screen, below the reward popups and the modal popup.
constexpr int kPanelSortingOrder = 900;
constexpr engine::Color kOfferPanel{0.14f, 0.16f, 0.24f, 1};
constexpr engine::Color kOfferCard{0.22f, 0.26f, 0.38f, 1};
constexpr engine::Color kPlusCard{0.42f, 0.3f, 0.1f, 1};
// Also the colour of the button labels and of the star plates, so a change here reaches further
// than the offer texts.
constexpr engine::Color kOfferText{1, 1, 1, 1};
constexpr engine::Color kOfferGold{1, 0.84f, 0.3f, 1};
constexpr engine::Color kBuyGreen{0.3f, 0.74f, 0.36f, 1};
constexpr engine::Color kCloseRed{0.78f, 0.25f, 0.22f, 1};

// Positions count from the top centre of the parent, so y is negative going down: {0, -60} lies 60
// below the top edge.
ui::Text& OfferLabel(const std::string& name, Transform& parent, Vector2 position, Vector2 size,
                     float fontSize, engine::Color color = kOfferText) {
  auto& text = ui_nodes::Label(name, parent, {0.5f, 1}, {0.5f, 1}, position, size, fontSize, color);
  // Descriptions arrive localized, with no fixed length, and may need more than one line.
  text.enableWordWrapping = true;
  return text;
}

// Borrowed pointers to components on the new nodes, handed back together so that a builder can
// store the button and its label in separate view fields.
struct OfferButton {
  ObservedButton* button;
  ui::Text* label;
};

// The QA id is used only inside QA_TRACE, hence the maybe_unused mark.
OfferButton MakeOfferButton(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                            Vector2 size, engine::Color face, [[maybe_unused]] const char* qaId) {
  auto& rt = ui_nodes::Node(name, parent, anchor, position, size);
  auto& toolkit = ui_nodes::PlainButton(rt, face);
  auto& observed = rt.gameObject().AddComponent<ObservedButton>();
  observed.Button = &toolkit;
  QA_TRACE(QaId::Tag(&observed, qaId));
  // The anchors span the whole button and the size is relative to them, so the label is 16
  // narrower than its button: 344 on a 360 wide buy button, 64 on the 80 wide close button.
  auto& label = ui_nodes::Label("Label", rt, {0, 0}, {1, 1}, {}, {-16, 0}, 40, kOfferText);
  label.fontStyle = ui::FontBold;
  return {&observed, &label};
}

// The full-screen root with its dim and the centred panel that slides.
RectTransform& PanelRoot(engine::GameObject& root, float height) {
  ui_nodes::ScreenCanvas(root, kPanelSortingOrder);
  auto& rt = *root.rectTransform();
  // Anchors at opposite corners with a zero size delta make the root exactly as large as its
  // parent.
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetSizeDelta({0, 0});
  ui_nodes::Plate(ui_nodes::Stretch("Dim", rt), {0, 0, 0, 0.6f}, true);
  // Only this node is returned and becomes _panelTransform, so the slide moves the offers while
  // the dim stays where it is.
  auto& panel = ui_nodes::Node("Panel", rt, {0.5f, 0.5f}, {0, 0}, {980, height});
  ui_nodes::Plate(panel, kOfferPanel, true);
  return panel;
}

// Anchored to the panel's top right corner. Taking positions as centres, the 80 wide button covers
// 10 to 90 in from the top and right edges.
ObservedButton& CloseButton(RectTransform& panel) {
  auto close = MakeOfferButton("CloseButton", panel, {1, 1}, {-50, -50}, {80, 80}, kCloseRed, "pass_offer_close");
  close.label->SetText("X");
  return *close.button;
}

// Two stars behind a card's title, turning while the panel is shown.
void Stars(RectTransform& card, std::vector<engine::Ref<RectTransform>>& icons) {
  for (float x : {-180.0f, 180.0f}) {
    auto& star = ui_nodes::Node("SpinningStar", card, {0.5f, 1}, {x, -60}, {70, 70});
    auto& image = ui_nodes::Plate(star, kOfferText);
    image.SetSprite(engine::Sprites::Get("calendar_premium_star"));
    // Keeps the picture's proportions inside the square 70 by 70 node.
    image.preserveAspect = true;
    // The list is the view's _spinningIcons, which its Show() hands to the spins; a star left out
    // of it would stand still.
    icons.emplace_back(&star);
  }
}

}  // namespace

namespace BattlepassPremiumSubviewTemplates {

// Builds the two offer cards one below the other. Taking positions as centres, the regular card
// covers 120 to 540 below the panel's top and the plus card 560 to 1100, which leaves a gap of 20
// between them and 140 free at the bottom of the 1240 high panel. A change to one height or offset
// has to be balanced against the others.
engine::Template MakeSelection() {
  return engine::Template(
      BattlepassPremiumSelectionSubview::TemplateName,
      [](engine::GameObject& root) {
        auto& panel = PanelRoot(root, 1240);
        auto& view = root.AddComponent<BattlepassPremiumSelectionSubview>();
        // The view's Awake() skips an empty reference without logging, so the panel and the
        // buttons must be set before it runs or the slide and the clicks are lost.
        view._panelTransform = &panel;
        view._closeButton = &CloseButton(panel);
        auto& regular = ui_nodes::Node("RegularPass", panel, {0.5f, 1}, {0, -330}, {900, 420});
        ui_nodes::Plate(regular, kOfferCard);
        view._regularPassTitle = &OfferLabel("Title", regular, {0, -60}, {600, 100}, 48);
        view._regularPassDescription = &OfferLabel("Description", regular, {0, -190}, {820, 140}, 34);
        auto regularBuy =
            MakeOfferButton("BuyButton", regular, {0.5f, 0}, {0, 70}, {360, 100}, kBuyGreen, "pass_offer_buy_regular");
        view._regularPassBuyButton = regularBuy.button;
        // The price is the buy button's own label; Show() writes the text, so none is set here.
        view._regularPassPriceText = regularBuy.label;
        auto& plus = ui_nodes::Node("PassPlus", panel, {0.5f, 1}, {0, -830}, {900, 540});
        ui_nodes::Plate(plus, kPlusCard);
        Stars(plus, view._spinningIcons);
        view._passPlusTitle = &OfferLabel("Title", plus, {0, -60}, {560, 100}, 48, kOfferGold);
        view._passPlusDescription = &OfferLabel("Description", plus, {0, -170}, {820, 110}, 34);
        // The bonus and boost lines have fixed places: when the view hides one for a number of 0
        // or less, the other does not move up.
        view._passPlusExpBonus = &OfferLabel("ExpBonus", plus, {0, -260}, {820, 56}, 34, kOfferGold);
        view._passPlusExpBoost = &OfferLabel("ExpBoost", plus, {0, -320}, {820, 56}, 34, kOfferGold);
        // This button has the same node name as the one on the regular card; the parent and the QA
        // id tell them apart.
        auto plusBuy =
            MakeOfferButton("BuyButton", plus, {0.5f, 0}, {0, 70}, {360, 100}, kBuyGreen, "pass_offer_buy_plus");
        view._passPlusBuyButton = plusBuy.button;
        view._passPlusPriceText = plusBuy.label;
        // The panel starts inactive, and the view's Show() activates it.
        root.SetActive(false);
      },
      true);
}

// A single offer card under a title. Taking positions as centres, the 760 wide title ends 870 from
// the panel's left edge and the close button begins at 890, so a wider title would soon run into
// it.
engine::Template MakeUpgrade() {
  return engine::Template(
      BattlepassPremiumUpgradeSubview::TemplateName,
      [](engine::GameObject& root) {
        auto& panel = PanelRoot(root, 900);
        auto& view = root.AddComponent<BattlepassPremiumUpgradeSubview>();
        view._panelTransform = &panel;
        view._closeButton = &CloseButton(panel);
        view._title = &OfferLabel("Title", panel, {0, -80}, {760, 110}, 44);
        auto& plus = ui_nodes::Node("PassPlus", panel, {0.5f, 1}, {0, -470}, {900, 560});
        ui_nodes::Plate(plus, kPlusCard);
        Stars(plus, view._spinningIcons);
        view._passPlusTitle = &OfferLabel("Title", plus, {0, -60}, {560, 100}, 48, kOfferGold);
        view._passPlusDescription = &OfferLabel("Description", plus, {0, -170}, {820, 110}, 34);
        view._passPlusExpBonus = &OfferLabel("ExpBonus", plus, {0, -260}, {820, 56}, 34, kOfferGold);
        view._passPlusExpBoost = &OfferLabel("ExpBoost", plus, {0, -320}, {820, 56}, 34, kOfferGold);
        auto buy =
            MakeOfferButton("UpgradeButton", plus, {0.5f, 0}, {0, 70}, {360, 100}, kBuyGreen, "pass_offer_upgrade");
        view._upgradeBuyButton = buy.button;
        view._upgradePriceText = buy.label;
        root.SetActive(false);
      },
      true);
}

void Register() {
  // The panel's constant is both the template's own name and its registry key, so a lookup should
  // go through that constant too.
  engine::Templates::Register(BattlepassPremiumSelectionSubview::TemplateName, MakeSelection());
  engine::Templates::Register(BattlepassPremiumUpgradeSubview::TemplateName, MakeUpgrade());
}

}  // namespace BattlepassPremiumSubviewTemplates
