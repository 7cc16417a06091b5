/*
 * Builds the fight screen's object tree in code and registers it as a template, so a loaded screen
 * arrives with its FightUIView already wired. Control runs from Register through MakeScreen into
 * the builders; a panel or button builder makes its nodes, adds the view component and points the
 * component's fields at those nodes before handing it back. Siblings are drawn in creation order,
 * so the order of the calls decides what covers what. Parts that belong to a later stage of the
 * fight, and the templates to be copied, are left inactive for the views to show or clone.
 */
#include "fight/presentation/FightUIViews.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/IHeroStorage.h"
#include "characters/FightDromakCardDrawer.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromaksStorage.h"
#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "core/ILocalization.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "fight/IAllySelectionController.h"
#include "fight/IFightEndController.h"
#include "fight/presentation/FIghtSpeedButtonView.h"
#include "fight/presentation/FightAbilityBannerItemView.h"
#include "fight/presentation/FightDefenceModeView.h"
#include "fight/presentation/FightHudSideView.h"
#include "fight/presentation/FightUIView.h"
#include "fight/presentation/superpunch/SuperpunchButtonView.h"
#include "fight/presentation/superpunch/SuperpunchView.h"
#include "ui/components/UIArcProgress.h"
#include "platform/IUserSettingsStorage.h"
#include "ui/IModalPopupController.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"

namespace FightUIViews {

namespace {

using ui_nodes::Node;
using ui_nodes::Plate;

// Over the fight scene, under the popups.
constexpr int kScreenSortingOrder = 12;
// Dark text for light faces: button captions, card levels and the superpunch price.
const engine::Color kInk{0.12f, 0.13f, 0.16f, 1};
// White has two jobs: text on dark boards, and the tint of plates that carry art, where it leaves
// the sprite's own colours unchanged.
const engine::Color kLight{1, 1, 1, 1};
const engine::Color kPowerInk{1.0f, 0.82f, 0.3f, 1};
// A side's tint colours both its portrait frame and its health fill, so the two must stay readable
// against the dark bar behind the fill.
const engine::Color kAllyTint{0.36f, 0.62f, 0.95f, 1};
const engine::Color kEnemyTint{0.92f, 0.36f, 0.32f, 1};
const engine::Color kHealthBack{0.1f, 0.1f, 0.12f, 0.85f};
// Also colours the save button of the defence set-up, so a change here shows in both places.
const engine::Color kStart{0.35f, 0.78f, 0.4f, 1};
const engine::Color kFlee{0.85f, 0.55f, 0.25f, 1};
const engine::Color kTester{0.55f, 0.57f, 0.6f, 1};

std::shared_ptr<engine::Sprite> Art(const char* name) { return engine::Sprites::Get(name); }

// The text is anchored to its parent's centre, so `position` is an offset from there, not from a
// corner. The reference is returned so that the caller can store it in a view's field or set its
// words.
engine::ui::Text& Label(engine::RectTransform& parent, const char* name, engine::Vector2 position,
                        engine::Vector2 size, float fontSize, engine::Color color,
                        engine::ui::TextAlignment alignment = engine::ui::TextAlignment::Center) {
  return ui_nodes::AddText(Node(name, parent, {0.5f, 0.5f}, position, size), fontSize, color, alignment);
}

// One side panel at the top of the screen: the enemy's stands on the right, mirrored.
FightHudSideView& BuildSide(engine::Transform& parent, const std::string& name, bool enemy) {
  // The sign mirrors the horizontal offsets. The ally panel is centred at -270 and the enemy's at
  // 270; with a width of 520 they span -530 to -10 and 10 to 530, which leaves a gap of 20 in the
  // middle.
  const float sign = enemy ? 1.0f : -1.0f;
  auto& panel = Node(name, parent, {0.5f, 1}, {sign * 270, -190}, {520, 260});
  Plate(panel, kLight, false).SetSprite(Art("fight_hud_panel"));
  auto& side = panel.gameObject().AddComponent<FightHudSideView>();
  const engine::Color tint = enemy ? kEnemyTint : kAllyTint;
  // The portrait takes the outer end of the panel and the texts, at -sign * 80, the inner part.
  // For the ally the frame spans -245 to -95 and the texts -80 to 240.
  auto& frame = Node("Portrait", panel, {0.5f, 0.5f}, {sign * 170, 20}, {150, 150});
  Plate(frame, tint, false);
  // The picture is 14 smaller than its frame, so 7 units of the side's tint stay visible as a
  // border all round.
  side._profileImage = &Plate(Node("Image", frame, {0.5f, 0.5f}, {0, 0}, {136, 136}), kLight, false);
  // Text is aligned towards the portrait: the enemy's portrait is on the right, so its texts end
  // there, while the ally's start at the left beside theirs.
  const engine::ui::TextAlignment align = enemy ? engine::ui::TextAlignment::Right : engine::ui::TextAlignment::Left;
  // Light text: the panel's board is dark.
  side._displayNameText = &Label(panel, "Name", {-sign * 80, 80}, {320, 56}, 38, kLight, align);
  side._powerText = &Label(panel, "Power", {-sign * 80, 24}, {320, 50}, 34, kPowerInk, align);
  side._powerSumText = &Label(panel, "PowerSum", {-sign * 80, -24}, {320, 40}, 24, kLight, align);
  auto& bar = Node("Health", panel, {0.5f, 0.5f}, {0, -90}, {480, 48});
  Plate(bar, kHealthBack, false);
  // The fill is 8 smaller than the bar both ways, a rim of 4. It is a horizontally filled image,
  // so health is shown by the filled share and the node keeps its full width.
  auto& fill = Plate(Node("Fill", bar, {0.5f, 0.5f}, {0, 0}, {472, 40}), tint, false);
  fill.SetSprite(Art("fight_hud_bar"));
  fill.type = engine::ui::Image::Type::Filled;
  fill.fillMethod = engine::ui::Image::FillMethod::Horizontal;
  side._healthBar = &fill;
  // Created after the fill and under the same bar, so the figures are drawn over the coloured part
  // and not hidden by it.
  side._healthText = &Label(bar, "Text", {0, 0}, {470, 44}, 30, kLight);
  // The banners of the side stack under the panel.
  auto& banners = Node("AbilityBanners", panel, {0.5f, 0}, {0, -200}, {520, 320});
  // The stack has room for the view's limit of two banners a side: 120 + 8 + 120 = 248 of the
  // container's 320. Raising MaxAbilityBannersPerSide to three would need 376 and overflow it.
  auto& stack = banners.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  stack.spacing = 8;
  stack.childAlignment = engine::ui::TextAnchor::UpperCenter;
  // The layout only places the banners and neither sizes nor stretches them, so they keep the 500
  // by 120 given in BuildBanner.
  stack.childControlWidth = stack.childControlHeight = false;
  stack.childForceExpandWidth = stack.childForceExpandHeight = false;
  side._abilityContainer = &banners.gameObject();
  side._abilityBannersRoot = &banners;
  return side;
}

// Makes a tappable plate with a caption. Pass `term` for a caption from the localization tables or
// `text` for fixed words, and null for the other; with both null the button has no wording of its
// own.
MButton_Click& BuildButton(engine::Transform& parent, const char* name, const char* term, const char* text,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::Color color) {
  auto& root = Node(name, parent, anchor, position, size);
  auto& face = Plate(root, color, true);
  auto& button = root.gameObject().AddComponent<MButton_Click>();
  // MakeScreen reads this face back from the start button to give its second button component the
  // same graphic, so it has to be set here.
  button.buttonFaceImage = &face;
  auto& label = Node("Label", root, {0.5f, 0.5f}, {0, 0}, {size.x - 20, size.y - 20});
  // The font follows the button's height: 150 high gives 60, 110 gives 44. The text component must
  // be added before the lines below, since the fixed wording is set through GetComponent.
  ui_nodes::AddText(label, size.y * 0.4f, kInk);
  if (term) ui_nodes::Term(label, term);
  if (text) label.gameObject().GetComponent<engine::ui::Text>()->SetText(text);
  return button;
}

// One zone of the dial: a band along the half circle, filled from the top outwards; the arc is drawn about
// the x axis, so its node is turned a quarter to stand it on top.
UIArcProgress& BuildArc(engine::Transform& parent, const char* name, engine::Color color, float radius,
                        float thickness) {
  // The node is a square of twice the radius centred on the dial, so arcs of different radii share
  // one centre and the needle turns about the same point.
  auto& node = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {2 * radius, 2 * radius});
  node.SetLocalEulerAngles({0, 0, 90});
  auto& arc = node.gameObject().AddComponent<UIArcProgress>();
  arc.radius = radius;
  arc.thickness = thickness;
  // The arcs are decoration: a tap on them must not be caught here but reach whatever lies
  // beneath.
  arc.raycastTarget = false;
  arc.SetColor(color);
  return arc;
}

// The superpunch dial over the fighters: the four zone arcs, widest first, under the needle; hidden until a
// superpunch opens it.
SuperpunchView& BuildSuperpunchDial(engine::Transform& parent) {
  auto& root = Node("SuperpunchDial", parent, {0.5f, 0.5f}, {0, 180}, {520, 520});
  // The whole dial dark grey, then the zones yellow, orange and red, each narrower inside the last.
  auto& out = BuildArc(root, "OutZone", {0.235f, 0.243f, 0.275f, 0.9f}, 246, 56);
  // The three coloured zones share radius and thickness and so lie on one another. Creation order
  // keeps them all visible: the narrowest comes last and is drawn on top, and reversing the order
  // would bury it under the widest.
  auto& min = BuildArc(root, "MinZone", {0.961f, 0.843f, 0.275f, 1}, 240, 44);
  auto& medium = BuildArc(root, "MediumZone", {0.961f, 0.588f, 0.176f, 1}, 240, 44);
  auto& max = BuildArc(root, "MaxZone", {0.902f, 0.196f, 0.157f, 1}, 240, 44);
  // The view turns this node, not the picture. The picture is 240 high and raised by 120, so its
  // foot sits on the node's centre and its tip reaches 240, the radius of the coloured zones.
  auto& pivot = Node("Needle", root, {0.5f, 0.5f}, {0, 0}, {40, 480});
  Plate(Node("Image", pivot, {0.5f, 0.5f}, {0, 120}, {40, 240}), kLight, false).SetSprite(Art("superpunch_needle"));
  auto& dial = root.gameObject().AddComponent<SuperpunchView>();
  dial._rotatingIndicator = &pivot;
  dial._outZoneArc = &out;
  dial._minZoneArc = &min;
  dial._mediumZoneArc = &medium;
  dial._maxZoneArc = &max;
  root.gameObject().SetActive(false);
  return dial;
}

// The superpunch button beside the speed row: the price face (icon and "balance/cost") and the dial face.
SuperpunchButtonView& BuildSuperpunchButton(engine::Transform& parent) {
  // Anchored to the lower right corner, so it keeps its distance from the edge at any screen
  // width: 220 wide and centred at -140, it ends 30 units short of the side.
  auto& root = Node("SuperpunchButton", parent, {1, 0}, {-140, 300}, {220, 220});
  auto& face = Plate(root, kLight, true);
  face.SetSprite(Art("superpunch_button_price"));
  auto& button = root.gameObject().AddComponent<engine::ui::Button>();
  auto& price = Node("ResourceState", root, {0.5f, 0.5f}, {0, -60}, {200, 70});
  auto& icon = Plate(Node("Icon", price, {0.5f, 0.5f}, {-60, 0}, {56, 56}), kLight, false);
  auto& amount = Label(price, "Amount", {30, 0}, {130, 64}, 40, kInk);
  // The dial face is as large as the whole button and comes after the price, so it covers it when
  // shown. It does not take taps itself; the root's face does in both states, so one button serves
  // opening and stopping.
  auto& stop = Node("MinigameState", root, {0.5f, 0.5f}, {0, 0}, {220, 220});
  Plate(stop, kLight, false).SetSprite(Art("superpunch_button_stop"));
  stop.gameObject().SetActive(false);
  auto& view = root.gameObject().AddComponent<SuperpunchButtonView>();
  view._button = &button;
  view._resourceStateContainer = &price.gameObject();
  view._resourceText = &amount;
  view._resourceIcon = &icon;
  view._minigameStateContainer = &stop.gameObject();
  // Starts hidden: FightUIView shows it once the fight runs and its conditions for a superpunch
  // hold.
  root.gameObject().SetActive(false);
  return view;
}

// The speed row over the strip: one button per speed with its lock, "new" marker and tooltip.
std::vector<engine::Ref<FIghtSpeedButtonView>> BuildSpeedRow(engine::Transform& parent) {
  // The row lies over the area of the start and flee buttons: it spans 60 to 180 from the bottom,
  // the start button 25 to 175. The buttons therefore begin inactive and appear only when the view
  // sets them up for the running fight.
  auto& row = Node("SpeedButtons", parent, {0.5f, 0}, {0, 120}, {600, 120});
  // The order is the order of the speeds, and the view relies on it in SpeedButtons. These are
  // captions only; the speed values come from elsewhere.
  const char* labels[] = {"x1", "x1.3", "x1.75", "x2"};
  std::vector<engine::Ref<FIghtSpeedButtonView>> buttons;
  for (int i = 0; i < 4; ++i) {
    // Centres step by 150 from -225, giving -225, -75, 75 and 225. At a width of 130 that leaves
    // gaps of 20 and keeps the outer edges at 290, inside the row's half width of 300. A fifth
    // button would need a new start and step.
    auto& root = Node(std::string("Speed") + labels[i], row, {0.5f, 0.5f}, {-225.0f + 150.0f * i, 0}, {130, 100});
    auto& face = Plate(root, kLight, true);
    auto& speed = root.gameObject().AddComponent<FIghtSpeedButtonView>();
    auto& button = root.gameObject().AddComponent<MButton_Click>();
    button.buttonFaceImage = &face;
    speed._button = &button;
    speed._background = &face;
    speed._unlockedSprite = Art("fight_speed_unlocked");
    speed._lockedsprite = Art("fight_speed_locked");
    speed._activeColor = {1, 0.85f, 0.35f, 1};
    speed._nonActiveColor = kLight;
    speed._lockedColor = {0.75f, 0.75f, 0.78f, 1};
    speed._activeTextColor = kInk;
    speed._nonActiveTextColor = {0.3f, 0.3f, 0.34f, 1};
    speed._lockedTextColor = {0.85f, 0.85f, 0.88f, 1};
    speed._text = &Label(root, "Label", {0, 0}, {120, 90}, 40, kInk);
    speed._text->SetText(labels[i]);
    auto& lock = Node("Lock", root, {0.5f, 0.5f}, {44, 30}, {40, 48});
    Plate(lock, kLight, false).SetSprite(Art("fight_speed_lock"));
    lock.gameObject().SetActive(false);
    speed._lock = &lock.gameObject();
    auto& fresh = Node("New", root, {0.5f, 0.5f}, {40, -40}, {60, 40});
    Plate(fresh, kLight, false).SetSprite(Art("fight_speed_new"));
    fresh.gameObject().SetActive(false);
    speed._new = &fresh.gameObject();
    // Placed above its button: it spans 85 to 215 over the centre, while the button ends at 50, so
    // the open tooltip leaves the button free.
    auto& tooltip = Node("Tooltip", root, {0.5f, 0.5f}, {0, 150}, {420, 130});
    Plate(tooltip, {0.1f, 0.1f, 0.12f, 0.9f}, true);
    speed._tooltipText = &Label(tooltip, "Text", {0, 0}, {400, 120}, 30, kLight);
    tooltip.gameObject().SetActive(false);
    speed._tooltip = &tooltip.gameObject();
    root.gameObject().SetActive(false);
    buttons.emplace_back(&speed);
  }
  // Runs after the loop because only then is the list complete; inside it, the first button would
  // know only itself. Each button receives the whole list, itself included, so code walking it
  // must expect to meet its own button.
  for (const auto& button : buttons) button->_anotherButtons = buttons;
  return buttons;
}

// A clip that shows one of the two words, rising and fading in a second.
engine::AnimationClipPtr WordClip(const char* name, const char* shown, const char* hidden) {
  // `shown` and `hidden` are names of child nodes, and the curves find their targets by them, so
  // they must match the nodes made in BuildFightEventText. The length of one second equals the
  // default _fightEventTextLifetime; a shorter lifetime would cut the movement off.
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = 1;
  clip->curves.push_back({shown, engine::ClipProperty::Active, engine::AnimationCurve::Constant(0, 1, 1), {}, {}});
  // The other word is switched off explicitly because the texts are pooled: a copy that last
  // showed a dodge may next show a crit, and without this curve both words could be visible.
  clip->curves.push_back({hidden, engine::ClipProperty::Active, engine::AnimationCurve::Constant(0, 1, 0), {}, {}});
  // The word moves inside the root and not the root itself, so the view can keep placing the root
  // at the fighter while the word climbs from 0 to 90 above it.
  clip->curves.push_back({shown, engine::ClipProperty::LocalPositionY, engine::AnimationCurve::EaseInOut(0, 0, 1, 90), {}, {}});
  // The word pops in at 1.4 times its size and settles to 1 within the first 0.3 s. Width and
  // height use the same curve, so it is not distorted.
  clip->curves.push_back({shown, engine::ClipProperty::LocalScaleX, engine::AnimationCurve::EaseInOut(0, 1.4f, 0.3f, 1), {}, {}});
  clip->curves.push_back({shown, engine::ClipProperty::LocalScaleY, engine::AnimationCurve::EaseInOut(0, 1.4f, 0.3f, 1), {}, {}});
  return clip;
}

// The floating fight text: "Crit" and "Dodge" words, one shown by each trigger's state.
engine::Animator& BuildFightEventText(engine::Transform& parent) {
  auto& root = Node("FightEventText", parent, {0.5f, 0.5f}, {0, 0}, {300, 90});
  auto& crit = Node("Crit", root, {0.5f, 0.5f}, {0, 0}, {300, 90});
  ui_nodes::AddText(crit, 56, {1, 0.82f, 0.2f, 1});
  ui_nodes::Term(crit, "Main/fight.crit");
  auto& dodge = Node("Dodge", root, {0.5f, 0.5f}, {0, 0}, {300, 90});
  ui_nodes::AddText(dodge, 52, {0.75f, 0.9f, 1, 1});
  ui_nodes::Term(dodge, "Main/fight.dodge");
  // Both words start off and the Idle state has no clip, so a fresh copy shows nothing until a
  // trigger is set.
  crit.gameObject().SetActive(false);
  dodge.gameObject().SetActive(false);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "FightEventText";
  // One name serves as parameter, state, clip and condition. ShowFightEventText passes such a name
  // as its trigger, so a new kind of text needs its constant in this list, a state with a clip,
  // and an entry in the transition list below.
  for (const char* trigger : {FightUIView::CritTrigger, FightUIView::DodgeTrigger})
    controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
  engine::AnimatorControllerLayer layer;
  layer.defaultState = "Idle";
  const auto state = [](const char* name, engine::AnimationClipPtr clip) {
    engine::AnimatorState made;
    made.name = name;
    made.clip = std::move(clip);
    return made;
  };
  layer.states.push_back(state("Idle", nullptr));
  layer.states.push_back(state(FightUIView::CritTrigger, WordClip(FightUIView::CritTrigger, "Crit", "Dodge")));
  layer.states.push_back(state(FightUIView::DodgeTrigger, WordClip(FightUIView::DodgeTrigger, "Dodge", "Crit")));
  for (const char* trigger : {FightUIView::CritTrigger, FightUIView::DodgeTrigger})
    layer.transitions.push_back({"", trigger, {{engine::AnimatorConditionMode::If, trigger, 0}}});
  controller->layers.push_back(std::move(layer));
  auto& animator = root.gameObject().AddComponent<engine::Animator>();
  animator.SetController(controller);
  root.gameObject().SetActive(false);
  return animator;
}

// The ability banner: a strip with the caster's portrait on its rarity colour, the ability's icon and name.
FightAbilityBannerItemView& BuildBanner(engine::Transform& parent) {
  // The holder is what the side's vertical layout positions; the visible strip is a separate body
  // inside it. As a layout moves only its direct children, the banner view can move or scale the
  // body without the layout pulling it back.
  auto& holder = Node("FightAbilityBanner", parent, {0.5f, 1}, {0, 0}, {500, 120});
  auto& group = holder.gameObject().AddComponent<engine::ui::CanvasGroup>();
  // Banners appear during the fight over other parts of the screen, so taps pass through the whole
  // group.
  group.blocksRaycasts = false;
  auto& body = Node("Body", holder, {0.5f, 0.5f}, {0, 0}, {500, 120});
  Plate(body, kLight, false).SetSprite(Art("fight_banner"));
  auto& back = Node("PortraitBack", body, {0.5f, 0.5f}, {-190, 0}, {100, 100});
  auto& banner = holder.gameObject().AddComponent<FightAbilityBannerItemView>();
  banner.canvasGroup = &group;
  banner.root = &body;
  banner.dromakIconBackground = &Plate(back, kLight, false);
  banner.dromakIcon = &Plate(Node("Portrait", back, {0.5f, 0.5f}, {0, 0}, {90, 90}), kLight, false);
  banner.abilityIcon = &Plate(Node("AbilityIcon", body, {0.5f, 0.5f}, {-90, 0}, {80, 80}), kLight, false);
  // The name takes what is left beside the pictures: the portrait ends at -140, the icon spans
  // -130 to -50 and the text runs from -50 to 210, inside the strip's right edge at 250.
  banner.abilityName = &Label(body, "AbilityName", {80, 0}, {260, 90}, 36, kLight, engine::ui::TextAlignment::Left);
  holder.gameObject().SetActive(false);
  return banner;
}

// The strip's card: a rarity plate with the level, a tap face, and the selected and knocked-out overlays. It
// stays inactive: the strip's pool copies it.
FightDromakCardDrawer& BuildCard(engine::Transform& parent) {
  // The size matches the cell size of the grid in MakeScreen. The grid imposes its cell size on
  // the cards, so change both together or the fixed-size children no longer fit the plate.
  auto& root = Node("FightDromakCard", parent, {0.5f, 0.5f}, {0, 0}, {130, 180});
  auto& face = Plate(root, kLight, true);
  auto& drawer = root.gameObject().AddComponent<FightDromakCardDrawer>();
  drawer.background = &face;
  drawer.rootT = &root;
  drawer.dromakImage = &Plate(Node("Portrait", root, {0.5f, 0.5f}, {0, 14}, {110, 130}), kLight, false);
  drawer.levelText = &Label(root, "Level", {0, -70}, {120, 34}, 28, kInk);
  // The overlays cover the whole card but do not take taps, so a selected card can still be tapped
  // through to its face. The knocked-out overlay is created later and so lies over the selected
  // one.
  auto& selected = Node("Selected", root, {0.5f, 0.5f}, {0, 0}, {130, 180});
  Plate(selected, {0.35f, 0.78f, 0.4f, 0.45f}, false);
  Label(selected, "Tick", {0, 10}, {120, 80}, 64, kLight).SetText("OK");
  selected.gameObject().SetActive(false);
  drawer._selectedGroup = &selected.gameObject();
  auto& dead = Node("Dead", root, {0.5f, 0.5f}, {0, 0}, {130, 180});
  Plate(dead, {0.1f, 0.1f, 0.12f, 0.7f}, false);
  dead.gameObject().SetActive(false);
  drawer._deadGroup = &dead.gameObject();
  auto& button = root.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &face;
  drawer.mainButton = &button;
  // The screen listens to the card's MButton_Click, a tutorial step that asks for this fighter to its
  // observed button.
  auto& toolkit = root.gameObject().AddComponent<engine::ui::Button>();
  toolkit.targetGraphic = &face;
  // Two button components share this face. Without its own transition the second one leaves the
  // face's look to the card and its MButton_Click and only reports presses.
  toolkit.transition = engine::ui::Selectable::Transition::None;
  auto& observed = root.gameObject().AddComponent<ObservedButton>();
  observed.Button = &toolkit;
  // This is the target that FightUIView hands to the tutorial for a character's card: the area to
  // point at, its image and the button to watch. The references point into the card itself.
  drawer._placeHolderData.PlaceRect = &root;
  drawer._placeHolderData.Image = &face;
  drawer._placeHolderData.ObservedButton = &observed;
  root.gameObject().SetActive(false);
  return drawer;
}

FightDefenceModeView& BuildDefencePanel(engine::Transform& parent) {
  // Below the squad strip, where a fight's start and flee buttons stand: the caption, and the save beside it.
  auto& holder = Node("DefenceMode", parent, {0.5f, 0}, {0, 100}, {1040, 170});
  // The container and the button are set before the panel wakes, which hides both.
  auto& container = Node("Container", holder, {0.5f, 0.5f}, {-190, 0}, {640, 150});
  Plate(container, {0, 0, 0, 0.55f}, false);
  auto& caption = Node("Caption", container, {0.5f, 0.5f}, {0, 0}, {610, 130});
  ui_nodes::AddText(caption, 36, kLight);
  ui_nodes::Term(caption, "Main/fight.defence.caption");
  // The caption spans -510 to 130 and the button 170 to 510, so they fit side by side in the
  // holder's 1040 with 40 between them.
  auto& save = BuildButton(holder, "SaveExit", "Main/fight.defence.save", nullptr, {0.5f, 0.5f}, {340, 0},
                           {340, 140}, kStart);
  auto& view = holder.gameObject().AddComponent<FightDefenceModeView>();
  // The holder stays active and only the container and the button are handed over for hiding; the
  // view sits on the holder, so it keeps working while its contents are hidden.
  view._defenceContainer = &container.gameObject();
  view._saveExitButton = &save;
  return view;
}

}  // namespace

// Wraps the construction of the screen in a template; the lambda receives the root object and
// fills it. The root's builders run in a set order because later parts take references to earlier
// ones and are drawn over them.
engine::Template MakeScreen() {
  return engine::Template(
      ScreenTemplate,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kScreenSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        auto& sides = ui_nodes::Stretch("Sides", content);
        struct Layout {
          const char* name;
          std::optional<std::vector<EFightType>> types;
        };
        // Order matters: SelectHudLayout takes the first entry that serves the fight type and
        // falls back to the first entry. Raid picks the third, while a type listed nowhere, such
        // as None, gets Default, so Default must stay in front.
        const std::vector<Layout> layouts{
            {"Default", std::vector<EFightType>{EFightType::Attack, EFightType::Defence, EFightType::Claim,
                                                EFightType::Pvp}},
            {"Boss", std::vector<EFightType>{EFightType::Bossfight}},
            {"Raid", std::vector<EFightType>{EFightType::Raid}},
            {"PvpDefence", std::vector<EFightType>{EFightType::PvpDefence}}};
        std::vector<FightHudLayoutEntry> entries;
        for (const Layout& layout : layouts) {
          // The groups lie in the same place and hold panels of the same shape; they stay readable
          // only because the view shows one layout's panels and hides the rest.
          auto& group = ui_nodes::Stretch(layout.name, sides);
          FightHudLayoutEntry entry;
          entry._fightTypes = layout.types;
          entry._ally = &BuildSide(group, "Ally", false);
          entry._enemy = &BuildSide(group, "Enemy", true);
          entries.push_back(std::move(entry));
        }
        FightDefenceModeView& defence = BuildDefencePanel(content);

        auto& strip = Node("GangMembers", content, {0.5f, 0}, {0, 420}, {1040, 460});
        Plate(strip, {0, 0, 0, 0.35f}, false);
        // Two rows of cards show at once; more scroll up and down in the window, beside the scroll bar.
        auto& window = Node("Viewport", strip, {0, 0}, {1, 1}, {-18, 0}, {-56, -20});
        window.gameObject().AddComponent<engine::ui::RectMask2D>();
        auto& cards = Node("Content", window, {0, 1}, {1, 1}, {0, 0}, {0, 0});
        // With the pivot on the top edge, the content grows downwards as the size fitter makes it
        // taller, so the first row stays at the top of the window.
        cards.SetPivot({0.5f, 1});
        auto& grid = cards.gameObject().AddComponent<engine::ui::GridLayoutGroup>();
        grid.cellSize = {130, 180};
        grid.spacing = {12, 14};
        grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        // Seven columns just fit: 7 * 130 + 6 * 12 = 982 of the window's 1040 - 56 = 984. An
        // eighth column, or wider spacing, would be clipped by the mask.
        grid.constraintCount = 7;
        grid.childAlignment = engine::ui::TextAnchor::UpperCenter;
        // The height follows the number of rows, which is what makes scrolling possible. Fourteen
        // cards need 2 * 180 + 14 = 374 of the window's 440 and fit; a fifteenth starts a third
        // row, 568, and overflows.
        cards.gameObject().AddComponent<engine::ui::ContentSizeFitter>().verticalFit =
            engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        auto& scroll = strip.gameObject().AddComponent<engine::ui::ScrollRect>();
        scroll.content = &cards;
        scroll.viewport = &window;
        scroll.horizontal = false;
        scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;
        // The bar uses the margin that the window leaves free: the window ends 46 units from the
        // strip's right edge, and the track spans 30 to 14 from it.
        auto& track = Node("Scrollbar", strip, {1, 0}, {1, 1}, {-22, 0}, {16, -20});
        Plate(track, {1, 1, 1, 0.15f}, true);
        auto& handle = Node("Handle", track, {0, 0}, {1, 1}, {}, {});
        Plate(handle, {1, 1, 1, 0.65f}, false);
        auto& bar = track.gameObject().AddComponent<engine::ui::Scrollbar>();
        bar.direction = engine::ui::Scrollbar::Direction::BottomToTop;
        bar.handleRect = &handle;
        scroll.SetVerticalScrollbar(&bar);
        // Hidden until RefreshScrollbar finds more cards than the window can show.
        track.gameObject().SetActive(false);
        // The card template hangs under the root and not in the grid, where it would be among the
        // strip's own cards. The floating text and the banner below are kept under the root
        // likewise.
        FightDromakCardDrawer& card = BuildCard(root.transform());

        auto& start = BuildButton(content, "StartButton", "Main/fight.start", nullptr, {0.5f, 0}, {160, 100},
                                  {420, 150}, kStart);
        // The screen listens to the start button's MButton_Click, the tutorial to its observed button.
        auto& startToolkit = start.gameObject().AddComponent<engine::ui::Button>();
        startToolkit.targetGraphic = start.buttonFaceImage.get();
        start.gameObject().AddComponent<ObservedButton>().Button = &startToolkit;
        auto& flee = BuildButton(content, "FleeButton", "Main/fight.flee", nullptr, {0.5f, 0}, {-300, 100},
                                 {300, 130}, kFlee);
        auto& tester = Node("TesterButtons", content, {1, 0.5f}, {-110, 0}, {200, 280});
        // Fixed words instead of terms: these two buttons are for testers and need no translation.
        auto& win = BuildButton(tester, "Win", nullptr, "WIN", {0.5f, 0.5f}, {0, 70}, {180, 110}, kTester);
        auto& lose = BuildButton(tester, "Defeat", nullptr, "LOSE", {0.5f, 0.5f}, {0, -70}, {180, 110}, kTester);

        auto& view = root.AddComponent<FightUIView>();
        view._hudLayouts = std::move(entries);
        view._defenceMode = &defence;
        view.gangMemberDrawerScrollParent = &strip.gameObject();
        view.gangMemberDrawerContainterT = &cards;
        view.viewport = &window;
        view.verticalScrollbar = &bar;
        view._dromakCardPrefab = &card;
        view.startFightButton = &start;
        view.fleeFightButton = &flee;
        view.winFightButton = &win;
        view.defeatFightButton = &lose;
        // The speed row, the dial and the superpunch button come last in the content, so they are
        // drawn over the strip and the panels; the button follows the dial and so stays visible
        // while the dial is open.
        view.SpeedButtons = BuildSpeedRow(content);
        view.superpunchView = &BuildSuperpunchDial(content);
        view.superpunchButton = &BuildSuperpunchButton(content);
        view._fightEventTextPrefab = &BuildFightEventText(root.transform());
        // Added to the target's point on screen, so a fighter at (500, 800) gets the text at (500,
        // 840), above the target instead of on it.
        view._fightEventTextScreenOffset = {0, 40};
        view._abilityBannerPrefab = &BuildBanner(root.transform());
        // Loaded hidden: the fight UI controller shows it with the fight.
        root.SetActive(false);
      },
      true);
}

// Must run before anything asks for the screen by its template name; the template is stored under
// the same name it carries.
void Register() { engine::Templates::Register(ScreenTemplate, MakeScreen()); }

}  // namespace FightUIViews
