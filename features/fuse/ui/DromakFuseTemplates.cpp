/*
 * Builds the object trees of the fuse screen and its confirmation in code and registers them by
 * name. Each builder lambda receives an empty root, adds the canvas and the view component, then
 * creates the nodes and stores references to them in the view's public fields. The views work
 * through those fields, so a node that is not assigned stays out of their reach. Shared helpers
 * make the close cross and the rarity buttons, and one rarity list feeds both screens. Sprite
 * names and localization keys are derived from the rarity's enum name.
 */
#include "features/fuse/ui/DromakFuseTemplates.h"

#include <array>
#include <string>

#include "board/IBoardHud.h"
#include "engine/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "features/fuse/ui/DromakCardsMiniView.h"
#include "features/fuse/ui/DromakFuseConfirmationView.h"
#include "features/fuse/ui/DromakFuseRarityView.h"
#include "features/fuse/ui/DromakFuseView.h"
#include "ui/IGangScreenController.h"
#include "ui/UINodes.h"

namespace dromak_fuse_templates {

// Over the gang screen, under the reward popups and the modal question.
constexpr int kFuseSortingOrder = 20;
// Must stay above kFuseSortingOrder so that the dialog is drawn over the fuse screen that opens
// it.
constexpr int kConfirmationSortingOrder = 30;
const engine::Color kBlackout{0.02f, 0.02f, 0.05f, 0.85f};
const engine::Color kPanel{0.12f, 0.11f, 0.16f, 1};
const engine::Color kInk{0.97f, 0.95f, 0.9f, 1};
const engine::Color kDarkInk{0.1f, 0.08f, 0.12f, 1};
const engine::Color kExchange{0.35f, 0.8f, 0.35f, 1};
const engine::Color kAutoSelect{0.3f, 0.6f, 0.95f, 1};
const engine::Color kClose{0.62f, 0.62f, 0.66f, 1};
const engine::Color kTooltip{0.98f, 0.85f, 0.3f, 1};
const engine::Color kTrack{0.22f, 0.2f, 0.26f, 1};

// The order is the left-to-right order of the buttons. The same list decides which rarities get a
// confirmation background, so a new rarity has to be added here to appear in either place.
constexpr std::array<ERarity, 5> kRarities{ERarity::Common, ERarity::Rare, ERarity::Epic, ERarity::Legendary,
                                           ERarity::Boss};

// Turns an enum name such as Common into common for asset names and localization keys, so renaming
// an enumerator changes which assets and texts are looked up. The cast to unsigned char is needed
// because tolower is undefined for negative char values.
std::string Lower(ERarity rarity) {
  std::string name = engine::Enum::ToString(rarity);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::shared_ptr<engine::Sprite> Art(const std::string& name) { return engine::Sprites::Get(name); }

// The localization key of a rarity's name, as the confirmation shows it.
std::string RarityNameKey(ERarity rarity) { return "Main/fuse.rarity." + Lower(rarity); }

// Anchors the button to the parent's top right corner, 80 units in on both axes, and returns it so
// that the caller can store it in its view.
engine::ui::Button& CloseCross(engine::RectTransform& parent) {
  auto& close = ui_nodes::Node("CloseButton", parent, {1, 1}, {-80, -80}, {110, 110});
  auto& button = ui_nodes::PlainButton(close, kClose);
  ui_nodes::Label("X", close, {0, 0}, {1, 1}, {}, {}, 60, kDarkInk).SetText("X");
  return button;
}

// Builds one button centred at x in the row and wires its view. The rays come before the card, so
// the card is drawn over them. The frame is a child of the card and grows with it, while the name
// is a sibling, which is why the view scales the text separately.
DromakFuseRarityView& RarityButton(engine::RectTransform& row, ERarity rarity, float x) {
  auto& rt = ui_nodes::Node("Rarity_" + engine::Enum::ToString(rarity), row, {0.5f, 0.5f}, {x, 0}, {180, 220});
  auto& rays = ui_nodes::Node("Rays", rt, {0.5f, 0.5f}, {0, 10}, {230, 230});
  ui_nodes::Plate(rays, {1, 1, 1, 1}).SetSprite(Art("fuse_rays"));
  auto& card = ui_nodes::Node("Card", rt, {0.5f, 0.5f}, {0, 10}, {150, 180});
  auto& button = ui_nodes::PlainButton(card, {1, 1, 1, 1});
  // The dereference relies on PlainButton having put an Image on the card.
  card.gameObject().GetComponent<engine::ui::Image>()->SetSprite(Art("fuse_rarity_" + Lower(rarity)));
  auto& frame = ui_nodes::Node("Frame", card, {0, 0}, {1, 1}, {}, {12, 12});
  auto& frameImage = ui_nodes::Plate(frame, {1, 1, 1, 1});
  frameImage.SetSprite(Art("fuse_rarity_frame"));
  auto& text = ui_nodes::Label("Name", rt, {0.5f, 0}, {0.5f, 0}, {0, 10}, {180, 40}, 28, kInk);
  ui_nodes::Term(*text.gameObject().rectTransform(), RarityNameKey(rarity).c_str());
  auto& view = rt.gameObject().AddComponent<DromakFuseRarityView>();
  view._button = &button;
  view._rays = &rays.gameObject();
  view._selectionFrame = &frameImage;
  view._card = &card;
  view._rarity = rarity;
  // The rays serve twice: the view shows or hides them as _rays and turns them as _rotation.
  view._rotation = &rays;
  view._rarityText = &text;
  return view;
}

// Builds the fuse screen from top to bottom: rarity row, sort button, scrolling card grid, points
// slider and the two action buttons. Anchors tie the upper parts to the panel's top and the lower
// ones to its bottom, so a taller screen gives its extra height to the grid.
engine::Template FuseViewTemplate() {
  return engine::Template(
      DromakFuseView::TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kFuseSortingOrder);
        auto& view = root.AddComponent<DromakFuseView>();
        auto& content = ui_nodes::Stretch("Root", root.transform());
        view._root = &content.gameObject();
        ui_nodes::Plate(ui_nodes::Stretch("Blackout", content), kBlackout, true);
        // Stretched anchors make the size a difference from the parent: 40 units narrower and 160
        // lower, so a 1080 wide parent gives a 1040 wide panel.
        auto& panel = ui_nodes::Node("Panel", content, {0, 0}, {1, 1}, {}, {-40, -160});
        ui_nodes::Plate(panel, kPanel, true);
        view._closeButton = &CloseCross(panel);

        auto& row = ui_nodes::Node("Rarities", panel, {0.5f, 1}, {0, -230}, {1000, 240});
        // The centres fall at -400, -200, 0, 200 and 400. Buttons 180 wide leave gaps of 20 and
        // span 980 of the row's 1000 units, so a sixth rarity would need new spacing.
        for (std::size_t i = 0; i < kRarities.size(); ++i)
          view._rarityViews.emplace_back(&RarityButton(row, kRarities[i], -400.0f + 200.0f * static_cast<float>(i)));

        auto& sortRt = ui_nodes::Node("SortButton", panel, {1, 1}, {-100, -420}, {140, 90});
        view._sortButton = &ui_nodes::PlainButton(sortRt, kClose);
        auto& sortIcon = ui_nodes::Node("Icon", sortRt, {0.5f, 0.5f}, {0, 0}, {60, 60});
        view._sortButtonImage = &ui_nodes::Plate(sortIcon, {1, 1, 1, 1});
        view._sortButtonImage->SetSprite(Art("GangSortArrow"));

        // The height is the panel's less 1000, shifted down by 60. With a centred pivot that keeps
        // 560 units free above for the rarities and sorting, and 440 below for the slider and
        // buttons.
        auto& viewport = ui_nodes::Node("Viewport", panel, {0, 0}, {1, 1}, {0, -60}, {-60, -1000});
        viewport.gameObject().AddComponent<engine::ui::RectMask2D>();
        ui_nodes::Plate(viewport, {0, 0, 0, 0.01f}, true);
        auto& scroll = viewport.gameObject().AddComponent<engine::ui::ScrollRect>();
        auto& grid = ui_nodes::Node("Cards", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 0});
        // With the pivot on the top edge the grid grows downwards as rows are added, so the first
        // row keeps its place.
        grid.SetPivot({0.5f, 1});
        auto& layout = grid.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
        layout.cellSize = {220, 280};
        layout.spacing = {24, 24};
        layout.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        // Four columns take 4 * 220 + 3 * 24 = 952 units.
        layout.constraintCount = 4;
        layout.childAlignment = engine::ui::TextAnchor::UpperCenter;
        auto& fitter = grid.gameObject().AddComponent<engine::ui::ContentSizeFitter>();
        // The grid's height follows its rows, which gives the scroll its range. Ten cards make
        // three rows, 3 * 280 + 2 * 24 = 888 units.
        fitter.verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        scroll.content = &grid;
        scroll.viewport = &viewport;
        scroll.horizontal = false;
        view._cardsContainer = &grid;
        // InitializeCards instantiates this template once per card and builds nothing without it.
        view._miniViewTemplate = DromakCardsMiniView::MakeTemplate();

        // The points slider, the mark where bought points begin, and its price.
        auto& sliderRt = ui_nodes::Node("Slider", panel, {0.5f, 0}, {0, 420}, {860, 56});
        ui_nodes::Plate(sliderRt, kTrack).SetSprite(Art("fuse_slider_back"));
        auto& fill = ui_nodes::Node("Fill", sliderRt, {0, 0}, {1, 1}, {}, {});
        ui_nodes::Plate(fill, {1, 1, 1, 1}).SetSprite(Art("fuse_slider_fill"));
        auto& slider = sliderRt.gameObject().AddComponent<engine::ui::Slider>();
        slider.fillRect = &fill;
        // The slider is a display: it shows points and takes no input from the player.
        slider.SetInteractable(false);
        view._slider = &slider;
        view._sliderText = &ui_nodes::Label("Points", sliderRt, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 52}, 38, kInk);
        view._sliderText->fontStyle = engine::ui::FontBold;
        // Both horizontal anchors are a fraction of the slider's width, so moving the mark means
        // changing them. The 0.8 holds until UpdateSlider sets the real position. Price and
        // currency icon are children and therefore move and hide with the mark.
        auto& delimiter = ui_nodes::Node("Delimiter", sliderRt, {0.8f, 0.5f}, {0.8f, 0.5f}, {}, {16, 90});
        ui_nodes::Plate(delimiter, {1, 1, 1, 1}).SetSprite(Art("fuse_delimiter"));
        view._paymentDelimiter = &delimiter;
        auto& delimiterPrice = ui_nodes::Node("Price", delimiter, {0.5f, 1}, {0, 40}, {200, 50});
        view._paymentDelimiterText = &ui_nodes::AddText(delimiterPrice, 32, kTooltip);
        auto& icon = ui_nodes::Node("Currency", delimiter, {0.5f, 1}, {90, 40}, {40, 40});
        view._paymentDelimiterCurrencyIcon = &ui_nodes::Plate(icon, {1, 1, 1, 1});
        view._paymentDelimiterCurrencyIcon->SetSprite(Art("USD"));

        auto& autoRt = ui_nodes::Node("AutoSelectButton", panel, {0.5f, 0}, {-230, 200}, {400, 140});
        view._autoSelectButton = &ui_nodes::PlainButton(autoRt, kAutoSelect);
        // The view tints this image, and its Awake takes the colour set here as the normal one.
        view._autoSelectButtonImage = autoRt.gameObject().GetComponent<engine::ui::Image>();
        view._autoSelectButtonText = &ui_nodes::Label("Label", autoRt, {0, 0}, {1, 1}, {}, {}, 44, kDarkInk);

        auto& exchangeRt = ui_nodes::Node("ExchangeButton", panel, {0.5f, 0}, {230, 200}, {400, 140});
        view._exchangeButton = &ui_nodes::PlainButton(exchangeRt, kExchange);
        view._exchangeButtonImage = exchangeRt.gameObject().GetComponent<engine::ui::Image>();
        view._exchangeButtonText = &ui_nodes::Label("Label", exchangeRt, {0, 0}, {1, 1}, {}, {}, 44, kDarkInk);
        auto& tooltip = ui_nodes::Node("PaymentTooltip", exchangeRt, {0.5f, 1}, {0, 60}, {380, 70});
        ui_nodes::Plate(tooltip, kTooltip);
        ui_nodes::Label("Text", tooltip, {0, 0}, {1, 1}, {}, {}, 30, kDarkInk).SetText("+USD");
        view._paymentTooltip = &tooltip.gameObject();
        // Starts hidden; UpdateSlider shows it while the missing points can be bought.
        tooltip.gameObject().SetActive(false);
      },
      true);
}

// Builds the dialog around a centred panel of fixed size, unlike the stretched panel of the fuse
// screen. Its card grid has no scroll or mask.
engine::Template ConfirmationViewTemplate() {
  return engine::Template(
      DromakFuseConfirmationView::TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kConfirmationSortingOrder);
        auto& view = root.AddComponent<DromakFuseConfirmationView>();
        auto& content = ui_nodes::Stretch("Root", root.transform());
        view._root = &content.gameObject();
        ui_nodes::Plate(ui_nodes::Stretch("Blackout", content), kBlackout, true);
        auto& panel = ui_nodes::Node("Panel", content, {0.5f, 0.5f}, {0, 0}, {900, 1100});
        // The white tint leaves a sprite's own colours unchanged. No sprite is set here, because
        // the background depends on the target rarity.
        view._backgroundImage = &ui_nodes::Plate(panel, {1, 1, 1, 1}, true);
        view._closeButton = &CloseCross(panel);
        view._rarityText = &ui_nodes::Label("Rarity", panel, {0.5f, 1}, {0.5f, 1}, {0, -90}, {700, 90}, 60, kInk);
        view._rarityText->fontStyle = engine::ui::FontBold;

        auto& cards = ui_nodes::Node("Cards", panel, {0.5f, 0.5f}, {0, 60}, {820, 600});
        auto& layout = cards.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
        layout.cellSize = {180, 230};
        layout.spacing = {16, 16};
        layout.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        // Four columns take 4 * 180 + 3 * 16 = 768 of the 820 units, and two rows take 2 * 230 +
        // 16 = 476 of the 600.
        layout.constraintCount = 4;
        layout.childAlignment = engine::ui::TextAnchor::UpperCenter;
        view._cardsContainer = &cards;
        view._miniViewTemplate = DromakCardsMiniView::MakeTemplate();

        auto& confirmRt = ui_nodes::Node("ConfirmButton", panel, {0.5f, 0}, {0, 120}, {520, 140});
        view._confirmButton = &ui_nodes::PlainButton(confirmRt, kExchange);
        view._confirmButtonText = &ui_nodes::Label("Label", confirmRt, {0, 0}, {1, 1}, {}, {}, 44, kDarkInk);
        auto& tooltip = ui_nodes::Node("PaymentTooltip", panel, {0.5f, 0}, {0, 290}, {700, 130});
        ui_nodes::Plate(tooltip, kTooltip);
        view._paymentTooltipText = &ui_nodes::Label("Text", tooltip, {0, 0}, {1, 1}, {}, {}, 34, kDarkInk);
        view._paymentTooltip = &tooltip.gameObject();
        tooltip.gameObject().SetActive(false);

        // Loads the backgrounds for the listed rarities while the tree is built, so the view has
        // them at hand for whichever target it is given.
        for (ERarity rarity : kRarities)
          view._rarityData[rarity] = RarityData{Art("fuse_confirm_back_" + Lower(rarity)), RarityNameKey(rarity)};
      },
      true);
}

}  // namespace dromak_fuse_templates

engine::Template DromakFuseView::MakeTemplate() { return dromak_fuse_templates::FuseViewTemplate(); }
engine::Template DromakFuseConfirmationView::MakeTemplate() {
  return dromak_fuse_templates::ConfirmationViewTemplate();
}

// Must run before anything looks these templates up by name. The two views do not depend on the
// mini card's registration, since their builders call its MakeTemplate directly.
void RegisterDromakFuseTemplates() {
  engine::Templates::Register(DromakFuseView::TemplateName, DromakFuseView::MakeTemplate());
  engine::Templates::Register(DromakFuseConfirmationView::TemplateName, DromakFuseConfirmationView::MakeTemplate());
  engine::Templates::Register(DromakCardsMiniView::TemplateName, DromakCardsMiniView::MakeTemplate());
}
