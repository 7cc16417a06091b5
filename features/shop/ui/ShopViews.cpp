/*
 * Builds the shop's interface in code: each Make function returns a template whose builder adds
 * nodes and components to a root and wires them into the public fields of a view. Register puts
 * these templates under the names by which they are looked up. The builders only lay out and
 * connect; prices, titles and visibility are left to the views, so optional parts start inactive.
 * Cards, lines, sections and the offer strip share the same cell width, spacing and card height,
 * and fit together only while they do.
 */
#include "features/shop/ui/ShopViews.h"

#include <string>

#include "engine/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "economy/presentation/ILootboxInfoPanel.h"
#include "features/shop/ui/NotEnoughPopupView.h"
#include "features/shop/ui/ShopLootboxView.h"
#include "features/shop/ui/ShopBuyButton.h"
#include "features/shop/ui/ShopCategorySectionView.h"
#include "features/shop/ui/ShopOfferView.h"
#include "features/shop/ui/ShopProductPopup.h"
#include "features/shop/ui/ShopProductView.h"
#include "features/shop/ui/ShopProductsLine.h"
#include "features/shop/ui/ShopScreenView.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"
#include "ui/components/PagedScrollRect.h"
#include "ui/overlay/CurrenciesView.h"

namespace ShopViews {

namespace {

// Over the HUD (10) and the mini-games menu (12), under the reward popups.
constexpr int kSortingOrder = 13;
// Shared by the cards, the line that holds them and the row spacing of a section, so the three
// stay in step.
constexpr float kCardHeight = 380;
// The same sum as a card's width in MakeProductCard, taken for WidestCard cells. One widest card,
// or WidestCard single-cell cards with the gaps between them, fills a line exactly.
constexpr float kContentWidth = WidestCard * CellWidth + (WidestCard - 1) * CellSpacing;
const engine::Color kDim{0, 0, 0, 0.75f};
const engine::Color kPanel{0.12f, 0.13f, 0.2f, 1};
const engine::Color kLight{1, 1, 1, 1};
const engine::Color kDark{0.15f, 0.12f, 0.1f, 1};
const engine::Color kGold{1, 0.82f, 0.25f, 1};
const engine::Color kClose{0.85f, 0.3f, 0.3f, 1};
const engine::Color kDiscount{0.9f, 0.2f, 0.25f, 1};
const engine::Color kAds{0.55f, 0.35f, 0.85f, 1};
const engine::Color kStore{0.25f, 0.6f, 0.9f, 1};

// Sets no words itself: the node is given a term such as Shop/shop.title. TextButton below, in
// contrast, writes its label as it stands.
engine::ui::Text& Caption(engine::RectTransform& rt, float size, engine::Color color, const char* term) {
  auto& text = ui_nodes::AddText(rt, size, color);
  ui_nodes::Term(rt, term);
  return text;
}

// The label's font size follows the button's height: a 56 high button gets size 28.
engine::ui::Button& TextButton(const std::string& name, engine::RectTransform& parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, engine::Color color, const char* label) {
  auto& rt = ui_nodes::Node(name, parent, anchor, position, size);
  auto& button = ui_nodes::PlainButton(rt, color);
  ui_nodes::AddText(ui_nodes::Stretch("Label", rt), size.y * 0.5f, kLight).SetText(label);
  return button;
}

// The price button of a card: a currency button with the price and its icon, an ad button and a store
// button, of which Init shows one.
ShopBuyButton& BuildBuyButton(engine::RectTransform& parent, float width) {
  auto& rt = ui_nodes::Node("BuyButton", parent, {0.5f, 0}, {0, 50}, {width, 80});
  auto& buy = rt.gameObject().AddComponent<ShopBuyButton>();
  // Set before the faces are made, because the purchase face takes _rubsColor as its starting
  // colour a few lines down.
  buy._rubsColor = {0.3f, 0.7f, 0.35f, 1};
  buy._usdColor = {0.25f, 0.5f, 0.85f, 1};
  buy._seedsColor = {0.55f, 0.65f, 0.2f, 1};

  auto& purchase = ui_nodes::Stretch("PurchaseButton", rt);
  buy._purchaseButton = &ui_nodes::PlainButton(purchase, buy._rubsColor);
  // The box is 80 narrower than the button and shifted 25 to the right, which leaves the left end
  // to the icon. With a width of 300 it runs from 65 to 285.
  buy._priceText = &ui_nodes::AddText(ui_nodes::Node("Price", purchase, {0.5f, 0.5f}, {25, 0}, {width - 80, 70}), 40, kLight);
  buy._priceImage = &ui_nodes::Plate(ui_nodes::Node("PriceIcon", purchase, {0, 0.5f}, {40, 0}, {56, 56}), kLight);

  auto& ads = ui_nodes::Stretch("AdsButton", rt);
  buy._adsButton = &ui_nodes::PlainButton(ads, kAds);
  Caption(ui_nodes::Stretch("Label", ads), 38, kLight, "Shop/shop.watch_ad");

  auto& store = ui_nodes::Stretch("StorePriceButton", rt);
  buy._storePriceButton = &ui_nodes::PlainButton(store, kStore);
  buy._storePriceText = &ui_nodes::AddText(ui_nodes::Stretch("Price", store), 38, kLight);
  // The three faces are stretched over the same rectangle, so two active at once would overlap.
  // All start off, and the button shows nothing until one is chosen.
  for (auto* face : {&purchase, &ads, &store}) face->gameObject().SetActive(false);
  return buy;
}

// A small coloured plate with a text, returned switched off. The text goes out through the last
// parameter, so one call fills both the panel and the text field of a card. The font is 0.6 of the
// height: 26.4 for a 44 high badge.
engine::GameObject& Badge(const std::string& name, engine::RectTransform& parent, engine::Vector2 anchor,
                          engine::Vector2 position, engine::Vector2 size, engine::Color color,
                          engine::Ref<engine::ui::Text>& text) {
  auto& rt = ui_nodes::Node(name, parent, anchor, position, size);
  ui_nodes::Plate(rt, color);
  text = &ui_nodes::AddText(ui_nodes::Stretch("Text", rt), size.y * 0.6f, kLight);
  rt.gameObject().SetActive(false);
  return rt.gameObject();
}

}  // namespace

// A card spans its cells and the gaps between them: three cells make 3 * CellWidth + 2 *
// CellSpacing, just what three single cards take up in a line. Expects at least one cell; zero
// would give a negative width. The count is captured by value, so the builder doesn't depend on
// the argument after this function returns.
engine::Template MakeProductCard(std::int32_t cells) {
  const std::string name = ProductCardPrefix + std::to_string(cells);
  return engine::Template(
      name,
      [cells](engine::GameObject& root) {
        auto& rt = *root.rectTransform();
        const float width = static_cast<float>(cells) * CellWidth + static_cast<float>(cells - 1) * CellSpacing;
        rt.SetSizeDelta({width, kCardHeight});
        auto& card = root.AddComponent<ShopProductView>();
        // Kept on the view so that CellSize() agrees with the width the card was built with.
        card._productCellSize = cells;
        auto& face = ui_nodes::Plate(rt, kLight, true);
        face.SetSprite(engine::Sprites::Get("shop_card"));
        card._itemButton = &root.AddComponent<engine::ui::Button>();
        // The card's face is also the graphic of the button that covers the whole card, and below
        // it serves as the tutorial target's image.
        card._itemButton->targetGraphic = &face;
        card._productTitle = &ui_nodes::AddText(ui_nodes::Node("Title", rt, {0.5f, 1}, {0, -36}, {width - 30, 56}), 34, kDark);
        card._productImage = &ui_nodes::Plate(ui_nodes::Node("Image", rt, {0.5f, 0.5f}, {0, 20}, {170, 170}), kLight);
        card._discountPanel =
            &Badge("DiscountPanel", rt, {0, 1}, {60, -90}, {100, 44}, kDiscount, card._discountText);
        card._purchaseLimitsPanel =
            &Badge("PurchaseLimitsPanel", rt, {1, 1}, {-60, -90}, {100, 44}, {0.3f, 0.3f, 0.35f, 1}, card._purchaseLimitsText);
        // Takes the same place and size as the buy button made below, {0, 50} and width - 40 by
        // 80, so the countdown can stand in for the button without moving anything else. The two
        // are meant for different states and would overlap if both were active.
        auto& timer = ui_nodes::Node("TimerPanel", rt, {0.5f, 0}, {0, 50}, {width - 40, 80});
        ui_nodes::Plate(timer, {0.2f, 0.2f, 0.25f, 1});
        ui_nodes::Plate(ui_nodes::Node("Icon", timer, {0, 0.5f}, {40, 0}, {48, 48}), kLight)
            .SetSprite(engine::Sprites::Get("shop_timer"));
        card._timerText = &ui_nodes::AddText(ui_nodes::Node("Text", timer, {0.5f, 0.5f}, {25, 0}, {width - 120, 70}), 36, kLight);
        timer.gameObject().SetActive(false);
        card._timerPanel = &timer.gameObject();
        card._buyButton = &BuildBuyButton(rt, width - 40);
        card._informationButton = &TextButton("InformationButton", rt, {1, 0.5f}, {-40, 60}, {56, 56}, kStore, "i");
        card._informationButton->gameObject().SetActive(false);
        card._devCopyIdButton = &TextButton("DevCopyIdButton", rt, {0, 0.5f}, {40, 60}, {56, 56}, {0.4f, 0.4f, 0.4f, 1}, "ID");
        // The focus area is the whole card rather than its buy button, and no particular place is
        // claimed for it here.
        card._placeHolderView.ClickablePlace = EPlaceHolder::None;
        card._placeHolderView.PlaceRect = &rt;
        card._placeHolderView.Image = &face;
      },
      true);
}

// The card is exactly as wide as the offer strip, which makes one offer one page of the carousel.
// Its height of 280 equals the strip's viewport, 320 less the 40 kept for the page dots. A change
// to either size has to be made in MakeScreen too.
engine::Template MakeOfferCard() {
  return engine::Template(
      OfferCardTemplate,
      [](engine::GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({kContentWidth, 280});
        auto& card = root.AddComponent<ShopOfferView>();
        ui_nodes::Plate(rt, kLight, true).SetSprite(engine::Sprites::Get("shop_offer_card"));
        card._productImage = &ui_nodes::Plate(ui_nodes::Node("Image", rt, {0, 0.5f}, {140, 0}, {220, 220}), kLight);
        card._productTitle = &ui_nodes::AddText(ui_nodes::Node("Title", rt, {0.5f, 1}, {60, -45}, {600, 60}), 44, kDark);
        card._productDescription =
            &ui_nodes::AddText(ui_nodes::Node("Description", rt, {0.5f, 1}, {60, -100}, {600, 44}), 28, kDark);
        auto& timerIcon = ui_nodes::Node("TimerIcon", rt, {0.5f, 0}, {-180, 60}, {44, 44});
        ui_nodes::Plate(timerIcon, kLight).SetSprite(engine::Sprites::Get("shop_timer"));
        card._timerIcon = &timerIcon.gameObject();
        card._timerText = &ui_nodes::AddText(ui_nodes::Node("Timer", rt, {0.5f, 0}, {-60, 60}, {200, 50}), 32, kDark);
        card._discountPanel = &Badge("DiscountPanel", rt, {0, 1}, {70, -30}, {110, 48}, kDiscount, card._discountText);
        card._purchaseLimitsPanel =
            &Badge("PurchaseLimitsPanel", rt, {1, 1}, {-70, -30}, {110, 48}, {0.3f, 0.3f, 0.35f, 1}, card._purchaseLimitsText);
        // Shares its place and size with the buy button below, as on a product card, so either can
        // fill the spot.
        auto& limitsTimer = ui_nodes::Node("PurchaseLimitsTimerPanel", rt, {1, 0}, {-170, 60}, {300, 80});
        ui_nodes::Plate(limitsTimer, {0.2f, 0.2f, 0.25f, 1});
        card._purchaseLimitsTimerText = &ui_nodes::AddText(ui_nodes::Stretch("Text", limitsTimer), 34, kLight);
        limitsTimer.gameObject().SetActive(false);
        card._purchaseLimitsTimerPanel = &limitsTimer.gameObject();
        auto& buy = ui_nodes::Node("BuyButton", rt, {1, 0}, {-170, 60}, {300, 80});
        card._buyButton = &ui_nodes::PlainButton(buy, {0.3f, 0.7f, 0.35f, 1});
        auto& container = ui_nodes::Node("PriceImageContainer", buy, {0, 0.5f}, {40, 0}, {56, 56});
        card._priceImage = &ui_nodes::Plate(container, kLight);
        // The container is the very node that carries the price image, so switching it off hides
        // the icon and leaves the price text in place.
        card._priceImageContainer = &container.gameObject();
        card._priceText = &ui_nodes::AddText(ui_nodes::Node("Price", buy, {0.5f, 0.5f}, {25, 0}, {220, 70}), 40, kLight);
        card._infoButton = &TextButton("InfoButton", rt, {1, 1}, {-40, -100}, {56, 56}, kStore, "i");
        card._infoButton->gameObject().SetActive(false);
      },
      true);
}

// The root is both the line and the parent of its cards, so the layout group acts on the cards
// directly.
engine::Template MakeLine() {
  return engine::Template(
      LineTemplate,
      [](engine::GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({kContentWidth, kCardHeight});
        auto& line = root.AddComponent<ShopProductsLine>();
        auto& row = root.AddComponent<engine::ui::HorizontalLayoutGroup>();
        // Equal to the gap counted into a card's width, which keeps wide and narrow cards of
        // different lines on the same grid.
        row.spacing = CellSpacing;
        row.childAlignment = engine::ui::TextAnchor::MiddleLeft;
        // The group only positions the cards. If it controlled or expanded their size, the width
        // set by cell count would be lost.
        row.childControlWidth = row.childControlHeight = false;
        row.childForceExpandWidth = row.childForceExpandHeight = false;
        line._productsParent = &rt;
      },
      true);
}

engine::Template MakeCategory() {
  return engine::Template(
      CategoryTemplate,
      [](engine::GameObject& root) {
        auto& rt = *root.rectTransform();
        // Only the title's height at first: the root has to be made taller before there is room
        // for lines under the title.
        rt.SetSizeDelta({kContentWidth, ShopCategorySectionView::TitleHeight});
        auto& section = root.AddComponent<ShopCategorySectionView>();
        section._sectionTitleText = &ui_nodes::AddText(
            ui_nodes::Node("Title", rt, {0, 1}, {1, 1}, {0, -ShopCategorySectionView::TitleHeight * 0.5f},
                           {0, ShopCategorySectionView::TitleHeight}),
            48, kGold);
        // Stretched over the section less the title: the size is TitleHeight smaller than the root
        // and the centre is moved down by half of it, so the top edge lies right under the title
        // and the bottom edge on the root's. At the root's starting height this leaves no height
        // at all.
        auto& content = ui_nodes::Node("Content", rt, {0, 0}, {1, 1}, {0, -ShopCategorySectionView::TitleHeight * 0.5f},
                                       {0, -ShopCategorySectionView::TitleHeight});
        auto& column = content.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
        // Cards are kCardHeight tall, so with the rest of LineHeight as spacing each line starts
        // LineHeight below the one before.
        column.spacing = ShopCategorySectionView::LineHeight - kCardHeight;
        column.childAlignment = engine::ui::TextAnchor::UpperLeft;
        column.childControlWidth = column.childControlHeight = false;
        column.childForceExpandWidth = column.childForceExpandHeight = false;
        section._contentParent = &content;
      },
      true);
}

// The screen's view sits on the Content child, not on the canvas root, so a lookup on the root
// object alone does not find it. Its canvas group is on that same child, and fading it covers
// everything the screen draws.
engine::Template MakeScreen() {
  return engine::Template(
      ScreenTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        auto& screen = content.gameObject().AddComponent<ShopScreenView>();
        screen._view = &content.gameObject().AddComponent<engine::ui::CanvasGroup>();
        ui_nodes::Plate(content, kDim, true);
        // Stretched over the content and 20 smaller each way, which leaves a margin of 10 on every
        // side.
        auto& window = ui_nodes::Node("Window", content, {0, 0}, {1, 1}, {0, 0}, {-20, -20});
        ui_nodes::Plate(window, kPanel, true);

        // The products: a column of sections under the top bar and, when there are offers, the strip.
        auto& viewport = ui_nodes::Node("Products", window, {0, 0}, {1, 1}, {0, -60}, {0, -120});
        auto& scroll = viewport.gameObject().AddComponent<engine::ui::ScrollRect>();
        viewport.gameObject().AddComponent<engine::ui::Mask>().showMaskGraphic = false;
        // Gives the mask a graphic to take its shape from; showMaskGraphic is off, so the plate
        // itself isn't drawn.
        ui_nodes::Plate(viewport, {0, 0, 0, 0.01f}, true);
        auto& list = ui_nodes::Node("Content", viewport, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kContentWidth, 0});
        // Anchored and pivoted at the top, so the list grows downwards as the fitter adds height
        // for its sections, and the first section stays at the top.
        list.SetPivot({0.5f, 1});
        auto& column = list.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
        column.spacing = 30;
        column.childAlignment = engine::ui::TextAnchor::UpperCenter;
        column.childControlWidth = column.childControlHeight = false;
        column.childForceExpandWidth = column.childForceExpandHeight = false;
        // A starting value only. With the viewport wired below, ShopScreenView::PlaceProducts
        // moves the viewport instead and sets this padding to zero.
        column.padding.top = ShopScreenView::WithoutOffersTopOffset;
        list.gameObject().AddComponent<engine::ui::ContentSizeFitter>().verticalFit =
            engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        scroll.content = &list;
        scroll.viewport = &viewport;
        scroll.horizontal = false;
        screen._productsVerticalLayoutGroup = &column;
        screen._productsViewport = &viewport;
        screen._categoriesParent = &list;

        // The offer strip, below the top bar and the title: a carousel of one offer card a page (a card is
        // as wide as the strip), with its page dots.
        auto& offers = ui_nodes::Node("OffersPanel", window, {0.5f, 1}, {0, -370}, {kContentWidth, 320});
        // Leaves the lowest 40 of the panel free, where the page dots sit.
        auto& stripViewport = ui_nodes::Node("OffersViewport", offers, {0, 0}, {1, 1}, {0, 20}, {0, -40});
        stripViewport.gameObject().AddComponent<engine::ui::Mask>().showMaskGraphic = false;
        ui_nodes::Plate(stripViewport, {0, 0, 0, 0.01f}, true);
        auto& strip = ui_nodes::Node("Offers", stripViewport, {0, 0}, {0, 1}, {0, 0}, {kContentWidth, 0});
        // Pivoted on the left edge, so the strip widens to the right as the fitter makes room for
        // more offers and the first one stays put.
        strip.SetPivot({0, 0.5f});
        auto& row = strip.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
        // No gap between offers: page n then begins at exactly n * kContentWidth, one viewport
        // width after the last.
        row.spacing = 0;
        row.childAlignment = engine::ui::TextAnchor::MiddleLeft;
        row.childControlWidth = row.childControlHeight = false;
        row.childForceExpandWidth = row.childForceExpandHeight = false;
        strip.gameObject().AddComponent<engine::ui::ContentSizeFitter>().horizontalFit =
            engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        auto& stripScroll = offers.gameObject().AddComponent<engine::ui::ScrollRect>();
        stripScroll.content = &strip;
        stripScroll.viewport = &stripViewport;
        stripScroll.vertical = false;
        auto& dots = ui_nodes::Node("PageDots", offers, {0.5f, 0}, {0, 10}, {400, 24});
        auto& dotsRow = dots.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
        dotsRow.spacing = 12;
        dotsRow.childAlignment = engine::ui::TextAnchor::MiddleCenter;
        dotsRow.childControlWidth = dotsRow.childControlHeight = false;
        dotsRow.childForceExpandWidth = dotsRow.childForceExpandHeight = false;
        // The pattern for the page dots. It hangs on the panel rather than in the dots' row, so
        // the row's layout doesn't count it, and it stays inactive itself.
        auto& dotTemplate = ui_nodes::Node("PageDot", offers, {0.5f, 0.5f}, {0, 0}, {18, 18});
        auto& dotImage = ui_nodes::Plate(dotTemplate, engine::Color::white());
        dotTemplate.gameObject().SetActive(false);
        auto& paged = offers.gameObject().AddComponent<PagedScrollRect>();
        paged._scrollRect = &stripScroll;
        paged._pageIndicatorContainer = &dots;
        paged._pageIndicatorPrefab = &dotImage;
        paged._activeColor = {1, 1, 1, 0.9f};
        paged._inactiveColor = {0.5f, 0.5f, 0.5f, 0.6f};
        screen._pagedScrollRect = &paged;
        screen._offersParent = &strip;
        screen._offersPanel = &offers.gameObject();
        // Off until ShopScreenView::Initialize finds offers to show.
        offers.gameObject().SetActive(false);

        // The top bar: the balances, the squad's power, the title and the close button.
        auto& bar = ui_nodes::Node("TopBar", window, {0, 1}, {1, 1}, {0, -70}, {0, 140});
        ui_nodes::Plate(bar, {0.08f, 0.09f, 0.14f, 1});
        auto& currencies = ui_nodes::Node("Currencies", bar, {0, 0.5f}, {340, 0}, {640, 100});
        auto& barView = currencies.gameObject().AddComponent<CurrenciesView>();
        const EItemType shown[] = {EItemType::RUB, EItemType::USD, EItemType::Seeds};
        // Counters are 200 wide at a step of 210, centred at 110, 320 and 530, so they fill 10 to
        // 630 of the 640 wide bar. Another currency needs the bound of this loop and the bar's
        // width changed as well.
        for (int i = 0; i < 3; ++i) {
          auto& counter = ui_nodes::Node("Currency_" + engine::Enum::ToString(shown[i]), currencies, {0, 0.5f},
                                         {110 + 210.0f * static_cast<float>(i), 0}, {200, 70});
          auto& background = ui_nodes::Plate(counter, barView._idleBackgroundColor);
          // The icon is looked up by the enum value's own name, so renaming a currency also
          // changes the sprite asked for.
          ui_nodes::Plate(ui_nodes::Node("Icon", counter, {0, 0.5f}, {28, 0}, {52, 52}), kLight)
              .SetSprite(engine::Sprites::Get(engine::Enum::ToString(shown[i])));
          auto& amount = ui_nodes::AddText(ui_nodes::Node("Amount", counter, {0.5f, 0.5f}, {28, 0}, {140, 60}), 34, kLight);
          barView._currencyViews.push_back({shown[i], &amount, false, &background});
        }
        screen._currenciesView = &barView;
        auto& power = ui_nodes::Node("Power", bar, {1, 0.5f}, {-330, 0}, {220, 70});
        ui_nodes::Plate(ui_nodes::Node("Icon", power, {0, 0.5f}, {28, 0}, {52, 52}), kLight)
            .SetSprite(engine::Sprites::Get("Power"));
        screen._powerText = &ui_nodes::AddText(ui_nodes::Node("Amount", power, {0.5f, 0.5f}, {28, 0}, {160, 60}), 34, kGold);
        auto& close = ui_nodes::Node("CloseButton", bar, {1, 0.5f}, {-80, 0}, {100, 100});
        auto& closeFace = ui_nodes::Plate(close, kClose, true);
        auto& closeButton = close.gameObject().AddComponent<engine::ui::Button>();
        closeButton.targetGraphic = &closeFace;
        // Sits on the same node as the plain button and refers to it; the screen itself keeps the
        // plain one.
        close.gameObject().AddComponent<ObservedButton>().Button = &closeButton;
        ui_nodes::AddText(ui_nodes::Stretch("X", close), 56, kLight).SetText("X");
        screen._closeButton = &closeButton;
        Caption(ui_nodes::Node("Title", window, {0.5f, 1}, {0, -175}, {600, 60}), 50, kLight, "Shop/shop.title");
      },
      true);
}

// Three popups side by side, each a component on its own slot; the root holds none, so callers
// find them among its children. The names count from one, Slot1 to Slot3.
engine::Template MakeProductPopup() {
  return engine::Template(
      ProductPopupTemplate,
      [](engine::GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({kContentWidth, 420});
        for (int slot = 0; slot < 3; ++slot) {
          // Slot minus one gives -1, 0 and 1 steps, which centres the row for exactly three slots.
          auto& cell = ui_nodes::Node("Slot" + std::to_string(slot + 1), rt, {0.5f, 0.5f},
                                      {(static_cast<float>(slot) - 1) * (CellWidth + CellSpacing), 0}, {CellWidth, 400});
          ui_nodes::Plate(cell, kLight).SetSprite(engine::Sprites::Get("shop_card"));
          auto& popup = cell.gameObject().AddComponent<ShopProductPopup>();
          popup._productIcon = &ui_nodes::Plate(ui_nodes::Node("Icon", cell, {0.5f, 0.5f}, {0, 40}, {170, 170}), kLight);
          popup._productName = &ui_nodes::AddText(ui_nodes::Node("Name", cell, {0.5f, 1}, {0, -36}, {CellWidth - 30, 56}), 34, kDark);
          popup._buyButton = &BuildBuyButton(cell, CellWidth - 40);
        }
      },
      true);
}

engine::Template MakeNotEnoughPopup() {
  return engine::Template(
      NotEnoughPopupTemplate,
      [](engine::GameObject& root) {
        // One above the shop screen, 14 over 13, so the popup covers the shop it is opened from.
        ui_nodes::ScreenCanvas(root, kSortingOrder + 1);
        auto& view = root.AddComponent<NotEnoughPopupView>();
        auto& content = ui_nodes::Stretch("Root", root.transform());
        ui_nodes::Plate(content, kDim, true);
        // The view is on the root and switches this child, so it stays on an active object while
        // the popup is hidden.
        view._view = &content.gameObject();

        // Room for all the slots and the gaps between them, plus a margin of 40 on each side.
        const float width = NotEnoughSlots * CellWidth + (NotEnoughSlots - 1) * CellSpacing + 80;
        auto& popup = ui_nodes::Node("Popup", content, {0.5f, 0.5f}, {0, 0}, {width, 760});
        ui_nodes::Plate(popup, kLight, true).SetSprite(engine::Sprites::Get("shop_popup"));
        view._popupCanvasGroup = &popup.gameObject().AddComponent<engine::ui::CanvasGroup>();
        Caption(ui_nodes::Node("Title", popup, {0.5f, 1}, {-40, -70}, {width - 260, 70}), 46, kLight,
                "Shop/not_enough.title");
        view._currencyImage = &ui_nodes::Plate(ui_nodes::Node("CurrencyIcon", popup, {0.5f, 1}, {0, -165}, {90, 90}), kLight);
        ui_nodes::Plate(ui_nodes::Node("NotEnoughMark", popup, {0.5f, 1}, {60, -140}, {48, 48}), kLight)
            .SetSprite(engine::Sprites::Get("shop_not_enough"));
        Caption(ui_nodes::Node("Hint", popup, {0.5f, 1}, {0, -245}, {width - 80, 50}), 32, kLight,
                "Shop/not_enough.offer");
        for (int slot = 0; slot < NotEnoughSlots; ++slot) {
          // Made straight from MakeProductCard, not by a registered name, so these slots don't
          // depend on what Register has put in place. They are full product cards and buy in the
          // same way as those in the shop.
          auto& card = engine::Instantiate(MakeProductCard(1), &popup);
          card.SetName("Slot" + std::to_string(slot + 1));
          auto& rt = *card.rectTransform();
          // Both anchors go to one point on the popup's bottom edge, so the card keeps the size
          // its builder gave it.
          rt.SetAnchorMin({0.5f, 0});
          rt.SetAnchorMax({0.5f, 0});
          // Centres the row for any number of slots: two stand at -0.5 and 0.5 steps, three at -1,
          // 0 and 1. The height, 190 + 40, puts the lower edge of each card 40 above the popup's.
          rt.SetAnchoredPosition({(static_cast<float>(slot) - (NotEnoughSlots - 1) * 0.5f) * (CellWidth + CellSpacing),
                                  kCardHeight * 0.5f + 40});
          // An unfilled slot stays out of sight. The view's list keeps the slots in order from
          // left to right.
          card.SetActive(false);
          view._shopProductViews.emplace_back(card.GetComponent<ShopProductView>());
        }
        auto& close = ui_nodes::Node("CloseButton", popup, {1, 1}, {-60, -60}, {90, 90});
        auto& closeFace = ui_nodes::Plate(close, kClose, true);
        auto& closeButton = close.gameObject().AddComponent<engine::ui::Button>();
        closeButton.targetGraphic = &closeFace;
        ui_nodes::AddText(ui_nodes::Stretch("X", close), 50, kLight).SetText("X");
        view._closeButton = &closeButton;
        // Popup and content are switched off separately, so both have to be switched on before
        // anything shows.
        popup.gameObject().SetActive(false);
        content.gameObject().SetActive(false);
      },
      true);
}

engine::Template MakeLootboxWindow() {
  return engine::Template(
      LootboxWindowTemplate,
      [](engine::GameObject& root) {
        // Over the shop screen and the not-enough popup, whose cards open it.
        ui_nodes::ScreenCanvas(root, kSortingOrder + 2);
        auto& view = root.AddComponent<ShopLootboxView>();
        auto& window = ui_nodes::Stretch("Window", root.transform());
        view._window = &window.gameObject();
        // The item views' lootbox panel, as registered by them.
        const engine::Template panelTemplate = engine::Templates::Find(ILootboxInfoPanel::TemplateName);
        ILootboxInfoPanel* panel =
            panelTemplate.IsValid() ? engine::Instantiate(panelTemplate, &window).GetComponent<ILootboxInfoPanel>() : nullptr;
        // Without a registered panel, or with one that lacks the component, the window is still
        // built, but its info view, close button, notice and tutorial target are left unset.
        if (panel) {
          engine::GameObject& panelObject = panel->PanelObject();
          view._lootboxInfoView = &panelObject;
          // The dim around the panel closes the whole window.
          if (engine::ui::Button* dim = panel->PanelBackgroundButton()) {
            auto& close = dim->gameObject().AddComponent<ObservedButton>();
            close.Button = dim;
            view._closeButton = &close;
          }
          // Made after the panel and under the same parent, so it is drawn on top of it.
          auto& notice = ui_nodes::Node("NotEnoughCurrency", window, {0.5f, 0.5f}, {0, -420}, {700, 50});
          view._notEnoughCurrencyText = &Caption(notice, 30, kDiscount, "Shop/lootbox.not_enough");
          notice.gameObject().SetActive(false);
          // The tutorial target is filled in only when the panel has a buy button; it then points
          // at that button itself and not at the window.
          if (ObservedButton* buy = panel->PanelBuyButton()) {
            view._placeHolderView.ClickablePlace = EPlaceHolder::BuyCommonCase;
            view._placeHolderView.PlaceRect = buy->gameObject().rectTransform();
            view._placeHolderView.ObservedButton = buy;
          }
        }
        // Only the window is switched off; the root that carries the view stays as it is.
        window.gameObject().SetActive(false);
      },
      true);
}

// To be called before any of these names is looked up. The order of the calls doesn't matter, as
// no Make function here looks up another's template while it makes its own.
void Register() {
  engine::Templates::Register(NotEnoughPopupTemplate, MakeNotEnoughPopup());
  engine::Templates::Register(LootboxWindowTemplate, MakeLootboxWindow());
  engine::Templates::Register(ScreenTemplate, MakeScreen());
  engine::Templates::Register(CategoryTemplate, MakeCategory());
  engine::Templates::Register(LineTemplate, MakeLine());
  engine::Templates::Register(OfferCardTemplate, MakeOfferCard());
  engine::Templates::Register(ProductPopupTemplate, MakeProductPopup());
  // One card template for each width from one cell to WidestCard, both included. The key is put
  // together the same way as the name inside MakeProductCard, and the two have to stay alike.
  for (std::int32_t cells = 1; cells <= WidestCard; ++cells)
    engine::Templates::Register(ProductCardPrefix + std::to_string(cells), MakeProductCard(cells));
}

}  // namespace ShopViews
