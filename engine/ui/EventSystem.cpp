/*
 * Turns the polled pointer state into down, up, click, drag, hover, long press and scroll calls on
 * UI components. Process drives it: a raycast finds the topmost graphic, the handler for each
 * event is looked up from that object, and Execute calls its enabled components. The press, drag
 * and click targets live in data_ from the down until Release clears them, so later calls act on
 * what was pressed and not on what is now under the pointer. HandleEnterExit keeps entered_ in
 * step with the object hit and its ancestors.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/collections/ScratchList.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace detail {
void SetCurrentEventSystem(EventSystem* es);
EventSystem* CurrentEventSystem();

// The test is a plain function pointer, so the caller chooses the handler type and this loop needs
// no template. An object inactive in the hierarchy answers false even if its components are
// enabled.
bool HasEnabledHandler(GameObject& go, bool (*test)(Component&)) {
  if (!go.activeInHierarchy()) return false;
  for (std::size_t i = 0; i < go.ComponentCount(); ++i)
    if (Component* c = go.ComponentAt(i); c->enabled() && test(*c)) return true;
  return false;
}
}  // namespace detail

namespace {

// Sends to every enabled component of `go` implementing T, in component order; answers whether any did.
template <typename T, typename F>
bool Execute(GameObject* go, F&& f) {
  if (!go || !go->activeInHierarchy()) return false;
  // The handlers are taken first: a handler may add or remove components. The list is borrowed, since
  // every pointer event sends to each object under the pointer.
  ScratchList<Ref<Component>> targets;
  for (std::size_t i = 0; i < go->ComponentCount(); ++i)
    if (Component* c = go->ComponentAt(i); c->enabled() && dynamic_cast<T*>(c)) targets->emplace_back(c);
  // Enabled was checked while gathering, so a component that an earlier handler disables in this
  // run is still called. An empty reference is skipped. The result tells whether targets were
  // found, not how many calls were made.
  for (auto& c : *targets)
    if (c) f(*dynamic_cast<T*>(c.get()));
  return !targets->empty();
}

// Only the one object found gets the event; it does not go on to further ancestors. That object is
// returned so the caller can remember it, or null when nothing handles T.
template <typename T, typename F>
GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
  GameObject* target = EventSystem::GetEventHandler<T>(go);
  if (target) Execute<T>(target, f);
  return target;
}

}  // namespace

EventSystem* EventSystem::current() {
  return detail::CurrentEventSystem();
}

// The first one enabled holds the slot; enabling another leaves it in place.
void EventSystem::OnEnable() {
  if (!current()) detail::SetCurrentEventSystem(this);
}

// Only the holder empties the slot, so disabling a second event system does not remove the current
// one.
void EventSystem::OnDisable() {
  if (current() == this) detail::SetCurrentEventSystem(nullptr);
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
  results.clear();
  const std::vector<DrawItem>& items = CollectDrawOrder();
  // Later items are drawn on top, so walking backwards puts the topmost hit first. Process relies
  // on this when it takes hits_.front().
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Graphic& g = *it->graphic;
    if (!g.raycastTarget || !g.isActiveAndEnabled()) continue;
    if (!g.Raycast(screenPoint)) continue;
    bool masked = false;
    // The walk starts at the parent, so a Mask on the graphic's own object does not clip it. One
    // enabled ancestor Mask that excludes the point is enough to drop the hit.
    for (const Transform* t = g.transform().parent(); t && !masked; t = t->parent())
      if (auto* m = t->gameObject().GetComponent<Mask>(); m && m->enabled() && !m->Contains(screenPoint))
        masked = true;
    if (masked) continue;
    if (!CanvasGroup::EffectiveBlocksRaycasts(g.transform())) continue;
    RaycastResult r;
    r.gameObject = &g.gameObject();
    r.graphic = &g;
    r.canvas = it->sortCanvas;
    r.sortingLayer = it->sortCanvas ? it->sortCanvas->sortingLayerID : 0;
    r.sortingOrder = it->sortCanvas ? it->sortCanvas->sortingOrder : 0;
    r.depth = it->depth;
    r.screenPosition = screenPoint;
    results.push_back(r);
  }
}

bool EventSystem::IsPointerOverGameObject() const {
  std::vector<RaycastResult> hits;
  RaycastAll(Input::pointerPosition(), hits);
  return !hits.empty();
}

std::vector<Component*> EventSystem::ListPointerHandlers() {
  std::vector<Component*> out;
  for (Canvas* root : CanvasUpdateRegistry::RootCanvases())
    for (Component* c : root->gameObject().GetComponentsInChildren<Component>())
      if (c->isActiveAndEnabled() &&
          (dynamic_cast<IPointerClickHandler*>(c) || dynamic_cast<IPointerDownHandler*>(c)))
        out.push_back(c);
  return out;
}

// Going from a child C to its sibling D under the same parent P sends exit to C and enter to D; P
// is in both chains and gets neither.
void EventSystem::HandleEnterExit(GameObject* target) {
  // Objects no longer under the pointer (or all, when target is null) get exit, then new ones enter.
  ScratchList<GameObject*> chain;
  for (GameObject* g = target; g;) {
    chain->push_back(g);
    Transform* p = g->transform().parent();
    g = p ? &p->gameObject() : nullptr;
  }
  ScratchList<Ref<GameObject>> keep;
  for (auto& e : entered_) {
    if (!e) continue;
    if (std::find(chain->begin(), chain->end(), e.get()) != chain->end()) {
      keep->push_back(e);
      continue;
    }
    Execute<IPointerExitHandler>(e.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
  }
  entered_.assign(keep->begin(), keep->end());
  // Deepest first, as exits go.
  ScratchList<Ref<GameObject>> added;
  for (GameObject* g : *chain) {
    bool known = false;
    for (auto& e : entered_)
      if (e.get() == g) known = true;
    if (known) continue;
    added->emplace_back(g);
    Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
  }
  // New objects go in front of the kept ancestors, which keeps entered_ deepest first for the next
  // exits.
  added->insert(added->end(), entered_.begin(), entered_.end());
  entered_.assign(added->begin(), added->end());
  // Written after the calls above, so enter and exit handlers still see the previous pointerEnter
  // and hovered.
  data_.pointerEnter = target;
  data_.hovered.clear();
  for (auto& e : entered_)
    if (e) data_.hovered.push_back(e.get());
}

void EventSystem::Process() {
  if (!isActiveAndEnabled()) return;
  const Vector2 pos = Input::pointerPosition();
  const bool down = Input::GetPointerDown();
  const bool held = Input::GetPointer();
  const bool up = Input::GetPointerUp();
  auto topmost = [this](Vector2 p) -> GameObject* {
    RaycastAll(p, hits_);
    return hits_.empty() ? nullptr : hits_.front().gameObject;
  };

  if (down) {
    GameObject* current = topmost(pos);
    data_.position = pos;
    data_.pressPosition = pos;
    data_.delta = {};
    data_.used = false;
    data_.dragging = false;
    data_.eligibleForClick = true;
    data_.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;
    HandleEnterExit(current);
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    GameObject* click = GetEventHandler<IPointerClickHandler>(current);
    // An object that only handles clicks still becomes the pressed one, which Release needs to
    // send its click.
    if (!pressed) pressed = click;
    const float now = Time::unscaledTime();
    if (pressed && pressed == data_.pointerPress && now - data_.clickTime < 0.3f)
      ++data_.clickCount;
    else
      data_.clickCount = 1;
    data_.clickTime = now;
    data_.pointerPress = pressed;
    data_.rawPointerPress = current;
    data_.pointerClick = click;
    data_.pointerDrag = GetEventHandler<IDragHandler>(current);
    if (data_.pointerDrag)
      Execute<IInitializePotentialDragHandler>(
          data_.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
    pressed_ = true;
    longPressSent_ = false;
    pressTime_ = now;
    lastPosition_ = pos;
  } else if (pressed_ && (held || up) && pos != lastPosition_) {
    data_.delta = pos - lastPosition_;
    data_.position = pos;
    lastPosition_ = pos;
    GameObject* current = topmost(pos);
    data_.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    HandleEnterExit(current);
    // Distance is measured from the press point and compared squared. With a threshold of 10, a
    // move of (6, 8) gives 36 + 64 = 100 and starts the drag.
    if (data_.pointerDrag && !data_.dragging &&
        (pos - data_.pressPosition).sqrMagnitude() >=
            static_cast<float>(pixelDragThreshold * pixelDragThreshold)) {
      Execute<IBeginDragHandler>(data_.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
      data_.dragging = true;
      // A drag taken by another object un-presses the pressed one and cancels its click.
      if (data_.pointerPress != data_.pointerDrag) {
        Execute<IPointerUpHandler>(data_.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        data_.eligibleForClick = false;
        data_.pointerPress = nullptr;
        data_.rawPointerPress = nullptr;
      }
    }
    if (data_.dragging && data_.pointerDrag)
      Execute<IDragHandler>(data_.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data_); });
  } else if (hoverWithoutPress && !pressed_ && !held && !up && pos != lastPosition_) {
    data_.position = pos;
    lastPosition_ = pos;
    GameObject* current = topmost(pos);
    data_.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    HandleEnterExit(current);
  }

  if (pressed_ && held && !up && !down && !data_.dragging && !longPressSent_ &&
      Time::unscaledTime() - pressTime_ >= longPressSeconds) {
    // Set before sending, so the handler is searched for once per press. The click is cancelled
    // only if a handler was found; otherwise release can still click.
    longPressSent_ = true;
    if (ExecuteHierarchy<IPointerLongPressHandler>(
            data_.rawPointerPress, [&](IPointerLongPressHandler& h) { h.OnPointerLongPress(data_); }))
      data_.eligibleForClick = false;
  }

  // Not an else branch: a tap that goes down and up within one frame is pressed above and released
  // here in the same call.
  if (up && pressed_) Release(topmost(pos));

  const Vector2 wheel = Input::mouseScrollDelta();
  if (wheel != Vector2::zero()) {
    data_.scrollDelta = wheel;
    ExecuteHierarchy<IScrollHandler>(topmost(pos), [&](IScrollHandler& h) { h.OnScroll(data_); });
    // Reset so that later events sharing data_ do not carry an old wheel movement.
    data_.scrollDelta = {};
  }
}

void EventSystem::Release(GameObject* current) {
  GameObject* press = data_.pointerPress;
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  GameObject* clickHere = GetEventHandler<IPointerClickHandler>(current);
  // The click needs the release to be over an object whose click handler is the pressed one. It
  // comes after pointer up and before end drag.
  if (press && press == clickHere && data_.eligibleForClick)
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  if (data_.pointerDrag && data_.dragging)
    Execute<IEndDragHandler>(data_.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
  // Press state is cleared only after the handlers above have read it, and before the exits go
  // out.
  data_.eligibleForClick = false;
  data_.pointerPress = nullptr;
  data_.rawPointerPress = nullptr;
  data_.pointerDrag = nullptr;
  data_.dragging = false;
  pressed_ = false;
  // A touch leaves everything it entered when it lifts.
  HandleEnterExit(nullptr);
}

}  // namespace engine::ui
