/*
 * Holds the UI state of a player run and brings it up to date in the player's layout stage.
 * Canvases, layout roots and graphics only enter queues when they change; the update then fits
 * root canvases to the screen, rebuilds layouts, rebuilds graphics and last notifies about changed
 * texts. That order matters, because each stage may queue work for the one after it. The first
 * state access with a current player installs the hooks, so nothing runs until some UI code asks
 * for the state.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Player.h"
#include "engine/TimeSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// One list for the whole process, not per player run; it starts with a single default layer of id
// 0 and value 0.
std::vector<SortingLayers::Layer>& LayerList() {
  static std::vector<SortingLayers::Layer> layers{{"Default", 0, 0}};
  return layers;
}

// A dirty layout root with its depth in the hierarchy and its place in the queue.
struct LayoutToRebuild {
  int depth;
  std::size_t queued;
  RectTransform* rect;
};

// UI state of one player run. Keyed by the player and its clock source (each test harness installs a new
// source, so a new player at an old address never inherits a finished run's state).
struct UiState {
  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<RectTransform>> dirtyLayouts;
  std::vector<Ref<Component>> dirtyGraphics;
  std::vector<Ref<LayoutGroup>> groups;
  Ref<EventSystem> eventSystem;
  // -1 differs from a real screen size, so the first update takes the size-changed path and marks
  // the root canvases for layout.
  int screenW = -1, screenH = -1;
  bool hooked = false;
  // Working lists of the outermost canvas update, kept so that an update allocates nothing once they have
  // grown; an update forced from inside another works on lists of its own.
  struct UpdateLists {
    std::vector<Ref<RectTransform>> layouts;
    std::vector<LayoutToRebuild> ordered;
    std::vector<Ref<Component>> graphics;
    std::vector<Ref<Text>> changed;
  };
  UpdateLists lists;
  int updateDepth = 0;
};

std::map<std::pair<const void*, const void*>, std::unique_ptr<UiState>>& States() {
  static std::map<std::pair<const void*, const void*>, std::unique_ptr<UiState>> states;
  return states;
}

// Looks up without creating, so queries and unregistering neither make a state nor install hooks.
UiState* StateOrNull() {
  auto it = States().find({Player::Current(), &TimeSource::Get()});
  return it == States().end() ? nullptr : it->second.get();
}

void RunCanvasUpdate(UiState& s);

// Creates the state on first use and hooks it into the player once. The layout hook keeps a raw
// pointer to the state, so an entry must stay in the map as long as its player can run that hook.
UiState& State() {
  auto& slot = States()[{Player::Current(), &TimeSource::Get()}];
  if (!slot) slot = std::make_unique<UiState>();
  UiState& s = *slot;
  if (!s.hooked && Player::Current()) {
    s.hooked = true;
    UiState* raw = &s;
    Player::Current()->layout.Add([raw] { RunCanvasUpdate(*raw); });
    SceneRenderer::AddOverlay([](DrawList& list) { CanvasUpdateRegistry::Draw(list); });
    // Pointer routing right after input sampling, before Update.
    static const bool subscribed = [] {
      // Subscribed once per process, whichever player comes first; the handler looks up the
      // current event system on each call and so captures nothing of a run.
      Input::Sampled.Subscribe([] {
        if (Player::CurrentStage() == FrameStage::None) return;
        if (auto* es = EventSystem::current()) es->Process();
      });
      return true;
    }();
    static_cast<void>(subscribed);
    // With no event system nothing counts as being over UI; otherwise a single raycast hit is
    // enough.
    Input::SetPointerOverUiQuery([](Vector2 p) {
      if (!EventSystem::current()) return false;
      std::vector<RaycastResult> hits;
      EventSystem::RaycastAll(p, hits);
      return !hits.empty();
    });
  }
  return s;
}

// Drops references whose object is gone, so the loops that follow can dereference without a check.
template <typename T>
void Prune(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

void RebuildDirtyLayouts(UiState& s, UiState::UpdateLists& lists) {
  // Structural changes (children added, removed, reordered, (de)activated) are found by comparing each
  // group's child list with the one it laid out last.
  Prune(s.groups);
  // Must come before the queue is swapped out below, so that groups found changed here are laid
  // out in this same update.
  for (auto& g : s.groups)
    if (g->isActiveAndEnabled() && g->ChildrenChanged())
      CanvasUpdateRegistry::MarkLayoutForRebuild(g->rectTransform());
  std::vector<Ref<RectTransform>>& dirty = lists.layouts;
  dirty.clear();
  // The swap leaves an empty queue behind: a root marked while the rebuilds run waits for the next
  // update instead of growing the list being walked. It also hands the spare capacity back to the
  // queue.
  dirty.swap(s.dirtyLayouts);
  // Parents first, so nested roots see their final parent size; equal depths keep their queue order.
  std::vector<LayoutToRebuild>& ordered = lists.ordered;
  ordered.clear();
  for (auto& r : dirty) {
    if (!r || !r->gameObject().activeInHierarchy()) continue;
    int depth = 0;
    // Counts the rect itself, so a transform without a parent has depth 1 and its child depth 2.
    for (const Transform* t = r.get(); t; t = t->parent()) ++depth;
    ordered.push_back({depth, ordered.size(), r.get()});
  }
  // `std::sort` is not stable, hence the queue place as tie-breaker: depths 3, 1, 3 queued as 0,
  // 1, 2 are rebuilt in the order 1, 0, 2.
  std::sort(ordered.begin(), ordered.end(), [](const LayoutToRebuild& a, const LayoutToRebuild& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.queued < b.queued;
  });
  for (const LayoutToRebuild& layout : ordered) LayoutRebuilder::Rebuild(*layout.rect);
  dirty.clear();
}

void RunCanvasUpdate(UiState& s, UiState::UpdateLists& lists);

// Picks the working lists by nesting depth. A nested update on the shared lists would clear the
// vectors the outer one is still iterating. The guard lowers the depth on an exception too;
// otherwise later updates would count as nested.
void RunCanvasUpdate(UiState& s) {
  ++s.updateDepth;
  struct DepthGuard {
    UiState& state;
    ~DepthGuard() { --state.updateDepth; }
  } guard{s};
  if (s.updateDepth == 1) {
    RunCanvasUpdate(s, s.lists);
  } else {
    UiState::UpdateLists own;
    RunCanvasUpdate(s, own);
  }
}

void RunCanvasUpdate(UiState& s, UiState::UpdateLists& lists) {
  Prune(s.canvases);
  if (Screen::width() != s.screenW || Screen::height() != s.screenH) {
    s.screenW = Screen::width();
    s.screenH = Screen::height();
    for (auto& c : s.canvases)
      if (c->isRootCanvas()) {
        c->FitToScreen();
        if (auto* rt = c->gameObject().rectTransform()) CanvasUpdateRegistry::MarkLayoutForRebuild(*rt);
      }
  } else {
    // Fitted every update even at an unchanged screen size, since the camera's pose or the
    // scaler's settings may have changed.
    for (auto& c : s.canvases)
      if (c->isRootCanvas()) c->FitToScreen();
  }
  RebuildDirtyLayouts(s, lists);
  std::vector<Ref<Component>>& graphics = lists.graphics;
  graphics.clear();
  // Taken only after the layouts, so graphics queued by a layout rebuild get their mesh in this
  // same update; those queued from here on wait for the next.
  graphics.swap(s.dirtyGraphics);
  std::vector<Ref<Text>>& changed = lists.changed;
  changed.clear();
  for (auto& g : graphics) {
    if (!g || !g->gameObject().activeInHierarchy()) continue;
    // Both casts are tried, so a component that is a graphic as well as a text gets both rebuilds.
    if (auto* graphic = dynamic_cast<Graphic*>(g.get())) graphic->RebuildMesh();
    if (auto* t = dynamic_cast<Text*>(g.get())) {
      t->ForceMeshUpdate();
      if (t->NeedsTextChangedNotification()) changed.emplace_back(t);
    }
  }
  graphics.clear();
  // Listeners run after all the meshes are built, and may destroy a text further down the list,
  // hence the second check.
  for (auto& t : changed)
    if (t) t->NotifyTextChanged();
  changed.clear();
}

}  // namespace

const std::vector<SortingLayers::Layer>& SortingLayers::All() {
  return LayerList();
}
void SortingLayers::Set(std::vector<Layer> layers) {
  LayerList() = std::move(layers);
}
// An unknown id sorts with value 0, the same as the initial default layer.
int SortingLayers::ValueOf(int id) {
  for (auto& l : LayerList())
    if (l.id == id) return l.value;
  return 0;
}
int SortingLayers::IdOf(const std::string& name) {
  for (auto& l : LayerList())
    if (l.name == name) return l.id;
  return 0;
}

// --- Canvas ---

bool Canvas::isRootCanvas() const {
  // `FindCanvas` passes over disabled canvases, so one below only disabled canvases counts as a
  // root.
  const Transform* p = transform().parent();
  return !p || !FindCanvas(*p);
}

// Keeps walking to the top and remembers the last hit, so the outermost enabled canvas wins;
// without one above, the canvas is its own root.
Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
  return *root;
}

// The search includes `t` itself, so callers looking for an enclosing canvas pass the parent.
Canvas* Canvas::FindCanvas(const Transform& t) {
  for (const Transform* p = &t; p; p = p->parent())
    if (auto* c = p->gameObject().GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

// On a screen-space root with an enabled `CanvasScaler`, the fit replaces this value at once with
// the scaler's own.
void Canvas::SetScaleFactor(float s) {
  scaleFactor_ = s;
  FitToScreen();
}

// Null means that no camera is involved: overlay mode, or camera mode without a camera set. Only a
// world-space root falls back to the main camera.
Camera* Canvas::EventCamera() const {
  const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  if (root.renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (root.worldCamera) return root.worldCamera.get();
  return root.renderMode == RenderMode::ScreenSpaceCamera ? nullptr : Camera::main();
}

// Climbs to the nearest canvas that overrides sorting, or else to the root, so a nested canvas
// without the override sorts with its ancestor.
Canvas& Canvas::SortingCanvas() {
  Canvas* c = this;
  while (c && !c->isRootCanvas() && !c->overrideSorting) {
    Transform* p = c->transform().parent();
    c = p ? FindCanvas(*p) : nullptr;
  }
  return c ? *c : *this;
}

void Canvas::FitToScreen() {
  if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  auto* rt = gameObject().rectTransform();
  if (!rt) return;
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
    scaleFactor_ = scaler->ComputeScale(screen);
  // The rect is sized in canvas units and scaled back up: a 1920x1080 screen at scale 2 gives a
  // 960x540 rect with local scale 2. A scale of zero or less counts as 1, which keeps the division
  // valid.
  const float s = scaleFactor_ > 0 ? scaleFactor_ : 1;
  const Vector2 size(screen.x / s, screen.y / s);
  // This runs on every canvas update, so the setters are called only for values that differ.
  if (rt->anchorMin() != Vector2(0.5f, 0.5f)) rt->SetAnchorMin({0.5f, 0.5f});
  if (rt->anchorMax() != Vector2(0.5f, 0.5f)) rt->SetAnchorMax({0.5f, 0.5f});
  if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
  if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
  if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) {
    // On the plane at planeDistance before the camera, as large as the view there.
    Camera& cam = *worldCamera;
    Transform& ct = cam.transform();
    // Height of the view at the canvas plane in world units: orthographic size 5 gives 10, while a
    // 60 degree field of view at distance 100 gives about 115.5. Divided by the canvas height it
    // yields the world size of one canvas unit.
    float worldHeight = 0;
    if (cam.orthographic)
      worldHeight = 2 * cam.orthographicSize;
    else
      worldHeight = 2 * planeDistance * std::tan(cam.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    const float unit = worldHeight / std::max(1.0f, size.y);
    rt->SetPosition(ct.position() + ct.forward() * planeDistance);
    rt->SetRotation(ct.rotation());
    rt->SetLocalScale({unit, unit, unit});
    return;
  }
  // Overlay canvases, and camera ones without a camera, are centred on half the screen size, so
  // their rect spans from 0 to the screen size in pixels.
  rt->SetLocalPosition({screen.x / 2, screen.y / 2, 0});
  rt->SetLocalRotation(Quaternion::identity());
  rt->SetLocalScale({s, s, s});
}

void Canvas::OnEnable() {
  CanvasUpdateRegistry::RegisterCanvas(*this);
  FitToScreen();
  if (auto* rt = gameObject().rectTransform()) CanvasUpdateRegistry::MarkLayoutForRebuild(*rt);
}

void Canvas::OnDisable() {
  CanvasUpdateRegistry::UnregisterCanvas(*this);
}

float CanvasScaler::ComputeScale(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // Guards the divisions and logarithms below against empty sizes.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float byWidth = screen.x / referenceResolution.x;
  const float byHeight = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blends in log space, so that doubling and halving cancel out: factors 2 and 0.5 at match 0.5
  // give 1, where a linear blend would give 1.25. Match 0 follows the width alone, match 1 the
  // height.
  const float lw = std::log2(byWidth);
  const float lh = std::log2(byHeight);
  return std::pow(2.0f, lw + (lh - lw) * matchWidthOrHeight);
}

// --- registry ---

void CanvasUpdateRegistry::MarkLayoutForRebuild(RectTransform& rect) {
  // The layout root is queued rather than the rect, so several marks below one root cost one
  // rebuild.
  RectTransform& root = LayoutRebuilder::LayoutRootOf(rect);
  UiState& s = State();
  for (auto& r : s.dirtyLayouts)
    if (r.get() == &root) return;
  s.dirtyLayouts.emplace_back(&root);
}

// Rebuilds this very rect at once, without looking for its layout root; a queued mark stays and is
// still handled by the next update.
void CanvasUpdateRegistry::ForceRebuildLayoutImmediate(RectTransform& rect) {
  LayoutRebuilder::Rebuild(rect);
}

void CanvasUpdateRegistry::ForceUpdateCanvases() {
  RunCanvasUpdate(State());
}

// Compares with the queued roots only: a rect inside a dirty root answers false unless it is the
// root itself.
bool CanvasUpdateRegistry::IsLayoutDirty(const RectTransform& rect) {
  UiState* s = StateOrNull();
  if (!s) return false;
  for (auto& r : s->dirtyLayouts)
    if (r.get() == &rect) return true;
  return false;
}

void CanvasUpdateRegistry::RegisterCanvas(Canvas& canvas) {
  UiState& s = State();
  for (auto& c : s.canvases)
    if (c.get() == &canvas) return;
  s.canvases.emplace_back(&canvas);
}

void CanvasUpdateRegistry::UnregisterCanvas(Canvas& canvas) {
  if (UiState* s = StateOrNull())
    std::erase_if(s->canvases, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> CanvasUpdateRegistry::RootCanvases() {
  std::vector<Canvas*> roots;
  RootCanvases(roots);
  return roots;
}

// Clears and refills the caller's vector, so one kept between calls reuses its memory. Roots come
// in registration order, not drawing order.
void CanvasUpdateRegistry::RootCanvases(std::vector<Canvas*>& roots) {
  roots.clear();
  if (UiState* s = StateOrNull())
    for (auto& c : s->canvases)
      if (c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c.get());
}

void CanvasUpdateRegistry::QueueGraphicRebuild(Component& graphic) {
  UiState& s = State();
  for (auto& g : s.dirtyGraphics)
    if (g.get() == &graphic) return;
  s.dirtyGraphics.emplace_back(&graphic);
}

void CanvasUpdateRegistry::Draw(DrawList& list) {
  for (const auto& item : CollectDrawOrder()) DrawGraphic(list, item);
}

namespace detail {

// Groups are not taken off when disabled: the update skips inactive ones and prunes destroyed
// ones.
void RegisterLayoutGroup(LayoutGroup& g) {
  UiState& s = State();
  for (auto& r : s.groups)
    if (r.get() == &g) return;
  s.groups.emplace_back(&g);
}

void SetCurrentEventSystem(EventSystem* es) {
  UiState& s = State();
  if (es)
    s.eventSystem = Ref<EventSystem>(es);
  else
    s.eventSystem = Ref<EventSystem>();
}

// Null when the run has no state yet, none was set, or the one set has been destroyed.
EventSystem* CurrentEventSystem() {
  UiState* s = StateOrNull();
  return s && s->eventSystem ? s->eventSystem.get() : nullptr;
}

}  // namespace detail

}  // namespace engine::ui
