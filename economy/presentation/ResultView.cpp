/*
 * Shows a result frame with two titles, a coloured background and a container for the reward, and
 * animates its appearance and departure. ShowResult sets texts, visibility and colours before it
 * starts the animation, so the frame never scales in with old content, while Hide deactivates the
 * object only after its animation has been awaited. Both go through one animator wrapper, created
 * on first use. The template builds the tree and a controller whose clips scale the "Frame" node,
 * the parent of the visible parts.
 */
#include "economy/presentation/ResultView.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ColorPresetBundle.h"

namespace {

// These strings must stay equal to the state and trigger names set up in Controller().
const int kShow = engine::Animator::StringToHash("Show");
const int kHide = engine::Animator::StringToHash("Hide");

void Paint(const std::vector<engine::Ref<engine::ui::Image>>& images, engine::Color color) {
  for (const auto& image : images)
    if (image) image->SetColor(color);
}

}  // namespace

void RhombusBackgroundView::ChangeStyle(const ElementUIStylePreset& style) {
  // Empty lists are simply passed over, so a background that fills only its first two lists, like
  // the mediator's, works with the same style.
  Paint(layerImage1, style.TryGetColor(EElementUI::Layer1));
  Paint(layerImage2, style.TryGetColor(EElementUI::Layer2));
  Paint(layerImage3, style.TryGetColor(EElementUI::Layer3));
  Paint(layerImage4, style.TryGetColor(EElementUI::Layer4));
}

// The cached animator wrapper is left out on purpose of the list: a copied one would stay bound to
// the animator of the other view. The copy makes its own on first use.
ResultView::ResultView(const ResultView& other)
    : engine::Component(other),
      _titleText(other._titleText),
      _titleDownText(other._titleDownText),
      _animator(other._animator),
      _backgroundView(other._backgroundView),
      _resultContainer(other._resultContainer),
      _trianglesContainer(other._trianglesContainer) {}

AsyncAnimator& ResultView::Animator() {
  // Created late because _animator is assigned after the component is added. Once built, the
  // wrapper is not rebuilt if _animator is later replaced.
  if (!_asyncAnimatorCached) _asyncAnimatorCached.emplace(_animator);
  return *_asyncAnimatorCached;
}

engine::Task<> ResultView::ShowResult(const ResultViewData& resultViewData) {
  // A title is shown only if it has text and a text object to hold it. Otherwise its object is
  // switched off below, so the words of an earlier result do not remain.
  const bool showDown = !resultViewData.LocalizedDownTitle.empty() && _titleDownText;
  const bool showUp = !resultViewData.LocalizedUpTitle.empty() && _titleText;
  if (showDown) _titleDownText->SetText(resultViewData.LocalizedDownTitle);
  if (showUp) _titleText->SetText(resultViewData.LocalizedUpTitle);
  if (_titleDownText) _titleDownText->gameObject().SetActive(showDown);
  if (_titleText) _titleText->gameObject().SetActive(showUp);
  // Without a style the colours of the previous result stay.
  if (resultViewData.Style) ChangeStyle(*resultViewData.Style);
  // Undoes an earlier HideResult, which would otherwise leave the new result without its content.
  if (_resultContainer) _resultContainer->SetActive(true);
  gameObject().SetActive(true);
  // This is not a coroutine: the setup above is done by the time the call returns, and the data is
  // no longer needed while the returned task follows the animation.
  return Animator().PlayAsync(kShow, 0, ShowThreshold);
}

engine::Task<> ResultView::Hide(EWindowEffectsMode mode) {
  // This path never touches the animator, so it also works before the wrapper has been created.
  if (mode == EWindowEffectsMode::WithoutEffects) {
    gameObject().SetActive(false);
    co_return;
  }
  engine::Task<> hide = Animator().PlayAsync(kHide, 0, HideThreshold);
  co_await hide;
  // Comes after the await, since switching the object off sooner would cut the animation short.
  gameObject().SetActive(false);
}

void ResultView::ChangeStyle(const ElementUIStylePreset& style) {
  const engine::Color label = style.TryGetColor(EElementUI::Label);
  if (_titleText) _titleText->SetColor(label);
  if (_titleDownText) _titleDownText->SetColor(label);
  if (_backgroundView) _backgroundView->ChangeStyle(style);
}

void ResultView::HideResult() {
  // Only the container goes; titles and background stay visible.
  if (_resultContainer) _resultContainer->SetActive(false);
}

void ResultView::SetActiveTriangles(bool active) {
  if (_trianglesContainer) _trianglesContainer->SetActive(active);
}

namespace {

namespace ui = engine::ui;

engine::RectTransform& Node(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size, float rotation = 0) {
  auto& rt = *engine::GameObject::CreateUI(name, &parent).rectTransform();
  // Equal anchors make the size delta the real size, whatever the size of the parent.
  rt.SetAnchorMin(anchor);
  rt.SetAnchorMax(anchor);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  if (rotation != 0) rt.SetLocalEulerAngles({0, 0, rotation});
  return rt;
}

ui::Image& Plate(engine::RectTransform& rt) {
  auto& image = rt.gameObject().AddComponent<ui::Image>();
  // The plates are decoration and must not catch pointer input meant for controls beneath them.
  image.raycastTarget = false;
  return image;
}

ui::Text& Title(engine::RectTransform& rt, float size) {
  auto& text = rt.gameObject().AddComponent<ui::Text>();
  text.SetFontSize(size);
  text.alignment = ui::TextAlignment::Center;
  text.fontStyle = ui::FontBold;
  text.raycastTarget = false;
  return text;
}

// "Show" scales the frame in from 0.6; "Hide" scales it out; both reached from any state by their trigger.
engine::AnimatorControllerPtr Controller() {
  // The default state has no curves and no length, so the frame keeps its scale until a trigger
  // fires.
  auto idle = std::make_shared<engine::AnimationClip>();
  idle->name = "Idle";
  idle->length = 0;
  auto show = std::make_shared<engine::AnimationClip>();
  show->name = "Show";
  show->length = 0.4f;
  auto hide = std::make_shared<engine::AnimationClip>();
  hide->name = "Hide";
  hide->length = 0.3f;
  for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY}) {
    // The path "Frame" is relative to the root that carries the animator and must match the node's
    // name. The scale overshoots to 1.05 at 0.3 s and settles at 1 at 0.4 s, the end of the clip.
    show->curves.push_back({"Frame", axis, engine::AnimationCurve({{0, 0.6f}, {0.3f, 1.05f}, {0.4f, 1}}), {}, {}});
    // Ends at 0.6, the scale from which the show clip starts, so hiding and showing again joins
    // without a jump in size.
    hide->curves.push_back({"Frame", axis, engine::AnimationCurve({{0, 1}, {0.3f, 0.6f}}), {}, {}});
  }
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "ResultView";
  controller->parameters = {{"Show", engine::AnimatorControllerParameterType::Trigger},
                            {"Hide", engine::AnimatorControllerParameterType::Trigger}};
  engine::AnimatorControllerLayer layer;
  layer.defaultState = idle->name;
  // States take their names from the clips, so renaming a clip would break the transitions below
  // and the hashes used for playing.
  layer.states = {{idle->name, idle, 1.0f, {}}, {show->name, show, 1.0f, {}}, {hide->name, hide, 1.0f, {}}};
  layer.transitions = {{"", "Show", {{engine::AnimatorConditionMode::If, "Show", 0}}, false, 1, 0},
                       {"", "Hide", {{engine::AnimatorConditionMode::If, "Hide", 0}}, false, 1, 0}};
  controller->layers.push_back(std::move(layer));
  return controller;
}

}  // namespace

engine::Template ResultView::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        root.rectTransform()->SetSizeDelta({900, 900});
        auto& view = root.AddComponent<ResultView>();
        auto& animator = root.AddComponent<engine::Animator>();
        animator.SetController(Controller());
        view._animator = &animator;

        auto& frame = Node("Frame", root.transform(), {0.5f, 0.5f}, {0, 0}, {900, 900});
        // Four rhombi, largest first: each layer one image, coloured by its style layer.
        auto& background = frame.gameObject().AddComponent<RhombusBackgroundView>();
        std::vector<engine::Ref<ui::Image>>* layers[] = {&background.layerImage1, &background.layerImage2,
                                                           &background.layerImage3, &background.layerImage4};
        for (int i = 0; i < 4; ++i) {
          // The sides are 560, 470, 380 and 290. Turned by 45 degrees, the largest spans about 792
          // across, which still fits the 900 frame.
          const float side = 560.0f - 90.0f * static_cast<float>(i);
          auto& rhombus = Node("Layer" + std::to_string(i + 1), frame, {0.5f, 0.5f}, {0, 0}, {side, side}, 45);
          layers[i]->push_back(&Plate(rhombus));
        }
        view._backgroundView = &background;

        // The rays share one parent, so SetActiveTriangles can switch them with a single object,
        // and they scale along with the frame.
        auto& triangles = Node("Triangles", frame, {0.5f, 0.5f}, {0, 0}, {860, 860});
        for (int i = 0; i < 4; ++i) {
          const float angle = 90.0f * static_cast<float>(i);
          auto& ray = Node("Ray" + std::to_string(i + 1), triangles, {0.5f, 0.5f}, {0, 0}, {40, 860}, angle + 45);
          Plate(ray).SetColor({1, 1, 1, 0.25f});
        }
        view._trianglesContainer = &triangles.gameObject();

        // Left empty here; ShowResult and HideResult switch it together with whatever is placed
        // inside.
        auto& result = Node("ResultContainer", frame, {0.5f, 0.5f}, {0, 0}, {400, 400});
        view._resultContainer = &result.gameObject();

        auto& up = Node("TitleUp", frame, {0.5f, 0.5f}, {0, 380}, {880, 110});
        view._titleText = &Title(up, 72);
        // With centred pivots this title covers 255 to 325 and the upper one 325 to 435, so they
        // touch without overlapping.
        auto& down = Node("TitleDown", frame, {0.5f, 0.5f}, {0, 290}, {880, 70});
        view._titleDownText = &Title(down, 44);
        // Starts hidden; ShowResult activates the object.
        root.SetActive(false);
      },
      true);
}
