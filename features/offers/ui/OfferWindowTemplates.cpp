/*
 * Builds the offer window's node tree in code and registers it as a template. The builder lambda
 * adds one OfferWindowView to the root, creates a standard and a character layout under a shared
 * panel, and stores their parts in the view's fields. It does not choose a layout itself: it ends
 * by giving the view two configs, and OfferWindowView::Setup later picks one by id and switches
 * the layouts on and off. Parts that could not be built stay null, which the view accepts.
 */
#include "features/offers/ui/OfferWindowTemplates.h"

#include "economy/presentation/IItemTilesView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "features/offers/ui/OfferWindowView.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"
#include "ui/components/UIStateColorController.h"

namespace OfferWindowTemplates {

namespace {

// Over the HUD and the shop screen, like the other offer popups.
constexpr int kOfferWindowSortingOrder = 14;
const engine::Color kOfferWindowDim{0, 0, 0, 0.6f};
// Serves as text colour and also as the plain white tint of the panel and card plates.
const engine::Color kOfferWindowLight{1, 1, 1, 1};
const engine::Color kOfferWindowGold{1, 0.82f, 0.3f, 1};
const engine::Color kOfferWindowSale{0.85f, 0.2f, 0.25f, 1};
const engine::Color kOfferWindowBuy{0.3f, 0.75f, 0.35f, 1};
const engine::Color kOfferWindowClose{0.85f, 0.3f, 0.3f, 1};

// Puts the button and its observable wrapper on the same node. The wrapper is added without a
// target, so its Button field has to be set here before the view subscribes to its clicks. The
// label is a child stretched over the button, and its text is fixed at build time.
ObservedButton& OfferWindowButton(engine::RectTransform& rt, engine::Color color, const char* label) {
  auto& button = ui_nodes::PlainButton(rt, color);
  auto& observed = rt.gameObject().AddComponent<ObservedButton>();
  observed.Button = &button;
  ui_nodes::AddText(ui_nodes::Stretch("Label", rt), 44, kOfferWindowLight).SetText(label);
  return observed;
}

// The item views' registered tile grid and single tile; none where they are not registered.
constexpr const char* kOfferWindowGridTemplate = "ComplexItemView_Grid";
constexpr const char* kOfferWindowTileTemplate = "ItemFlexView_Tile";

// Creates the holder node first, so an empty node stays in the layout even when the grid template
// is not registered. On that path the result is null and the grid argument is left untouched, so
// callers start it at nullptr.
IItemTilesView* OfferWindowGrid(const char* name, engine::Transform& parent, engine::Vector2 position,
                                engine::Vector2 size, engine::ui::GridLayoutGroup*& grid) {
  auto& holder = ui_nodes::Node(name, parent, {0.5f, 0.5f}, position, size);
  const engine::Template tiles = engine::Templates::Find(kOfferWindowGridTemplate);
  if (!tiles.IsValid()) return nullptr;
  auto* view = engine::Instantiate(tiles, &holder).GetComponentInChildren<IItemTilesView>(true);
  // The layout group is taken from the object that holds the tiles, because that is where the view
  // later sets the column count through ApplyGrid.
  if (view) grid = view->TilesObject().GetComponent<engine::ui::GridLayoutGroup>();
  return view;
}

// Places the tile straight under the parent, without a holder of its own. The result is null when
// the template is missing or carries no tile view; the view tests for that before showing the
// primary reward.
IItemTileView* OfferWindowTile(engine::Transform& parent) {
  const engine::Template tile = engine::Templates::Find(kOfferWindowTileTemplate);
  return tile.IsValid() ? engine::Instantiate(tile, &parent).GetComponent<IItemTileView>() : nullptr;
}

// Common has no case of its own and gets the grey default, as does any rarity added later.
// RarityPresetName falls back to "Common" in the same way, so a new rarity needs a case in both
// functions and an entry in the preset list below.
engine::Color OfferWindowRarityColor(ERarity rarity) {
  switch (rarity) {
    case ERarity::Rare: return {0.3f, 0.55f, 0.95f, 1};
    case ERarity::Epic: return {0.65f, 0.35f, 0.9f, 1};
    case ERarity::Legendary: return {1, 0.7f, 0.2f, 1};
    case ERarity::Boss: return {0.85f, 0.2f, 0.2f, 1};
    default: return {0.6f, 0.6f, 0.6f, 1};
  }
}

}  // namespace

// The lambda captures nothing and works only on the root it is given, so the pointers it stores in
// the view lead to parts of that same tree. The item grid and tile templates have to be registered
// by the time it runs, else the window has no reward tiles.
engine::Template MakeOfferWindow() {
  return engine::Template(
      WindowTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kOfferWindowSortingOrder);
        auto& view = root.AddComponent<OfferWindowView>();
        auto& dim = ui_nodes::Stretch("Dim", root.transform());
        ui_nodes::Plate(dim, kOfferWindowDim, true);
        auto& panel = ui_nodes::Node("Panel", root.transform(), {0.5f, 0.5f}, {0, 0}, {920, 1300});
        ui_nodes::Plate(panel, kOfferWindowLight).SetSprite(engine::Sprites::Get("offer_window_panel"));

        // The standard layout: texts, sale, reward tiles, countdown, price and buttons.
        auto& standard = ui_nodes::Stretch("Standard", panel);
        view._titleText = &ui_nodes::Label("Title", standard, {0.5f, 1}, {0.5f, 1}, {0, -90}, {820, 90}, 56,
                                           kOfferWindowGold);
        // The description has a node of its own so that the view can hide it through
        // _descriptionRoot without touching the title.
        auto& description = ui_nodes::Node("Description", standard, {0.5f, 1}, {0, -180}, {820, 80});
        view._descriptionRoot = &description.gameObject();
        view._descriptionText = &ui_nodes::AddText(description, 34, kOfferWindowLight);
        // Header and percent text are children of the badge, so switching _saleRoot hides all
        // three at once.
        auto& sale = ui_nodes::Node("Sale", standard, {1, 1}, {-110, -40}, {200, 140});
        ui_nodes::Plate(sale, kOfferWindowSale).SetSprite(engine::Sprites::Get("offer_window_sale"));
        view._saleRoot = &sale.gameObject();
        view._saleHeader = &ui_nodes::Label("Header", sale, {0.5f, 1}, {0.5f, 1}, {0, -35}, {190, 50}, 28,
                                            kOfferWindowLight);
        view._saleText = &ui_nodes::Label("Percent", sale, {0.5f, 0}, {0.5f, 0}, {0, 45}, {190, 60}, 44,
                                          kOfferWindowLight);
        // Must start as null: OfferWindowGrid writes it only when the grid view was found.
        engine::ui::GridLayoutGroup* grid = nullptr;
        view._rewardsView = OfferWindowGrid("Rewards", standard, {0, 40}, {820, 560}, grid);
        view._rewardsGrid = grid;
        // Takes the same position and size as the reward grid above, {0, 40} and {820, 560}. The
        // two would overlap, so SetupRewards clears both and then fills only one of them.
        auto& plus = ui_nodes::Node("Plus", standard, {0.5f, 0.5f}, {0, 40}, {820, 560});
        view._plusRoot = &plus.gameObject();
        auto& primary = ui_nodes::Node("Primary", plus, {0, 0.5f}, {180, 0}, {300, 380});
        view._plusPrimaryRewardsView = OfferWindowTile(primary);
        ui_nodes::Label("PlusSign", plus, {0, 0.5f}, {0, 0.5f}, {370, 0}, {80, 80}, 72, kOfferWindowGold)
            .SetText("+");
        engine::ui::GridLayoutGroup* secondaryGrid = nullptr;
        view._plusSecondaryRewardsView =
            OfferWindowGrid("Secondary", plus, {200, 0}, {400, 540}, secondaryGrid);
        view._plusSecondaryRewardsGrid = secondaryGrid;
        auto& timer = ui_nodes::Node("Timer", standard, {0.5f, 0}, {0, 330}, {500, 70});
        view._timerRoot = &timer.gameObject();
        view._timerText = &ui_nodes::AddText(timer, 38, kOfferWindowLight);
        // Only the standard layout has this line. For a character offer the view still writes it,
        // but it stays unseen because its parent layout is disabled.
        view._availablePurchasesText =
            &ui_nodes::Label("PurchasesLeft", standard, {0.5f, 0}, {0.5f, 0}, {0, 260}, {700, 60}, 34,
                             kOfferWindowLight);
        view._priceText = &ui_nodes::Label("Price", standard, {0.5f, 0}, {0.5f, 0}, {0, 190}, {700, 70}, 44,
                                           kOfferWindowLight);
        view._buyButton = &OfferWindowButton(ui_nodes::Node("BuyButton", standard, {0.5f, 0}, {0, 90}, {420, 110}),
                                             kOfferWindowBuy, "OK");
        view._closeButton = &OfferWindowButton(
            ui_nodes::Node("CloseButton", standard, {1, 1}, {-50, 50}, {90, 90}), kOfferWindowClose, "X");

        // The character layout: a card coloured by rarity with its own texts, countdown, price and buttons.
        auto& character = ui_nodes::Stretch("Character", panel);
        auto& card = ui_nodes::Node("CharacterCard", character, {0.5f, 0.5f}, {0, 60}, {520, 700});
        view._characterCardRoot = &card.gameObject();
        // Kept by reference because the rarity presets below recolour exactly this plate.
        auto& cardFace = ui_nodes::Plate(card, kOfferWindowLight);
        cardFace.SetSprite(engine::Sprites::Get("offer_window_card"));
        auto& colors = card.gameObject().AddComponent<UIStateColorController>();
        // One preset per rarity, keyed by the same RarityPresetName that SetupRewards passes to
        // ApplyPreset, so the names cannot drift apart. Epic, for example, is stored as "Epic"
        // with {0.65, 0.35, 0.9, 1}.
        for (const ERarity rarity : {ERarity::Common, ERarity::Rare, ERarity::Epic, ERarity::Legendary, ERarity::Boss})
          colors.presets.push_back({OfferWindowView::RarityPresetName(rarity), {{&cardFace, OfferWindowRarityColor(rarity)}}});
        view._characterRarityColorController = &colors;
        // Texts, timer, price and buttons repeat the offsets of the standard layout, so they keep
        // their places whichever layout is on. A change to one side needs the same change on the
        // other.
        view._characterLayoutTitleText = &ui_nodes::Label("Title", character, {0.5f, 1}, {0.5f, 1}, {0, -90},
                                                          {820, 90}, 56, kOfferWindowGold);
        view._characterLayoutDescriptionText = &ui_nodes::Label("Description", character, {0.5f, 1}, {0.5f, 1},
                                                                {0, -180}, {820, 80}, 34, kOfferWindowLight);
        auto& characterTimer = ui_nodes::Node("Timer", character, {0.5f, 0}, {0, 330}, {500, 70});
        view._characterLayoutTimerRoot = &characterTimer.gameObject();
        view._characterLayoutTimerText = &ui_nodes::AddText(characterTimer, 38, kOfferWindowLight);
        view._characterLayoutPriceText = &ui_nodes::Label("Price", character, {0.5f, 0}, {0.5f, 0}, {0, 190},
                                                          {700, 70}, 44, kOfferWindowLight);
        view._characterLayoutBuyButton = &OfferWindowButton(
            ui_nodes::Node("BuyButton", character, {0.5f, 0}, {0, 90}, {420, 110}), kOfferWindowBuy, "OK");
        view._characterLayoutCloseButton = &OfferWindowButton(
            ui_nodes::Node("CloseButton", character, {1, 1}, {-50, 50}, {90, 90}), kOfferWindowClose, "X");

        // Each config names both layouts, one to enable and one to disable. Setup touches only the
        // objects listed in the chosen config, so a layout left out would stay visible when the
        // window is reused for the other id.
        OfferViewConfig standardConfig;
        standardConfig.PrefabId = DefaultId;
        standardConfig.EnableObjects = {&standard.gameObject()};
        standardConfig.DisableObjects = {&character.gameObject()};
        // From 2 to 6 rewards use the plus layout: 6 rewards give one large tile and 5 in the side
        // grid. A count of 1 or 7 matches no variant and goes to the plain grid, with 1 or 3
        // columns.
        standardConfig.RewardLayoutVariants = {{2, 6, true, 0}};
        OfferViewConfig characterConfig;
        characterConfig.PrefabId = CharacterId;
        // This config has no reward variants because SetupRewards shows the card and returns
        // before it looks at them.
        characterConfig.IsCharacterOfferLayout = true;
        characterConfig.EnableObjects = {&character.gameObject()};
        characterConfig.DisableObjects = {&standard.gameObject()};
        view._viewConfigs = {standardConfig, characterConfig};
        // The root is left inactive. Setup does not change that; the window appears only with
        // Show.
        root.SetActive(false);
      },
      true);
}

void Register() { engine::Templates::Register(WindowTemplate, MakeOfferWindow()); }

}  // namespace OfferWindowTemplates
