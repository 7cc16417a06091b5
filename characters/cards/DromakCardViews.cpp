/*
 * Builds the node trees of the character cards, the rank-up and exchange panels and the shard
 * tiles in code, and registers each as a named template. A builder makes a node, puts a picture,
 * text or button on it and stores its address in a field of the view component, which is how the
 * view reaches its parts. The three card templates go through BuildCard; the shards card then gets
 * a strip and the detailed card more labels. Many parts that depend on state start hidden until a
 * drawer or view shows them.
 */
#include "characters/cards/DromakCardViews.h"

#include <string>

#include "characters/ShardMozaicView.h"
#include "characters/cards/DetailedDromakCardDrawer.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/cards/DromakShardsCardView.h"
#include "characters/cards/UpgradableView.h"
#include "characters/shards/DromakRankUpResultView.h"
#include "characters/shards/DromakRankUpView.h"
#include "characters/shards/DromakShardsExchangeView.h"
#include "characters/shards/StarContainerView.h"
#include "characters/shards/StatItemView.h"
#include "core/ERarity.h"
#include "engine/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UIContainer.h"
#include "ui/UINodes.h"
#include "ui/components/HintTarget.h"
#include "ui/drawers/MDrawer.h"

namespace DromakCardViews {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

constexpr engine::Color kCardInk{0.97f, 0.95f, 0.9f, 1};
constexpr engine::Color kCardShade{0.1f, 0.09f, 0.12f, 0.85f};
constexpr engine::Color kPanelFace{0.16f, 0.14f, 0.19f, 0.97f};
constexpr engine::Color kButtonFace{0.28f, 0.62f, 0.33f, 1};

// Anchors the node at the middle of its parent, so positions are offsets from the centre with y
// going up. On a card 420 high the top edge is at 210 and the bottom edge at -210.
RectTransform& CardNode(const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
  return ui_nodes::Node(name, parent, {0.5f, 0.5f}, position, size);
}

// A null sprite leaves the picture empty, for images whose sprite is chosen at draw time, such as
// portraits and ability icons, or that are plain coloured bars.
ui::Image& Picture(RectTransform& rt, const char* sprite, engine::Color color = engine::Color::white()) {
  auto& image = ui_nodes::Plate(rt, color);
  if (sprite) image.SetSprite(engine::Sprites::Get(sprite));
  image.preserveAspect = true;
  return image;
}

ui::Text& CardLabel(Transform& parent, const char* name, Vector2 position, Vector2 size, float fontSize) {
  return ui_nodes::AddText(CardNode(name, parent, position, size), fontSize, kCardInk);
}

// Without a term no label node is made, which suits the close, plus and minus buttons. The caption
// size follows the height: a button 90 high gets 40.5.
MButton_Click& CardButton(Transform& parent, const char* name, Vector2 position, Vector2 size,
                          const char* term) {
  auto& rt = CardNode(name, parent, position, size);
  auto& face = ui_nodes::Plate(rt, kButtonFace, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &face;
  if (term) {
    auto& label = CardNode("Label", rt, {}, size);
    ui_nodes::AddText(label, size.y * 0.45f, kCardInk);
    ui_nodes::Term(label, term);
  }
  return button;
}

// A row of five stars of four segments each, with its upgrade arrow.
StarContainerView& StarRow(Transform& parent, Vector2 position, float starSize) {
  // Stars stand 1.05 star sizes apart, so five of them span 4 * 1.05 + 1 = 5.2 sizes and fit the
  // 5.5 of the row. At size 34 that is 176.8 of 187.
  auto& rt = CardNode("Stars", parent, position, {starSize * 5.5f, starSize});
  auto& row = rt.gameObject().AddComponent<StarContainerView>();
  for (int s = 0; s < 5; ++s) {
    auto& starRt =
        CardNode("Star" + std::to_string(s), rt, {(s - 2) * starSize * 1.05f, 0}, {starSize, starSize});
    Picture(starRt, "card_rank_star", {0.3f, 0.3f, 0.34f, 1});
    auto& star = starRt.gameObject().AddComponent<StarView>();
    for (int g = 0; g < 4; ++g) {
      const float q = starSize * 0.22f;
      // Segments 0 and 1 are the upper left and right, 2 and 3 the lower left and right. Their
      // centres are 0.44 star sizes apart and each is 0.42 wide, so they do not overlap. The index
      // in _segments follows this order.
      auto& segment = CardNode("Segment" + std::to_string(g), starRt, {(g % 2 ? q : -q), (g < 2 ? q : -q)},
                               {starSize * 0.42f, starSize * 0.42f});
      Picture(segment, "card_star_segment", {1, 0.82f, 0.2f, 1});
      segment.gameObject().SetActive(false);
      star._segments.emplace_back(&segment.gameObject());
    }
    row._stars.emplace_back(&star);
  }
  // The arrow's centre lies 3.1 sizes to the right and its left edge at 2.7, just past the last
  // star, which ends at 2.6.
  auto& arrow = CardNode("UpgradeArrow", rt, {starSize * 3.1f, 0}, {starSize * 0.8f, starSize * 0.8f});
  Picture(arrow, "Arrow_Green");
  arrow.gameObject().SetActive(false);
  row._upgradeArrow = &arrow.gameObject();
  return row;
}

// The ability icon's drawer: frame, icon and lock images in that order; the card copies it.
MDrawer& AbilityTemplate(Transform& parent) {
  // DrawAbilities hands over its frame, icon and lock data by position, so a new image must not be
  // put between these three. The icon has no sprite yet because it differs by ability.
  auto& rt = CardNode("AbilityDrawer", parent, {}, {64, 64});
  auto& drawer = rt.gameObject().AddComponent<MDrawer>();
  drawer.rootT = &rt;
  drawer.imageArray.emplace_back(&Picture(CardNode("Frame", rt, {}, {64, 64}), "card_ability_frame"));
  drawer.imageArray.emplace_back(&Picture(CardNode("Icon", rt, {}, {48, 48}), nullptr));
  drawer.imageArray.emplace_back(&Picture(CardNode("Lock", rt, {14, -14}, {28, 28}), "card_ability_lock"));
  // Kept inactive so that the template itself is not seen on the card beside its copies.
  rt.gameObject().SetActive(false);
  return drawer;
}

// The card face every card template shares.
template <class Drawer>
Drawer& BuildCard(GameObject& root, Vector2 size) {
  // The root needs a RectTransform, as it is used untested. Drawer has to be DromakCardDrawer or a
  // class derived from it, since the fields filled below are its own.
  auto& rt = *root.rectTransform();
  rt.SetSizeDelta(size);
  // The grey is a stand-by colour until Draw puts the rarity colour on the plate.
  auto& background = ui_nodes::Plate(rt, {0.5f, 0.5f, 0.5f, 1}, true);
  auto& drawer = root.AddComponent<Drawer>();
  drawer.rootT = &rt;
  drawer.background = &background;
  // Half the height, so top - 34 is measured down from the upper edge and -top + 36 up from the
  // lower one. For a height of 420 these are 176 and -174. The parts at the foot keep the same
  // distance from the edge in both card sizes.
  const float top = size.y * 0.5f;
  drawer.dromakImage =
      &Picture(CardNode("Portrait", rt, {0, top * 0.18f}, {size.x * 0.86f, size.y * 0.6f}), nullptr);
  auto& classRt = CardNode("Class", rt, {-size.x * 0.36f, top - 34}, {52, 52});
  // Stays on show when the character has no info or its class no sprite, because DrawClassIcon
  // then leaves the picture alone.
  drawer.classIcon = &Picture(classRt, "class_rat");
  drawer.classHintTarget = &classRt.gameObject().AddComponent<HintTarget>();
  drawer.ratClassSprite = engine::Sprites::Get("class_rat");
  drawer.fighterClassSprite = engine::Sprites::Get("class_fighter");
  drawer.toughguyClassSprite = engine::Sprites::Get("class_toughguy");
  auto& powerRt = CardNode("Power", rt, {size.x * 0.18f, top - 34}, {size.x * 0.5f, 44});
  drawer.powerText = &ui_nodes::AddText(powerRt, 34, kCardInk);
  // The rows at the foot are centred 14 (ranks), 36 (experience), 62 (level) and 100 (abilities)
  // above the lower edge; moving one means checking its neighbours.
  auto& shade = CardNode("LevelPlate", rt, {0, -top + 62}, {size.x, 44});
  ui_nodes::Plate(shade, kCardShade);
  drawer.levelText =
      &ui_nodes::AddText(CardNode("Level", shade, {-size.x * 0.3f, 0}, {80, 40}), 30, kCardInk);
  auto& bar = CardNode("Experience", rt, {0, -top + 36}, {size.x * 0.9f, 10});
  auto& fill = Picture(bar, nullptr, {0.4f, 0.8f, 1, 1});
  // Draw shows the level progress through the fill amount, which is why the bar is a Filled image
  // and not one that is resized.
  fill.type = ui::Image::Type::Filled;
  fill.fillMethod = ui::Image::FillMethod::Horizontal;
  drawer.experienceBar = &fill;
  auto& abilities = CardNode("Abilities", rt, {0, -top + 100}, {size.x, 64});
  // The group places the ability copies side by side. Four drawers of 64 with gaps of 6 take 4 *
  // 64 + 3 * 6 = 274, within the 300 of the small card.
  auto& layout = abilities.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  layout.spacing = 6;
  drawer.abilityDrawerContainerT = &abilities;
  // Parented to the card and not to the abilities row, so that the row holds just the copies.
  drawer.abilityDrawerPrefab = &AbilityTemplate(rt);
  // Five icons serve rarities with a MaxRank of up to 5; for a higher one DrawRank hides the whole
  // row. Their centres run from -60 to 60 in steps of 30.
  for (int i = 0; i < 5; ++i)
    drawer.rangIcons.emplace_back(&Picture(
        CardNode("Rank" + std::to_string(i), rt, {(i - 2) * 30.0f, -top + 14}, {26, 26}), "card_rank_star"));
  auto& seeds = CardNode("SeedsIndicator", rt, {size.x * 0.4f, top - 80}, {40, 40});
  Picture(seeds, "card_seeds_mark");
  seeds.gameObject().SetActive(false);
  drawer._canUpgradeSeedsIndicator = &seeds.gameObject();
  auto& mergeRt = CardNode("MergeMark", rt, {size.x * 0.38f, top * 0.2f}, {56, 56});
  Picture(mergeRt, "card_merge_mark");
  auto& romb = Picture(CardNode("Romb", mergeRt, {}, {56, 56}), "card_merge_romb");
  romb.gameObject().SetActive(false);
  // The view sits on the mark's own node and is given that node to tween, so the romb, being its
  // child, moves with it.
  auto& merge = mergeRt.gameObject().AddComponent<UpgradableView>();
  merge._tweenedTransform = &mergeRt;
  merge._rombEffect = &romb;
  // Draw reaches this mark only for data with showUpgradeable set, so on other cards it stays
  // hidden as built here.
  mergeRt.gameObject().SetActive(false);
  drawer._mergeableGroup = &merge;
  auto& rankPanel = CardNode("UpgradeRankPanel", rt, {0, -top + 140}, {size.x * 0.8f, 30});
  ui_nodes::Plate(rankPanel, {0.28f, 0.62f, 0.33f, 0.8f});
  rankPanel.gameObject().SetActive(false);
  drawer._upgradeRangPanel = &rankPanel.gameObject();
  // The button is on the root with the background as its face, which makes the whole card the
  // thing to tap.
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &background;
  drawer.mainButton = &button;
  // The screen listens to the card's MButton_Click; a tutorial step that lights the card waits on its
  // observed button, which the same tap clicks.
  drawer._placeHolderData.PlaceRect = &rt;
  // The focus target and the button share the background image, so both refer to the same face.
  drawer._placeHolderData.Image = &background;
  drawer._placeHolderData.ObservedButton = &ObservedButton::AddTo(rt.gameObject(), &background);
  return drawer;
}

// The shards strip of a shards-mode card: stars for an owned character, a summon button or the own shards
// against the summon cost for one not owned yet.
void AddShardsStrip(DromakCardDrawer& drawer, Vector2 size) {
  // BuildCard has to run first, since rootT and powerText are used untested. The size has to be
  // the one given to BuildCard, or the strip lands at the wrong height: for 420 it is centred at
  // -210 + 140 = -70.
  auto& rt = *drawer.rootT;
  auto& strip = CardNode("ShardsStrip", rt, {0, -size.y * 0.5f + 140}, {size.x, 60}).gameObject();
  auto& view = strip.AddComponent<DromakShardsCardView>();
  // The group is put on the card's root and not on the strip, so it takes in the whole card.
  view._lockedGroup = &rt.gameObject().AddComponent<ui::CanvasGroup>();
  view._powerRoot = &drawer.powerText->gameObject();
  view._starContainer = &StarRow(strip.transform(), {0, 0}, 34);
  // The stars, the progress bar and the summon button share the centre of the strip. The last two
  // start hidden, so the strip begins with the look of an owned character.
  auto& progress = CardNode("Progress", strip.transform(), {}, {size.x * 0.85f, 30});
  auto& slider = progress.gameObject().AddComponent<ui::Slider>();
  ui_nodes::Plate(progress, kCardShade);
  view._progressSlider = &slider;
  view._progressText = &ui_nodes::AddText(CardNode("Text", progress, {}, {size.x * 0.85f, 30}), 24, kCardInk);
  progress.gameObject().SetActive(false);
  view._progressRoot = &progress.gameObject();
  auto& summon = CardButton(strip.transform(), "Summon", {}, {size.x * 0.7f, 50}, "Main/shards.summon");
  summon.gameObject().SetActive(false);
  view._summonButton = &summon;
  // Draw passes RankProgress on once this is set; a card without the strip leaves it empty and
  // skips that step.
  drawer._shardsView = &view;
}

engine::Template CardTemplateOf(const char* name, bool shards) {
  return engine::Template(
      name,
      [shards](GameObject& root) {
        // The same size goes to both calls; change them together.
        auto& drawer = BuildCard<DromakCardDrawer>(root, {300, 420});
        if (shards) AddShardsStrip(drawer, {300, 420});
      },
      true);
}

engine::Template DetailedTemplate() {
  return engine::Template(
      DetailedCardTemplate,
      [](GameObject& root) {
        auto& drawer = BuildCard<DetailedDromakCardDrawer>(root, {420, 600});
        Transform& rt = root.transform();
        // Makes DrawAbilities treat each ability as available, so this card shows no locks
        // whatever the character's level.
        drawer._drawAllAbilities = true;
        // The card is 600 high, with edges at 300 and -300: the name stands above it at 330,
        // health and damage below it at -340.
        drawer.nameText = &CardLabel(rt, "Name", {0, 330}, {400, 50}, 40);
        drawer.healthText = &CardLabel(rt, "Health", {-100, -340}, {190, 40}, 30);
        drawer.damageText = &CardLabel(rt, "Damage", {100, -340}, {190, 40}, 30);
        // The height -238 is that of the level plate, -300 + 62, so the level cap and the copies
        // stand in one line with the level.
        drawer._maxLevelText = &CardLabel(rt, "MaxLevel", {-20, -238}, {200, 40}, 26);
        drawer._cardsText = &CardLabel(rt, "Cards", {130, -238}, {140, 40}, 26);
      },
      true);
}

// One line of the rank-up panel's stats: icon, name, present value and growth, set from left to
// right within the 620 of the row. The template is given straight to the view that fills the list
// and is not registered by name.
engine::Template StatRowTemplate() {
  return engine::Template(
      "DromakRankUpStatRow",
      [](GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({620, 56});
        auto& row = root.AddComponent<StatItemView>();
        row._icon = &Picture(CardNode("Icon", rt, {-280, 0}, {44, 44}), nullptr);
        row._nameText = &ui_nodes::AddText(CardNode("Name", rt, {-120, 0}, {260, 50}), 28, kCardInk,
                                           ui::TextAlignment::Left);
        row._valueText = &ui_nodes::AddText(CardNode("Value", rt, {110, 0}, {160, 50}), 28, kCardInk);
        row._growthText =
            &ui_nodes::AddText(CardNode("Next", rt, {240, 0}, {140, 50}), 28, {0.45f, 0.9f, 0.45f, 1});
      },
      true);
}

engine::Template RankUpPanelTemplate() {
  return engine::Template(
      RankUpTemplate,
      [](GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({700, 1000});
        ui_nodes::Plate(rt, kPanelFace, true);
        auto& view = root.AddComponent<DromakRankUpView>();
        auto& title = CardNode("Title", rt, {0, 450}, {640, 60});
        ui_nodes::AddText(title, 44, kCardInk);
        ui_nodes::Term(title, "Main/rank_up.title");
        auto& portraitRt = CardNode("RarityBackground", rt, {0, 300}, {220, 220});
        view._rarityBackground = &ui_nodes::Plate(portraitRt, {0.5f, 0.5f, 0.5f, 1});
        view._portrait = &Picture(CardNode("Portrait", portraitRt, {}, {200, 200}), nullptr);
        view._starContainer = &StarRow(rt, {0, 160}, 44);
        view._rankText = &CardLabel(rt, "Rank", {-300, 300}, {80, 60}, 44);
        auto& shardRt = CardNode("DromakShardBackground", rt, {-270, 70}, {70, 70});
        view._dromakShardBackground = &ui_nodes::Plate(shardRt, {0.5f, 0.5f, 0.5f, 1});
        // Left without a sprite because the shard depends on the character; the universal shard
        // below is the same for everyone and gets its sprite here.
        view._dromakShardIcon = &Picture(CardNode("DromakShardIcon", shardRt, {}, {60, 60}), nullptr);
        auto& sliderRt = CardNode("ShardsSlider", rt, {40, 70}, {460, 36});
        ui_nodes::Plate(sliderRt, kCardShade);
        view._shardsSlider = &sliderRt.gameObject().AddComponent<ui::Slider>();
        // Has the position and size of the slider, so the count reads on top of the bar. Move both
        // together.
        view._shardsText = &CardLabel(rt, "ShardsText", {40, 70}, {460, 36}, 26);
        auto& universalRt = CardNode("UniversalShardBackground", rt, {-270, -20}, {70, 70});
        view._universalShardBackground = &ui_nodes::Plate(universalRt, {0.5f, 0.5f, 0.5f, 1});
        Picture(CardNode("UniversalShardIcon", universalRt, {}, {60, 60}), "RandomDromakShards");
        view._universalShardsText = &CardLabel(rt, "UniversalText", {-150, -20}, {140, 50}, 30);
        view._exchangeButton =
            &CardButton(rt, "Exchange", {160, -20}, {260, 64}, "Main/shards.exchange.title");
        auto& stats = CardNode("Stats", rt, {0, -230}, {640, 320});
        // Rows are stacked with a gap of 4. Five rows of 56 take 5 * 56 + 4 * 4 = 296 of the 320;
        // a sixth would run over.
        auto& layout = stats.gameObject().AddComponent<ui::VerticalLayoutGroup>();
        layout.spacing = 4;
        view._statsContainer = &stats;
        view._statItemPrefab = StatRowTemplate();
        view._upgradeButton = &CardButton(rt, "Upgrade", {0, -430}, {360, 90}, "Main/rank_up.title");
        // A child of the button, so it moves and hides with it; at -30 it sits along the lower
        // edge, under the caption.
        view._upgradeCostText = &CardLabel(view._upgradeButton->transform(), "Cost", {0, -30}, {200, 30}, 24);
        // The button reaches to 310 + 32 = 342 across and 460 + 32 = 492 up, 8 inside the panel's
        // corner at 350 and 500. The other two panels keep the same margin.
        view._closeButton = &CardButton(rt, "Close", {310, 460}, {64, 64}, nullptr);
        // The panel starts closed; the object the view sits on is itself inactive and has to be
        // activated to show it.
        root.SetActive(false);
      },
      true);
}

engine::Template RankUpResultPanelTemplate() {
  return engine::Template(
      RankUpResultTemplate,
      [](GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({700, 520});
        auto& view = root.AddComponent<DromakRankUpResultView>();
        auto& panel = CardNode("Panel", rt, {}, {700, 520});
        ui_nodes::Plate(panel, kPanelFace, true);
        // The view gets the inner panel apart from its own root, and the widgets hang on the
        // panel, so it can be moved or scaled without touching the root.
        view._panel = &panel;
        auto& portraitRt = CardNode("RarityBackground", panel, {-200, 80}, {200, 200});
        view._rarityBackground = &ui_nodes::Plate(portraitRt, {0.5f, 0.5f, 0.5f, 1});
        view._portrait = &Picture(CardNode("Portrait", portraitRt, {}, {180, 180}), nullptr);
        view._starContainer = &StarRow(panel, {100, 150}, 40);
        view._rankText = &CardLabel(panel, "Rank", {100, 80}, {200, 60}, 44);
        view._hpText = &CardLabel(panel, "Health", {100, 0}, {300, 50}, 36);
        view._powerText = &CardLabel(panel, "Power", {100, -60}, {300, 50}, 36);
        view._closeButton = &CardButton(panel, "Close", {310, 220}, {64, 64}, nullptr);
        root.SetActive(false);
      },
      true);
}

engine::Template ExchangePanelTemplate() {
  return engine::Template(
      ExchangeTemplate,
      [](GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({700, 640});
        auto& content = CardNode("Content", rt, {}, {700, 640});
        ui_nodes::Plate(content, kPanelFace, true);
        auto& container = root.AddComponent<UIContainerBasic>();
        // The container is given the content child, not the object it sits on, so the components
        // on the root are apart from the part that is shown and hidden.
        container.Root = &content;
        container._showInstant = container._hideInstant = true;
        container._containerAnimator = &root.AddComponent<UIContainerAnimatorBasic>();
        auto& view = root.AddComponent<DromakShardsExchangeView>();
        view._container = &container;
        auto& title = CardNode("Title", content, {0, 270}, {640, 60});
        ui_nodes::AddText(title, 44, kCardInk);
        ui_nodes::Term(title, "Main/shards.exchange.title");
        auto& universalRt = CardNode("UniversalShardBackground", content, {-180, 130}, {110, 110});
        view._universalShardBackground = &ui_nodes::Plate(universalRt, {0.5f, 0.5f, 0.5f, 1});
        Picture(CardNode("UniversalShardIcon", universalRt, {}, {90, 90}), "RandomDromakShards");
        view._universalLeftText = &CardLabel(content, "UniversalLeft", {-180, 50}, {200, 40}, 30);
        auto& shardRt = CardNode("DromakShardBackground", content, {180, 130}, {110, 110});
        view._dromakShardBackground = &ui_nodes::Plate(shardRt, {0.5f, 0.5f, 0.5f, 1});
        view._dromakShardIcon = &Picture(CardNode("DromakShardIcon", shardRt, {}, {90, 90}), nullptr);
        view._dromakGainText = &CardLabel(content, "DromakGain", {180, 50}, {200, 40}, 30);
        // The slider ends at 200 on either side and the step buttons begin at 260 - 35 = 225,
        // which leaves a gap of 25.
        auto& sliderRt = CardNode("Amount", content, {0, -40}, {400, 36});
        ui_nodes::Plate(sliderRt, kCardShade);
        view._amountSlider = &sliderRt.gameObject().AddComponent<ui::Slider>();
        view._amountText = &CardLabel(content, "AmountText", {0, -40}, {400, 36}, 26);
        view._minusButton = &CardButton(content, "Minus", {-260, -40}, {70, 70}, nullptr);
        // The sign is set as plain text, as it needs no translation; the button was made without a
        // term and so has no label of its own.
        CardLabel(view._minusButton->transform(), "Sign", {}, {70, 70}, 44).SetText("-");
        view._plusButton = &CardButton(content, "Plus", {260, -40}, {70, 70}, nullptr);
        CardLabel(view._plusButton->transform(), "Sign", {}, {70, 70}, 44).SetText("+");
        view._confirmButton =
            &CardButton(content, "Confirm", {0, -200}, {360, 90}, "Main/shards.exchange.confirm");
        view._closeButton = &CardButton(content, "Close", {310, 280}, {64, 64}, nullptr);
        // Comes last, when the buttons, the slider and the container are all stored in the view.
        view.WireButtons();
      },
      true);
}

// A character shard on its rarity's tile.
engine::Template ShardTileTemplate(ERarity rarity) {
  // The template name carries the rarity as ToString gives it, the sprite name its lower-case
  // form: Epic leads to shard_tile_epic.
  const std::string name = std::string(ShardTilePrefix) + engine::Enum::ToString(rarity);
  const std::string tile = "shard_tile_" + engine::Enum::ToLowerString(rarity);
  return engine::Template(
      name,
      [tile](GameObject& root) {
        // The lambda keeps its own copy of the sprite name, since the local string is gone by the
        // time the template is built later; the pointer from c_str is good for the call.
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({120, 120});
        auto& view = root.AddComponent<ShardMozaicView>();
        view._background = &Picture(rt, tile.c_str());
        view._icon = &Picture(CardNode("Icon", rt, {}, {92, 92}), nullptr);
      },
      true);
}

}  // namespace

// Has to run before a template is asked for by name. Each key equals the name given to the
// template itself; for the shard tiles it is put together both here and in ShardTileTemplate, so
// change the two together.
void Register() {
  engine::Templates::Register(CardTemplate, CardTemplateOf(CardTemplate, false));
  engine::Templates::Register(ShardsCardTemplate, CardTemplateOf(ShardsCardTemplate, true));
  engine::Templates::Register(DetailedCardTemplate, DetailedTemplate());
  engine::Templates::Register(RankUpTemplate, RankUpPanelTemplate());
  engine::Templates::Register(RankUpResultTemplate, RankUpResultPanelTemplate());
  engine::Templates::Register(ExchangeTemplate, ExchangePanelTemplate());
  // The rarities are listed by hand, so a new one gets a shard tile only after it is added here
  // and has a tile sprite.
  for (ERarity rarity : {ERarity::Common, ERarity::Rare, ERarity::Epic, ERarity::Legendary, ERarity::Boss})
    engine::Templates::Register(std::string(ShardTilePrefix) + engine::Enum::ToString(rarity),
                                ShardTileTemplate(rarity));
}

}  // namespace DromakCardViews
