/*
 * Builds the node trees of two character windows in code and hands the parts that matter to the
 * public fields of the window component on the root. Register stores a template for each window;
 * building one adds the component and then runs BuildWindow or BuildShardsWindow. Both start with
 * WindowRoot, which sets the content container that the later steps use as parent. Parts with
 * templates of their own are pulled in by key through Part, and parts that depend on the
 * character's state are mostly built hidden. Creation order matters throughout, because later
 * siblings draw over earlier ones.
 */
#include "characters/windows/DromakWindowViews.h"

#include <string>

#include "characters/cards/DetailedDromakCardDrawer.h"
#include "characters/cards/DromakCardViews.h"
#include "characters/cards/DromakWindowCard.h"
#include "characters/shards/DromakRankUpResultView.h"
#include "characters/shards/DromakRankUpView.h"
#include "characters/shards/DromakShardsExchangeView.h"
#include "characters/shards/StarContainerView.h"
#include "characters/windows/DromakWindowView.h"
#include "characters/windows/DromakWindowView_Shards.h"
#include "characters/windows/SkillView.h"
#include "engine/Log.h"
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
#include "ui/UINodes.h"
#include "ui/components/HintTarget.h"
#include "ui/drawers/MDrawer.h"

namespace DromakWindowViews {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

constexpr engine::Color kInk{0.97f, 0.95f, 0.9f, 1};
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kPanel{0.14f, 0.12f, 0.17f, 0.98f};
constexpr engine::Color kRow{0.2f, 0.18f, 0.24f, 1};
constexpr engine::Color kButton{0.28f, 0.62f, 0.33f, 1};
constexpr engine::Color kClose{0.62f, 0.25f, 0.25f, 1};

// Positions are offsets from the parent's centre: a 90-unit button at {420, 790} in the 960 by
// 1700 panel ends at 465 and 835, just inside the half sizes 480 and 850.
RectTransform& At(const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
  return ui_nodes::Node(name, parent, {0.5f, 0.5f}, position, size);
}

// Without a term the text is left for the caller to set, at once with SetText or later through the
// window field that keeps the pointer.
ui::Text& Caption(Transform& parent, const char* name, Vector2 position, Vector2 size, float fontSize,
                  const char* term = nullptr, ui::TextAlignment alignment = ui::TextAlignment::Center) {
  auto& rt = At(name, parent, position, size);
  auto& text = ui_nodes::AddText(rt, fontSize, kInk, alignment);
  if (term) ui_nodes::Term(rt, term);
  return text;
}

// A null sprite leaves a bare plate, for images such as the portrait and the row icons whose
// picture depends on the character.
ui::Image& Picture(RectTransform& rt, const char* sprite, engine::Color color = engine::Color::white()) {
  auto& image = ui_nodes::Plate(rt, color);
  if (sprite) image.SetSprite(engine::Sprites::Get(sprite));
  image.preserveAspect = true;
  return image;
}

// The font follows the button's height: an 80-high button gets a 33.6 label, a 90-high one a 54
// sign. Label and sign share the same centre, so a caller passes one of them or neither; with
// neither, the caller adds its own text.
ui::Button& Plain(Transform& parent, const char* name, Vector2 position, Vector2 size, engine::Color color,
                  const char* term = nullptr, const char* sign = nullptr) {
  auto& rt = At(name, parent, position, size);
  auto& button = ui_nodes::PlainButton(rt, color);
  if (term) Caption(rt, "Label", {}, size, size.y * 0.42f, term);
  if (sign) Caption(rt, "Sign", {}, size, size.y * 0.6f).SetText(sign);
  return button;
}

// A level-up button with its label and price texts, in that order.
MButton_Click& UpgradeButton(Transform& parent, Vector2 position, Vector2 size) {
  auto& rt = At("UpgradeButton", parent, position, size);
  auto& face = ui_nodes::Plate(rt, kButton, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.rootT = &rt;
  button.buttonFaceImage = &face;
  // The tutorial lights the level-up and waits on its observed button.
  ObservedButton::AddTo(rt.gameObject(), &face);
  // The append order is a contract: ShardsLevelBlock reads index 0 as the label and index 1 as the
  // price.
  button.buttonTextList.emplace_back(
      &Caption(rt, "Label", {0, size.y * 0.18f}, {size.x, size.y * 0.5f}, size.y * 0.34f));
  // The price stands on a dark strip, so its colour (red while the player cannot pay) reads on the face.
  ui_nodes::Plate(At("PriceStrip", rt, {0, -size.y * 0.22f}, {size.x * 0.84f, size.y * 0.38f}), {0, 0, 0, 0.55f});
  // Made after the strip and centred on it, so the price draws over the dark plate and not under
  // it.
  button.buttonTextList.emplace_back(
      &Caption(rt, "Price", {0, -size.y * 0.22f}, {size.x, size.y * 0.4f}, size.y * 0.3f));
  return button;
}

// The dimmed background that closes the window and the panel that slides in, on a window already added
// to `root`; a scene of its own when `canvas` says so.
template <class Window>
RectTransform& WindowRoot(GameObject& root, Window& window, Vector2 size, bool canvas) {
  // Content goes on the root in either case, so a window built without a canvas has the same tree
  // below its root.
  if (canvas) ui_nodes::ScreenCanvas(root, SortingOrder);
  auto& content = ui_nodes::Stretch("Content", root.transform());
  window.contentRootT = &content;
  // The dim plate is a child of Content, so it hides with the window, and it is made before the
  // panel, so the panel lies in front of it and only the area around the panel closes the window.
  auto& dim = ui_nodes::Stretch("Dim", content);
  window._backgroundCloseButton = &ui_nodes::PlainButton(dim, kDim);
  auto& panel = At("Window", content, {0, 0}, size);
  ui_nodes::Plate(panel, kPanel, true);
  window.windowRectT = &panel;
  // Both builders read this container back as their body. It has the panel's size, so positions in
  // the body and in the panel agree.
  window._contentContainer = &At("Scroll", panel, {0, 0}, size);
  window.upgradeSoundRef = AssetReference("sound_dromak_upgrade");
  // Only Content is switched off. The root, which carries the window component, is left as it was.
  content.gameObject().SetActive(false);
  return panel;
}

// A stat row: icon, name and value.
MDrawer& StatRow(Transform& parent) {
  // In the 760-wide row the icon ends at -318, the name runs from -300 to 80 and the value from
  // 140 to 360, so the columns never touch. Users of the row find them by index: image 0 is the
  // icon, text 0 the name and text 1 the value.
  auto& rt = At("StatRow", parent, {}, {760, 56});
  ui_nodes::Plate(rt, kRow);
  auto& row = rt.gameObject().AddComponent<MDrawer>();
  row.rootT = &rt;
  row.imageArray.emplace_back(&Picture(At("Icon", rt, {-340, 0}, {44, 44}), nullptr));
  row.textArray.emplace_back(
      &Caption(rt, "Name", {-110, 0}, {380, 50}, 30, nullptr, ui::TextAlignment::Left));
  row.textArray.emplace_back(
      &Caption(rt, "Value", {250, 0}, {220, 50}, 30, nullptr, ui::TextAlignment::Right));
  rt.gameObject().SetActive(false);
  return row;
}

// Children stack from the top with a gap of 6, so the position given to a row does not matter
// here. Seven stat rows of 56 need 428 of the 480 units in BuildWindow's column; an eighth would
// need 490.
RectTransform& Column(const char* name, Transform& parent, Vector2 position, Vector2 size) {
  auto& rt = At(name, parent, position, size);
  auto& layout = rt.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = 6;
  layout.childAlignment = ui::TextAnchor::UpperCenter;
  return rt;
}

// A row of five stars of four segments each, with its upgrade arrow and button.
StarContainerView& StarRow(Transform& parent, Vector2 position, float starSize) {
  // Stars are centred half a step left of the middle to leave room for the arrow. With starSize 60
  // their centres run from -157.5 to 94.5, and the arrow sits at 174.
  auto& rt = At("Stars", parent, position, {starSize * 6.5f, starSize});
  auto& row = rt.gameObject().AddComponent<StarContainerView>();
  for (int s = 0; s < 5; ++s) {
    auto& starRt =
        At("Star" + std::to_string(s), rt, {(s - 2.5f) * starSize * 1.05f, 0}, {starSize, starSize});
    // This grey star is the empty state; the gold segments are laid over it and start hidden.
    Picture(starRt, "card_rank_star", {0.3f, 0.3f, 0.34f, 1});
    auto& star = starRt.gameObject().AddComponent<StarView>();
    for (int g = 0; g < 4; ++g) {
      // Segments go upper left, upper right, lower left, lower right, and that is their index
      // order in the star. With starSize 60 the offset is 13.2 and the segment 25.2 wide, which
      // leaves a gap of 1.2 between neighbours.
      const float q = starSize * 0.22f;
      auto& segment = At("Segment" + std::to_string(g), starRt, {(g % 2 ? q : -q), (g < 2 ? q : -q)},
                         {starSize * 0.42f, starSize * 0.42f});
      Picture(segment, "card_star_segment", {1, 0.82f, 0.2f, 1});
      segment.gameObject().SetActive(false);
      star._segments.emplace_back(&segment.gameObject());
    }
    row._stars.emplace_back(&star);
  }
  auto& arrowRt = At("UpgradeArrow", rt, {starSize * 2.9f, 0}, {starSize * 0.8f, starSize * 0.8f});
  Picture(arrowRt, "Arrow_Green");
  auto& arrow = arrowRt.gameObject().AddComponent<MButton_Click>();
  arrow.rootT = &arrowRt;
  arrowRt.gameObject().SetActive(false);
  // The arrow's object and its button are the same node, so hiding the arrow also takes away its
  // click.
  row._upgradeArrow = &arrowRt.gameObject();
  row._upgradeButton = &arrow;
  return row;
}

// A registered template built into a new child, or nothing (logged) when it is not registered.
GameObject* Part(const char* key, Transform& parent, Vector2 position) {
  const engine::Template tmpl = engine::Templates::Find(key);
  // Checked before the child is made, so an unregistered key leaves no empty node behind.
  if (!tmpl.IsValid()) {
    engine::Log::Error(std::string("[DromakWindowViews] No template ") + key);
    return nullptr;
  }
  auto& rt = At(key, parent, position, {100, 100});
  // The template is built onto this very node, so callers can take its main component from the
  // returned object with GetComponent.
  tmpl.Build(rt.gameObject());
  return &rt.gameObject();
}

}  // namespace

RectTransform& BuildWindow(GameObject& root, DromakWindowView& window, bool canvas) {
  RectTransform* panel = &WindowRoot(root, window, {960, 1700}, canvas);
  // Valid only after WindowRoot has run, since that is where the container is set.
  Transform& body = *window._contentContainer;
  window.mergeSoundRef = AssetReference("sound_dromak_merge");

  auto& cardRt = At("CardBlock", body, {0, 380}, {900, 900});
  auto& card = cardRt.gameObject().AddComponent<DromakWindowCard>();
  // If the card template is not registered, cardDrawer stays unset and the rest of the window is
  // still built.
  if (GameObject* drawer = Part(DromakCardViews::DetailedCardTemplate, cardRt, {-160, 60}))
    card.cardDrawer = drawer->GetComponent<DetailedDromakCardDrawer>();
  card.upgradeButton = &UpgradeButton(cardRt, {280, -80}, {320, 130});
  // Fits the gap between the two buttons: it spans -12 to 32, the upgrade button ends at -15 and
  // the merge button begins at 65.
  auto& notEnough = At("NotEnough", cardRt, {280, 10}, {320, 44});
  ui_nodes::Plate(notEnough, {0.62f, 0.25f, 0.25f, 0.8f});
  Picture(At("Seeds", notEnough, {}, {40, 40}), "card_seeds_mark");
  notEnough.gameObject().SetActive(false);
  window._notEnoughToUpgradeButtonPanel = &notEnough.gameObject();
  auto& mergeRt = At("MergeButton", cardRt, {280, 120}, {320, 110});
  auto& mergeFace = ui_nodes::PlainButton(mergeRt, {0.85f, 0.6f, 0.2f, 1});
  Caption(mergeRt, "Label", {}, {320, 110}, 40, "Main/rank_up.title");
  auto& merge = mergeRt.gameObject().AddComponent<ObservedButton>();
  // ObservedButton does not create a button itself here; it is pointed at the plain one on the
  // same node.
  merge.Button = &mergeFace;
  mergeRt.gameObject().SetActive(false);
  card.mergeButton = &merge;
  auto& hintRt = At("MergeHint", cardRt, {280, 230}, {80, 80});
  ui_nodes::Plate(hintRt, {0.35f, 0.55f, 0.95f, 1}, true);
  Caption(hintRt, "Sign", {}, {80, 80}, 48).SetText("?");
  card.mergeHintButton = &hintRt.gameObject().AddComponent<MButton_Click>();
  card.mergeHintButton->rootT = &hintRt;
  auto& rankPanel = At("UpgradeRankPanel", cardRt, {280, 320}, {320, 60});
  ui_nodes::Plate(rankPanel, {0.28f, 0.62f, 0.33f, 0.8f});
  Caption(rankPanel, "Text", {}, {320, 60}, 28, "Main/rank_up.title");
  rankPanel.gameObject().SetActive(false);
  card._upgradeRankPanel = &rankPanel.gameObject();
  window._dromakCardView = &card;

  window._dromakDescriptionText =
      &Caption(body, "Description", {0, -150}, {880, 140}, 30, nullptr, ui::TextAlignment::Left);
  window.statsContainerT = &Column("Stats", body, {0, -480}, {880, 480});
  // The pattern row hangs on the panel, not in the Stats column, so it is not counted among the
  // column's own children.
  window.statDrawerTemplate = &StatRow(*panel);
  window._openShopButton = &Plain(*panel, "ShopButton", {-420, 790}, {90, 90}, kButton, nullptr, "+");
  auto& backRt = At("BackButton", *panel, {420, 790}, {90, 90});
  auto& back = ui_nodes::PlainButton(backRt, kClose);
  Caption(backRt, "Sign", {}, {90, 90}, 56).SetText("X");
  window._observedBackButton = &backRt.gameObject().AddComponent<ObservedButton>();
  window._observedBackButton->Button = &back;
  return *panel;
}

namespace {

// Two stars rows' worth of room under the header: portrait, class, name, power, health and the stars.
void ShardsHeader(DromakWindowView_Shards& window, Transform& body) {
  auto& rarity = At("RarityBackground", body, {-230, 520}, {380, 460});
  // The portrait inside is 20 units smaller each way, so at least 10 units of this plate show on
  // every side as a frame. The grey is only a starting colour.
  window._rarityBackground = &ui_nodes::Plate(rarity, {0.5f, 0.5f, 0.5f, 1});
  window._portrait = &Picture(At("Portrait", rarity, {}, {360, 440}), nullptr);
  auto& classRt = At("Class", body, {-380, 720}, {70, 70});
  window._classIcon = &Picture(classRt, "class_rat");
  window._classHintTarget = &classRt.gameObject().AddComponent<HintTarget>();
  // The three class sprites are fetched once and kept on the window, so the icon can change with
  // the character without another lookup.
  window._ratClassSprite = engine::Sprites::Get("class_rat");
  window._fighterClassSprite = engine::Sprites::Get("class_fighter");
  window._toughguyClassSprite = engine::Sprites::Get("class_toughguy");
  window._nameText = &Caption(body, "Name", {200, 700}, {440, 70}, 48);
  Picture(At("PowerIcon", body, {60, 610}, {50, 50}), "Power");
  window._powerText = &Caption(body, "Power", {210, 610}, {240, 60}, 40, nullptr, ui::TextAlignment::Left);
  Picture(At("HealthIcon", body, {60, 540}, {50, 50}), "Health");
  window._healthText = &Caption(body, "Health", {210, 540}, {240, 60}, 40, nullptr, ui::TextAlignment::Left);
  window._starContainer = &StarRow(body, {200, 450}, 60);
  // An almost invisible button laid over the stars to make them clickable. It spans x 0 to 340,
  // which covers the five stars (12.5 to 324.5) but stops before the upgrade arrow at 350; being
  // made later, a wider one would lie over the arrow.
  auto& openRank = Plain(body, "OpenRankWindow", {170, 450}, {340, 70}, {0, 0, 0, 0.01f});
  // The tutorial lights the rank's way to the merge and waits on its observed button.
  openRank.gameObject().AddComponent<ObservedButton>().Button = &openRank;
  window._openRankWindowButton = &openRank;
  auto& marker = At("RankMarker", body, {400, 480}, {40, 40});
  Picture(marker, "Arrow_Green");
  marker.gameObject().SetActive(false);
  window._rankUpgradeMarker = &marker.gameObject();
}

void ShardsLevelBlock(DromakWindowView_Shards& window, Transform& body) {
  window._levelText = &Caption(body, "Level", {-380, 230}, {120, 60}, 44);
  window._maxLevelText =
      &Caption(body, "MaxLevel", {-230, 230}, {200, 60}, 32, nullptr, ui::TextAlignment::Left);
  auto& progressRt = At("LevelProgress", body, {-120, 170}, {640, 28});
  ui_nodes::Plate(progressRt, kRow);
  auto& fill = Picture(At("Fill", progressRt, {}, {636, 24}), nullptr, {0.4f, 0.8f, 1, 1});
  // Filled and Horizontal together let the bar show progress by its fill amount, without resizing
  // the node.
  fill.type = ui::Image::Type::Filled;
  fill.fillMethod = ui::Image::FillMethod::Horizontal;
  window._levelProgressFill = &fill;
  // The track holds the fill as a child, so the window can show or hide the whole bar through this
  // one object.
  window._levelProgressRoot = &progressRt.gameObject();
  auto& levelUp = At("LevelUpPanel", body, {300, 200}, {300, 130});
  window._levelUpPanel = &levelUp.gameObject();
  auto& button = UpgradeButton(levelUp, {}, {300, 130});
  window._upgradeButton = &button;
  window._upgradeLabelText = button.buttonTextList[0];
  window._upgradePriceText = button.buttonTextList[1];
  // Placed on the body, just below the level-up panel (88 to 132 against 135 to 265), so it does
  // not vanish when that panel is hidden.
  auto& notEnough = At("NotEnough", body, {300, 110}, {300, 44});
  ui_nodes::Plate(notEnough, {0.62f, 0.25f, 0.25f, 0.8f});
  Picture(At("Seeds", notEnough, {}, {40, 40}), "card_seeds_mark");
  notEnough.gameObject().SetActive(false);
  window._notEnoughToUpgradePanel = &notEnough.gameObject();
}

void ShardsTabs(DromakWindowView_Shards& window, Transform& body, Transform& panel) {
  // The chosen tab is lit and the other dimmed, each label in a colour that reads on its own tab.
  window._activeTabColor = kButton;
  window._activeTabTextColor = kInk;
  window._inactiveTabColor = kRow;
  window._inactiveTabTextColor = {0.62f, 0.6f, 0.66f, 1};
  // Both tabs are built in the inactive colour; nothing here marks one as chosen.
  window._statsTabButton = &Plain(body, "StatsTab", {-220, 40}, {420, 80}, kRow);
  // The label is made here and not by Plain, because the window needs the text itself to recolour
  // it and Plain does not hand its label back.
  window._statsTabText = &Caption(*window._statsTabButton->gameObject().rectTransform(), "Text", {},
                                  {420, 80}, 36, "Main/dromak.tab.stats");
  auto& marker =
      At("StatsTabMarker", *window._statsTabButton->gameObject().rectTransform(), {190, 30}, {28, 28});
  Picture(marker, "card_seeds_mark");
  marker.gameObject().SetActive(false);
  window._statsTabMarker = &marker.gameObject();
  window._skillsTabButton = &Plain(body, "SkillsTab", {220, 40}, {420, 80}, kRow);
  window._skillsTabText = &Caption(*window._skillsTabButton->gameObject().rectTransform(), "Text", {},
                                   {420, 80}, 36, "Main/dromak.tab.skills");

  auto& stats = At("StatsContent", body, {0, -330}, {900, 640});
  window._statsContent = &stats.gameObject();
  auto& description =
      Caption(stats, "Description", {0, 200}, {860, 200}, 30, nullptr, ui::TextAlignment::Left);
  window._descriptionText = &description;
  window._characterInfoContent.emplace_back(&description.gameObject());
  window._allStatsButton =
      &Plain(stats, "AllStatsButton", {0, 40}, {420, 80}, kButton, "Main/dromak.all_stats");
  // Open, this panel spans -400 to 160, over the button (0 to 80) and the lower part of the
  // description (100 to 300). It is made after both so that it draws on top, and starts hidden.
  auto& allStats = At("AllStatsPanel", stats, {0, -120}, {900, 560});
  ui_nodes::Plate(allStats, kRow);
  window._allStatsPanel = &allStats.gameObject();
  window._statsContainer = &Column("Stats", allStats, {}, {880, 540});
  allStats.gameObject().SetActive(false);
  window._statDrawerTemplate = &StatRow(panel);

  // Takes the same place and size as the stats content, so only one of the two should be active;
  // the stats are the one left on.
  auto& skills = At("SkillsContent", body, {0, -330}, {900, 640});
  window._skillsContent = &skills.gameObject();
  window._skillsContainer = &Column("Skills", skills, {}, {880, 620});
  skills.gameObject().SetActive(false);

  auto& skillRt = At("SkillRow", panel, {}, {860, 110});
  ui_nodes::Plate(skillRt, kRow);
  auto& skill = skillRt.gameObject().AddComponent<SkillView>();
  skill._icon = &Picture(At("Icon", skillRt, {-370, 0}, {90, 90}), nullptr);
  skill._nameText = &Caption(skillRt, "Name", {-20, 28}, {560, 44}, 32, nullptr, ui::TextAlignment::Left);
  skill._descriptionText =
      &Caption(skillRt, "Description", {-20, -22}, {560, 56}, 24, nullptr, ui::TextAlignment::Left);
  // The order sets what is darkened: the mask comes after the icon and texts and covers them,
  // while the lock and level come after the mask and stay bright.
  auto& mask = At("Mask", skillRt, {}, {860, 110});
  ui_nodes::Plate(mask, {0, 0, 0, 0.55f});
  skill._colorMask = &mask.gameObject();
  auto& locked = At("Locked", skillRt, {350, 0}, {140, 90});
  Picture(At("Lock", locked, {-30, 0}, {56, 56}), "card_ability_lock");
  skill._unavailableText = &Caption(locked, "Level", {40, 0}, {80, 60}, 36);
  skill._unavailableRoot = &locked.gameObject();
  skillRt.gameObject().SetActive(false);
  window._skillItemTemplate = &skill;
}

}  // namespace

RectTransform& BuildShardsWindow(GameObject& root, DromakWindowView_Shards& window, bool canvas) {
  RectTransform* panel = &WindowRoot(root, window, {960, 1760}, canvas);
  Transform& body = *window._contentContainer;
  // These buttons are panel children made after the body, so they stay in front of whatever the
  // calls below put into it.
  window._closeButton = &Plain(*panel, "CloseButton", {420, 820}, {90, 90}, kClose, nullptr, "X");
  window._previousDromakButton = &Plain(*panel, "PreviousButton", {-440, 520}, {70, 140}, kRow, nullptr, "<");
  window._nextDromakButton = &Plain(*panel, "NextButton", {440, 520}, {70, 140}, kRow, nullptr, ">");
  ShardsHeader(window, body);
  ShardsLevelBlock(window, body);
  // Needs the panel as well, because the stat and skill pattern rows are kept outside the body.
  ShardsTabs(window, body, *panel);
  // The rank window, the exchange and the result over everything else in the panel.
  if (GameObject* rank = Part(DromakCardViews::RankUpTemplate, *panel, {0, 0}))
    window._rankUpView = rank->GetComponent<DromakRankUpView>();
  // Each of these views is fetched on its own, so one missing template leaves just its own field
  // unset.
  if (GameObject* exchange = Part(DromakCardViews::ExchangeTemplate, *panel, {0, 0}))
    window._exchangeView = exchange->GetComponent<DromakShardsExchangeView>();
  if (GameObject* result = Part(DromakCardViews::RankUpResultTemplate, *panel, {0, 0}))
    window._resultView = result->GetComponent<DromakRankUpResultView>();
  return *panel;
}

// The card and rank-up templates are looked up when a window is built, not here, so they may be
// registered before or after this call, as long as it is before the first build.
void Register() {
  engine::Templates::Register(
      WindowTemplate,
      engine::Template(
          WindowTemplate,
          [](GameObject& root) { BuildWindow(root, root.AddComponent<DromakWindowView>(), true); }, true));
  engine::Templates::Register(
      ShardsWindowTemplate, engine::Template(
                                ShardsWindowTemplate,
                                [](GameObject& root) {
                                  // The component is added while the arguments are evaluated, so
                                  // it is already on the root when building starts.
                                  BuildShardsWindow(root, root.AddComponent<DromakWindowView_Shards>(), true);
                                },
                                true));
}

RectTransform& StatRowTemplate(Transform& parent) {
  // StatRow has just set rootT to the row's node, so the dereference holds.
  return *StatRow(parent).rootT;
}

}  // namespace DromakWindowViews
