/*
 * Builds the gang screen's node tree in code and registers it twice, as the plain and the shards
 * variant. One builder serves both: the screen type decides the component and the template name,
 * and a flag decides the card prefab and the exchange view. The builder makes the nodes from the
 * top panel down to the grid, stores pointers to them in the screen's public fields, and finally
 * switches the content off. The screen's own code works through those fields, so a new control
 * needs both a node and an assignment.
 */
#include <string>

#include "characters/IShardsController.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/cards/DromakCardViews.h"
#include "characters/gang/GangScreen.h"
#include "characters/shards/DromakShardsExchangeView.h"
#include "characters/shards/IDromakShardsExchangeUIController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"
#include "ui/drawers/MDrawer.h"

namespace gang_screen_template {

using engine::GameObject;
using engine::RectTransform;
using ui_nodes::Node;
using ui_nodes::Plate;

// Above the HUD, below the character window and the overlay's messages.
constexpr int kSortingOrder = 11;
// Colours are red, green, blue and alpha from 0 to 1. The backdrop is 97 percent opaque, so a
// trace of what lies behind can show through.
constexpr engine::Color kBackdrop{0.1f, 0.09f, 0.11f, 0.97f};
constexpr engine::Color kPanel{0.2f, 0.17f, 0.22f, 1};
constexpr engine::Color kInk{0.97f, 0.95f, 0.9f, 1};
constexpr engine::Color kSortFace{0.3f, 0.26f, 0.34f, 1};
constexpr engine::Color kShopFace{0.28f, 0.62f, 0.33f, 1};
constexpr engine::Color kFuseFace{0.62f, 0.36f, 0.8f, 1};
constexpr engine::Color kClose{0.85f, 0.3f, 0.3f, 1};
// One size for the grid's cells and the locked card, so the placeholder fills its cell exactly.
// Three columns with two gaps of 30 take 3 * 300 + 2 * 30 = 960 units of width.
constexpr engine::Vector2 kCell{300, 420};

// Turns a node into a button whose face and root are the node itself. The returned reference
// belongs to the node's object and lasts as long as it does.
MButton_Click& ClickButton(RectTransform& rt, engine::Color face) {
  auto& image = Plate(rt, face, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &image;
  button.rootT = &rt;
  return button;
}

// The white tint leaves the sprite's own colours unchanged, and the kept aspect fits it into the
// node without stretching.
engine::ui::Image& Icon(RectTransform& rt, const char* sprite) {
  auto& image = Plate(rt, {1, 1, 1, 1});
  image.SetSprite(engine::Sprites::Get(sprite));
  image.preserveAspect = true;
  return image;
}

// A live card drawer under `parent` that the card pool copies.
DromakCardDrawer* CardPrefab(RectTransform& parent, bool shards) {
  const engine::Template card =
      engine::Templates::Find(shards ? DromakCardViews::ShardsCardTemplate : DromakCardViews::CardTemplate);
  // An unregistered card template yields null, which leaves the screen's card prefab empty instead
  // of stopping the build.
  if (!card.IsValid()) return nullptr;
  GameObject& root = engine::Instantiate(card, &parent);
  return root.GetComponent<DromakCardDrawer>();
}

// The plain mode's card of a character not owned yet: a dark card with a lock, the same for everyone.
MDrawer& LockedPrefab(RectTransform& parent) {
  auto& rt = Node("LockedCardPrefab", parent, {0.5f, 0.5f}, {0, 0}, kCell);
  Plate(rt, {0.16f, 0.15f, 0.18f, 0.9f});
  Icon(Node("Lock", rt, {0.5f, 0.5f}, {0, 20}, {140, 140}), "GangLockedCard");
  auto& drawer = rt.gameObject().AddComponent<MDrawer>();
  drawer.rootT = &rt;
  return drawer;
}

// The type and the flag must agree, because nothing here derives one from the other: GangScreen
// goes with false and GangScreen_Shards with true.
template <typename Screen>
engine::Template MakeScreen(bool shards) {
  // The flag is captured by value, since the builder is stored in the template and used after this
  // function has returned.
  return engine::Template(
      Screen::TemplateName,
      [shards](GameObject& root) {
        ui_nodes::ScreenCanvas(root, kSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        Plate(content, kBackdrop, true);
        // The screen component sits on the root while everything drawn hangs under the content
        // node. Switching the content off therefore hides the view without deactivating the
        // component's own object.
        auto& screen = root.AddComponent<Screen>();
        screen.contentRootT = &content;

        // Three rows: the title with the close button, the seeds balance with the shop button, the sorts.
        auto& top = Node("TopPanel", content, {0, 1}, {1, 1}, {0, -200}, {0, 400});
        Plate(top, kPanel);
        auto& title = Node("Title", top, {0.5f, 1}, {0, -70}, {600, 90});
        ui_nodes::AddText(title, 64, kInk).fontStyle = engine::ui::FontBold | engine::ui::FontUpperCase;
        ui_nodes::Term(title, "Main/gang.title");
        auto& close = Node("CloseButton", top, {1, 1}, {-80, -70}, {110, 110});
        screen.backButton = &ClickButton(close, kClose);
        ui_nodes::Label("Label", close, {0, 0}, {1, 1}, {}, {}, 60, {1, 1, 1, 1}).SetText("X");

        // The seeds balance with the shop's add button beside it, and the shop button, on a row of their
        // own under the title, so that neither covers it whatever the amount and the language.
        auto& seeds = Node("Seeds", top, {0, 1}, {260, -190}, {360, 90});
        Plate(seeds, {0, 0, 0, 0.35f});
        Icon(Node("Icon", seeds, {0, 0.5f}, {50, 0}, {70, 70}), "icon_seeds");
        screen._seedsCurrencyView.text = &ui_nodes::AddText(Node("Amount", seeds, {0.5f, 0.5f}, {10, 0}, {200, 80}),
                                                            46, kInk);
        auto& add = Node("AddDromakButton", seeds, {1, 0.5f}, {30, 0}, {80, 80});
        screen._addDromakButton = &ClickButton(add, kShopFace);
        ui_nodes::Label("Label", add, {0, 0}, {1, 1}, {}, {}, 56, kInk).SetText("+");
        auto& shop = Node("OpenShopButton", top, {1, 1}, {-240, -190}, {160, 90});
        screen._openShopButton = &ClickButton(shop, kShopFace);
        Icon(Node("Icon", shop, {0.5f, 0.5f}, {0, 0}, {70, 70}), "GangShopIcon");

        // The three sort buttons, each a label and an arrow that flips on the selected one.
        const struct {
          const char* name;
          const char* term;
          float x;
        } sorts[] = {{"SortByRarity", "Main/gang.sort.rarity", -330},
                     {"SortByPower", "Main/gang.sort.power", 0},
                     {"SortByNewest", "Main/gang.sort.newest", 330}};
        MButton_Click* buttons[3] = {};
        engine::ui::Text* labels[3] = {};
        engine::ui::Image* arrows[3] = {};
        for (int i = 0; i < 3; ++i) {
          auto& sort = Node(sorts[i].name, top, {0.5f, 0}, {sorts[i].x, 70}, {300, 90});
          buttons[i] = &ClickButton(sort, kSortFace);
          auto& label = Node("Label", sort, {0.5f, 0.5f}, {-25, 0}, {230, 80});
          labels[i] = &ui_nodes::AddText(label, 36, kInk);
          ui_nodes::Term(label, sorts[i].term);
          arrows[i] = &Icon(Node("Arrow", sort, {1, 0.5f}, {-40, 0}, {44, 44}), "GangSortArrow");
        }
        screen._sortByRarityButton = buttons[0];
        screen._sortByPowerButton = buttons[1];
        screen._sortByNewestButton = buttons[2];
        screen._sortByRarityButtonText = labels[0];
        screen._sortByPowerButtonText = labels[1];
        screen._sortByNewestButtonText = labels[2];
        screen._sortByRarityButtonImage = arrows[0];
        screen._sortByPowerButtonImage = arrows[1];
        screen._sortByNewestButtonImage = arrows[2];
        // These repeat the defaults declared in GangScreen and overwrite them, so changing the
        // header alone does not alter screens built here.
        screen._activeSortButtonColor = {1, 1, 1, 1};
        screen._inactiveSortButtonColor = {0.5f, 0.5f, 0.5f, 1};

        // The card grid, three columns scrolled vertically.
        auto& viewport = Node("Viewport", content, {0, 0}, {1, 1}, {0, -210}, {-40, -440});
        // Clips the cards to the viewport, so rows scrolled out do not draw over the top panel.
        viewport.gameObject().AddComponent<engine::ui::RectMask2D>();
        // At one percent opacity this plate is practically invisible, but it gives the viewport a
        // graphic of its own, also in the gaps between cards.
        Plate(viewport, {0, 0, 0, 0.01f}, true);
        auto& scroll = viewport.gameObject().AddComponent<engine::ui::ScrollRect>();
        auto& grid = Node("Cards", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 0});
        // With the pivot on the top edge the grid grows downwards as cards are added, and the
        // first row stays in place.
        grid.SetPivot({0.5f, 1});
        auto& layout = grid.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
        layout.cellSize = kCell;
        layout.spacing = {30, 30};
        layout.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        layout.constraintCount = 3;
        layout.childAlignment = engine::ui::TextAnchor::UpperCenter;
        auto& fitter = grid.gameObject().AddComponent<engine::ui::ContentSizeFitter>();
        // Takes the grid's height from its rows, which gives the scroll its range. Seven cards
        // make three rows: 3 * 420 + 2 * 30 = 1320 units.
        fitter.verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        scroll.content = &grid;
        scroll.viewport = &viewport;
        scroll.horizontal = false;
        screen._scrollRect = &scroll;
        screen.dromakCardContainterT = &grid;

        // The templates the pools copy stand active under an inactive holder outside the grid, so that
        // their copies come out active.
        auto& prefabs = Node("Prefabs", content, {0.5f, 0.5f}, {0, 0}, kCell);
        // The card template is looked up when the builder runs, not when the screen is registered,
        // so the card views have to be registered by then.
        screen.dromakCardDrawerPrefab = CardPrefab(prefabs, shards);
        screen.lockedCardPrefab = &LockedPrefab(prefabs);
        prefabs.gameObject().SetActive(false);

        // Made hidden: the fusion's screen controller binds it and shows it while something can be fused.
        auto& fuse = Node("FuseButton", content, {1, 0}, {-150, 150}, {200, 200});
        screen.dromakFuseButton = &ui_nodes::PlainButton(fuse, kFuseFace);
        ui_nodes::Label("Label", fuse, {0, 0}, {1, 1}, {}, {}, 90, kInk).SetText("+");
        fuse.gameObject().SetActive(false);

        // In the plain variant the exchange view stays empty, and it does so in shards mode too
        // when its template is not registered. Code that uses the field has to allow for that.
        if (shards) {
          const engine::Template exchange = engine::Templates::Find(DromakCardViews::ExchangeTemplate);
          if (exchange.IsValid())
            screen._exchangeView = engine::Instantiate(exchange, &content).GetComponent<DromakShardsExchangeView>();
        }
        // Done last, once the whole tree is wired, so a new screen starts hidden until it is
        // shown.
        content.gameObject().SetActive(false);
      },
      true);
}

}  // namespace gang_screen_template

// Both names have to be registered before either screen is instantiated by name. GangScreen_Shards
// redeclares TemplateName; with the inherited one, both registrations would use the same key.
void RegisterGangScreenTemplates() {
  engine::Templates::Register(GangScreen::TemplateName, gang_screen_template::MakeScreen<GangScreen>(false));
  engine::Templates::Register(GangScreen_Shards::TemplateName,
                              gang_screen_template::MakeScreen<GangScreen_Shards>(true));
}
