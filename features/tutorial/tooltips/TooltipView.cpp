/*
 * Shows, places, animates and hides the tooltip bubble, and builds the template it is made from.
 * Show fills in the text and activates the object while it is still transparent; two frames later
 * ShowAsync places the bubble by its laid-out size and reveals it. Hide shrinks it and deactivates
 * the object at the end. Both share one tween and a generation counter, through which a later call
 * overrides an earlier one.
 */
#include "features/tutorial/tooltips/TooltipView.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "ui/UINodes.h"

namespace {

// Over the HUD, the windows and the popups, and over the tutorial's mask.
constexpr int kTooltipSortingOrder = 40;
constexpr float kBubbleWidth = 560;
constexpr float kPointerSize = 44;
const engine::Color kTooltipInk{0.16f, 0.12f, 0.2f, 1};

// pointerAnchor is where on the bubble the pointer sits, as a fraction of its size; offsetFactor
// is the direction in which the bubble moves away from the target.
struct TooltipSideLayout {
  engine::Vector2 pointerAnchor;
  engine::Vector2 offsetFactor;
};

// The pointer goes on the bubble's edge that faces the target: a bubble on the Left has it at the
// middle of its right edge. Right and Auto share the default.
TooltipSideLayout LayoutOfSide(ETooltipSide side) {
  switch (side) {
    case ETooltipSide::Left:
      return {{1, 0.5f}, {-1, 0}};
    case ETooltipSide::Top:
      return {{0.5f, 0}, {0, 1}};
    case ETooltipSide::Down:
      return {{0.5f, 1}, {0, -1}};
    default:
      return {{0, 0.5f}, {1, 0}};
  }
}

}  // namespace

void TooltipView::Show(const std::string& message, engine::Vector2 screenPoint, ETooltipSide side) {
  // An unfinished hide animation has to go first, because its completion handler would deactivate
  // the object activated below.
  KillTween();
  const int generation = ++_generation;
  if (_text) _text->SetText(message);
  // Full scale is needed before measuring: the template starts at zero and Hide shrinks to zero,
  // while KeepInsideParent reads world corners, which depend on scale.
  if (_root) _root->SetLocalScale(engine::Vector3::one());
  // Keeps the bubble invisible until ShowAsync has placed it, so it is not seen at its previous
  // position.
  if (_canvasGroup) _canvasGroup->alpha = 0;
  gameObject().SetActive(true);
  if (_root) {
    engine::ui::CanvasUpdateRegistry::ForceRebuildLayoutImmediate(*_root);
    engine::ui::CanvasUpdateRegistry::ForceUpdateCanvases();
  }
  engine::Task<> show = ShowAsync(engine::Ref<TooltipView>(this), generation, screenPoint, side);
  show.Forget();
}

engine::Task<> TooltipView::ShowAsync(engine::Ref<TooltipView> self, int generation, engine::Vector2 screenPoint,
                                      ETooltipSide side) {
  co_await engine::DelayFrame(2);
  // If Hide or another Show ran during the two frames, the counter has moved on, say from 1 to 2,
  // and this older call must neither place nor reveal the bubble.
  if (!self || self->_generation != generation || !self->_root) co_return;
  self->Place(screenPoint, side);
  if (self->_canvasGroup) self->_canvasGroup->alpha = 1;
  self->_tween = engine::tween::DOScale(*self->_root, 1.0f, self->_appearDuration);
  self->_tween->SetEase(engine::tween::Ease::OutBack);
}

// Expects _root to be set, which ShowAsync checks before the call.
void TooltipView::Place(engine::Vector2 screenPoint, ETooltipSide side) {
  const engine::Vector2 size = _bg ? _bg->rectTransform().rect().size() : _root->rect().size();
  const TooltipSideLayout layout = LayoutOfSide(side);
  if (_bgQuad) {
    engine::RectTransform& pointer = _bgQuad->rectTransform();
    pointer.SetAnchorMin(layout.pointerAnchor);
    pointer.SetAnchorMax(layout.pointerAnchor);
    pointer.SetPivot({0.5f, 0.5f});
    pointer.SetAnchoredPosition({0, 0});
  }
  auto* parent = dynamic_cast<engine::RectTransform*>(_root->parent());
  engine::Vector2 local = screenPoint;
  if (parent) {
    const engine::Camera* camera =
        !_canvas || _canvas->renderMode == engine::ui::RenderMode::ScreenSpaceOverlay ? nullptr
                                                                                      : _canvas->worldCamera.get();
    engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screenPoint, camera, local);
  }
  // Moves the bubble's centre half its size away from the target point, relying on the centred
  // pivot set in the template. For a 560 wide bubble on the Left of local x 300, the centre lands
  // at 20 and the right edge at 300.
  _root->SetAnchoredPosition({local.x + size.x * layout.offsetFactor.x * 0.5f,
                              local.y + size.y * layout.offsetFactor.y * 0.5f});
  KeepInsideParent();
}

void TooltipView::KeepInsideParent() {
  auto* parent = dynamic_cast<engine::RectTransform*>(_root->parent());
  if (!parent) return;
  const engine::RectTransform& bg = _bg ? _bg->rectTransform() : *_root;
  const std::array<engine::Vector3, 4> corners = bg.GetWorldCorners();
  // Corners are brought into the parent's space because the shift is added to an anchored
  // position, which is measured there and not in world units.
  engine::Vector3 low = parent->InverseTransformPoint(corners[0]);
  engine::Vector3 high = low;
  for (const engine::Vector3& corner : corners) {
    const engine::Vector3 p = parent->InverseTransformPoint(corner);
    low = {std::min(low.x, p.x), std::min(low.y, p.y), 0};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), 0};
  }
  const engine::Rect room = parent->rect();
  // A bubble larger than the room keeps its left (bottom) edge inside: that edge's fix wins.
  auto shift = [](float low, float high, float roomMin, float roomSize, float padding) {
    float delta = 0;
    if (high > roomMin + roomSize - padding) delta = roomMin + roomSize - padding - high;
    if (low + delta < roomMin + padding) delta = roomMin + padding - low;
    return delta;
  };
  const float dx = shift(low.x, high.x, room.xMin(), room.width, _padding.x);
  const float dy = shift(low.y, high.y, room.yMin(), room.height, _padding.y);
  const engine::Vector2 at = _root->anchoredPosition();
  _root->SetAnchoredPosition({at.x + dx, at.y + dy});
}

void TooltipView::Hide() {
  KillTween();
  // Makes a ShowAsync still waiting for its frames give up, so it cannot reveal the bubble after
  // this hide.
  ++_generation;
  if (!_root) {
    gameObject().SetActive(false);
    return;
  }
  engine::Ref<TooltipView> self(this);
  _tween = engine::tween::DOScale(*_root, 0.0f, _appearDuration);
  _tween->SetEase(engine::tween::Ease::InBack);
  // The object stays active until the shrinking ends so that the animation is seen. The handler
  // holds a Ref and tests it, since the view may be destroyed before then.
  _tween->OnComplete([self] {
    if (self) self->gameObject().SetActive(false);
  });
}

engine::ui::Canvas* TooltipView::Canvas() const { return _canvas.get(); }

void TooltipView::Update() {
  // Reads the button directly because the bubble takes no raycasts: a press anywhere counts, and
  // it still reaches the UI underneath.
  if (engine::Input::GetMouseButtonDown(0)) OnClickedSomewhere.Raise();
}

void TooltipView::KillTween() {
  if (_tween) _tween->Kill(false);
  _tween.reset();
}

engine::Template TooltipView::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        auto& canvas = ui_nodes::ScreenCanvas(root, kTooltipSortingOrder);
        auto& group = root.AddComponent<engine::ui::CanvasGroup>();
        // The bubble must not swallow presses meant for the HUD or window beneath it.
        group.blocksRaycasts = false;
        group.interactable = false;
        // The area the bubble stays inside: the whole canvas.
        auto& area = *engine::GameObject::CreateUI("Area", &root.transform()).rectTransform();
        area.SetAnchorMin({0, 0});
        area.SetAnchorMax({1, 1});
        area.SetSizeDelta({0, 0});

        auto& bubble = *engine::GameObject::CreateUI("Bubble", &area).rectTransform();
        bubble.SetAnchorMin({0.5f, 0.5f});
        bubble.SetAnchorMax({0.5f, 0.5f});
        bubble.SetPivot({0.5f, 0.5f});
        bubble.SetSizeDelta({kBubbleWidth, 160});
        auto& bg = bubble.gameObject().AddComponent<engine::ui::Image>();
        bg.SetSprite(engine::Sprites::Get(BubbleSprite));
        bg.raycastTarget = false;
        auto& column = bubble.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
        column.padding = {28, 28, 24, 24};
        column.childControlWidth = column.childControlHeight = true;
        column.childForceExpandWidth = true;
        column.childForceExpandHeight = false;
        // Only the height follows the text; the width stays at kBubbleWidth, so 160 is just a
        // starting height.
        bubble.gameObject().AddComponent<engine::ui::ContentSizeFitter>().verticalFit =
            engine::ui::ContentSizeFitter::FitMode::PreferredSize;

        auto& textRt = *engine::GameObject::CreateUI("Text", &bubble).rectTransform();
        auto& text = textRt.gameObject().AddComponent<engine::ui::Text>();
        text.SetFontSize(34);
        text.alignment = engine::ui::TextAlignment::Center;
        text.SetColor(kTooltipInk);
        text.richText = true;
        text.raycastTarget = false;

        auto& pointerRt = *engine::GameObject::CreateUI("Pointer", &bubble).rectTransform();
        pointerRt.SetSizeDelta({kPointerSize, kPointerSize});
        // Keeps the pointer out of the column layout, which would otherwise stack it with the text
        // and override the position set in Place.
        pointerRt.gameObject().AddComponent<engine::ui::LayoutElement>().ignore = true;
        auto& pointer = pointerRt.gameObject().AddComponent<engine::ui::Image>();
        pointer.SetSprite(engine::Sprites::Get(PointerSprite));
        pointer.raycastTarget = false;

        auto& view = root.AddComponent<TooltipView>();
        // The view's methods work through these references, so a part rebuilt or replaced here
        // must be assigned again.
        view._root = &bubble;
        view._text = &text;
        view._bg = &bg;
        view._bgQuad = &pointer;
        view._canvas = &canvas;
        view._canvasGroup = &group;
        // Inactive until the first show: shrunk and transparent.
        bubble.SetLocalScale(engine::Vector3::zero());
        group.alpha = 0;
        root.SetActive(false);
      },
      true);
}

void TooltipView::Register() { engine::Templates::Register(TemplateName, MakeTemplate()); }
