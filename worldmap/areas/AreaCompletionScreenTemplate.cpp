/*
 * Builds the completion screen in code: its node tree, its animator and the references the screen
 * component works through. MakeScreen lays a backdrop over the canvas and puts two full-size
 * layers on it, the reveal and the window, whose builders store the nodes they make in the
 * screen's fields. The names of animated nodes are also the paths of the animation curves, counted
 * from Content, where the animator sits. Renaming or moving Animation, Stamp, Window, Panel or
 * Title therefore means changing the clips in Controller too.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/UIEventsListener.h"
#include "ui/UINodes.h"
#include "ui/components/UINotification.h"
#include "worldmap/areas/AreaBannerDataProvider.h"
#include "worldmap/areas/AreaCompletionScreen.h"

namespace area_completion_template {

using ui_nodes::Node;
using ui_nodes::Plate;

// Above the HUD and its windows, below the world map it opens.
constexpr int kSortingOrder = 13;
constexpr engine::Color kBackdrop{0.07f, 0.08f, 0.11f, 0.94f};
constexpr engine::Color kPanel{0.95f, 0.92f, 0.85f, 1};
constexpr engine::Color kFrame{0.36f, 0.27f, 0.19f, 1};
constexpr engine::Color kInk{0.12f, 0.12f, 0.14f, 1};
constexpr engine::Color kLight{1, 1, 1, 1};
constexpr engine::Color kRow{0.88f, 0.85f, 0.78f, 1};
constexpr engine::Color kYes{0.34f, 0.6f, 0.32f, 1};
constexpr engine::Color kNo{0.62f, 0.58f, 0.52f, 1};
constexpr engine::Color kClose{0.85f, 0.3f, 0.3f, 1};
constexpr engine::Color kRays{1, 0.85f, 0.4f, 0.35f};

std::shared_ptr<engine::Sprite> Art(const char* name) {
  return engine::Sprites::Get(name);
}

engine::ui::Text& Label(engine::RectTransform& rt, float size, engine::Color color) {
  return ui_nodes::AddText(rt, size, color);
}

// An object to scale, by its path below the animator's node, and its keys as pairs of time in
// seconds and scale.
struct ScaleTrack {
  const char* path;
  std::vector<engine::Keyframe> keys;
};

// One clip scaling each track's object along its keys.
engine::AnimationClipPtr ScaleClip(const char* name, float length, std::vector<ScaleTrack> tracks) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = length;
  // A track becomes two curves with the same keys, so its object grows evenly in X and Y; the
  // three tracks of the reveal's clip give six curves.
  for (const ScaleTrack& track : tracks)
    for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY})
      clip->curves.push_back({track.path, axis, engine::AnimationCurve(track.keys), {}, {}});
  return clip;
}

// The reveal drops the stamp onto the screen and waits; the tap lifts the reveal away; the header bounces
// once the window shows; the close shrinks the window away. Each state sets every layer it may find
// changed by another, so a state played after any other starts from its own pose.
engine::AnimatorControllerPtr Controller() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = AreaCompletionScreen::TemplateName;
  engine::AnimatorControllerLayer layer;
  // A single key at time 0 holds scale 1 for the whole clip. After a close the panel stands at
  // 0.3, for example, and this track in the next reveal puts it back at 1.
  const std::vector<engine::Keyframe> still{{0, 1}};
  // The stamp falls from 2.2 times its size to 0.92 at 0.7 s, swells to 1.05 at 0.9 s and settles
  // at 1 as the clip ends at 1.2 s. In all four clips the last moving key sits exactly at the
  // clip's length; a later key would be cut off before its pose is reached.
  const auto start = ScaleClip(AreaCompletionScreen::ShowDeepStateName, 1.2f,
                               {{"Animation/Stamp", {{0, 2.2f}, {0.7f, 0.92f}, {0.9f, 1.05f}, {1.2f, 1}}},
                                {"Animation", still},
                                {"Window/Panel", still}});
  // The reveal shrinks to 0.2, not to 0, so the clip alone does not make the layer vanish.
  const auto end =
      ScaleClip(AreaCompletionScreen::FinEndStateName, 0.6f,
                {{"Animation", {{0, 1}, {0.25f, 1.06f}, {0.6f, 0.2f}}}, {"Window/Panel", still}});
  const auto bounce =
      ScaleClip(AreaCompletionScreen::ShowDeepHeaderBounceStateName, 0.4f,
                {{"Window/Panel/Title", {{0, 0.8f}, {0.2f, 1.12f}, {0.4f, 1}}}, {"Window/Panel", still}});
  const auto hide = ScaleClip(AreaCompletionScreen::HideDeepStateName, 0.35f,
                              {{"Window/Panel", {{0, 1}, {0.1f, 1.04f}, {0.35f, 0.3f}}}});
  layer.defaultState = start->name;
  // A state takes its clip's name, so the name constants in the screen's header serve for both.
  // The default state above must be one of these four.
  for (const auto& clip : {start, end, bounce, hide}) layer.states.push_back({clip->name, clip, 1.0f, {}});
  controller->layers.push_back(std::move(layer));
  return controller;
}

KeyValueDrawerUI& RowTemplate(engine::RectTransform& parent) {
  auto& row = Node("StatRow", parent, {0.5f, 0.5f}, {0, 0}, {820, 78});
  Plate(row, kRow);
  // The columns made by Rows size their children from these preferred values, not from the node's
  // own size, so the two pairs of numbers must agree.
  auto& element = row.gameObject().AddComponent<engine::ui::LayoutElement>();
  element.preferredHeightValue = 78;
  element.preferredWidthValue = 820;
  auto& drawer = row.gameObject().AddComponent<KeyValueDrawerUI>();
  drawer.keyText = &ui_nodes::AddText(Node("Key", row, {0.5f, 0.5f}, {-190, 0}, {420, 70}), 34, kInk,
                                      engine::ui::TextAlignment::Left);
  drawer.valueText = &ui_nodes::AddText(Node("Value", row, {0.5f, 0.5f}, {200, 0}, {380, 70}), 36, kInk,
                                        engine::ui::TextAlignment::Right);
  // The pattern row stays inactive so that it does not show up as a row itself.
  row.gameObject().SetActive(false);
  return drawer;
}

// Hangs a column from the top centre of its parent and stacks rows in it with gaps of 10. Three
// rows of 78 need 3 * 78 + 2 * 10 = 254, which fits the 260 given to DistrictFigures; two need 166
// of the 180 given to Balances.
engine::RectTransform& Rows(const char* name, engine::RectTransform& parent, float y, float height) {
  auto& rows = Node(name, parent, {0.5f, 1}, {0, y}, {820, height});
  auto& column = rows.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  column.spacing = 10;
  column.childAlignment = engine::ui::TextAnchor::UpperCenter;
  // Size control without forced expansion gives rows their preferred size; with expansion on, a
  // few rows would be spread over the whole column.
  column.childControlWidth = column.childControlHeight = true;
  column.childForceExpandWidth = column.childForceExpandHeight = false;
  return rows;
}

// Makes the node and its caption but no button behaviour, which the caller adds. `caption` is read
// only when `term` is null, so a caller with a term may pass nullptr for it.
engine::RectTransform& ButtonNode(const char* name, engine::RectTransform& parent, engine::Vector2 position,
                                  engine::Vector2 size, const char* term, const char* caption) {
  auto& rt = Node(name, parent, {0.5f, 0}, position, size);
  auto& label = Node("Label", rt, {0, 0}, {1, 1}, {}, {});
  auto& text = Label(label, 52, kLight);
  text.fontStyle = engine::ui::FontBold | engine::ui::FontUpperCase;
  if (term)
    ui_nodes::Term(label, term);
  else
    text.SetText(caption);
  return rt;
}

// The plate made here is both the touch area and the button's face, so callers pass a node that
// has no plate yet.
MButton_Click& ClickButton(engine::RectTransform& rt, engine::Color face) {
  auto& image = Plate(rt, face, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &image;
  return button;
}

void BuildReveal(AreaCompletionScreen& screen, engine::RectTransform& content) {
  auto& reveal = ui_nodes::Stretch("Animation", content);
  screen._animation = &reveal.gameObject().AddComponent<engine::ui::CanvasGroup>();
  // The whole reveal takes the tap that ends it.
  Plate(reveal, {0, 0, 0, 0}, true);
  screen._tapListener = &reveal.gameObject().AddComponent<UIEventsListener>();
  // Made before the stamp, which shares its centre, so the rays lie behind it.
  auto& rays = Node("Rays", reveal, {0.5f, 0.5f}, {0, 120}, {900, 900});
  Plate(rays, kRays).SetSprite(Art("area_completion_rays"));
  // No clip has a curve for Rays, so turning this object does not fight the animator.
  screen._rotatingObject = &rays.gameObject();
  auto& mini = Node("MiniBanner", reveal, {0.5f, 0.5f}, {0, 560}, {360, 120});
  screen._miniBannerAnimationImage = &Plate(mini, kLight);
  auto& stamp = Node("Stamp", reveal, {0.5f, 0.5f}, {0, 120}, {640, 220});
  // The clips drive scale only, so the tilt lasts through the drop.
  stamp.SetLocalEulerAngles({0, 0, -10});
  screen._stampImage = &Plate(stamp, kLight);
  auto& hint = Node("TapHint", reveal, {0.5f, 0}, {0, 260}, {900, 80});
  Label(hint, 40, kPanel);
  ui_nodes::Term(hint, "Main/area_completion.tap");
}

// Apart from the buttons at the bottom, the window's parts are placed by their centres below the
// panel's top edge. Banner at -370 with a height of 300 covers -220 to -520, which leaves PlayTime
// its band from -535 to -605.
void BuildWindow(AreaCompletionScreen& screen, engine::RectTransform& content) {
  auto& window = ui_nodes::Stretch("Window", content);
  screen._window = &window.gameObject().AddComponent<engine::ui::CanvasGroup>();
  auto& panel = Node("Panel", window, {0.5f, 0.5f}, {0, 0}, {940, 1560});
  Plate(panel, kFrame, true);
  // Covers all of the frame but a border of (940 - 910) / 2 = 15 on each side.
  Plate(Node("Inner", panel, {0.5f, 0.5f}, {0, 0}, {910, 1530}), kPanel);

  auto& close = Node("CloseButton", panel, {1, 1}, {-60, -60}, {100, 100});
  screen._closeButton = &ClickButton(close, kClose);
  Label(Node("Label", close, {0, 0}, {1, 1}, {}, {}), 60, kLight).SetText("X");

  auto& mini = Node("MiniBanner", panel, {0.5f, 1}, {-270, -70}, {240, 80});
  screen._miniBannerWindowImage = &Plate(mini, kLight);
  auto& title = Node("Title", panel, {0.5f, 1}, {0, -170}, {840, 100});
  screen._titleText = &Label(title, 62, kInk);
  screen._titleText->fontStyle = engine::ui::FontBold;

  // Made before the banner so that it lies underneath, 10 to the right and 10 down, leaving an
  // edge of shadow in view.
  auto& shadow = Node("BannerShadow", panel, {0.5f, 1}, {10, -380}, {800, 300});
  screen._areaBannerShadowImage = &Plate(shadow, {0, 0, 0, 0.35f});
  auto& banner = Node("Banner", panel, {0.5f, 1}, {0, -370}, {800, 300});
  screen._areaBannerImage = &Plate(banner, kLight);

  auto& time = Node("PlayTime", panel, {0.5f, 1}, {0, -570}, {840, 70});
  screen._animationTimeText = &Label(time, 44, kInk);

  // The figures scroll under a mask; every draw starts them at the top.
  auto& viewport = Node("Figures", panel, {0.5f, 1}, {0, -930}, {840, 600});
  viewport.gameObject().AddComponent<engine::ui::Mask>();
  auto& scrolled = Node("Content", viewport, {0.5f, 1}, {0, 0}, {840, 600});
  // With the pivot on the top edge, y 0 puts the content's top at the viewport's top whatever its
  // height.
  scrolled.SetPivot({0.5f, 1});
  screen._contentRectTransform = &scrolled;
  // The three blocks are placed by hand: figures from 0 to -260, narrative from -265 to -375,
  // balances from -380 to -560. Making one taller means moving those below it.
  screen._statDrawerContainerT = &Rows("DistrictFigures", scrolled, -130, 260);
  auto& narrative = Node("BalanceNarrative", scrolled, {0.5f, 1}, {0, -320}, {820, 110});
  screen._balanceCutNarativeText = &Label(narrative, 32, kInk);
  screen._balanceCutNarativeText->enableWordWrapping = true;
  screen._currentStatDrawerContainerT = &Rows("Balances", scrolled, -470, 180);
  // Parented to the panel, not to a column, so the pattern takes no part in the layout of the
  // rows.
  screen._statDrawerPrefab = &RowTemplate(panel);

  // Centres 220 to either side and widths of 380 put the inner edges at -30 and 30, a gap of 60.
  auto& no = ButtonNode("NoButton", panel, {-220, 150}, {380, 150}, "Main/area_completion.no", nullptr);
  screen._noButton = &ui_nodes::PlainButton(no, kNo);
  auto& yes = ButtonNode("YesButton", panel, {220, 150}, {380, 150}, "Main/yes", nullptr);
  screen._yesButton = &ClickButton(yes, kYes);
}

engine::Template MakeScreen() {
  return engine::Template(
      AreaCompletionScreen::TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        Plate(content, kBackdrop, true);
        // The component has to exist before the two builders run, since they write into its
        // fields.
        auto& screen = root.AddComponent<AreaCompletionScreen>();
        screen.contentRootT = &content;
        BuildReveal(screen, content);
        BuildWindow(screen, content);
        auto& animator = content.gameObject().AddComponent<engine::Animator>();
        animator.SetController(Controller());
        // Unscaled time keeps the clips moving while game time is stopped; a wait for a state to
        // end could otherwise stall.
        animator.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        screen._animator = &animator;
        screen._stampSpriteRu = Art("area_completion_stamp_ru");
        screen._stampSpriteEn = Art("area_completion_stamp_en");
        screen._miniBannerWindowSpriteRu = Art("global_map_mini_banner_ru");
        screen._miniBannerWindowSpriteEn = Art("global_map_mini_banner_en");
        screen._areaBannerDataProvider = AreaBannerDataProvider::LoadShipped();
        // Only Content is switched off, so the screen component sits on an active root while
        // nothing is drawn.
        content.gameObject().SetActive(false);
      },
      true);
}

}  // namespace area_completion_template

void RegisterAreaCompletionScreenTemplate() {
  engine::Templates::Register(AreaCompletionScreen::TemplateName, area_completion_template::MakeScreen());
}
