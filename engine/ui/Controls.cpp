/*
 * Implements the pointer and keyboard behaviour of the UI controls: buttons, toggles, sliders,
 * scrollbars, dropdowns, scroll areas and text fields. Slider, Scrollbar and Dropdown send value
 * changes through a private Set that limits the value, stores it, refreshes the visuals and only
 * then notifies, so listeners see a finished state. Selectable supplies the pressed and hovered
 * state and the colour fade the others build on. ScrollRect and its scrollbars drive each other,
 * with updatingBars_ breaking the loop. Visual layout is expressed through anchors, and time-based
 * motion uses unscaled time.
 */
#include "engine/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

// --- Selectable ---

void Selectable::SetInteractable(bool on) {
  // Only the flag changes here; the tint follows over the next updates.
  interactable_ = on;
}

// The control's own flag and the canvas groups must both allow it, so a group can switch off all
// controls under it without touching their flags.
bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::EffectiveInteractable(transform());
}

// Disabled hides a press and a press hides a hover, whatever the flags underneath say.
Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  return hovered_ ? State::Highlighted : State::Normal;
}

void Selectable::Awake() {
  // A graphic assigned beforehand is kept; the lookup only fills an empty slot.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Fades the renderer tint, not the graphic's own colour, which therefore survives all state
// changes.
void Selectable::Update() {
  if (!targetGraphic || transition != Transition::ColorTint) return;
  const State s = currentState();
  const Color goal = s == State::Disabled      ? colors.disabledColor
                     : s == State::Pressed     ? colors.pressedColor
                     : s == State::Highlighted ? colors.highlightedColor
                                               : colors.normalColor;
  const Color target{goal.r * colors.colorMultiplier, goal.g * colors.colorMultiplier,
                     goal.b * colors.colorMultiplier, goal.a * colors.colorMultiplier};
  Color& tint = targetGraphic->canvasRendererColor;
  if (colors.fadeDuration <= 0) {
    tint = target;
    return;
  }
  // Moves a share of the remaining distance each frame, so the fade eases out: with duration 0.1
  // and a 0.02 s frame, t is 0.2 and the gap shrinks 1, 0.8, 0.64. The clamp lets a long frame
  // land on the target without overshoot.
  const float t = std::clamp(Time::unscaledDeltaTime() / colors.fadeDuration, 0.0f, 1.0f);
  tint = Color::LerpUnclamped(tint, target, t);
}

void Selectable::OnPointerDown(PointerEventData& e) {
  static_cast<void>(e);
  if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
  static_cast<void>(e);
  // Cleared without asking IsInteractable, so a control disabled while held does not stay pressed.
  pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData& e) {
  static_cast<void>(e);
  hovered_ = true;
}

void Selectable::OnPointerExit(PointerEventData& e) {
  static_cast<void>(e);
  // Leaving also drops the press; coming back with the pointer still down shows the highlighted
  // state.
  pressed_ = false;
  hovered_ = false;
}

// --- Button ---

void Button::OnPointerClick(PointerEventData& e) {
  static_cast<void>(e);
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

// Each subscription adds its own listener to onClick and disposing it removes just that one. The
// lambdas hold a Ref and test it, so subscribing or disposing after the button is gone does
// nothing.
rx::Observable<rx::Unit> Button::OnClickAsObservable() {
  Ref<Button> self(this);
  return rx::Observable<rx::Unit>::Create([self](rx::ObserverPtr<rx::Unit> observer) -> rx::Disposable {
    if (!self) return rx::EmptyDisposable();
    const auto token = self->onClick.AddListener([observer] { observer->OnNext(rx::Unit{}); });
    return rx::CreateDisposable([self, token] {
      if (self) const_cast<Button*>(self.get())->onClick.RemoveListener(token);
    });
  });
}

// --- Toggle ---

void Toggle::SetIsOn(bool on) {
  // Setting the current state again raises no event, which also ends loops between toggles that
  // set each other from their listeners.
  if (on == isOn_) return;
  isOn_ = on;
  Apply();
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  Apply();
}

void Toggle::Apply() {
  if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  static_cast<void>(e);
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  // Goes through SetIsOn, so a click notifies listeners just as a call from code does.
  SetIsOn(!isOn_);
}

// --- Slider and Scrollbar ---

namespace {

// Both bars run along x for the horizontal directions, along y otherwise.
template <typename Direction>
int AxisOf(Direction d) {
  return d == Direction::LeftToRight || d == Direction::RightToLeft ? 0 : 1;
}

// A template because the two bars have separate direction enums with the same value names.
template <typename Direction>
bool IsReversed(Direction d) {
  return d == Direction::RightToLeft || d == Direction::TopToBottom;
}

// The pointer's share of `area` along the axis, 0..1 from the start of the direction; false when the
// pointer does not reach the area's plane.
template <typename Direction>
bool ShareAlong(const Component& control, RectTransform& area, Direction d, Vector2 screen, float& t) {
  // The pointer has to be projected with the camera of the canvas the control is on; null stands
  // for an overlay canvas.
  Canvas* c = Canvas::FindCanvas(control.transform());
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screen, c ? c->EventCamera() : nullptr,
                                                                local))
    return false;
  const Rect r = area.rect();
  const int axis = AxisOf(d);
  // Local points are relative to the pivot, so the rect's min is subtracted first: in an area from
  // -100 to 100 a local 50 gives 0.75, or 0.25 when reversed. The result is not clamped, as a
  // pointer may lie outside the area; the floor avoids dividing by a zero length.
  t = (local[axis] - r.min()[axis]) / std::max(1e-5f, r.size()[axis]);
  if (IsReversed(d)) t = 1 - t;
  return true;
}

}  // namespace

void Slider::SetMinValue(float v) {
  min_ = v;
  // Running the old value through Set limits it to the new range and notifies only if that changed
  // it: value 2 with a new minimum of 5 becomes 5 and raises the event.
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A reversed range works: min 10, max 0 and value 2.5 give
  // -7.5 / -10 = 0.75.
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
  SetValue(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::Set(float v, bool notify) {
  // Ordering the bounds first keeps clamp valid when the maximum lies below the minimum.
  float n = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  // So 2.5 becomes 2 and 3.5 becomes 4.
  if (whole_) n = std::nearbyint(n);  // the default rounding mode: half to even
  if (n == value_) {
    // The value may be the same while the range moved under it, which shifts the fill and handle,
    // so the visuals are refreshed even without a change.
    UpdateVisuals();
    return;
  }
  value_ = n;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(n);
}

// Moves only the anchors along the slider's axis; the cross axis keeps what was set up. A reversed
// fill is pinned to the far end: a normalized 0.25 spans 0.75..1.
void Slider::UpdateVisuals() {
  const int axis = AxisOf(direction);
  const bool reverse = IsReversed(direction);
  const float nv = normalizedValue();
  if (fillRect) {
    Vector2 mn = fillRect->anchorMin(), mx = fillRect->anchorMax();
    if (reverse) {
      mn[axis] = 1 - nv;
      mx[axis] = 1;
    } else {
      mn[axis] = 0;
      mx[axis] = nv;
    }
    fillRect->SetAnchorMin(mn);
    fillRect->SetAnchorMax(mx);
  }
  if (handleRect) {
    Vector2 mn = handleRect->anchorMin(), mx = handleRect->anchorMax();
    // Both anchors coincide, so the handle keeps its own size and only its position follows the
    // value.
    mn[axis] = mx[axis] = reverse ? 1 - nv : nv;
    handleRect->SetAnchorMin(mn);
    handleRect->SetAnchorMax(mx);
  }
}

void Slider::FromPointer(Vector2 screen) {
  // The fill's anchors are fractions of its parent, so measuring the pointer in that parent puts
  // the fill's edge under the pointer. Without such a parent the slider's own rect serves.
  RectTransform* area = fillRect && fillRect->parent() && fillRect->parent()->IsRectTransform()
                            ? static_cast<RectTransform*>(fillRect->parent())
                            : gameObject().rectTransform();
  float t = 0;
  if (ShareAlong(*this, *area, direction, screen, t)) SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base call records the press for the tint; the value then jumps to the pointer at once,
  // before any drag.
  Selectable::OnPointerDown(e);
  if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FromPointer(e.position);
}

// --- Scrollbar ---

void Scrollbar::SetValue(float v) {
  Set(v, true);
}

void Scrollbar::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Scrollbar::SetSize(float v) {
  size_ = std::clamp(v, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
  steps_ = n;
  Set(value_, true);
}

void Scrollbar::Set(float v, bool notify) {
  float n = std::clamp(v, 0.0f, 1.0f);
  // With 5 steps the value snaps to 0, 0.25, 0.5, 0.75 or 1: 0.3 * 4 = 1.2 rounds to 1 and gives
  // 0.25.
  if (steps_ > 1) n = std::nearbyint(n * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
  if (n == value_) {
    UpdateVisuals();
    return;
  }
  value_ = n;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(n);
}

void Scrollbar::UpdateVisuals() {
  if (!handleRect) return;
  const int axis = AxisOf(direction);
  // A stepped bar shows a handle at least one step long.
  const float size = steps_ > 1 ? std::max(size_, 1.0f / static_cast<float>(steps_)) : size_;
  // The handle travels over what it does not cover: value 0.5 with size 0.2 starts at 0.4 and ends
  // at 0.6.
  float start = value_ * (1 - size);
  // Mirrors the handle within the track: size 0.2 and start 0.2 give 0.6, so it spans 0.6..0.8.
  if (IsReversed(direction)) start = 1 - size - start;
  Vector2 mn = handleRect->anchorMin(), mx = handleRect->anchorMax();
  mn[axis] = start;
  mx[axis] = start + size;
  handleRect->SetAnchorMin(mn);
  handleRect->SetAnchorMax(mx);
}

// Measures the pointer in the handle's parent, the rect the handle's anchors refer to; false
// without such a parent, and callers then leave the value alone.
bool Scrollbar::TrackPosition(Vector2 screen, float& t) const {
  if (!handleRect || !handleRect->parent() || !handleRect->parent()->IsRectTransform()) return false;
  return ShareAlong(*this, *static_cast<RectTransform*>(handleRect->parent()), direction, screen, t);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  float t = 0;
  if (!IsInteractable() || !TrackPosition(e.position, t)) return;
  const float start = value_ * (1 - size_);
  // Grabbed on the handle: keep that hold; on the track: centre the handle under the pointer.
  grab_ = t >= start && t <= start + size_ ? t - start : size_ / 2;
  // Inverts the start formula of UpdateVisuals. With size 0.2 and value 0.5 the handle starts at
  // 0.4; a press at 0.45 stores a hold of 0.05 and gives 0.4 / 0.8 = 0.5, so nothing jumps. A
  // handle filling the track has no travel, and dividing by it is avoided.
  SetValue(size_ < 1 ? (t - grab_) / (1 - size_) : 0);
}

void Scrollbar::OnDrag(PointerEventData& e) {
  float t = 0;
  if (!IsInteractable() || !TrackPosition(e.position, t)) return;
  // Relies on the hold stored by OnPointerDown, so the handle keeps its place under the pointer
  // for the whole drag.
  SetValue(size_ < 1 ? (t - grab_) / (1 - size_) : 0);
}

// --- Dropdown ---

void Dropdown::SetValue(int v) {
  Set(v, true);
}

void Dropdown::SetValueWithoutNotify(int v) {
  Set(v, false);
}

void Dropdown::Set(int v, bool notify) {
  // An empty list gives index 0, as clamp needs an upper bound that is not below the lower one.
  const int n = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  const bool changed = n != value_;
  value_ = n;
  // Runs even when the index is unchanged, since the option's text may have been replaced.
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(n);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t});
  // Filling an empty list gives the current index a text, so the caption has to follow.
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Resets the index without raising onValueChanged.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // The options may be fewer than the stored index needs, as in an empty list; the caption is then
  // blank.
  if (captionText)
    captionText->SetText(value_ < static_cast<int>(options.size()) ? options[value_].text : std::string());
}

// --- ScrollRect ---

RectTransform& ScrollRect::ViewRect() const {
  return viewport ? *viewport : *gameObject().rectTransform();
}

// Gives both rects in the view's local space, so they can be compared directly. The content's
// corners go through world space, which takes in its scale and rotation. `content` must be set.
void ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
  RectTransform& v = ViewRect();
  view = v.rect();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& w : content->GetWorldCorners()) {
    const Vector3 p = v.InverseTransformPoint(w);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  contentBounds = Rect::MinMaxRect(x0, y0, x1, y1);
  // Content smaller than the view sits as if it were as large, by its pivot.
  for (int a = 0; a < 2; ++a) {
    // With a view 400 tall and content 100 tall the excess is 300; a pivot of 1 lowers the bottom
    // edge by all of it, so the top edge stays and content pivoted at the top rests at the top.
    const float excess = view.size()[a] - contentBounds.size()[a];
    if (excess > 0) {
      const float pivot = content->pivot()[a];
      if (a == 0) {
        contentBounds.x -= excess * pivot;
        contentBounds.width += excess;
      } else {
        contentBounds.y -= excess * pivot;
        contentBounds.height += excess;
      }
    }
  }
}

// The correction that would bring the content back within bounds after moving it by `delta`; zero
// when it already covers the view. A view of 0..100 and content at 10..210 give -10.
Vector2 ScrollRect::OffsetFromBounds(Vector2 delta) const {
  Rect view, cb;
  Bounds(view, cb);
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Vector2 mn = cb.min() + delta, mx = cb.max() + delta;
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
    // Bounds makes the content at least as large as the view, so a gap can open on one side only
    // and the first hit decides.
    if (mn[a] > view.min()[a])
      offset[a] = view.min()[a] - mn[a];
    else if (mx[a] < view.max()[a])
      offset[a] = view.max()[a] - mx[a];
  }
  return offset;
}

// Eases an overshoot so it nears the view size but never passes it, keeping its sign: 100 over in
// a view of 400 gives (1 - 1 / 1.1375) * 400, about 48.
float ScrollRect::RubberDelta(float over, float viewSize) {
  return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize *
         (over > 0   ? 1.0f
          : over < 0 ? -1.0f
                     : 0.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  // A locked axis keeps its current position whatever the caller asks for.
  if (!horizontal) p.x = content->anchoredPosition().x;
  if (!vertical) p.y = content->anchoredPosition().y;
  if (p != content->anchoredPosition()) {
    content->SetAnchoredPosition(p);
    // The bars are brought in line before listeners hear of the move.
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
  }
}

// 0 shows the content's left or bottom edge and 1 its right or top. With the view at 0..100 and
// content at -150..150 the range is 200 and the result 150 / 200 = 0.75.
Vector2 ScrollRect::normalizedPosition() const {
  if (!content) return {};
  Rect view, cb;
  Bounds(view, cb);
  Vector2 n;
  for (int a = 0; a < 2; ++a) {
    const float range = cb.size()[a] - view.size()[a];
    // Content that fits has no range to divide by, so the answer is one end or the other.
    if (range <= 0.0001f)
      n[a] = view.min()[a] > cb.min()[a] ? 1.0f : 0.0f;
    else
      n[a] = (view.min()[a] - cb.min()[a]) / range;
  }
  return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  if (!content) return;
  Rect view, cb;
  Bounds(view, cb);
  Vector2 p = content->anchoredPosition();
  for (int a = 0; a < 2; ++a) {
    const float range = cb.size()[a] - view.size()[a];
    // The reverse of normalizedPosition: where the content's lower edge must lie. A value of 0.75
    // with range 200 and the view at 0 wants -150, and the position shifts by the difference.
    const float want = view.min()[a] - v[a] * range;
    p[a] += want - cb.min()[a];
  }
  SetContentAnchoredPosition(p);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  SetNormalizedPosition({horizontalNormalizedPosition(), v});
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  SetNormalizedPosition({v, verticalNormalizedPosition()});
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
  Link(horizontalScrollbar_, horizontalToken_, bar, 0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  Link(verticalScrollbar_, verticalToken_, bar, 1);
}

void ScrollRect::Link(Ref<Scrollbar>& slot, SubscriptionToken& token, Scrollbar* bar, int axis) {
  // The old listener must go before the slot and token are overwritten, or it could no longer be
  // removed.
  if (slot) slot->onValueChanged.RemoveListener(token);
  slot = bar;
  if (!bar) return;
  // The bar may outlive this object, so the listener holds a Ref and tests it.
  Ref<ScrollRect> self(this);
  token = bar->onValueChanged.AddListener([self, axis](float v) {
    // The bar moved by the content's own update echoes back; only a move by the user scrolls.
    if (!self || self->updatingBars_) return;
    auto* s = const_cast<ScrollRect*>(self.get());
    if (axis == 0)
      s->SetHorizontalNormalizedPosition(v);
    else
      s->SetVerticalNormalizedPosition(v);
  });
  UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
  if (!content || (!horizontalScrollbar_ && !verticalScrollbar_)) return;
  Rect view, cb;
  Bounds(view, cb);
  const Vector2 offset = OffsetFromBounds({});
  const Vector2 n = normalizedPosition();
  // SetValue below raises the bar's event, which would scroll the content again from the bar's
  // clamped or stepped value; the listener added by Link ignores it while this is set. Other
  // listeners on the bar still hear it.
  updatingBars_ = true;
  Ref<Scrollbar>* bars[2] = {&horizontalScrollbar_, &verticalScrollbar_};
  for (int a = 0; a < 2; ++a) {
    Scrollbar* bar = bars[a]->get();
    if (!bar) continue;
    // An elastic overshoot shrinks the handle, as the visible share of the content shrinks.
    const float share = cb.size()[a] > 0 ? (view.size()[a] - std::abs(offset[a])) / cb.size()[a] : 1;
    bar->SetSize(std::clamp(share, 0.0f, 1.0f));
    bar->SetValue(n[a]);
  }
  updatingBars_ = false;
}

void ScrollRect::OnDestroy() {
  SetHorizontalScrollbar(nullptr);
  SetVerticalScrollbar(nullptr);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  static_cast<void>(e);
  // Pressing stops content that is still gliding, before it is known whether a drag follows.
  velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content) return;
  Canvas* c = Canvas::FindCanvas(transform());
  RectTransformUtility::ScreenPointToLocalPointInRectangle(
      ViewRect(), e.position, c ? c->EventCamera() : nullptr, pointerStartLocal_);
  // The drag is measured from this position and the pointer's starting point, not summed from
  // frame to frame.
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  Canvas* c = Canvas::FindCanvas(transform());
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position,
                                                                c ? c->EventCamera() : nullptr, local))
    return;
  // Starting again from contentStart_ keeps the elastic resistance below from building up with
  // each event.
  Vector2 pos = contentStart_ + (local - pointerStartLocal_);
  // OffsetFromBounds expects a move relative to where the content is now, not to where the drag
  // began.
  const Vector2 offset = OffsetFromBounds(pos - content->anchoredPosition());
  pos += offset;
  if (movementType == MovementType::Elastic) {
    const Rect view = ViewRect().rect();
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) pos[a] -= RubberDelta(offset[a], view.size()[a]);
  }
  SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  static_cast<void>(e);
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content) return;
  Vector2 delta = e.scrollDelta;
  // A positive wheel step moves the content down and so shows what lies above.
  delta.y *= -1;
  // A list that only scrolls vertically also follows a mostly sideways wheel movement.
  if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
  Vector2 pos = content->anchoredPosition() + delta * scrollSensitivity;
  // Only Clamped stops at the edge here; Elastic may pass it and LateUpdate pulls it back.
  pos += OffsetFromBounds(pos - content->anchoredPosition()) *
         (movementType == MovementType::Clamped ? 1.0f : 0.0f);
  SetContentAnchoredPosition(pos);
}

// Moves released content by spring or inertia, samples the velocity while a drag runs, and keeps
// the bars current. The position is stored last, so the next frame measures its movement from
// here.
void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = OffsetFromBounds({});
  if (!dragging_ && (offset != Vector2::zero() || velocity != Vector2::zero())) {
    Vector2 pos = content->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        // Critically damped approach into the bounds, smooth time = elasticity.
        float v = velocity[a];
        // With elasticity 0.1 omega is 20; a 0.02 s frame makes x 0.4 and the decay factor about
        // 0.67, so content 100 out of bounds and at rest has about 94 left after one frame.
        const float omega = 2.0f / std::max(0.0001f, elasticity);
        const float x = omega * dt;
        const float exp = 1.0f / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
        const float change = -offset[a];
        const float temp = (v + omega * change) * dt;
        v = (v - omega * temp) * exp;
        // Distance still to go to the bound.
        const float rest = (change + temp) * exp;
        pos[a] += offset[a] + rest;
        velocity[a] = v;
        // The approach never quite arrives by itself, so the last hundredth is snapped and the
        // velocity cleared, which ends the motion.
        if (std::abs(rest) < 0.01f) {
          pos[a] = content->anchoredPosition()[a] + offset[a];
          velocity[a] = 0;
        }
      } else if (inertia) {
        // Raising the rate to the frame time makes the slowdown independent of frame rate: a rate
        // of 0.1 leaves a tenth of the speed after one second, however many frames that took.
        velocity[a] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity[a]) < 1) velocity[a] = 0;
        pos[a] += velocity[a] * dt;
      } else {
        velocity[a] = 0;
      }
    }
    // The offset above was taken before the inertia step, so the new position is checked again.
    if (movementType == MovementType::Clamped) pos += OffsetFromBounds(pos - content->anchoredPosition());
    SetContentAnchoredPosition(pos);
  }
  if (dragging_ && inertia && dt > 0) {
    const Vector2 now = content->anchoredPosition();
    if (hasPrev_) {
      const Vector2 v = (now - prevPosition_) / dt;
      // Blends towards the newest speed, by a fifth in a 0.02 s frame, so one uneven frame does
      // not decide how the content flies off on release.
      velocity = Vector2::Lerp(velocity, v, dt * 10);
    }
  }
  prevPosition_ = content->anchoredPosition();
  hasPrev_ = true;
  // Content size may have changed without a move.
  UpdateScrollbars();
}

// --- InputField ---

namespace {

// Drops the last whole UTF-8 character; false when the text is empty.
bool EraseLastCharacter(std::string& text) {
  if (text.empty()) return false;
  // Steps back over continuation bytes to the lead byte: for a final C3 A9 it moves from A9 to C3
  // and erases both.
  std::size_t p = text.size() - 1;
  while (p > 0 && (static_cast<unsigned char>(text[p]) & 0xC0) == 0x80) --p;
  text.erase(p);
  return true;
}

}  // namespace

void InputField::SetText(std::string value) {
  SetTextWithoutNotify(std::move(value));
  // Raised even when the text is the same as before.
  onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string value) {
  // The limit counts code points, not bytes, and zero or less means none. Cutting through decode
  // and encode never splits a character.
  if (characterLimit > 0) {
    std::string cut;
    std::size_t pos = 0;
    int n = 0;
    while (pos < value.size() && n < characterLimit) {
      engine::text::AppendUtf8(cut, engine::text::DecodeUtf8(value, pos));
      ++n;
    }
    value = cut;
  }
  text_ = std::move(value);
  Refresh();
}

void InputField::Refresh() {
  if (textComponent) {
    std::string shown = text_;
    // One star per code point, so the mask has the length the user typed; text_ itself keeps the
    // real content.
    if (contentType == ContentType::Password) {
      std::size_t pos = 0, n = 0;
      while (pos < text_.size()) engine::text::DecodeUtf8(text_, pos), ++n;
      shown = std::string(n, '*');
    }
    // The caret is part of the displayed string only and never enters text_.
    textComponent->SetText(shown + (focused_ ? "|" : ""));
  }
  if (placeholder) placeholder->SetEnabled(text_.empty() && !focused_);
}

void InputField::ActivateInputField() {
  if (readOnly || !IsInteractable()) return;
  focused_ = true;
  // The tap that gave focus may still read as a pointer press in this control's next Update; the
  // flag stops that press from ending the edit.
  focusedThisFrame_ = true;
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls this again returns early and the end is
  // reported once.
  focused_ = false;
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
  static_cast<void>(e);
  ActivateInputField();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  // A tap elsewhere ends editing.
  if (Input::GetPointerDown() && !focusedThisFrame_) {
    auto* es = EventSystem::current();
    GameObject* press = es ? es->pointer().pointerPress : nullptr;
    // A press on this field keeps the focus. A press on anything else, or on nothing, ends
    // editing, and the characters typed in that frame are not taken.
    if (press != &gameObject()) {
      DeactivateInputField();
      return;
    }
  }
  focusedThisFrame_ = false;
  bool changed = false;
  const std::string& typed = Input::inputString();
  std::size_t pos = 0;
  while (pos < typed.size()) {
    char32_t c = engine::text::DecodeUtf8(typed, pos);
    // Line breaks never enter the text; the Return key is handled at the end.
    if (c == U'\n' || c == U'\r') continue;
    if (c == U'\b') {
      changed |= EraseLastCharacter(text_);
      continue;
    }
    // The validator sees the text as it stands after the characters before this one. It may
    // replace the character, and returning 0 drops it.
    if (onValidateInput) c = onValidateInput(text_, static_cast<int>(text_.size()), c);
    if (c == 0) continue;
    // Counted anew for each character, as the text grows within this loop.
    std::size_t count = 0;
    for (std::size_t q = 0; q < text_.size();) engine::text::DecodeUtf8(text_, q), ++count;
    if (characterLimit > 0 && static_cast<int>(count) >= characterLimit) continue;
    engine::text::AppendUtf8(text_, c);
    changed = true;
  }
  if (Input::GetKeyDown(KeyCode::Backspace)) changed |= EraseLastCharacter(text_);
  // One event covers all characters of the frame.
  if (changed) {
    Refresh();
    onValueChanged.Invoke(text_);
  }
  // Comes last so text typed in the same frame is stored and reported before onEndEdit receives
  // it.
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

}  // namespace engine::ui
