/*
 * Builds the raid's stage screens, the fight-end screen and the raid's dromak windows in code, as
 * templates whose build functions create nodes and wire them into the fields of the screen
 * components. AddTo instantiates the screens under one area and stores them in the container: the
 * UIScreens in its list by type, the fight-end screen in a field of its own. Shared helpers make
 * the art, captions, buttons and common screen root, and one perk card template serves both perk
 * screens. The window templates are only returned; each builds the base window first and then lays
 * the raid stats over its panel.
 */
#include "features/raids/ui/RaidStageScreenTemplates.h"

#include <functional>
#include <string>

#include "characters/DromakCardSlot.h"
#include "characters/FightDromakCardDrawer.h"
#include "characters/windows/DromakWindowViews.h"
#include "economy/presentation/IFightEndWindow.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidFightEndView.h"
#include "features/raids/ui/RaidDromakWindowView.h"
#include "features/raids/ui/RaidScreensContainer.h"
#include "features/raids/ui/RaidPerkScreens.h"
#include "features/raids/ui/RaidStageScreens.h"
#include "ui/ObservedButton.h"
#include "ui/UIEventsListener.h"
#include "ui/UINodes.h"
#include "ui/drawers/MDrawer.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using ui_nodes::Node;

const engine::Color kInk{0.96f, 0.94f, 0.9f, 1};
const engine::Color kPanel{0.16f, 0.15f, 0.19f, 0.96f};
const engine::Color kButton{0.78f, 0.3f, 0.22f, 1};
const engine::Color kAdButton{0.22f, 0.55f, 0.3f, 1};
const engine::Color kCard{0.27f, 0.22f, 0.17f, 1};

// The colour tints the sprite, so the default white shows the art as it is.
engine::ui::Image& Art(RectTransform& rt, const char* sprite, engine::Color color = {1, 1, 1, 1}) {
  auto& image = ui_nodes::Plate(rt, color);
  image.SetSprite(engine::Sprites::Get(sprite));
  return image;
}

// The position is an offset from the parent's centre. Without a term the text is left for the
// screen to write at run time, as with the revive price and the raid progress, so the component is
// returned for the caller to keep.
engine::ui::Text& Caption(RectTransform& parent, const char* name, engine::Vector2 position, engine::Vector2 size,
                          float fontSize, const char* term = nullptr) {
  auto& rt = Node(name, parent, {0.5f, 0.5f}, position, size);
  auto& text = ui_nodes::AddText(rt, fontSize, kInk);
  if (term) ui_nodes::Term(rt, term);
  return text;
}

// The size is fixed at 320 by 120, so two buttons in one row need their centres more than 320
// apart; the pair at -180 and 180 leaves a gap of 40. A null term still makes the label, only
// without a text of its own.
engine::ui::Button& Plain(RectTransform& parent, const char* name, engine::Vector2 position, engine::Color color,
                          const char* term) {
  auto& rt = Node(name, parent, {0.5f, 0.5f}, position, {320, 120});
  auto& button = ui_nodes::PlainButton(rt, color);
  Caption(rt, "Label", {0, 0}, {300, 100}, 44, term);
  return button;
}

// Both components sit on one object, and the wrapper is pointed at its button by hand. The wrapper
// is what the caller gets, since that is what the screens' fields hold.
ObservedButton& Observed(RectTransform& parent, const char* name, engine::Vector2 position, engine::Color color,
                         const char* term) {
  auto& button = Plain(parent, name, position, color, term);
  auto& observed = button.gameObject().AddComponent<ObservedButton>();
  observed.Button = &button;
  return observed;
}

// The screen's root with its content (closed until opened), a dim backdrop that closes it on a tap and a
// centred panel of `size`.
template <typename T>
T& ScreenRoot(GameObject& root, RectTransform*& panel, engine::Vector2 size, bool closesOnTap = true) {
  // The component goes on the root while only Content below it is switched off, so a closed
  // screen's own object stays active.
  auto& screen = root.AddComponent<T>();
  auto& content = ui_nodes::Stretch("Content", root.transform());
  screen.contentRootT = &content;
  // Siblings draw in the order they are created, so the dim has to come before the panel to lie
  // behind it.
  auto& dim = ui_nodes::Stretch("Dim", content);
  auto& dimImage = ui_nodes::Plate(dim, {0, 0, 0, 0.55f}, true);
  // When this is skipped the dim is still drawn, but the screen gets no background image to listen
  // to for a closing tap.
  if (closesOnTap) {
    dim.gameObject().AddComponent<UIEventsListener>();
    screen.backgroundImage = &dimImage;
  }
  // Fills the caller's pointer, which is null until then; callers may add nodes to the panel only
  // after this function returns.
  panel = &Node("Panel", content, {0.5f, 0.5f}, {0, 0}, size);
  Art(*panel, "raid_stage_panel", kPanel);
  // What the callers add later lands in this inactive branch, so a component search in it has to
  // include inactive objects.
  content.gameObject().SetActive(false);
  return screen;
}

// One drawer serves the revive slot and the enemy slots alike. Its size equals that of an enemy
// slot, 180 by 240, and the level has no term because its text depends on the card shown.
engine::Template EnemyCardDrawer() {
  return engine::Template(
      "RaidEnemyCard",
      [](GameObject& root) {
        auto& rt = *root.rectTransform();
        rt.SetSizeDelta({180, 240});
        auto& face = ui_nodes::Plate(rt, kCard);
        auto& drawer = root.AddComponent<FightDromakCardDrawer>();
        drawer.background = &face;
        drawer.rootT = &rt;
        drawer.dromakImage = &Art(Node("Portrait", rt, {0.5f, 0.5f}, {0, 20}, {160, 180}), "raid_enemy_portrait");
        drawer.levelText = &Caption(rt, "Level", {0, -100}, {170, 40}, 32);
      },
      true);
}

// The template keeps the build function and can outlive this call, so a lambda passed in must not
// refer to the caller's locals.
engine::Template StageTemplate(const char* key, std::function<void(GameObject&)> build) {
  return engine::Template(key, std::move(build), true);
}

// The flip of a perk card: the card narrows to an edge, turns to its other side and widens again.
std::shared_ptr<engine::AnimationClip> FlipClip(const char* name, bool toBack) {
  // Half the flip in seconds: the card takes 0.1 to narrow and 0.1 to widen.
  constexpr float kHalf = 0.1f;
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = 2 * kHalf;
  // The empty path means the animated object itself. Its width runs 1, 0, 1 and is zero at 0.1,
  // exactly when the sides are swapped, so the swap happens while the card is edge on.
  clip->curves.push_back({"", engine::ClipProperty::LocalScaleX,
                          engine::AnimationCurve({{0, 1}, {kHalf, 0}, {2 * kHalf, 1}}), {}, {}});
  // The value Front has after the swap; before it Front has the opposite, and Back mirrors both.
  // For a flip to the back, the keys at 0, 0.099, 0.1 and 0.2 give Front 1, 1, 0, 0 and Back 0, 0,
  // 1, 1.
  const float front = toBack ? 0.0f : 1.0f;
  // The key one millisecond before the middle holds the old value until then, so the change is a
  // step and not a slope over the whole first half. The path is the child's name and must match
  // the node made in PerkCardTemplate.
  clip->curves.push_back({"Front", engine::ClipProperty::Active,
                          engine::AnimationCurve({{0, 1 - front}, {kHalf - 0.001f, 1 - front}, {kHalf, front},
                                                  {2 * kHalf, front}}),
                          {}, {}});
  clip->curves.push_back({"Back", engine::ClipProperty::Active,
                          engine::AnimationCurve({{0, front}, {kHalf - 0.001f, front}, {kHalf, 1 - front},
                                                  {2 * kHalf, 1 - front}}),
                          {}, {}});
  return clip;
}

// Rests closed with the front shown; the triggers "Open" and "Close" flip it from whatever state it is in.
engine::AnimatorControllerPtr PerkCardController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "RaidPerkCard";
  controller->parameters = {{PerkCardView::OpenTrigger, engine::AnimatorControllerParameterType::Trigger},
                            {PerkCardView::CloseTrigger, engine::AnimatorControllerParameterType::Trigger}};
  // The resting pose sets the same three properties that the flips drive, so it fully decides
  // which side shows and how wide the card is.
  auto closed = std::make_shared<engine::AnimationClip>();
  closed->name = "Closed";
  closed->curves.push_back({"Front", engine::ClipProperty::Active, engine::AnimationCurve::Constant(0, 1, 1), {}, {}});
  closed->curves.push_back({"Back", engine::ClipProperty::Active, engine::AnimationCurve::Constant(0, 1, 0), {}, {}});
  closed->curves.push_back({"", engine::ClipProperty::LocalScaleX, engine::AnimationCurve::Constant(0, 1, 1), {}, {}});
  engine::AnimatorControllerLayer layer;
  // States are referred to by name, so the default has to equal the name under which the closed
  // state is added below.
  layer.defaultState = closed->name;
  layer.states.push_back({closed->name, closed, 1.0f, {}});
  layer.states.push_back({PerkCardView::OpenTrigger, FlipClip(PerkCardView::OpenTrigger, true), 1.0f, {}});
  layer.states.push_back({PerkCardView::CloseTrigger, FlipClip(PerkCardView::CloseTrigger, false), 1.0f, {}});
  // One string is both the condition's trigger and the name of the target state, so the two must
  // stay equal. No transition leads back to Closed, and none is needed: Close ends in the same
  // pose, with Front active, Back inactive and the width at 1.
  for (const char* trigger : {PerkCardView::OpenTrigger, PerkCardView::CloseTrigger}) {
    engine::AnimatorStateTransition flip;
    flip.to = trigger;
    flip.conditions.push_back({engine::AnimatorConditionMode::If, trigger, 0});
    layer.transitions.push_back(flip);
  }
  controller->layers.push_back(std::move(layer));
  return controller;
}

// The root carries the view, the button and the animator, so a tap or a flip concerns the whole
// card, while the two sides are children that the clips switch by name.
engine::Template PerkCardTemplate() {
  return StageTemplate(RaidStageScreenTemplates::PerkCard, [](GameObject& root) {
    auto& rt = *root.rectTransform();
    rt.SetSizeDelta({280, 400});
    auto& card = root.AddComponent<PerkCardView>();
    card.canvas = &root.AddComponent<engine::ui::Canvas>();
    auto& face = Art(rt, "raid_perk_card");
    // The button gets its taps through a graphic that accepts raycasts, and this face covers the
    // whole card.
    face.raycastTarget = true;
    card.rarityBackground = &face;
    card.button = &root.AddComponent<engine::ui::Button>();
    // Sprite names are resolved once while the card is built, so the view can pick an icon by perk
    // type later. A type missing from the table has no entry here either.
    for (const auto& [type, sprite] : RaidStageScreenTemplates::PerkTypeIcons())
      card.typeIcons.push_back({type, engine::Sprites::Get(sprite)});
    for (const auto& [rarity, color] : RaidStageScreenTemplates::PerkRarityColors())
      card.rarityColors.push_back({rarity, color});

    auto& front = ui_nodes::Stretch("Front", rt);
    // The damage icon is only a starting picture; the view keeps the image so that it can be
    // changed to the perk's own.
    card.typeIcon = &Art(Node("Icon", front, {0.5f, 0.5f}, {0, 90}, {150, 150}), "raid_perk_damage");
    card.titleText = &Caption(front, "Title", {0, -40}, {260, 70}, 34);
    card.shortDescriptionText = &Caption(front, "ShortDescription", {0, -120}, {260, 90}, 26);
    // Anchored to the top right corner of the front, so it turns away with that side. The badge
    // object is kept besides its text so that the whole counter can be hidden, plate included.
    auto& counter = Node("Counter", front, {1, 1}, {-36, -36}, {64, 64});
    Art(counter, "raid_perk_counter");
    card.countText = &Caption(counter, "Count", {0, 0}, {60, 56}, 32);
    card.counterBadge = &counter.gameObject();

    auto& back = ui_nodes::Stretch("Back", rt);
    ui_nodes::Plate(ui_nodes::Stretch("Shade", back), {0, 0, 0, 0.45f});
    card.descriptionText = &Caption(back, "Description", {0, 0}, {250, 360}, 28);
    // Matches the Closed state, so the card looks right even before the animator has run.
    back.gameObject().SetActive(false);

    auto& animator = root.AddComponent<engine::Animator>();
    // Unscaled time keeps the flip running when the game's time scale is zero.
    animator.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator.SetController(PerkCardController());
    card.animator = &animator;
  });
}

}  // namespace

void RaidStageScreenTemplates::AddTo(RaidScreensContainer& container, RectTransform& area) {
  // Instantiates under the area right away, so the calls below also fix the order of the screens
  // as siblings. The fight-end screen is added last and therefore lies over the others.
  const auto add = [&area](const engine::Template& made) -> GameObject& { return engine::Instantiate(made, &area); };
  // This screen does without ScreenRoot: it has no dim and no panel, so the banner at the top is
  // all it puts over the area.
  container.screens.emplace_back(ERaidScreenType::FightScreen, add(StageTemplate(Fight, [](GameObject& root) {
    auto& screen = root.AddComponent<RaidFightScreen>();
    auto& content = ui_nodes::Stretch("Content", root.transform());
    screen.contentRootT = &content;
    auto& banner = Node("Banner", content, {0.5f, 1}, {0, -120}, {700, 110});
    Art(banner, "raid_fight_banner");
    Caption(banner, "Title", {0, 0}, {680, 90}, 52, "Raids/raid.fight.title");
    screen.elementsToShow.push_back(&banner.gameObject());
    content.gameObject().SetActive(false);
  })).GetComponent<UIScreen>());

  container.screens.emplace_back(ERaidScreenType::ReviveScreen, add(StageTemplate(Revive, [](GameObject& root) {
    RectTransform* panel = nullptr;
    auto& screen = ScreenRoot<RaidReviveScreen>(root, panel, {820, 900});
    Caption(*panel, "Title", {0, 360}, {760, 90}, 56, "Raids/raid.revive.title");
    auto& slot = Node("CardSlot", *panel, {0.5f, 0.5f}, {0, 60}, {200, 270}).gameObject().AddComponent<DromakCardSlot>();
    // The slot takes separate drawers for cards and for shards; both get the same look here, so a
    // slot is filled whichever of the two it picks.
    slot._prefab = EnemyCardDrawer();
    slot._shardsPrefab = EnemyCardDrawer();
    screen.cardSlot = &slot;
    screen.purchaseButton = &Observed(*panel, "PurchaseButton", {0, -300}, kButton, "Raids/raid.revive.button");
    screen.priceText = &Caption(*panel, "Price", {0, -190}, {400, 70}, 48);
  })).GetComponent<UIScreen>());

  container.screens.emplace_back(ERaidScreenType::HealForAdScreen, add(StageTemplate(HealForAd, [](GameObject& root) {
    RectTransform* panel = nullptr;
    auto& screen = ScreenRoot<RaidHealForAdScreen>(root, panel, {820, 700});
    Caption(*panel, "Title", {0, 260}, {760, 90}, 56, "Raids/raid.heal.title");
    Art(Node("Icon", *panel, {0.5f, 0.5f}, {0, 60}, {220, 220}), "raid_heal_icon");
    Caption(*panel, "Text", {0, -110}, {760, 90}, 40, "Raids/raid.heal.text");
    screen.adButton = &Observed(*panel, "AdButton", {0, -240}, kAdButton, "Raids/raid.heal.button");
  })).GetComponent<UIScreen>());

  container.screens.emplace_back(ERaidScreenType::EnemyInfoScreen, add(StageTemplate(EnemyInfo, [](GameObject& root) {
    RectTransform* panel = nullptr;
    auto& screen = ScreenRoot<RaidEnemyInfoScreen>(root, panel, {1000, 1100});
    Caption(*panel, "Title", {0, 470}, {900, 90}, 56, "Raids/raid.enemy_info.title");
    for (int i = 0; i < EnemySlots; ++i) {
      // Slots are 190 apart and 180 wide, which leaves gaps of 10. Five of them stand at -380,
      // -190, 0, 190 and 380 and are centred; a sixth would be at 570, beyond the panel's edge at
      // 500.
      const engine::Vector2 at{-380.0f + 190.0f * i, 220};
      auto& slot = Node("EnemySlot_" + std::to_string(i), *panel, {0.5f, 0.5f}, at, {180, 240})
                       .gameObject()
                       .AddComponent<DromakCardSlot>();
      slot._prefab = EnemyCardDrawer();
      slot._shardsPrefab = EnemyCardDrawer();
      screen.cardSlots.push_back(&slot);
    }
    Caption(*panel, "RewardsTitle", {0, -40}, {900, 70}, 44, "Raids/raid.enemy_info.rewards");
    auto& rewards = Node("Rewards", *panel, {0.5f, 0.5f}, {0, -260}, {900, 320});
    // Only the grid component is added here; the node's 900 by 320 is the room its items have
    // under the title.
    screen.rewardsGrid = &rewards.gameObject().AddComponent<RaidItemsGridView>();
  })).GetComponent<UIScreen>());

  container.screens.emplace_back(ERaidScreenType::CompleteRaidScreen, add(StageTemplate(Complete, [](GameObject& root) {
    RectTransform* panel = nullptr;
    // Only its button closes it, so the raid's wait ends through one path.
    auto& screen = ScreenRoot<RaidCompleteScreen>(root, panel, {880, 760}, false);
    Art(Node("Banner", *panel, {0.5f, 0.5f}, {0, 250}, {600, 180}), "raid_complete_banner");
    screen.headerText = &Caption(*panel, "Header", {0, 80}, {800, 90}, 58, "Raids/raid.complete.title");
    // Has no term, because the progress differs from raid to raid.
    screen.progressText = &Caption(*panel, "Progress", {0, -40}, {800, 80}, 44);
    screen.closeButton = &Plain(*panel, "CloseButton", {0, -250}, kButton, "Raids/raid.complete.button");
  })).GetComponent<UIScreen>());


  container.screens.emplace_back(ERaidScreenType::PerksSelectionScreen, add(StageTemplate(PerksSelection, [](GameObject& root) {
    RectTransform* panel = nullptr;
    // A choice is closed by a pick; a tap beside it closes it without one.
    auto& screen = ScreenRoot<RaidPerksSelectionScreen>(root, panel, {1000, 760});
    Caption(*panel, "Title", {0, 320}, {900, 90}, 56, "Raids/raid.perks.select.title");
    Caption(*panel, "Text", {0, 240}, {900, 60}, 34, "Raids/raid.perks.select.text");
    for (int i = 0; i < PerkChoiceCards; ++i) {
      GameObject& made = engine::Instantiate(PerkCardTemplate(), panel);
      // The cards are 280 wide and 310 apart, so three stand at -310, 0 and 310 with gaps of 30. A
      // fourth would be at 620, outside the panel, so a larger PerkChoiceCards needs a new layout.
      made.rectTransform()->SetAnchoredPosition({-310.0f + 310.0f * i, -40});
      screen.cards.push_back(made.GetComponent<PerkCardView>());
    }
  })).GetComponent<UIScreen>());

  container.screens.emplace_back(ERaidScreenType::PerksScreen, add(StageTemplate(Perks, [](GameObject& root) {
    RectTransform* panel = nullptr;
    auto& screen = ScreenRoot<RaidPerksScreen>(root, panel, {1000, 1300});
    Caption(*panel, "Title", {0, 570}, {900, 90}, 56, "Raids/raid.perks.title");
    // Holds the hint and the scrolling list, so switching this one object hides both when there
    // are no perks to show.
    auto& has = Node("HasPerks", *panel, {0.5f, 0.5f}, {0, -70}, {940, 1040});
    screen.hasPerksContainer = &has.gameObject();
    // At 560 it lies above the container's own top edge at 520, in the strip between the list and
    // the title, where the viewport's mask doesn't clip it.
    Caption(has, "Hint", {0, 560}, {900, 50}, 30, "Raids/raid.perks.hint");
    // Two rows of cards show at once; more scroll up and down.
    auto& window = Node("Viewport", has, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    window.gameObject().AddComponent<engine::ui::RectMask2D>();
    // Anchored along the viewport's top edge, with its pivot there as well, so the list grows
    // downwards as rows are added. With a centred pivot the added height would push the first row
    // up out of view.
    auto& list = Node("Cards", window, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    list.SetPivot({0.5f, 1});
    // Takes the height from the grid on the same object, which gives the scroll its range. Seven
    // perks make three rows, 3 * 400 + 2 * 24 = 1248 high, against a viewport of 1040.
    list.gameObject().AddComponent<engine::ui::ContentSizeFitter>().verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = has.gameObject().AddComponent<engine::ui::ScrollRect>();
    scroll.content = &list;
    scroll.viewport = &window;
    scroll.horizontal = false;
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    auto& grid = list.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = {280, 400};
    grid.spacing = {20, 24};
    grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns need 3 * 280 + 2 * 20 = 880 of the 940 available; a fourth would not fit.
    grid.constraintCount = 3;
    grid.childAlignment = engine::ui::TextAnchor::UpperCenter;
    screen.cardsContainer = &list;
    // Over the cards and under an open one: a tap beside the open card closes it.
    auto& dark = ui_nodes::Stretch("DarkPanel", *panel);
    screen.darkPanel = &ui_nodes::PlainButton(dark, {0, 0, 0, 0.6f});
    // A pattern card for the screen. It lives in the panel rather than in the list, so the grid
    // gives it no cell, and it is inactive so that it isn't seen itself.
    GameObject& card = engine::Instantiate(PerkCardTemplate(), panel);
    card.SetActive(false);
    screen.cardTemplate = card.GetComponent<PerkCardView>();
    // A sibling of HasPerks and not its child, so the two can be switched independently.
    auto& empty = Node("NoPerks", *panel, {0.5f, 0.5f}, {0, 0}, {800, 120});
    ui_nodes::AddText(empty, 44, kInk);
    ui_nodes::Term(empty, "Raids/raid.perks.empty");
    screen.noPerksContainer = &empty.gameObject();
  })).GetComponent<UIScreen>());

  container.screens.emplace_back(ERaidScreenType::PerksForAdScreen, add(StageTemplate(PerksForAd, [](GameObject& root) {
    RectTransform* panel = nullptr;
    auto& screen = ScreenRoot<RaidPerksForAdScreen>(root, panel, {880, 820});
    Caption(*panel, "Title", {0, 320}, {800, 90}, 56, "Raids/raid.perks_for_ad.title");
    Art(Node("Icon", *panel, {0.5f, 0.5f}, {0, 130}, {220, 220}), "raid_perk_card");
    Caption(*panel, "Text", {0, -10}, {800, 60}, 34, "Raids/raid.perks_for_ad.text");
    screen.counterText = &Caption(*panel, "Counter", {0, -80}, {400, 70}, 48);
    screen.adButton = &Observed(*panel, "AdButton", {-180, -250}, kAdButton, "Raids/raid.perks_for_ad.ad_button");
    // Its label gets no term, since the screen writes it through the text found below.
    screen.currencyButton = &Observed(*panel, "CurrencyButton", {180, -250}, kButton, nullptr);
    // The flag includes inactive objects; Content is already switched off at this point, so a
    // search among active ones alone would miss the label.
    screen.currencyButtonText =
        screen.currencyButton->gameObject().GetComponentInChildren<engine::ui::Text>(true);
  })).GetComponent<UIScreen>());

  // Built apart from the list above, since this screen is no UIScreen. It has no Content node
  // either: the root itself is stretched over the area and switched off at the end.
  auto& endFight = add(StageTemplate(EndFight, [](GameObject& root) {
    auto& screen = root.AddComponent<EndRaidFightScreen>();
    screen.canvasGroup = &root.AddComponent<engine::ui::CanvasGroup>();
    auto& rt = *root.rectTransform();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    ui_nodes::Plate(ui_nodes::Stretch("Dim", rt), {0, 0, 0, 0.7f}, true);

    auto& details = Node("Details", rt, {0.5f, 1}, {0, -260}, {900, 220});
    auto& detailsView = details.gameObject().AddComponent<RaidDetailsView>();
    detailsView.titleText = &Caption(details, "Title", {0, 50}, {880, 90}, 56);
    detailsView.detailsText = &Caption(details, "Details", {0, -50}, {880, 70}, 42);
    screen.detailsView = &detailsView;

    // Shares the middle of the screen with the rewards below: this spans -130 to 370 and they span
    // -180 to 340. Both therefore start inactive, and each has a canvas group of its own so that
    // it can fade separately.
    auto& decorations = ui_nodes::Node("Decorations", rt, {0.5f, 0.5f}, {0, 120}, {900, 500});
    auto& decorationsView = decorations.gameObject().AddComponent<DecorationsView>();
    decorationsView.canvasGroup = &decorations.gameObject().AddComponent<engine::ui::CanvasGroup>();
    auto& win = Node("Win", decorations, {0.5f, 0.5f}, {0, 0}, {800, 400});
    Art(win, "raid_win_decoration");
    Caption(win, "Label", {0, 0}, {760, 120}, 84, "Raids/raid.fight_end.win");
    auto& lose = Node("Lose", decorations, {0.5f, 0.5f}, {0, 0}, {800, 400});
    Art(lose, "raid_lose_decoration");
    Caption(lose, "Label", {0, 0}, {760, 120}, 84, "Raids/raid.fight_end.lose");
    // Win and Lose fill the same place and both are left active inside the hidden parent, so the
    // view has to choose one when it shows them.
    decorationsView.winDecorations = &win.gameObject();
    decorationsView.loseDecorations = &lose.gameObject();
    decorations.gameObject().SetActive(false);
    screen.decorationsView = &decorationsView;

    auto& rewards = Node("Rewards", rt, {0.5f, 0.5f}, {0, 80}, {940, 520});
    auto& rewardView = rewards.gameObject().AddComponent<RaidRewardView>();
    rewardView.canvasGroup = &rewards.gameObject().AddComponent<engine::ui::CanvasGroup>();
    rewardView.rewardsGrid = &rewards.gameObject().AddComponent<RaidItemsGridView>();
    rewards.gameObject().SetActive(false);
    screen.rewardView = &rewardView;

    // A lost stage's end: the defeat title on its plate over the squad that fought, card by card, the retry
    // button under it and the exit out of the raid under that.
    auto& lost = Node("LostFight", rt, {0.5f, 0.5f}, {0, -20}, {1000, 1100});
    auto& lostView = lost.gameObject().AddComponent<RaidFightEndView>();
    lostView.canvasGroup = &lost.gameObject().AddComponent<engine::ui::CanvasGroup>();
    lostView.plate = &ui_nodes::Plate(lost, kPanel);
    lostView.titleText = &Caption(lost, "Title", {0, 430}, {860, 160}, 96, "Raids/raid.fight_end.lose");
    // Looked up when this screen is built, so the window's template must be registered before
    // AddTo runs. If it isn't, the defeat view still gets its plate and title, and the squad
    // window is simply not assigned.
    const engine::Template squadWindow = engine::Templates::Find(IFightEndWindow::TemplateName);
    if (squadWindow.IsValid()) {
      GameObject& window = engine::Instantiate(squadWindow, &lost);
      if (auto* windowRect = window.rectTransform()) windowRect->SetAnchoredPosition({0, -100});
      // Starts hidden and is opened through the interface kept below, not together with its
      // parent.
      window.SetActive(false);
      lostView.squadWindow = window.GetComponent<IFightEndWindow>();
    }
    lost.gameObject().SetActive(false);
    screen.fightEndSubview = &lostView;

    // Continue and Claim stand on the same spot, so just one of them should be active at a time;
    // with both on, Claim is the later sibling and covers Continue.
    screen.continueButton = &Observed(rt, "ContinueButton", {0, -520}, kButton, "Raids/raid.fight_end.continue");
    screen.claimButton = &Observed(rt, "ClaimButton", {0, -520}, kAdButton, "Raids/raid.fight_end.claim");
    // Retry and Exit are children of the root, not of the defeat view, so hiding that view doesn't
    // hide them. Their centres are 140 apart, which leaves 20 between the two.
    screen.retryButton = &Observed(rt, "RetryButton", {0, -620}, kButton, "Raids/raid.fight_end.retry");
    screen.exitButton = &Observed(rt, "ExitButton", {0, -760}, kButton, "Raids/raid.prepare.button.exit");
    root.SetActive(false);
  }));
  // The root is inactive by now, but a component is found on an object whether it is active or
  // not.
  container.endFightScreen = endFight.GetComponent<EndRaidFightScreen>();
}

namespace {

// The raid's stats section under the window's panel: its header and a column of rows.
// It covers the lower part of the panel, the base window's own stat rows with it.
void AddRaidStats(RectTransform& panel, RaidStatsSection& section, float y) {
  // All places follow from y, the header's centre. For y = -360 the cover spans -800 to -320, the
  // header -390 to -330 and the rows start right below it at -390. The cover is made first so that
  // the header and rows draw over it.
  auto& cover = Node("RaidStatsPanel", panel, {0.5f, 0.5f}, {0, y - 200}, {920, 480});
  ui_nodes::Plate(cover, kPanel);
  cover.gameObject().SetActive(false);
  section._raidStatsRoot = &cover.gameObject();
  // Hidden together with the cover until the section has something to show; the text has no term
  // and is set at run time.
  auto& header = Caption(panel, "RaidStatsHeader", {0, y}, {880, 60}, 36);
  header.gameObject().SetActive(false);
  section._raidStatsHeader = &header;
  // Stays active, unlike the cover and the header, as an empty column draws nothing.
  auto& column = Node("RaidStats", panel, {0.5f, 0.5f}, {0, y - 220}, {880, 380});
  auto& layout = column.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  layout.spacing = 4;
  section._raidStatsContainer = &column;
  // The section gets one row to make its others from, in the same style as the base window's rows.
  section._raidStatRowTemplate = DromakWindowViews::StatRowTemplate(panel).gameObject().GetComponent<MDrawer>();
}

}  // namespace

engine::Template RaidStageScreenTemplates::DromakWindowTemplate() {
  return StageTemplate(DromakWindow, [](GameObject& root) {
    auto& window = root.AddComponent<RaidDromakWindowView>();
    // The window component must exist first, because the builder fills its fields. The stats come
    // after it, so that their cover lies over the base rows in the returned panel.
    RectTransform& panel = DromakWindowViews::BuildWindow(root, window, false);
    AddRaidStats(panel, window.raidStats, -360);
  });
}

engine::Template RaidStageScreenTemplates::DromakWindowShardsTemplate() {
  return StageTemplate(DromakWindowShards, [](GameObject& root) {
    auto& window = root.AddComponent<RaidDromakWindowView_Shards>();
    RectTransform& panel = DromakWindowViews::BuildShardsWindow(root, window, false);
    // Here the section starts 20 lower than in the plain window, and the cover and rows move down
    // with it.
    AddRaidStats(panel, window.raidStats, -380);
  });
}

// Each card reads this table while it is built. A new perk type needs a row here, or the cards
// will hold no icon for it.
std::vector<std::pair<EPerkType, const char*>> RaidStageScreenTemplates::PerkTypeIcons() {
  return {{EPerkType::BuffAttackCritChance, "raid_perk_crit_chance"},
          {EPerkType::BuffAttackCritFactor, "raid_perk_crit_factor"},
          {EPerkType::BuffDamage, "raid_perk_damage"},
          {EPerkType::BuffMaxHP, "raid_perk_max_hp"},
          {EPerkType::BuffAttackCooldown, "raid_perk_cooldown"},
          {EPerkType::BuffEvadeChance, "raid_perk_evade"}};
}

// These are the colours a card can give its background by rarity. A new rarity needs a row here
// too, for the same reason as the icons.
std::vector<std::pair<EPerkRarity, engine::Color>> RaidStageScreenTemplates::PerkRarityColors() {
  return {{EPerkRarity::Common, {0.72f, 0.72f, 0.74f, 1}},
          {EPerkRarity::Rare, {0.36f, 0.6f, 0.95f, 1}},
          {EPerkRarity::Epic, {0.66f, 0.4f, 0.9f, 1}},
          {EPerkRarity::Legendary, {0.98f, 0.72f, 0.25f, 1}}};
}
