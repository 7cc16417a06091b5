// The modal popup's template: a dim over the whole screen and five sliding panels, one per size.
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
#include "ui/items/ItemAmountView.h"
#include "ui/modal/BattlepassLevelPurchaseSubview.h"
#include "ui/modal/ModalPopupView.h"
#include "ui/modal/ModalSubview.h"
#include "ui/qa/QaId.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// The colours are constants, so building the template reads nothing loaded at run time. kPanelEdge
// also serves as the plate behind the reward tiles, with kModalTextWhite for the amounts drawn on
// it.
constexpr engine::Color kPanel{0.96f, 0.94f, 0.89f, 1};
constexpr engine::Color kPanelEdge{0.27f, 0.22f, 0.17f, 1};
constexpr engine::Color kInk{0.12f, 0.12f, 0.15f, 1};
// The popup is built while the game boots, before the art database is read: its faces are the database's
// button and text colours written out.
constexpr engine::Color kModalButtonGreen{0.3f, 0.74f, 0.36f, 1};
constexpr engine::Color kModalButtonGrey{0.62f, 0.63f, 0.66f, 1};
constexpr engine::Color kModalTextWhite{1, 1, 1, 1};
constexpr engine::Color kModalBarGrey{0.55f, 0.56f, 0.6f, 1};

// A wrapped label.
ui::Text& Label(const std::string& name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                Vector2 size, float fontSize, engine::Color color) {
  // Wrapping is switched on here for every label in this template, button captions included, so a
  // long text breaks into lines instead of running past its rect.
  auto& text = ui_nodes::Label(name, parent, anchorMin, anchorMax, position, size, fontSize, color);
  text.enableWordWrapping = true;
  return text;
}

// Both pointers refer to components owned by the button's game object. The caller only copies them
// into the subview's fields.
struct MadeButton {
  ObservedButton* button;
  ui::Text* label;
};

// Builds a button anchored to the bottom centre of its parent, so position.y counts up from the
// bottom edge. The tap is handled by a toolkit Button, and ObservedButton wraps it as the type the
// subviews hand out. The same three test ids recur in every subview, so an id names the button's
// role and not the panel it sits on.
MadeButton Button(const std::string& name, Transform& parent, Vector2 position, Vector2 size, engine::Color face,
                  [[maybe_unused]] const char* qaId) {
  // Position and size describe a centred rect: at y 100 with height 120 a button covers 40 to 160
  // above the bottom edge, which is the space the rows above must leave free.
  auto& rt = ui_nodes::Node(name, parent, {0.5f, 0}, {0.5f, 0}, position, size);
  auto& image = rt.gameObject().AddComponent<ui::Image>();
  image.SetColor(face);
  auto& toolkit = rt.gameObject().AddComponent<ui::Button>();
  toolkit.targetGraphic = &image;
  auto& observed = rt.gameObject().AddComponent<ObservedButton>();
  observed.Button = &toolkit;
  QA_TRACE(QaId::Tag(&observed, qaId));
  // The label stretches over the whole face with 20 units less width, a margin of 10 on either
  // side.
  auto& label = Label("Label", rt, {0, 0}, {1, 1}, {}, {-20, 0}, 44, kModalTextWhite);
  label.fontStyle = ui::FontBold;
  return {&observed, &label};
}

// Describes what differs between the four plain sizes. MakeTemplate fills it by position, and the
// three flags stand side by side, so reordering them would swap title, icon and progress bar
// without any compile error.
struct SubviewShape {
  const char* name;
  // The test id of the subview, which takes the taps on its description's links.
  const char* qaId;
  // Height of the outer frame. The face inside is 16 units shorter, so 520 leaves 504 for the
  // content.
  float height;
  bool title;
  bool icon;
  bool progress;
};

// Builds one inactive subview and wires its parts into ModalSubview. Title and icon are stacked
// from the top edge, buttons, progress bar and amount row from the bottom edge, and the
// description gets whatever lies between. A part the shape leaves out keeps its field null, which
// ModalSubview::Fill skips.
ModalSubview& Subview(Transform& parent, const SubviewShape& shape) {
  auto& root = ui_nodes::Stretch(shape.name, parent);
  auto& subview = root.gameObject().AddComponent<ModalSubview>();
  QA_TRACE(QaId::Tag(&subview, shape.qaId));
  // The frame and the panel inside it slide together.
  auto& panel = ui_nodes::Node("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {940, shape.height});
  panel.gameObject().AddComponent<ui::Image>().SetColor(kPanelEdge);
  // Stretched over the frame and 16 units smaller both ways, so 8 units of the edge colour stay
  // visible all round.
  auto& face = ui_nodes::Node("Face", panel, {0, 0}, {1, 1}, {}, {-16, -16});
  face.gameObject().AddComponent<ui::Image>().SetColor(kPanel);
  subview._panelTransform = &panel;

  // Running distance from the face's top edge to the next free spot. The title takes 100 (90 plus
  // a gap of 10) and the icon 240 (220 plus 20), so the large size ends at 50 + 100 + 240 = 390.
  float top = 50;
  if (shape.title) {
    auto& title = Label("Title", face, {0, 1}, {1, 1}, {0, -top - 45}, {-80, 90}, 52, kInk);
    title.fontStyle = ui::FontBold;
    subview._title = &title;
    top += 100;
  }
  if (shape.icon) {
    auto& icon = ui_nodes::Node("Icon", face, {0.5f, 1}, {0.5f, 1}, {0, -top - 110}, {220, 220});
    auto& image = icon.gameObject().AddComponent<ui::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    subview._iconImage = &image;
    top += 240;
  }
  // Above the buttons (and the progress bar), the amount row; the description above it.
  const float bottom = shape.progress ? 300 : 190;
  // Height reserved for the amount row even when it is hidden. The row itself is 60 high and
  // centred in it: with bottom at 190 it covers 195 to 255.
  constexpr float kAmountRow = 70;
  const float textBottom = bottom + kAmountRow;
  // With stretched anchors, this offset and negative size put the text exactly between top and
  // textBottom. For the medium size, top 150 and textBottom 260 give an offset of 55 and a size of
  // -410, which leaves 214 of the 624 high face. A new shape needs a height that keeps this
  // remainder positive.
  auto& description =
      Label("Description", face, {0, 0}, {1, 1}, {0, (textBottom - top) / 2}, {-90, -(top + textBottom)}, 40, kInk);
  // Taps on its links reach the subview.
  description.raycastTarget = true;
  subview._description = &description;

  auto& amount = ui_nodes::Node("AmountRow", face, {0.5f, 0}, {0.5f, 0}, {0, bottom + kAmountRow / 2}, {420, 60});
  auto& amountView = amount.gameObject().AddComponent<ItemAmountView>();
  amountView.IconSize = EItemSize::Default;
  // The text begins 60 units from the left edge of the row, just where the 60 wide icon created
  // below ends.
  amountView._amountRange = &Label("Amount", amount, {0, 0}, {1, 1}, {30, 0}, {-60, 0}, 40, kInk);
  auto& amountIcon = ui_nodes::Node("Icon", amount, {0, 0.5f}, {0, 0.5f}, {30, 0}, {60, 60})
                         .gameObject()
                         .AddComponent<ui::Image>();
  amountIcon.preserveAspect = true;
  amountIcon.raycastTarget = false;
  amountView._iconImage = &amountIcon;
  // Hidden until Fill finds amount data in the params.
  amount.gameObject().SetActive(false);
  subview._itemAmountView = &amountView;

  if (shape.progress) {
    // Covers 188 to 232 above the bottom edge, between the buttons, which end at 160, and the
    // amount row, which starts above 300 when a bar is present.
    auto& bar = ui_nodes::Node("ProgressBar", face, {0.5f, 0}, {0.5f, 0}, {0, 210}, {760, 44});
    bar.gameObject().AddComponent<ui::Image>().SetColor(kModalBarGrey);
    auto& fill = ui_nodes::Stretch("Fill", bar);
    auto& fillImage = fill.gameObject().AddComponent<ui::Image>();
    fillImage.SetColor(kModalButtonGreen);
    fillImage.raycastTarget = false;
    auto& slider = bar.gameObject().AddComponent<ui::Slider>();
    slider.fillRect = &fill;
    // The bar only displays progress. Its value comes from Fill, and the player cannot drag it.
    slider.SetInteractable(false);
    slider.SetValue(0);
    subview._progressBar = &slider;
  }

  // OK and cancel span -400 to -20 and 20 to 400 around the centre. The confirm button lies over
  // both, which works because SetButtons shows either the pair or confirm alone.
  const auto ok = Button("ButtonOk", face, {-210, 100}, {380, 120}, kModalButtonGreen, "modal_ok");
  const auto cancel = Button("ButtonCancel", face, {210, 100}, {380, 120}, kModalButtonGrey, "modal_cancel");
  const auto confirm = Button("ButtonConfirm", face, {0, 100}, {480, 120}, kModalButtonGreen, "modal_confirm");
  subview._buttonOk = ok.button;
  subview._buttonCancel = cancel.button;
  subview._cancelationText = cancel.label;
  subview._buttonConfirm = confirm.button;
  // OK and confirm both carry the confirmation text, so each label is kept and Fill writes the
  // same string to the two of them.
  subview._confirmationText = ok.label;
  subview._confirmationTextBig = confirm.label;
  root.gameObject().SetActive(false);
  return subview;
}

// A reward tile of the level purchase: a plate with the reward's icon and its amount below.
ItemAmountView& RewardTile(const std::string& name, Transform& parent, Vector2 position) {
  // In the 260 high tile the icon covers 20 to 180 from the top and the amount 10 to 70 from the
  // bottom, which leaves a gap of 10 between them.
  auto& tile = ui_nodes::Node(name, parent, {0.5f, 0.5f}, position, {240, 260});
  tile.gameObject().AddComponent<ui::Image>().SetColor(kPanelEdge);
  auto& view = tile.gameObject().AddComponent<ItemAmountView>();
  view.IconSize = EItemSize::Default;
  auto& icon = ui_nodes::Node("Icon", tile, {0.5f, 1}, {0, -100}, {160, 160}).gameObject().AddComponent<ui::Image>();
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  view._iconImage = &icon;
  view._amountRange = &Label("Amount", tile, {0, 0}, {1, 0}, {0, 40}, {-20, 60}, 40, kModalTextWhite);
  tile.gameObject().SetActive(false);
  return view;
}

// The pass's level purchase: title, description, the level's free and paid rewards (the paid one with its
// lock), the dollar price and the buttons.
BattlepassLevelPurchaseSubview& LevelPurchaseSubview(Transform& parent) {
  // Frame, title and buttons repeat the measures used in Subview, so a change to one usually
  // belongs in the other. No icon, amount row or progress bar is assigned here, and those
  // inherited fields stay null.
  auto& root = ui_nodes::Stretch("LevelPurchaseSubview", parent);
  auto& subview = root.gameObject().AddComponent<BattlepassLevelPurchaseSubview>();
  QA_TRACE(QaId::Tag(&subview, "modal_level_purchase"));
  auto& panel = ui_nodes::Node("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {940, 1020});
  panel.gameObject().AddComponent<ui::Image>().SetColor(kPanelEdge);
  auto& face = ui_nodes::Node("Face", panel, {0, 0}, {1, 1}, {}, {-16, -16});
  face.gameObject().AddComponent<ui::Image>().SetColor(kPanel);
  subview._panelTransform = &panel;
  auto& title = Label("Title", face, {0, 1}, {1, 1}, {0, -95}, {-80, 90}, 52, kInk);
  title.fontStyle = ui::FontBold;
  subview._title = &title;
  subview._description = &Label("Description", face, {0, 1}, {1, 1}, {0, -215}, {-90, 120}, 40, kInk);
  subview._reward1View = &RewardTile("Reward1", face, {-150, 40});
  // The tiles stand at -150 and 150 and are 240 wide, leaving 60 between them. The second is kept
  // by reference because the lock is attached to it.
  ItemAmountView& second = RewardTile("Reward2", face, {150, 40});
  subview._reward2View = &second;
  // A child of the second tile, so it hides and moves with that tile. Its centre is 30 units in
  // from the top right corner.
  auto& lock = ui_nodes::Node("PremiumLock", *second.gameObject().rectTransform(), {1, 1}, {-30, -30}, {64, 64});
  auto& lockImage = lock.gameObject().AddComponent<ui::Image>();
  lockImage.SetSprite(engine::Sprites::Get("calendar_lock"));
  lockImage.raycastTarget = false;
  lock.gameObject().SetActive(false);
  subview._premiumLock = &lock.gameObject();
  // Covers 215 to 285 above the bottom edge, clear of the buttons. Inside it the icon ends at 67
  // from the left and the amount starts at 80.
  auto& price = ui_nodes::Node("Price", face, {0.5f, 0}, {0, 250}, {360, 70});
  auto& dollar = ui_nodes::Node("Icon", price, {0, 0.5f}, {35, 0}, {64, 64}).gameObject().AddComponent<ui::Image>();
  dollar.SetSprite(engine::Sprites::Get("icon_usd"));
  dollar.preserveAspect = true;
  dollar.raycastTarget = false;
  auto& priceText = Label("Amount", price, {0, 0}, {1, 1}, {40, 0}, {-80, 0}, 48, kInk);
  priceText.fontStyle = ui::FontBold;
  subview._priceText = &priceText;
  const auto ok = Button("ButtonOk", face, {-210, 100}, {380, 120}, kModalButtonGreen, "modal_ok");
  const auto cancel = Button("ButtonCancel", face, {210, 100}, {380, 120}, kModalButtonGrey, "modal_cancel");
  const auto confirm = Button("ButtonConfirm", face, {0, 100}, {480, 120}, kModalButtonGreen, "modal_confirm");
  subview._buttonOk = ok.button;
  subview._buttonCancel = cancel.button;
  subview._cancelationText = cancel.label;
  subview._buttonConfirm = confirm.button;
  subview._confirmationText = ok.label;
  subview._confirmationTextBig = confirm.label;
  root.gameObject().SetActive(false);
  return subview;
}

}  // namespace

// Builds the whole view in one go: root stretched to its parent, dim, view component, then the
// five subviews. The dim is created first so that the subviews come after it among the root's
// children.
engine::Template ModalPopupView::MakeTemplate() {
  return engine::Template(
      "ModalPopupViewTemplate",
      [](GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({1, 1});
        rt.SetSizeDelta({0, 0});
        // The dim takes every tap: nothing under the popup reacts while it is up.
        auto& background = ui_nodes::Stretch("Background", rt).gameObject().AddComponent<ui::Image>();
        // Matches kMinAlpha in ModalPopupView.cpp, the alpha at which the fade in begins.
        background.SetColor({0, 0, 0, 0.2f});
        auto& view = root.AddComponent<ModalPopupView>();
        view._backGround = &background;
        view._modalSubviewSmall = &Subview(rt, {"ModalSubviewSmall", "modal_small", 520, false, false, false});
        view._modalSubviewMedium = &Subview(rt, {"ModalSubviewMedium", "modal_medium", 640, true, false, false});
        view._modalSubviewLarge = &Subview(rt, {"ModalSubviewLarge", "modal_large", 880, true, true, false});
        view._modalSubviewWithProgressBar =
            &Subview(rt, {"ModalSubviewWithProgressBar", "modal_progress", 720, true, false, true});
        view._levelPurchaseSubview = &LevelPurchaseSubview(rt);
      },
      true);
}
