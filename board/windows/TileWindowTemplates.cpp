/*
 * Builds the kiosk, business and warehouse windows as node trees in code. Each Build starts from a
 * shared frame whose root is inactive, fills the card, adds the window component to that root and
 * hands it references to the parts. ShowHidden comes last: it leaves the root active and the
 * content hidden, so the wiring has to be finished before it. The helpers return references or
 * pointers to components that belong to the scene objects, not to the caller.
 */
#include "board/windows/TileWindowTemplates.h"

#include "board/stats/StatDrawers.h"
#include "board/windows/BusinessWindow.h"
#include "board/windows/KioskWindow.h"
#include "board/windows/TileStats.h"
#include "board/windows/TileWindowServices.h"
#include "board/windows/WarehouseWindow.h"
#include "ui/items/ItemAmountView.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "core/ILocalization.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UIEventsListener.h"
#include "ui/UINodes.h"
#include "ui/drawers/MDrawer.h"
#include "board/windows/BannerDrawer.h"

namespace tile_window_templates {

using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

using ui_nodes::Node;

// Fixes the text colour to kInk; labels on coloured buttons set white afterwards.
ui::Text& Label(const std::string& name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                Vector2 size, float fontSize) {
  return ui_nodes::Label(name, parent, anchorMin, anchorMax, position, size, fontSize, kInk);
}

// The text is looked up once, at the call, and the key itself is returned when no localization is
// bound. Localize instead leaves a component on the text that holds the term.
std::string Term(const char* key) {
  const auto localization = LocatedService<ILocalization>();
  return localization ? localization->Get(key) : std::string(key);
}

void Localize(ui::Text& text, const char* term) {
  auto& localized = text.gameObject().AddComponent<ui::LocalizedText>();
  // The manager is set before the term so that the component already has its source when the term
  // arrives. Without a locator the term is still stored.
  if (auto* locator = ServiceLocator::Instance())
    localized.SetManager(locator->Get<engine::localization::LocalizationManager>().get());
  localized.SetTerm(term);
}

namespace {

// Puts two components on one object: the toolkit button, with the face as its target graphic, and
// the observer that points at it. Callers reach the toolkit button again through the observer's
// Button field.
ObservedButton& Observed(engine::GameObject& object, ui::Graphic& face) {
  auto& toolkit = object.AddComponent<ui::Button>();
  toolkit.targetGraphic = &face;
  auto& observed = object.AddComponent<ObservedButton>();
  observed.Button = &toolkit;
  return observed;
}

// A small "i" button on the card, anchored to its top edge; a tap shows the tooltip about what stands
// beside it.
ObservedButton& InfoButton(const std::string& name, Transform& card, Vector2 position) {
  // The position counts from the middle of the card's top edge, so a negative y moves the button
  // down into the card.
  auto& rt = Node(name, card, {0.5f, 1}, {0.5f, 1}, position, {64, 64});
  auto& face = rt.gameObject().AddComponent<ui::Image>();
  face.SetColor(kRub);
  auto& mark = ui_nodes::Label("Mark", rt, {0, 0}, {1, 1}, {}, {}, 46, {1, 1, 1, 1});
  mark.fontStyle = ui::FontBold;
  mark.SetText("i");
  return Observed(rt.gameObject(), face);
}

}  // namespace

Frame BuildFrame(const std::string& name, Transform& layer, Vector2 cardSize) {
  Frame frame{};
  auto& root = Node(name, layer, {0, 0}, {1, 1}, {}, {});
  // The root stays inactive while it is filled, so the window component is added to an inactive
  // object and gets its references before ShowHidden activates it.
  root.gameObject().SetActive(false);
  frame.root = &root;
  auto& content = Node("Content", root, {0, 0}, {1, 1}, {}, {});
  frame.content = &content;
  // The background is created before the card, so the card, a later sibling, is drawn over the
  // dimming.
  auto& background = Node("Background", content, {0, 0}, {1, 1}, {}, {});
  auto& dim = background.gameObject().AddComponent<ui::Image>();
  dim.SetColor({0, 0, 0, 0.6f});
  background.gameObject().AddComponent<UIEventsListener>();
  frame.background = &dim;
  // This observer becomes the window's _exitInvisibleButton, whose click TileWindow binds to Hide;
  // a tap on the dimmed area therefore closes the window.
  frame.backgroundButton = &Observed(background.gameObject(), dim);

  auto& card = Node("Card", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, cardSize);
  card.gameObject().AddComponent<ui::Image>().SetColor(kCard);
  frame.card = &card;
  frame.devId = &Label("DevId", card, {0, 1}, {0, 1}, {150, -30}, {280, 40}, 26);

  auto& close = Node("Close", card, {1, 1}, {1, 1}, {-70, -70}, {100, 100});
  auto& cross = close.gameObject().AddComponent<ui::Image>();
  cross.SetColor(kClaim);
  auto& crossLabel = Label("Label", close, {0, 0}, {1, 1}, {}, {}, 60);
  crossLabel.SetColor({1, 1, 1, 1});
  crossLabel.SetText("X");
  // The cross carries two button components: this one becomes the window's backButton, the
  // observed one its _exitButton.
  frame.closeButton = &close.gameObject().AddComponent<MButton_Click>();
  frame.closeObserved = &Observed(close.gameObject(), cross);
  return frame;
}

// Makes a button with a caption in its upper half and a price in its lower half. The caption term
// decides which texts the window fills through the button: with a term the caption is fixed here,
// and without one both texts are left to the window.
MadeButton ActionButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size,
                        engine::Color face, const char* captionTerm) {
  auto& rt = Node(name, parent, {0.5f, 0}, {0.5f, 0}, position, size);
  auto& image = rt.gameObject().AddComponent<ui::Image>();
  image.SetColor(face);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  // With stretched anchors the size is added to the anchored span: on a button 400 by 160, the
  // caption gets 400 - 20 = 380 by 80 - 8 = 72.
  auto& action = Label("Action", rt, {0, 0.5f}, {1, 1}, {0, -4}, {-20, -8}, 44);
  action.SetColor({1, 1, 1, 1});
  action.fontStyle = ui::FontBold;
  auto& value = Label("Price", rt, {0, 0}, {1, 0.5f}, {0, 4}, {-20, -8}, 40);
  value.SetColor({1, 1, 1, 1});
  if (captionTerm) {
    // In capitals, as the windows' other action captions are.
    action.fontStyle |= ui::FontUpperCase;
    Localize(action, captionTerm);
    // The price is now the first text of the list, which KioskWindow::Build relies on when it
    // takes front() as the price label.
    button.buttonTextList = {&value};
  } else {
    // Here the caption is at index 0 and the price at index 1, unlike in the branch above.
    button.buttonTextList = {&action, &value};
  }
  return {&button, &Observed(rt.gameObject(), image), &action};
}

// Makes an empty column for stat rows, placed y from the top edge of its parent.
RectTransform& StatsColumn(const std::string& name, Transform& parent, float y) {
  auto& rt = Node(name, parent, {0.5f, 1}, {0.5f, 1}, {0, y}, {860, 110});
  auto& column = rt.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  column.spacing = 10;
  column.childAlignment = ui::TextAnchor::UpperCenter;
  // The layout places the rows but leaves their own size alone. Plain rows are 100 high, so with
  // the spacing of 10 each next row starts 110 further down.
  column.childControlWidth = column.childControlHeight = false;
  column.childForceExpandWidth = column.childForceExpandHeight = false;
  return rt;
}

namespace {

// Builds one plain row of the given drawer class and appends it to the list. Row has to provide
// the stat fields set here and convert to StatDrawerBase.
template <class Row>
void PlainRow(const std::string& name, Transform& parent, EStatValueType valueType,
              std::vector<engine::Ref<StatDrawerBase>>& out) {
  auto& rt = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {860, 100});
  rt.gameObject().AddComponent<ui::Image>().SetColor({1, 1, 1, 0.55f});
  auto& row = rt.gameObject().AddComponent<Row>();
  row.valueType = valueType;
  row.statKind = StatKind::Simple;
  // The name gets 45% of the row: 860 * 0.45 = 387, less 20 = 367. The value gets the other 473,
  // less 20 = 453.
  row.statNameText = &Label("Name", rt, {0, 0}, {0.45f, 1}, {20, 0}, {-20, 0}, 40);
  row.statNameText->alignment = ui::TextAlignment::Left;
  row.statValueText = &Label("Value", rt, {0.45f, 0}, {1, 1}, {-20, 0}, {-20, 0}, 40);
  row.statValueText->alignment = ui::TextAlignment::Right;
  out.emplace_back(&row);
}

}  // namespace

void PlainRowTemplates(Transform& parent, std::vector<engine::Ref<StatDrawerBase>>& out) {
  auto& holder = Node("RowTemplates", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {860, 100});
  PlainRow<StatDrawer_Int>("IntRow", holder, EStatValueType::Int, out);
  PlainRow<StatDrawer_Currency>("CurrencyRow", holder, EStatValueType::CurrencyContainer, out);
  // This switches off each row in the list, including any that were there before the call, so the
  // list should come in empty, as it does from AddWindow.
  for (auto& row : out) row->gameObject().SetActive(false);
}

// Builds a finished row that stays in its group, not a template to copy. The name stands over the
// value on the left 55%, and the upgrade button takes the right side.
StatDrawerUpgradable_Int& UpgradableRow(const std::string& name, Transform& parent, float y) {
  auto& rt = Node(name, parent, {0.5f, 1}, {0.5f, 1}, {0, y}, {860, 160});
  rt.gameObject().AddComponent<ui::Image>().SetColor({1, 1, 1, 0.55f});
  auto& row = rt.gameObject().AddComponent<StatDrawerUpgradable_Int>();
  row.valueType = EStatValueType::Int;
  row.statKind = StatKind::Upgradable;
  row.statNameText = &Label("Name", rt, {0, 0.5f}, {0.55f, 1}, {20, 0}, {-20, 0}, 40);
  row.statNameText->alignment = ui::TextAlignment::Left;
  row.statValueText = &Label("Value", rt, {0, 0}, {0.55f, 0.5f}, {20, 0}, {-20, 0}, 44);
  row.statValueText->alignment = ui::TextAlignment::Left;

  auto& buttonRt = Node("Upgrade", rt, {1, 0.5f}, {1, 0.5f}, {-200, 0}, {360, 140});
  auto& face = buttonRt.gameObject().AddComponent<ui::Image>();
  face.SetColor(kUpgrade);
  auto& toolkit = buttonRt.gameObject().AddComponent<ui::Button>();
  toolkit.targetGraphic = &face;
  // The box button works on parts made elsewhere in this function, so its toolkit button, face
  // image and text each have to be assigned.
  auto& button = buttonRt.gameObject().AddComponent<BoxWithTextButton>();
  button.Button = &toolkit;
  button._boxImage = &face;
  auto& label = Label("Label", buttonRt, {0, 0.5f}, {1, 1}, {0, -4}, {-20, -8}, 40);
  label.SetColor({1, 1, 1, 1});
  label.fontStyle = ui::FontBold;
  label.SetText(Term("Main/upgrade"));
  button._text = &label;
  auto& priceRt = Node("Price", buttonRt, {0, 0}, {1, 0.5f}, {0, 4}, {-20, -8});
  // The price is an amount view of its own, handed to the row separately from the button, so the
  // two can be updated independently.
  auto& price = priceRt.gameObject().AddComponent<ItemAmountView>();
  price._amountRange = &Label("Amount", priceRt, {0, 0}, {1, 1}, {}, {}, 38);
  price._amountRange->SetColor({1, 1, 1, 1});
  row.upgradeButton = &button;
  row.PriceAmount = &price;
  return row;
}

}  // namespace tile_window_templates

namespace {

using namespace tile_window_templates;

// The group and the stats column of each tile state.
struct StateGroups {
  // The struct is filled by position in braces, and its six fields share one type. Swapping two of
  // them, or adding one in the middle, still compiles but wires the wrong group, so keep the order
  // in step with both Build calls.
  RectTransform* neutral;
  RectTransform* neutralStats;
  RectTransform* acquired;
  RectTransform* acquiredStats;
  RectTransform* captured;
  RectTransform* capturedStats;
};

// Lays the plain stat-row templates under the card, then adds the window to the frame's root and wires
// what every tile window has: the frame's parts, the state groups (the neutral stats drawn first) and the
// row templates.
template <class Window>
Window& AddWindow(const Frame& frame, const StateGroups& states) {
  // The templates are made first and kept in a local list, which is moved into the window once
  // that exists.
  std::vector<engine::Ref<StatDrawerBase>> prefabs;
  PlainRowTemplates(*frame.card, prefabs);
  auto& window = frame.root->gameObject().AddComponent<Window>();
  window.contentRootT = frame.content;
  window.backgroundImage = frame.background;
  window.backButton = frame.closeButton;
  // TileWindow::Init subscribes to whichever of the two exit buttons are set and skips null ones,
  // so both have to be assigned before Init runs.
  window._exitInvisibleButton = frame.backgroundButton;
  window._exitButton = frame.closeObserved;
  window.neutralGroup = states.neutral;
  window.neutralStatsContainerT = states.neutralStats;
  window.acquiredGroup = states.acquired;
  window.acquiredStatsContainerT = states.acquiredStats;
  window.capturedGroup = states.captured;
  window.capturedStatsContainerT = states.capturedStats;
  // Gives the window a valid container before any state has been drawn; it is the same column as
  // the neutral group's.
  window.statsContainerT = states.neutralStats;
  window.drawerPrefabs = std::move(prefabs);
  return window;
}

// The building's banner, a picture in the gap between the currency bar and the card's top edge; it shows
// nothing until its art is drawn.
BannerDrawer& Banner(const Frame& frame) {
  // The banner is a child of the card, so it moves with it, and the positive y lifts it above the
  // card's top edge.
  auto& rt = Node("Banner", *frame.card, {0.5f, 1}, {0.5f, 1}, {0, 80}, {420, 140});
  auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
  image.preserveAspect = true;
  // The picture takes no taps, so they reach whatever lies beneath it.
  image.raycastTarget = false;
  auto& drawer = rt.gameObject().AddComponent<BannerDrawer>();
  drawer.images.emplace_back(&image);
  return drawer;
}

// Once the window is wired: the root shows, its content hidden until the window is opened.
void ShowHidden(const Frame& frame) {
  // The content goes off before the root comes on; in the other order the card would be active for
  // a moment.
  frame.content->gameObject().SetActive(false);
  frame.root->gameObject().SetActive(true);
}

}  // namespace

// Lays out the head that the states share, then a group for each tile state, then wires the
// window. The three groups each span the whole card and overlap, so they are meant to be seen one
// at a time.
KioskWindow& KioskWindow::Build(engine::Transform& layer) {
  const Frame frame = BuildFrame("KioskWindow", layer, {960, 1240});
  engine::RectTransform& card = *frame.card;
  // Stretched across the card less 260, the title is 960 - 260 = 700 wide, which keeps it clear of
  // the close button in the corner.
  auto& title = Label("KioskTitle", card, {0, 1}, {1, 1}, {0, -110}, {-260, 90}, 60);
  title.fontStyle = engine::ui::FontBold;

  auto& info = Node("Info", card, {0.5f, 1}, {0.5f, 1}, {0, -250}, {600, 150});
  auto& infoDrawer = info.gameObject().AddComponent<KioskInfoDrawer>();
  auto& icon = Node("GoodsIcon", info, {0, 0.5f}, {0, 0.5f}, {80, 0}, {140, 140})
                   .gameObject()
                   .AddComponent<engine::ui::Image>();
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  // The drawer takes lists, so a second icon or level text could be added without changing it;
  // this layout supplies one of each.
  infoDrawer.goodsImages.emplace_back(&icon);
  // Beside the goods icon, the goods' name over the kiosk's level.
  auto& goodsName = Label("GoodsTitle", info, {0, 0.5f}, {1, 1}, {90, 0}, {-180, 0}, 44);
  auto& level = Label("Level", info, {0, 0}, {1, 0.5f}, {90, 0}, {-180, 0}, 44);
  infoDrawer.levelTexts.emplace_back(&level);

  auto& bar = Node("GoodsBar", card, {0.5f, 1}, {0.5f, 1}, {0, -370}, {760, 44});
  bar.gameObject().AddComponent<engine::ui::Image>().SetColor({0.7f, 0.68f, 0.64f, 1});
  auto& fill = Node("Fill", bar, {0, 0}, {1, 1}, {}, {}).gameObject().AddComponent<engine::ui::Image>();
  fill.SetColor(kUpgrade);
  // A filled image shows just a share of its width, so the grey bar behind it stays visible for
  // the rest.
  fill.type = engine::ui::Image::Type::Filled;
  fill.fillMethod = engine::ui::Image::FillMethod::Horizontal;
  fill.raycastTarget = false;
  // Beside the goods bar, what the kiosk holds; beside its level, what it sells.
  ObservedButton& capacityInfo = InfoButton("CapacityInfo", card, {428, -370});
  ObservedButton& turnoverInfo = InfoButton("TurnoverInfo", card, {340, -250});

  auto& neutral = Node("Neutral", card, {0, 0}, {1, 1}, {}, {});
  auto& neutralStats = StatsColumn("Stats", neutral, -480);
  // Buying shows the price's currency on the left, the caption and the price beside it; claiming shows the
  // caption over the holding gang's power.
  const MadeButton buy = ActionButton("Buy", neutral, {-220, 140}, {400, 160}, kRub, "Main/buy");
  auto& money = Node(BuyCurrencyIconName, buy.button->transform(), {0, 0.5f}, {0, 0.5f}, {60, 0}, {84, 84});
  auto& moneyImage = money.gameObject().AddComponent<engine::ui::Image>();
  // The icon starts as icon_rub; the window also receives icon_usd as _usdBuyIcon further down, so
  // that it has both pictures at hand.
  moneyImage.SetSprite(engine::Sprites::Get("icon_rub"));
  moneyImage.preserveAspect = true;
  moneyImage.raycastTarget = false;
  // Makes room for the currency icon. Buy was made with a caption term, so front() is the price.
  // Each label shrinks from 380 to 270 and shifts 50 right, so it starts 115 from the button's
  // left edge, while the icon ends at 60 + 42 = 102.
  for (engine::ui::Text* label : {buy.caption, buy.button->buttonTextList.front().get()}) {
    auto& rt = label->rectTransform();
    rt.SetAnchoredPosition(rt.anchoredPosition() + engine::Vector2{50, 0});
    rt.SetSizeDelta(rt.sizeDelta() - engine::Vector2{110, 0});
  }
  const MadeButton claim = ActionButton("Claim", neutral, {220, 140}, {400, 160}, kClaim, "Main/fight.name");

  auto& acquired = Node("Acquired", card, {0, 0}, {1, 1}, {}, {});
  auto& acquiredStats = StatsColumn("Stats", acquired, -480);
  // The two rows are placed by hand, outside the stats column: 180 apart at a height of 160, they
  // leave a gap of 20. A taller row needs both offsets changed.
  auto& capacity = UpgradableRow("CapacityRow", acquired, -700);
  auto& sales = UpgradableRow("SalesRow", acquired, -880);

  auto& captured = Node("Captured", card, {0, 0}, {1, 1}, {}, {});
  auto& capturedStats = StatsColumn("Stats", captured, -480);
  const MadeButton reclaim =
      ActionButton("Reclaim", captured, {0, 140}, {500, 160}, kClaim, "Main/fight.name");

  // The braces follow the field order of StateGroups: group, then its stats column, for neutral,
  // acquired and captured.
  auto& window = AddWindow<KioskWindow>(
      frame, {&neutral, &neutralStats, &acquired, &acquiredStats, &captured, &capturedStats});
  window._devIdDisplay = frame.devId;
  window.neutralButtonBuy = buy.button;
  window._buyObserved = buy.observed;
  window.neutralButtonClaim = claim.button;
  window._claimObserved = claim.observed;
  window.capturedButtonReclaim = reclaim.button;
  window.infoDrawer = &infoDrawer;
  window.bannerDrawer = &Banner(frame);
  window._usdBuyIcon = engine::Sprites::Get("icon_usd");
  window._statDrawerUpgradables = {&capacity, &sales};
  window.TooltipCapacityButton = &capacityInfo;
  window.TooltipTurnoverButton = &turnoverInfo;
  window._goodsProgressbarImages = {&fill};
  window._goodTitleText = {&goodsName};
  window._kioskTitleText = {&title};
  ShowHidden(frame);
  return window;
}

// Follows the kiosk's pattern on a lower card, with one action button each in the neutral and
// acquired groups and none in the captured one.
BusinessWindow& BusinessWindow::Build(engine::Transform& layer) {
  const Frame frame = BuildFrame("BusinessWindow", layer, {960, 900});
  engine::RectTransform& card = *frame.card;
  // The business's name heads the card in every state.
  auto& name = Label("BusinessName", card, {0, 1}, {1, 1}, {0, -105}, {-260, 90}, 60);
  name.fontStyle = engine::ui::FontBold;

  auto& neutral = Node("Neutral", card, {0, 0}, {1, 1}, {}, {});
  // The neutral and acquired groups each have their own level label in the same place, so the text
  // appears and disappears with its group. The window therefore has two level fields to fill.
  auto& neutralLevel = Label("Level", neutral, {0, 1}, {1, 1}, {0, -195}, {-260, 80}, 50);
  auto& neutralStats = StatsColumn("Stats", neutral, -310);
  // No caption term is passed, so the button's text list holds the caption and then the price, and
  // both wait for the window to write them.
  const MadeButton buy = ActionButton("Buy", neutral, {0, 150}, {520, 180}, kRub);

  auto& acquired = Node("Acquired", card, {0, 0}, {1, 1}, {}, {});
  auto& acquiredLevel = Label("Level", acquired, {0, 1}, {1, 1}, {0, -195}, {-260, 80}, 50);
  auto& acquiredStats = StatsColumn("Stats", acquired, -310);
  const MadeButton upgrade = ActionButton("Upgrade", acquired, {0, 150}, {520, 180}, kUpgrade);

  auto& captured = Node("Captured", card, {0, 0}, {1, 1}, {}, {});
  auto& capturedStats = StatsColumn("Stats", captured, -310);
  // The captured group carries no button here, but it still exists because AddWindow wires a group
  // for each state. It starts switched off.
  captured.gameObject().SetActive(false);

  auto& window = AddWindow<BusinessWindow>(
      frame, {&neutral, &neutralStats, &acquired, &acquiredStats, &captured, &capturedStats});
  window._devIdDisplayText = frame.devId;
  window._businessNameText = &name;
  window.bannerDrawer = &Banner(frame);
  window.acquiredLevelText = &acquiredLevel;
  window._neutralLevelText = &neutralLevel;
  window.neutralButtonBuy = buy.button;
  window.acquiredButtonUpgrade = upgrade.button;
  ShowHidden(frame);
  return window;
}

// Builds a header, a scrolling list and one row template instead of state groups.
WarehouseWindow& WarehouseWindow::Build(engine::Transform& layer) {
  const Frame frame = BuildFrame("WarehouseWindow", layer, {960, 1240});
  engine::RectTransform& card = *frame.card;
  namespace eui = engine::ui;

  // The header, below the close cross: the first goods' icon and unit price, and the hold-to-repeat buy-all
  // button.
  auto& top = Node("Top", card, {0.5f, 1}, {0.5f, 1}, {0, -210}, {860, 160});
  auto& icon = Node("GoodsIcon", top, {0, 0.5f}, {0, 0.5f}, {80, 0}, {130, 130})
                   .gameObject()
                   .AddComponent<eui::Image>();
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  auto& priceCaption = Label("PriceCaption", top, {0, 0.5f}, {0, 1}, {330, -4}, {300, -8}, 36);
  Localize(priceCaption, "Main/warehouse.buy_price_text");
  auto& price = Label("Price", top, {0, 0}, {0, 0.5f}, {330, 4}, {300, -8}, 44);
  auto& buyAllRt = Node("BuyAll", top, {1, 0.5f}, {1, 0.5f}, {-180, 0}, {360, 140});
  auto& buyAllFace = buyAllRt.gameObject().AddComponent<eui::Image>();
  buyAllFace.SetColor(kUpgrade);
  // The button as tutorial steps see it: the same tap on the same face, observed; the hold button keeps the
  // pressed look and buys.
  Observed(buyAllRt.gameObject(), buyAllFace).Button->transition = eui::Selectable::Transition::None;
  auto& buyAll = buyAllRt.gameObject().AddComponent<MButton_Hold>();
  auto& buyAllCaption = Label("Action", buyAllRt, {0, 0.5f}, {1, 1}, {0, -4}, {-20, -8}, 40);
  buyAllCaption.SetColor({1, 1, 1, 1});
  buyAllCaption.fontStyle = eui::FontBold | eui::FontUpperCase;
  auto& buyAllPrice = Label("Price", buyAllRt, {0, 0}, {1, 0.5f}, {0, 4}, {-20, -8}, 38);
  buyAllPrice.SetColor({1, 1, 1, 1});
  // Index 0 is the caption and index 1 the price, the same order as in the row's buy button below.
  buyAll.buttonTextList = {&buyAllCaption, &buyAllPrice};

  // The kiosk rows, scrolling up and down beside the scroll bar once they outgrow the card.
  auto& list = Node("List", card, {0.5f, 0}, {0.5f, 0}, {0, 500}, {900, 880});
  // The viewport is 28 narrower than the list and shifted 14 left, which frees a strip of 28 on
  // the right for the scroll bar. The remaining 872 still holds rows of 860.
  auto& viewport = Node("Viewport", list, {0, 0}, {1, 1}, {-14, 0}, {-28, 0});
  // Clips the rows that scroll past the viewport's edges; without it they would be drawn over the
  // header.
  viewport.gameObject().AddComponent<eui::RectMask2D>();
  auto& rows = Node("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 0});
  // With the pivot on the top edge the content grows downwards as rows are added, and the first
  // row stays at the top.
  rows.SetPivot({0.5f, 1});
  auto& column = rows.gameObject().AddComponent<eui::VerticalLayoutGroup>();
  column.spacing = 12;
  column.childAlignment = eui::TextAnchor::UpperCenter;
  column.childControlWidth = column.childControlHeight = false;
  column.childForceExpandWidth = column.childForceExpandHeight = false;
  // The content takes its height from its rows, which is what gives the scroll view something to
  // scroll. Four rows need 4 * 170 + 3 * 12 = 716 and fit into 880; five need 898 and scroll.
  rows.gameObject().AddComponent<eui::ContentSizeFitter>().verticalFit =
      eui::ContentSizeFitter::FitMode::PreferredSize;
  auto& scroll = list.gameObject().AddComponent<eui::ScrollRect>();
  scroll.content = &rows;
  scroll.viewport = &viewport;
  scroll.horizontal = false;
  // Clamped stops the list at its ends instead of letting it be dragged beyond them.
  scroll.movementType = eui::ScrollRect::MovementType::Clamped;
  auto& track = Node("Scrollbar", list, {1, 0}, {1, 1}, {-10, 0}, {16, 0});
  track.gameObject().AddComponent<eui::Image>().SetColor({0, 0, 0, 0.15f});
  auto& handle = Node("Handle", track, {0, 0}, {1, 1}, {}, {});
  handle.gameObject().AddComponent<eui::Image>().SetColor({0, 0, 0, 0.45f});
  auto& bar = track.gameObject().AddComponent<eui::Scrollbar>();
  // A vertical scroll position of 1 means the top of the content, so the bar has to count upwards
  // for its handle to match the list.
  bar.direction = eui::Scrollbar::Direction::BottomToTop;
  bar.handleRect = &handle;
  scroll.SetVerticalScrollbar(&bar);

  auto& empty = Label("NoGoods", card, {0, 0.5f}, {1, 0.5f}, {0, 0}, {-120, 120}, 52);
  Localize(empty, "Main/warehouse.no_goods");
  // The notice starts hidden and is handed to the window as noGoodsDrawer.
  empty.gameObject().SetActive(false);

  // A kiosk row: its name and level, its sales per lap and stock share over the stock bar, and the buy
  // button with its caption over the unit price.
  auto& rowRt = Node("KioskRow", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {860, 170});
  // The template hangs under the card, not under the list's content, and is inactive, so it is
  // neither seen nor counted in the column's height.
  rowRt.gameObject().SetActive(false);
  rowRt.gameObject().AddComponent<eui::Image>().SetColor({1, 1, 1, 0.55f});
  auto& row = rowRt.gameObject().AddComponent<MDrawer>();
  row.rootT = &rowRt;
  auto& name = Label("Name", rowRt, {0, 1}, {0.6f, 1}, {20, -35}, {-20, 60}, 40);
  name.alignment = eui::TextAlignment::Left;
  // Sales and stock share split the left 60% of the row evenly: 860 * 0.3 = 258 each, less 20 =
  // 238. The remaining 40% is left for the buy button.
  auto& sales = Label("Sales", rowRt, {0, 0.5f}, {0.3f, 0.5f}, {20, -10}, {-20, 50}, 36);
  sales.alignment = eui::TextAlignment::Left;
  auto& share = Label("Stock", rowRt, {0.3f, 0.5f}, {0.6f, 0.5f}, {0, -10}, {-20, 50}, 36);
  share.alignment = eui::TextAlignment::Right;
  // MDrawer knows its texts by position alone: 0 is the name, 1 the sales, 2 the stock share.
  // Reordering them here means changing the code that fills the row too.
  row.textArray = {&name, &sales, &share};
  auto& stockRt = Node("StockBar", rowRt, {0, 0}, {0.6f, 0}, {20, 30}, {-40, 24});
  stockRt.gameObject().AddComponent<eui::Image>().SetColor({0.7f, 0.68f, 0.64f, 1});
  auto& stock = Node("Fill", stockRt, {0, 0}, {1, 1}, {}, {}).gameObject().AddComponent<eui::Image>();
  stock.type = eui::Image::Type::Filled;
  stock.fillMethod = eui::Image::FillMethod::Horizontal;
  stock.raycastTarget = false;
  row._progressbarImage = &stock;
  auto& buyRt = Node("Buy", rowRt, {1, 0.5f}, {1, 0.5f}, {-175, 0}, {310, 140});
  buyRt.gameObject().AddComponent<eui::Image>().SetColor(kRub);
  auto& buy = buyRt.gameObject().AddComponent<MButton_Click>();
  auto& buyCaption = Label("Action", buyRt, {0, 0.5f}, {1, 1}, {0, -4}, {-20, -8}, 38);
  buyCaption.SetColor({1, 1, 1, 1});
  buyCaption.fontStyle = eui::FontBold | eui::FontUpperCase;
  auto& buyPrice = Label("Price", buyRt, {0, 0}, {1, 0.5f}, {0, 4}, {-20, -8}, 36);
  buyPrice.SetColor({1, 1, 1, 1});
  buy.buttonTextList = {&buyCaption, &buyPrice};
  row.buttonArray = {&buy};

  // The window is wired by hand instead of through AddWindow, since it has no state groups or
  // stat-row templates. A part that AddWindow starts to assign for all tile windows has to be
  // added here as well.
  auto& window = frame.root->gameObject().AddComponent<WarehouseWindow>();
  window.contentRootT = frame.content;
  window.backgroundImage = frame.background;
  window.backButton = frame.closeButton;
  window._exitInvisibleButton = frame.backgroundButton;
  window._exitButton = frame.closeObserved;
  window.goodsGroupContainerT = &rows;
  // Despite its name this field receives the scroll bar, not the ScrollRect component on the list.
  window.scrollRect = &bar;
  window.noGoodsDrawer = &empty.gameObject();
  window.goodsImage = &icon;
  window.buyPriceText = &price;
  window.buyAllButton = &buyAll;
  window.topGroup = &top.gameObject();
  window.bannerDrawer = &Banner(frame);
  // The window gets the inactive row as its template, so the row has to be complete by this point
  // for copies to carry its texts, bar and button.
  window.drawerPrefab = &row;
  window.buyGoodsSoundRef = AssetReference("sound_buy_goods");
  ShowHidden(frame);
  return window;
}
