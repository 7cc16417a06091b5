/*
 * Builds the granny's window and her double-reward prompt in code, as templates whose lambdas fill
 * a root object. Each lambda sets up a canvas, hangs the visible nodes under one "Content" node
 * and then adds the view component and points its fields at those nodes. The window also gets an
 * animator whose clips address "Content" by name and whose state names GrannyWindow plays by hash,
 * so these strings have to change together.
 */
#include "board/granny/GrannyViews.h"

#include <memory>
#include <string>

#include "board/granny/GrannyDoubleRewardAdvertismentView.h"
#include "board/granny/GrannyWindow.h"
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
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"

namespace GrannyViews {

namespace {

// Over the HUD (10), under the menu layer (20).
constexpr int kWindowSortingOrder = 15;
// One above the window, so the prompt is drawn over it when both are up.
constexpr int kPromptSortingOrder = 16;
const engine::Color kFrame{0.94f, 0.51f, 0.71f, 1};
const engine::Color kPanel{1, 0.93f, 0.96f, 1};
const engine::Color kInk{0.24f, 0.12f, 0.18f, 1};
const engine::Color kButton{1, 0.76f, 0.22f, 1};

// Both anchors sit on the same point, so the size delta is the node's real size and the position
// is an offset from that point in the parent. With anchor {0.5, 0.5} and position {0, 330} a node
// lies 330 units above its parent's centre, whatever the parent's size.
engine::RectTransform& Node(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
  auto& rt = *engine::GameObject::CreateUI(name, &parent).rectTransform();
  rt.SetAnchorMin(anchor);
  rt.SetAnchorMax(anchor);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

// The raycast flag decides whether the plate catches taps. The outer frames pass true so that taps
// on them do not reach what lies beneath; the plates inside them are decoration and pass false.
engine::ui::Image& Plate(engine::RectTransform& rt, engine::Color color, bool raycast) {
  auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
  image.SetColor(color);
  image.raycastTarget = raycast;
  return image;
}

// Text takes no taps itself, so a tap on a caption is left to the button graphic behind it.
engine::ui::Text& Label(engine::RectTransform& rt, int size, engine::Color color,
                        engine::ui::TextAlignment alignment = engine::ui::TextAlignment::Center) {
  auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
  text.SetFontSize(size);
  text.alignment = alignment;
  text.SetColor(color);
  text.raycastTarget = false;
  return text;
}

using ui_nodes::PlainButton;
using ui_nodes::Term;

void CanvasRoot(engine::GameObject& go, int sortingOrder) {
  ui_nodes::ScreenCanvas(go, sortingOrder);
}

// "Show_Granny" pops the panel into place; "Hide_Granny" shrinks it away and leaves it inactive.
engine::AnimatorControllerPtr WindowController() {
  auto show = std::make_shared<engine::AnimationClip>();
  show->name = "Show_Granny";
  show->length = 0.3f;
  // Holds "Content" active for the whole clip. The hide clip ends with it inactive, so without
  // this curve a second show would scale a node that stays invisible.
  show->curves.push_back(
      {"Content", engine::ClipProperty::Active, engine::AnimationCurve({{0, 1}, {0.3f, 1}}), {}, {}});
  auto hide = std::make_shared<engine::AnimationClip>();
  hide->name = "Hide_Granny";
  hide->length = 0.25f;
  // Both axes share the same keys, which keeps the panel's proportions. Showing grows it from 0.8
  // to 1.05 at 0.2 s and settles at 1 by 0.3 s; hiding takes it from 1 to 0 in 0.25 s.
  for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY}) {
    show->curves.push_back(
        {"Content", axis, engine::AnimationCurve({{0, 0.8f}, {0.2f, 1.05f}, {0.3f, 1}}), {}, {}});
    hide->curves.push_back({"Content", axis, engine::AnimationCurve({{0, 1}, {0.25f, 0}}), {}, {}});
  }
  // Stays active up to 0.24 s and drops to 0 only at the last key, so the shrinking remains
  // visible until its end.
  hide->curves.push_back({"Content",
                          engine::ClipProperty::Active,
                          engine::AnimationCurve({{0, 1}, {0.24f, 1}, {0.25f, 0}}),
                          {},
                          {}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "GrannyWindow";
  engine::AnimatorControllerLayer layer;
  layer.defaultState = show->name;
  // GrannyWindow hashes the same two names for ShowGrannyHash and HideGrannyHash; renaming a clip
  // here without changing them leaves Play with no state to find.
  layer.states = {{show->name, show, 1.0f, {}}, {hide->name, hide, 1.0f, {}}};
  controller->layers.push_back(std::move(layer));
  return controller;
}

}  // namespace

engine::Template MakeWindow() {
  return engine::Template(
      WindowTemplate,
      [](engine::GameObject& root) {
        CanvasRoot(root, kWindowSortingOrder);
        // In the upper half of the screen, clear of the roll button at the bottom.
        auto& content = Node("Content", root.transform(), {0.5f, 0.5f}, {0, 330}, {880, 620});
        Plate(content, kFrame, true);
        // Smaller than the frame by 28 units each way, which leaves a 14-unit border of the
        // frame's colour around the panel.
        Plate(Node("Panel", content, {0.5f, 0.5f}, {0, 0}, {852, 592}), kPanel, false);

        auto& portrait = Node("Portrait", content, {0.5f, 0.5f}, {-290, 110}, {240, 240});
        auto& picture = Plate(portrait, {1, 1, 1, 1}, false);
        picture.SetSprite(engine::Sprites::Get(PortraitSprite));
        auto& title = Node("Title", content, {0.5f, 0.5f}, {120, 215}, {560, 90});
        Label(title, 64, kInk, engine::ui::TextAlignment::Left);
        Term(title, TitleTerm);
        auto& description = Node("Description", content, {0.5f, 0.5f}, {120, 60}, {560, 210});
        // Gets no term, unlike the title: GrannyWindow::Show writes this text.
        auto& descriptionText = Label(description, 38, kInk, engine::ui::TextAlignment::Left);

        auto& throwRt = Node("ThrowDiceButton", content, {0.5f, 0.5f}, {0, -190}, {460, 150});
        auto& throwButton = PlainButton(throwRt, kButton);
        // The throw button alone gets this wrapper, since the window hands it to the tutorial as a
        // focus target and needs an ObservedButton for that.
        auto& observed = throwRt.gameObject().AddComponent<ObservedButton>();
        observed.Button = &throwButton;
        auto& throwLabel = Node("Label", throwRt, {0.5f, 0.5f}, {0, 0}, {440, 120});
        Label(throwLabel, 56, kInk);
        Term(throwLabel, ThrowTerm);

        auto& infoRt = Node("InfoButton", content, {0.5f, 0.5f}, {385, 255}, {80, 80});
        auto& info = PlainButton(infoRt, {0.35f, 0.55f, 0.95f, 1});
        // A fixed sign, the same in each language, so it is set directly and has no term.
        Label(Node("Label", infoRt, {0.5f, 0.5f}, {0, 0}, {80, 80}), 56, {1, 1, 1, 1}).SetText("<b>i</b>");

        // Under the panel, clear of the currency bar at the top; a tap on it closes it.
        auto& tooltipRt = Node("Tooltip", content, {0.5f, 0.5f}, {0, -420}, {820, 190});
        // Measured from the content's centre, the tooltip's top edge is at -420 + 95 = -325, 15
        // units below the frame's lower edge at -310. Being a child of "Content", it also shrinks
        // and disappears with the panel.
        auto& hideTooltip = PlainButton(tooltipRt, {0.16f, 0.12f, 0.2f, 0.94f});
        auto& tooltipText = Node("Text", tooltipRt, {0.5f, 0.5f}, {0, 0}, {780, 170});
        Label(tooltipText, 34, {1, 1, 1, 1});
        Term(tooltipText, TooltipTerm);

        // Added once the nodes it points at exist. GrannyWindow tests these references before use,
        // so one left unset here silently drops its feature instead of failing.
        auto& window = root.AddComponent<GrannyWindow>();
        window._descriptionText = &descriptionText;
        window._throwDiceButton = &observed;
        window._infoButton = &info;
        window._hideTooltipButton = &hideTooltip;
        window._tooltipView = &tooltipRt.gameObject();
        // Has to sit on the root, because the clips look up "Content" from the animator's own
        // object.
        auto& animator = root.AddComponent<engine::Animator>();
        animator.SetController(WindowController());
        window._animator = &animator;
      },
      true);
}

engine::Template MakeDoubleReward() {
  return engine::Template(
      DoubleRewardTemplate,
      [](engine::GameObject& root) {
        CanvasRoot(root, kPromptSortingOrder);
        // On the root, so the view's Show and Hide switch visibility and input for the whole
        // prompt at once.
        auto& group = root.AddComponent<engine::ui::CanvasGroup>();
        auto& content = Node("Content", root.transform(), {0.5f, 0.5f}, {0, -120}, {760, 380});
        Plate(content, kFrame, true);
        Plate(Node("Panel", content, {0.5f, 0.5f}, {0, 0}, {732, 352}), kPanel, false);
        // Left empty here; WaitForAdvertising fills in the amount and currency for each offer.
        auto& offer = Label(Node("Offer", content, {0.5f, 0.5f}, {0, 90}, {700, 120}), 56, kInk);

        // The two buttons mirror each other around the centre: this one spans -330 to -10 and the
        // cancel button 10 to 330, a gap of 20 units.
        auto& rewardRt = Node("RewardButton", content, {0.5f, 0.5f}, {-170, -90}, {320, 130});
        auto& reward = PlainButton(rewardRt, {0.35f, 0.8f, 0.4f, 1});
        auto& rewardLabel = Node("Label", rewardRt, {0.5f, 0.5f}, {0, 0}, {300, 110});
        Label(rewardLabel, 40, kInk);
        Term(rewardLabel, DoubleRewardTerm);
        auto& cancelRt = Node("CancelButton", content, {0.5f, 0.5f}, {170, -90}, {320, 130});
        auto& cancel = PlainButton(cancelRt, {0.75f, 0.75f, 0.78f, 1});
        auto& cancelLabel = Node("Label", cancelRt, {0.5f, 0.5f}, {0, 0}, {300, 110});
        Label(cancelLabel, 40, kInk);
        Term(cancelLabel, CancelTerm);

        auto& view = root.AddComponent<GrannyDoubleRewardAdvertismentView>();
        view._offerText = &offer;
        view._rewardButton = &reward;
        view._cancelButton = &cancel;
        view._rootCanvasGroup = &group;
        // No flow opens the prompt by itself: it waits hidden for WaitForAdvertising.
        view.Hide();
      },
      true);
}

void Register() {
  // The name constants are the keys the templates are found by, so they are shared through the
  // header.
  engine::Templates::Register(WindowTemplate, MakeWindow());
  engine::Templates::Register(DoubleRewardTemplate, MakeDoubleReward());
}

}  // namespace GrannyViews
