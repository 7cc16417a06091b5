#include "economy/presentation/LootViewRouterTemplate.h"

#include <string>

#include "characters/DromakCardSlot.h"
#include "characters/cards/DromakShardsCardView.h"
#include "characters/FightDromakCardDrawer.h"
#include "characters/ShardMozaicView.h"
#include "economy/presentation/BuildingLootSubview.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/DromakLootSubview.h"
#include "economy/presentation/FightBeginSubview.h"
#include "economy/presentation/FightEndGlowSpinAnimation.h"
#include "economy/presentation/FightEndSubview.h"
#include "economy/presentation/FightEndWindowView.h"
#include "economy/presentation/ItemFlexView.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/presentation/LootSubviews.h"
#include "economy/presentation/LootViewRouter.h"
#include "economy/presentation/ResultView.h"
#include "economy/presentation/RewardGridWaveAnimator.h"
#include "economy/presentation/ShardItemView.h"
#include "economy/presentation/TrophySubview.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "features/liveops/pvp/IPvpVisuals.h"
#include "ui/UINodes.h"
#include "ui/components/ChildOffset.h"
#include "ui/screens/ProfileDrawer.h"

namespace LootViewRouterTemplate {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

// How much lower each card of the fight end window's row stands than the one before it.
constexpr Vector2 FightEndRowStep{0, -8};

constexpr engine::Color kBlackout{0.02f, 0.02f, 0.05f, 0.78f};
constexpr engine::Color kInk{0.97f, 0.95f, 0.9f, 1};
constexpr engine::Color kEnemyCard{0.55f, 0.16f, 0.18f, 1};
constexpr engine::Color kPlayerCard{0.2f, 0.34f, 0.58f, 1};

// Anchored at the parent's centre.
RectTransform& Node(const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
  return ui_nodes::Node(name, parent, {0.5f, 0.5f}, position, size);
}

ui::Text& Label(RectTransform& rt, float size) {
  auto& text = ui_nodes::AddText(rt, size, kInk);
  text.enableWordWrapping = true;
  return text;
}

ui::Image& Picture(RectTransform& rt) {
  auto& image = rt.gameObject().AddComponent<ui::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

// A subview on the object of its own result view, whose result container holds what it draws.
template <class Sub>
Sub& Subview(Transform& router, const char* name, Transform*& content) {
  GameObject& go = engine::Instantiate(ResultView::MakeTemplate(), &router);
  go.SetName(name);
  auto& sub = go.AddComponent<Sub>();
  sub._resultView = go.GetComponent<ResultView>();
  content = &sub._resultView->_resultContainer->transform();
  return sub;
}

// Builds the card of a character reward on `root`: its portrait over a frame and its level.
DromakCardDrawer& BuildCard(GameObject& root) {
  root.rectTransform()->SetSizeDelta({320, 420});
  root.AddComponent<ui::Image>().SetColor({0.27f, 0.22f, 0.17f, 1});
  auto& drawer = root.AddComponent<DromakCardDrawer>();
  drawer.dromakImage = &Picture(Node("Portrait", root.transform(), {0, 30}, {290, 330}));
  drawer.levelText = &Label(Node("Level", root.transform(), {0, -175}, {290, 60}), 44);
  return drawer;
}

engine::Template CardDrawer() {
  return engine::Template(
      "DromakCardDrawer_Reward", [](GameObject& root) { BuildCard(root); }, true);
}

// The same card in shards mode, with the shards strip that dims a character not owned yet; the level stands
// in the strip's power place.
engine::Template ShardsCardDrawer() {
  return engine::Template(
      "DromakCardDrawer_Shards_Reward",
      [](GameObject& root) {
        auto& drawer = BuildCard(root);
        auto& strip = Node("ShardsStrip", root.transform(), {0, 0}, {320, 420}).gameObject().AddComponent<DromakShardsCardView>();
        strip._lockedGroup = &root.AddComponent<ui::CanvasGroup>();
        strip._powerRoot = &drawer.levelText->gameObject();
        drawer._shardsView = &strip;
      },
      true);
}

// A card of the fight's squad: its rarity plate with portrait and level, and the knocked-out shade.
engine::Template FightCardDrawer() {
  return engine::Template(
      "FightEndDromakCard",
      [](GameObject& root) {
        // The row lays out the slot; the card inside it is what the window's row offset moves.
        root.rectTransform()->SetSizeDelta({200, 270});
        auto& card = Node("Card", root.transform(), {0, 0}, {200, 270});
        auto& face = card.gameObject().AddComponent<ui::Image>();
        face.SetColor({0.27f, 0.22f, 0.17f, 1});
        face.raycastTarget = false;
        auto& drawer = root.AddComponent<FightDromakCardDrawer>();
        drawer.background = &face;
        drawer.rootT = &card;
        drawer.dromakImage = &Picture(Node("Portrait", card, {0, 20}, {180, 200}));
        drawer.levelText = &Label(Node("Level", card, {0, -110}, {190, 44}), 34);
        auto& dead = Node("Dead", card, {0, 0}, {200, 270});
        auto& shade = dead.gameObject().AddComponent<ui::Image>();
        shade.SetColor({0.08f, 0.08f, 0.1f, 0.7f});
        shade.raycastTarget = false;
        dead.gameObject().SetActive(false);
        drawer._deadGroup = &dead.gameObject();
      },
      true);
}

// One row of cards, centred.
engine::Transform& CardRow(const char* name, Transform& parent, float y) {
  auto& row = Node(name, parent, {0, y}, {700, 270});
  auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  layout.spacing = 24;
  layout.childControlWidth = false;
  layout.childControlHeight = false;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  return row;
}

// The fight end window on `root`: titles, the squad's two rows, the authority block, the street-king banner,
// and the rewards under the glow.
FightEndWindowView& BuildFightEndWindow(RectTransform& root) {
  auto& window = root.gameObject().AddComponent<FightEndWindowView>();
  window.gainedExpDelay = 0.6f;
  window.popupDelay = 0.35f;
  window.newLevelDelay = 0.5f;

  auto& glow = Node("Glow", root, {0, -40}, {760, 760});
  Picture(glow).SetSprite(engine::Sprites::Get("fight_end_glow"));
  glow.gameObject().AddComponent<FightEndGlowSpinAnimation>().endGlowSpin = &glow;
  glow.gameObject().SetActive(false);
  window.glowAnimation = &glow.gameObject();

  // Placed in the window, whose middle stands 40 below the result frame's: the frame's own titles take its
  // top, from 255 up.
  auto& rewards = Node("Rewards", root, {0, -100}, {900, 480});
  window.rewardsRoot = &rewards.gameObject().AddComponent<ui::CanvasGroup>();
  window.complexItemView =
      engine::Instantiate(ItemViewTemplates::MakeGrid(), &rewards).GetComponentInChildren<ComplexItemView>(true);
  if (window.complexItemView) window.complexItemView->gameObject().SetActive(false);

  // The rewards' title, under the frame's titles: empty while the squad's story plays, as those tell the result.
  auto& title = Node("MainTitle", root, {0, 240}, {900, 80});
  window.mainTitle = &Label(title, 56);
  auto& down = Node("DownTitle", root, {0, 170}, {900, 50});
  window.downTitleText = &Label(down, 36);
  ui_nodes::Term(down, "Main/title.fight.dromaks.success");
  down.gameObject().SetActive(false);

  // Each card's popups rise in the room above it: the top row's under the frame's titles, the bottom row's
  // under the top row.
  auto& row = Node("DromakRow", root, {0, -120}, {1000, 700});
  window.dromakRow = &row.gameObject();
  window.rowTopT = &CardRow("RowTop", row, 180);
  window.rowBottomT = &CardRow("RowBottom", row, -190);
  // Each card stands a little lower than the one before it, down the squad's order.
  window.dromakOffset = &row.gameObject().AddComponent<ChildOffset>();
  window.dromakOffset->PositionOffset.SetValue(FightEndRowStep);
  window.dromakDrawerPrefab = FightCardDrawer();

  // Under the top row; beside the bottom row when a bottom row is drawn (the window moves it there).
  auto& authority = Node("Authority", root, FightEndWindowView::AuthorityUnderTopRow, {260, 90});
  auto& icon = Node("Icon", authority, {-85, 0}, {80, 80});
  Picture(icon).SetSprite(engine::Sprites::Get("Authority"));
  window.authorityCounter = &Label(Node("Counter", authority, {45, 0}, {160, 80}), 52);
  authority.gameObject().SetActive(false);
  window.authorityContainer = &authority.gameObject();

  // Beside the bottom row, across from the authority block.
  auto& banner = Node("StreetKingPoints", root, {-350, -310}, {260, 70});
  window.streetKingPointsText = &Label(Node("Text", banner, {0, 0}, {260, 70}), 44);
  banner.gameObject().SetActive(false);
  window.streetKingPointsBanner = &banner.gameObject();

  // The PvP end panel where the squad stood, below the result's titles, when PvP has registered it.
  const engine::Template endAnimation = engine::Templates::Find(IPvpFightVisualProvider::EndAnimationTemplate);
  if (endAnimation.IsValid()) {
    auto& slot = Node("EndAnimation", root, {0, -90}, {900, 520});
    engine::Instantiate(endAnimation, &slot);
    slot.gameObject().SetActive(false);
    window.endAnimationRoot = &slot.gameObject();
  }
  return window;
}

// The window over its result view's frame.
FightEndWindowView& FightEndWindow(Transform& content) {
  return BuildFightEndWindow(Node("FightEndWindowView", content, {0, -40}, {1000, 1000}));
}

// A profile card: the portrait on the left, the name at the top, the level under the portrait, the strength.
ProfileDrawer& ProfileCard(const char* name, Transform& parent, Vector2 position, engine::Color face) {
  auto& card = Node(name, parent, position, {700, 420});
  ui_nodes::Plate(card, face, false);
  auto& drawer = card.gameObject().AddComponent<ProfileDrawer>();
  drawer.profileImage = &Picture(ui_nodes::Node("Portrait", card, {0, 0.5f}, {150, 20}, {220, 220}));
  drawer.nameText = &ui_nodes::Label("Name", card, {0, 1}, {1, 1}, {130, -70}, {-300, 70}, 52, kInk);
  drawer.levelText = &ui_nodes::Label("Level", card, {0, 0.5f}, {0, 0.5f}, {150, -150}, {220, 50}, 40, kInk);
  drawer.powerText = &ui_nodes::Label("Power", card, {0, 0}, {1, 0}, {130, 130}, {-300, 160}, 44, kInk);
  return drawer;
}

// A tester-only power sum, hidden until a subview shows it.
ui::Text& PowerSum(const char* name, Transform& parent, Vector2 position) {
  auto& text = ui_nodes::AddText(Node(name, parent, position, {500, 60}), 38, kInk);
  text.gameObject().SetActive(false);
  return text;
}

}  // namespace

engine::Template MakeFightEndWindow() {
  return engine::Template(
      IFightEndWindow::TemplateName,
      [](GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({1000, 1000});
        BuildFightEndWindow(rt);
      },
      true);
}

engine::Template Make() {
  return engine::Template(
      Name,
      [](GameObject& root) {
        ui_nodes::ScreenCanvas(root, SortingOrder);
        auto& router = root.AddComponent<LootViewRouter>();

        auto& blackout = *GameObject::CreateUI("Blackout", &root.transform()).rectTransform();
        blackout.SetAnchorMin({0, 0});
        blackout.SetAnchorMax({1, 1});
        blackout.SetSizeDelta({0, 0});
        auto& dim = blackout.gameObject().AddComponent<ui::Image>();
        dim.SetColor(kBlackout);
        dim.raycastTarget = false;
        router._blackout = &dim;

        Transform* content = nullptr;
        auto& currency = Subview<CurrencyLootSubview>(root.transform(), "CurrencyLootSubview", content);
        GameObject& tile = engine::Instantiate(ItemViewTemplates::MakeItemTile(), content);
        tile.transform().SetLocalScale({1.6f, 1.6f, 1});
        currency._flexView = tile.GetComponent<ItemFlexView>();

        auto& list = Subview<ListLootSubview>(root.transform(), "ListLootSubview", content);
        auto& wave = list.gameObject().AddComponent<RewardGridWaveAnimator>();
        wave._resultContainer = &content->gameObject().AddComponent<ui::CanvasGroup>();
        list._waveAnimator = &wave;
        list._complexItemView =
            engine::Instantiate(ItemViewTemplates::MakeGrid(), content).GetComponentInChildren<ComplexItemView>(true);

        auto& box = Subview<LootboxLootSubview>(root.transform(), "LootboxLootSubview", content);
        box._boxImage = &Picture(Node("Box", *content, {0, 20}, {360, 360}));
        box._boxTitle = &Label(Node("BoxTitle", *content, {0, -210}, {700, 70}), 52);

        auto& none = Subview<NoLootSubview>(root.transform(), "NoLootSubview", content);
        none._loseText = &Label(Node("LoseText", *content, {0, 0}, {700, 200}), 64);

        auto& shards = Subview<DromakShardsLootSubview>(root.transform(), "DromakShardsLootSubview", content);
        GameObject& shardTile = engine::Instantiate(ItemViewTemplates::MakeShardTile(), content);
        shardTile.transform().SetLocalScale({1.6f, 1.6f, 1});
        auto* shardView = shardTile.GetComponent<ShardItemView>();
        shards._flexView = shardView ? shardView->_flexView : engine::Ref<ItemFlexView>();
        shards._shardMozaic = shardView ? shardView->_mozaic : engine::Ref<ShardMozaicView>();

        auto& offer = Subview<SpecialOffersSubSubview>(root.transform(), "SpecialOffersSubSubview", content);
        offer._image = &Picture(Node("Image", *content, {0, 20}, {360, 360}));
        offer._nameText = &Label(Node("Name", *content, {0, -210}, {700, 70}), 52);

        auto& card = Subview<DromakLootSubview>(root.transform(), "DromakLootSubview", content);
        auto& slot = Node("CardSlot", *content, {0, 0}, {320, 420}).gameObject().AddComponent<DromakCardSlot>();
        slot._prefab = CardDrawer();
        slot._shardsPrefab = ShardsCardDrawer();
        card._dromakCardSlot = &slot;

        auto& fightEnd = Subview<FightEndSubview>(root.transform(), "FightEndSubview", content);
        auto& window = FightEndWindow(*content);
        fightEnd.fightEndWindowView = &window;
        // The window stays closed until a fight's end shows it.
        window.gameObject().SetActive(false);

        // The encounter as a fight opens: the enemy leader's card; in PvP both players' portraits and cards.
        auto& begin = Subview<FightBeginSubview>(root.transform(), "FightBeginSubview", content);
        begin._profileDrawer = &ProfileCard("EnemyLeader", *content, {0, 40}, kEnemyCard);
        begin._playerPowerSumText = &PowerSum("PlayerPowerSum", *content, {-260, -240});
        begin._enemyPowerSumText = &PowerSum("EnemyPowerSum", *content, {260, -240});
        auto& pvp = Subview<PvpFightBeginSubview>(root.transform(), "PvpFightBeginSubview", content);
        pvp._playerPortrait = &Picture(Node("PlayerPortrait", *content, {-260, 380}, {300, 300}));
        pvp._enemyPortrait = &Picture(Node("EnemyPortrait", *content, {260, 380}, {300, 300}));
        pvp._playerProfile = &ProfileCard("PlayerProfile", *content, {0, 0}, kPlayerCard);
        pvp._enemyProfile = &ProfileCard("EnemyProfile", *content, {0, -440}, kEnemyCard);
        pvp._playerPowerSumText = &PowerSum("PlayerPowerSum", *content, {-260, -700});
        pvp._enemyPowerSumText = &PowerSum("EnemyPowerSum", *content, {260, -700});

        // The trophy's lines stacked down the middle, each a copy of the hidden line template.
        auto& trophy = Subview<TrophySubview>(root.transform(), "TrophySubview", content);
        auto& lines = Node("TrophyContainer", *content, {0, 0}, {700, 400});
        auto& stack = lines.gameObject().AddComponent<ui::VerticalLayoutGroup>();
        stack.childAlignment = ui::TextAnchor::MiddleCenter;
        stack.spacing = 12;
        stack.childForceExpandHeight = false;
        stack.childControlHeight = false;
        trophy._trophyContainer = &lines;
        auto& line = Label(Node("TrophyLine", lines, {0, 0}, {700, 80}), 56);
        line.enableWordWrapping = false;
        line.gameObject().SetActive(false);
        trophy._lineTemplate = &line;

        // A building's banner, wide as the district art draws it.
        auto& building = Subview<BuildingLootSubview>(root.transform(), "BuildingLootSubview", content);
        building._icon = &Picture(Node("Icon", *content, {0, 20}, {640, 360}));

        router._lootViews = {&card,     &currency, &list, &box, &none,   &shards,
                             &offer,    &fightEnd, &begin, &pvp, &trophy, &building};
      },
      true);
}

}  // namespace LootViewRouterTemplate
