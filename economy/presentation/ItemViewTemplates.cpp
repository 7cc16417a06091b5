/*
 * Builds the node trees of the tiles, the grid and the lootbox panel in code, and wires each view
 * component to the nodes it draws into. The trees nest: the shard tile holds a plain tile, the
 * grid holds an item tile and a shard tile as prototypes, and the panel holds a priced tile and a
 * grid. Each Make function returns a template whose lambda fills the root it is given. Nested
 * templates come straight from the Make functions rather than by registered name, so the order
 * inside Register does not matter to them.
 */
#include "economy/presentation/ItemViewTemplates.h"

#include <string>

#include "characters/ShardMozaicView.h"
#include "core/VezaDB.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/ItemFlexView.h"
#include "economy/presentation/LootboxInfoView.h"
#include "economy/presentation/ResultView.h"
#include "economy/presentation/ShardItemView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"
#include "ui/items/ItemAmountView.h"

namespace ItemViewTemplates {

namespace {

namespace ui = engine::ui;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

// Shared by the tile roots, the grid's cells and the grid's own size, which all follow a change
// here. The offsets inside a tile are plain numbers fitted to this size and do not follow it.
constexpr Vector2 kTileSize{180, 230};
constexpr engine::Color kTile{0.96f, 0.94f, 0.89f, 1};
constexpr engine::Color kTileEdge{0.27f, 0.22f, 0.17f, 1};
constexpr engine::Color kInk{0.12f, 0.12f, 0.15f, 1};
constexpr engine::Color kChanceBack{0.8f, 0.78f, 0.72f, 1};
constexpr engine::Color kChanceFill{0.3f, 0.74f, 0.36f, 1};
constexpr engine::Color kDim{0, 0, 0, 0.6f};

using ui_nodes::AddText;
using ui_nodes::Node;
using ui_nodes::Plate;
using ui_nodes::Term;

// An amount row: the icon at the left and the text beside it.
ItemAmountView& AmountRow(const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
  auto& row = Node(name, parent, {0.5f, 0}, {0.5f, 0}, position, size);
  auto& view = row.gameObject().AddComponent<ItemAmountView>();
  auto& icon = Node("Icon", row, {0, 0.5f}, {0, 0.5f}, {size.y / 2, 0}, {size.y, size.y});
  auto& image = Plate(icon, {1, 1, 1, 1});
  image.preserveAspect = true;
  view._iconImage = &image;
  // The text fills what the square icon leaves: narrowed by the row's height and shifted right by
  // half of it. In a row of 120 by 36 the icon takes the first 36 units and the text the other 84.
  auto& text = Node("Amount", row, {0, 0}, {1, 1}, {size.y / 2, 0}, {-size.y, 0});
  view._amountRange = &AddText(text, size.y * 0.7f, kInk);
  return view;
}

// The parts of a tile on `root`; `priced` switches the price row on and the amount and chance off.
ItemFlexView& Tile(engine::GameObject& root, bool priced) {
  root.rectTransform()->SetSizeDelta(kTileSize);
  auto& frame = Node("Frame", root.transform(), {0, 0}, {1, 1}, {}, {});
  Plate(frame, kTileEdge);
  // The face is 8 units smaller than the frame in both directions, so 4 units of the frame's edge
  // colour show on each side.
  auto& face = Node("Face", frame, {0, 0}, {1, 1}, {}, {-8, -8});
  Plate(face, kTile);
  // The view sits on the root itself, so the grid and the panel can fetch it from an instance with
  // a plain GetComponent.
  auto& view = root.AddComponent<ItemFlexView>();

  auto& rootPart = Node("Root", face, {0, 0}, {1, 1}, {}, {});
  auto& rootView = rootPart.gameObject().AddComponent<ItemRootView>();
  auto& icon = Node("Icon", rootPart, {0.5f, 1}, {0.5f, 1}, {0, -70}, {110, 110});
  auto& iconImage = Plate(icon, {1, 1, 1, 1});
  iconImage.preserveAspect = true;
  rootView._iconImage = &iconImage;
  // The icon, 110 high and centred 70 below the top, ends at 125. The title, 34 high and centred
  // at 146, starts at 129, just clear of it.
  auto& title = Node("Title", rootPart, {0, 1}, {1, 1}, {0, -146}, {-12, 34});
  rootView._title = &AddText(title, 22, kInk);
  view._itemRootView = &rootView;

  // The amount row and the price row share one spot above the bottom edge, so at most one of them
  // may be visible in a tile.
  view._amountView = &AmountRow("AmountRow", face, {0, 36}, {120, 36});
  view._amountView->_xPrefix = true;
  view._priceView = &AmountRow("PriceRow", face, {0, 36}, {140, 40});
  view._priceView->gameObject().SetActive(false);
  view._showAmount = !priced;
  view._showPrice = priced;
  // DrawDetails skips a part whose flag is off instead of hiding it, so clearing _showAmount alone
  // would leave an empty row on screen.
  if (priced) view._amountView->gameObject().SetActive(false);

  auto& chance = Node("Chance", face, {0, 0}, {1, 0}, {0, 12}, {-24, 16});
  auto& chanceView = chance.gameObject().AddComponent<ChanceView>();
  Plate(chance, kChanceBack);
  auto& fill = Node("Fill", chance, {0, 0}, {1, 1}, {}, {});
  auto& fillImage = Plate(fill, kChanceFill);
  // ChanceView writes a fill amount, which has an effect only on an image of the Filled type. With
  // a horizontal fill, a chance of 35 covers 0.35 of the bar's width.
  fillImage.type = ui::Image::Type::Filled;
  fillImage.fillMethod = ui::Image::FillMethod::Horizontal;
  chanceView._fillablePercentImage = &fillImage;
  auto& chanceText = Node("Text", chance, {0, 0}, {1, 1}, {}, {});
  chanceView._chance = &AddText(chanceText, 14, kInk);
  // Starts hidden in both kinds of tile. An item tile turns it on with the first allowed chance
  // other than 0, and a priced tile never draws it.
  chance.gameObject().SetActive(false);
  view._chanceView = &chanceView;
  view._showChance = !priced;

  // The badge is 36 wide and centred 22 units in from the corner, which leaves a gap of 4 to the
  // face's top and right edges.
  auto& rarity = Node("Rarity", face, {1, 1}, {1, 1}, {-22, -22}, {36, 36});
  auto& rarityView = rarity.gameObject().AddComponent<RarityDetailsView>();
  auto& rarityImage = Plate(rarity, {1, 1, 1, 1});
  rarityImage.preserveAspect = true;
  rarityView._rarityImage = &rarityImage;
  // Hidden until a record with a rarity icon is drawn, since the plate would otherwise show as a
  // blank white square.
  rarity.gameObject().SetActive(false);
  view._rarityDetailsView = &rarityView;
  return view;
}

}  // namespace

engine::Template MakeItemTile() {
  return engine::Template(ItemTile, [](engine::GameObject& root) { Tile(root, false); }, true);
}

// Differs from the item tile only in the price row, which replaces the amount and the chance. The
// icon, title and rarity badge are drawn as usual.
engine::Template MakePricedTile() {
  return engine::Template(PricedTile, [](engine::GameObject& root) { Tile(root, true); }, true);
}

engine::Template MakeShardTile() {
  return engine::Template(
      ShardTile,
      [](engine::GameObject& root) {
        root.rectTransform()->SetSizeDelta(kTileSize);
        auto& view = root.AddComponent<ShardItemView>();
        // The mosaic lies under the tile: the rarity colour behind the portrait.
        auto& mozaic = Node("Mozaic", root.transform(), {0.5f, 1}, {0.5f, 1}, {0, -70}, {120, 120});
        auto& mozaicView = mozaic.gameObject().AddComponent<ShardMozaicView>();
        mozaicView._background = &Plate(mozaic, {1, 1, 1, 1});
        // The portrait is 16 units smaller than the mosaic, so a rim of 8 units of the background
        // colour stays visible around it.
        auto& portrait = Node("Portrait", mozaic, {0, 0}, {1, 1}, {}, {-16, -16});
        auto& portraitImage = Plate(portrait, {1, 1, 1, 1});
        portraitImage.preserveAspect = true;
        mozaicView._icon = &portraitImage;
        view._mozaic = &mozaicView;
        auto& tileNode = Node("Tile", root.transform(), {0, 0}, {1, 1}, {}, {});
        auto& tile = Tile(tileNode.gameObject(), false);
        // The tile shows the shard currency's icon small in its amount row; its large icon gives way to
        // the mosaic.
        tile._showRootItem = false;
        // The flag only stops later draws. The node is switched off as well, or its untouched
        // white icon plate would stay visible.
        tile._itemRootView->gameObject().SetActive(false);
        // Siblings draw in order, the first at the back. The tile was added after the mosaic and
        // its opaque face would cover it, so it is moved to the front of the list.
        tileNode.SetAsFirstSibling();
        view._flexView = &tile;
        // Takes the same spot as the mosaic and is added last, so it draws over the mosaic while
        // it is active.
        auto& flat = Node("FlatIcon", root.transform(), {0.5f, 1}, {0.5f, 1}, {0, -70}, {110, 110});
        Plate(flat, {1, 1, 1, 1});
        view._flatIcon = &flat.gameObject();
      },
      true);
}

engine::Template MakeGrid() {
  return engine::Template(
      Grid,
      [](engine::GameObject& root) {
        // Room for four columns and two rows with gaps of 16: 4 * 180 + 3 * 16 = 768 wide and 2 *
        // 230 + 16 = 476 high.
        root.rectTransform()->SetSizeDelta({4 * kTileSize.x + 3 * 16, 2 * kTileSize.y + 16});
        // The tile templates stay hidden beside the grid, so the grid's children are its tiles only.
        auto& prototypes = Node("Templates", root.transform(), {0, 0}, {1, 1}, {}, {});
        auto& tiles = Node("Tiles", root.transform(), {0, 0}, {1, 1}, {}, {});
        auto& layout = tiles.gameObject().AddComponent<ui::GridLayoutGroup>();
        layout.cellSize = kTileSize;
        layout.spacing = {16, 16};
        // The column count is fixed and the rows grow with the items, so a ninth tile opens a
        // third row.
        layout.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
        layout.constraintCount = 4;
        layout.childAlignment = ui::TextAnchor::UpperCenter;
        // The view goes on the Tiles node, not on the root, so users of a grid instance have to
        // look for it among the children.
        auto& view = tiles.gameObject().AddComponent<ComplexItemView>();
        auto& tile = engine::Instantiate(MakeItemTile(), &prototypes);
        tile.SetName(ItemTile);
        auto& shard = engine::Instantiate(MakeShardTile(), &prototypes);
        shard.SetName(ShardTile);
        view._prefab = tile.GetComponent<ItemFlexView>();
        view._shardPrefab = shard.GetComponent<ShardItemView>();
        // Switching off the parent hides both prototypes and leaves their own active flags as they
        // were.
        prototypes.gameObject().SetActive(false);
      },
      true);
}

engine::Template MakeLootboxPanel() {
  return engine::Template(
      LootboxPanel,
      [](engine::GameObject& root) {
        auto& rt = *root.rectTransform();
        // Anchored to all four corners with no size difference, the root covers its whole parent,
        // and so does the dim inside it.
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({1, 1});
        rt.SetSizeDelta({});
        auto& view = root.AddComponent<LootboxInfoView>();
        // A tap on the dim around the panel closes it.
        auto& dim = Node("Background", rt, {0, 0}, {1, 1}, {}, {});
        Plate(dim, kDim, true);
        view._backgroundCloseButton = &dim.gameObject().AddComponent<ui::Button>();

        auto& panel = Node("Panel", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900, 1100});
        Plate(panel, kTileEdge, true);
        auto& face = Node("Face", panel, {0, 0}, {1, 1}, {}, {-16, -16});
        Plate(face, kTile);
        auto& boxTile = engine::Instantiate(MakePricedTile(), &face);
        boxTile.SetName("BoxTile");
        // The instance is placed anew for the panel, at the top centre of the face. The 220 by 260
        // below replaces the tile's own 180 by 230; the frame and face stretch along, while the
        // icon keeps its 110 units.
        auto& boxRect = *boxTile.rectTransform();
        boxRect.SetAnchorMin({0.5f, 1});
        boxRect.SetAnchorMax({0.5f, 1});
        boxRect.SetAnchoredPosition({0, -150});
        boxRect.SetSizeDelta({220, 260});
        view._lootboxDetailsItemFlexView = boxTile.GetComponent<ItemFlexView>();

        auto& text = Node("RewardsText", face, {0, 1}, {1, 1}, {0, -335}, {-80, 80});
        view._rewardsText = &AddText(text, 24, kInk);
        // The text box is the face's 884 units less 80, so 804 wide. Longer reward texts break
        // into lines inside it.
        view._rewardsText->enableWordWrapping = true;

        auto& grid = engine::Instantiate(MakeGrid(), &face);
        grid.SetName("Contents");
        auto& gridRect = *grid.rectTransform();
        gridRect.SetAnchorMin({0.5f, 1});
        gridRect.SetAnchorMax({0.5f, 1});
        // Centred 600 below the top of the face, the two rows end at 838. The buy button starts at
        // 939, which leaves about 100 units between them.
        gridRect.SetAnchoredPosition({0, -600});
        // Searches the children because the view is on the grid's Tiles node; the argument
        // includes inactive objects in the search.
        view._boxDetailsComplex = grid.GetComponentInChildren<ComplexItemView>(true);

        auto& buy = Node("BuyButton", face, {0.5f, 0}, {0.5f, 0}, {0, 90}, {380, 110});
        auto& buyImage = Plate(buy, VezaDB::Color(VezaDB::BUTTON_GREEN), true);
        auto& buyToolkit = buy.gameObject().AddComponent<ui::Button>();
        buyToolkit.targetGraphic = &buyImage;
        // The toolkit button and the button component that wraps it share one node. The panel view
        // keeps the wrapper, so the wrapper needs its Button reference set here.
        auto& buyButton = buy.gameObject().AddComponent<BoxWithTextButton>();
        buyButton.Button = &buyToolkit;
        buyButton._boxImage = &buyImage;
        auto& buyLabel = Node("Label", buy, {0, 0}, {1, 1}, {}, {});
        buyButton._text = &AddText(buyLabel, 40, VezaDB::Color(VezaDB::TEXT_WHITE));
        Term(buyLabel, "Main/buy.goods");
        view.BuyButton = &buyButton;

        // A child of the panel rather than of the face, so it is placed from the outer corner.
        // Coming after the face, it also draws over it.
        auto& close = Node("CloseButton", panel, {1, 1}, {1, 1}, {-40, -40}, {70, 70});
        auto& closeImage = Plate(close, VezaDB::Color(VezaDB::RED), true);
        auto& closeToolkit = close.gameObject().AddComponent<ui::Button>();
        closeToolkit.targetGraphic = &closeImage;
        auto& closeButton = close.gameObject().AddComponent<CloseCrossButton>();
        closeButton.Button = &closeToolkit;
        AddText(Node("X", close, {0, 0}, {1, 1}, {}, {}), 40, VezaDB::Color(VezaDB::TEXT_WHITE)).SetText("X");
        view.CloseButton = &closeButton;
        // The panel starts inactive, so a window that instantiates it has nothing on screen until
        // it asks for a lootbox or an offer.
        root.SetActive(false);
      },
      true);
}

void Register() {
  engine::Templates::Register(ItemTile, MakeItemTile());
  engine::Templates::Register(PricedTile, MakePricedTile());
  engine::Templates::Register(ShardTile, MakeShardTile());
  engine::Templates::Register(Grid, MakeGrid());
  engine::Templates::Register(LootboxPanel, MakeLootboxPanel());
  engine::Templates::Register(ResultView::TemplateName, ResultView::MakeTemplate());
}

}  // namespace ItemViewTemplates
