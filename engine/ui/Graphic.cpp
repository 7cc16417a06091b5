/*
 * Reports changes in drawn UI elements to CanvasUpdateRegistry and answers queries about their
 * size, group settings and hit area. SetColor, SetSprite and SetFillAmount return early on an
 * equal value, otherwise they queue a mesh rebuild and, for a new sprite, a layout rebuild too.
 * RebuildMesh lets OnPopulateMesh fill the mesh, then passes it through the enabled modifiers.
 * CanvasGroup values are not cached: each query walks up the parents again.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

void Graphic::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  SetVerticesDirty();
}

// Needs a rect transform on the object. Raycast and OnPopulateMesh therefore test
// gameObject().rectTransform() before they call this.
RectTransform& Graphic::rectTransform() const {
  return *gameObject().rectTransform();
}

Canvas* Graphic::canvas() const {
  return Canvas::FindCanvas(transform());
}

void Graphic::SetVerticesDirty() {
  if (gameObject().activeInHierarchy()) CanvasUpdateRegistry::QueueGraphicRebuild(*this);
}

void Graphic::SetLayoutDirty() {
  if (auto* rt = gameObject().rectTransform(); rt && gameObject().activeInHierarchy())
    CanvasUpdateRegistry::MarkLayoutForRebuild(*rt);
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  if (!gameObject().rectTransform()) return false;
  Canvas* c = canvas();
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint,
                                                            c ? c->EventCamera() : nullptr);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
  // Taken before the vertices are added, so the indices stay right in a list that already has
  // content: a second quad gets 4, 5, 6 and 6, 7, 4.
  const int base = currentVertCount();
  for (const auto& v : quad) vertices.push_back(v);
  AddTriangle(base, base + 1, base + 2);
  AddTriangle(base + 2, base + 3, base);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  if (!gameObject().rectTransform()) return;
  const Rect r = rectTransform().rect();
  const UIVertex quad[4] = {{{r.xMin(), r.yMin(), 0}, color_, {0, 0, 0, 0}, {}, {}, {}},
                            {{r.xMin(), r.yMax(), 0}, color_, {0, 1, 0, 0}, {}, {}, {}},
                            {{r.xMax(), r.yMax(), 0}, color_, {1, 1, 0, 0}, {}, {}, {}},
                            {{r.xMax(), r.yMin(), 0}, color_, {1, 0, 0, 0}, {}, {}, {}}};
  vh.AddUIVertexQuad(quad);
}

void Graphic::RebuildMesh() {
  OnPopulateMesh(mesh_);
  // The modifiers are listed before the first one runs, and each reference is tested again just
  // before its call. Whether a modifier is enabled is checked only here, so one switched off by an
  // earlier modifier still runs.
  std::vector<Ref<Component>> modifiers;
  for (IMeshModifier* m : gameObject().GetComponents<IMeshModifier>())
    if (auto* c = dynamic_cast<Component*>(m); c && c->enabled()) modifiers.emplace_back(c);
  for (auto& c : modifiers)
    if (c) dynamic_cast<IMeshModifier*>(c.get())->ModifyMesh(mesh_);
}

void Graphic::OnEnable() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Graphic::OnDisable() {
  SetLayoutDirty();
}

// --- Image ---

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetVerticesDirty();
  SetLayoutDirty();
}

void Image::SetFillAmount(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == fillAmount_) return;
  fillAmount_ = v;
  SetVerticesDirty();
}

namespace {
// Canvas units per sprite pixel, with 100 pixels per unit as the 1:1 case: at 200 a 64 pixel wide
// sprite prefers 32 units. Callers must check that the image has a sprite first.
float UnitsPerPixel(const Image& image) {
  const float ppu = image.sprite()->pixelsPerUnit() / 100.0f * std::max(0.01f, image.pixelsPerUnitMultiplier);
  return ppu > 0 ? 1.0f / ppu : 1.0f;
}
}  // namespace

float Image::minWidth() const {
  if (!sprite_ || type != Type::Sliced) return 0;
  const Vector4 b = sprite_->border();
  return (b.x + b.z) * UnitsPerPixel(*this);
}

float Image::minHeight() const {
  if (!sprite_ || type != Type::Sliced) return 0;
  const Vector4 b = sprite_->border();
  return (b.y + b.w) * UnitsPerPixel(*this);
}

float Image::preferredWidth() const {
  return sprite_ ? sprite_->rect().width * UnitsPerPixel(*this) : 0;
}
float Image::preferredHeight() const {
  return sprite_ ? sprite_->rect().height * UnitsPerPixel(*this) : 0;
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  // With both anchors at one point the parent's size no longer adds to the rect, so the size delta
  // set next is the full size.
  rectTransform().SetAnchorMax(rectTransform().anchorMin());
  rectTransform().SetSizeDelta({preferredWidth(), preferredHeight()});
}

// --- CanvasGroup ---

namespace {
template <typename F>
void WalkGroups(const Transform& t, F&& f) {
  // Runs for every UI element in every frame: walks the components in place.
  bool stop = false;
  for (const Transform* p = &t; p && !stop; p = p->parent()) {
    p->gameObject().ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
      if (!g.enabled()) return true;
      f(g);
      // The group that ignores its parents has itself been applied by now. Alphas 0.5 below 0.5
      // give 0.25, but 0.5 if the lower group ignores its parents.
      stop = g.ignoreParentGroups;
      return !stop;
    });
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Transform& t) {
  float a = 1;
  WalkGroups(t, [&](CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::EffectiveInteractable(const Transform& t) {
  bool on = true;
  WalkGroups(t, [&](CanvasGroup& g) { on = on && g.interactable; });
  return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Transform& t) {
  bool on = true;
  WalkGroups(t, [&](CanvasGroup& g) { on = on && g.blocksRaycasts; });
  return on;
}

// --- Mask ---

Rect Mask::ScreenRect() const {
  const auto* rt = gameObject().rectTransform();
  return rt ? RectTransformUtility::ScreenRectOf(*rt) : Rect{};
}

bool Mask::Contains(Vector2 screenPoint) const {
  const auto* rt = gameObject().rectTransform();
  // Without a rect there is nothing to clip to, so every point passes.
  if (!rt) return true;
  Canvas* c = Canvas::FindCanvas(transform());
  return RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, c ? c->EventCamera() : nullptr);
}

}  // namespace engine::ui
