#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/ui/ILayout.h"

namespace engine {
class Sprite;
class RectTransform;
}  // namespace engine

namespace engine::ui {

class Canvas;

struct UIVertex {
  // Local to the graphic's rect transform.
  Vector3 position;
  Color color = Color::white();
  Vector4 uv0, uv1, uv2, uv3;
};

// The vertex list a graphic fills and mesh modifiers edit.
class VertexHelper {
 public:
  std::vector<UIVertex> vertices;
  std::vector<int> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  int currentVertCount() const { return static_cast<int>(vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(indices.size()); }
  void AddVert(const UIVertex& v) { vertices.push_back(v); }
  void AddVert(Vector3 position, Color color, Vector4 uv0) {
    vertices.push_back({position, color, uv0, {}, {}, {}});
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  // Four vertices in order; two triangles (0, 1, 2) and (2, 3, 0).
  void AddUIVertexQuad(const UIVertex (&quad)[4]);
};

// Components beside a graphic that edit its vertices after the fill, in component order.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// Something drawn on a canvas. `color` is kept as given (tints may exceed 1); it is clamped only when drawn.
// Selectable transitions write the renderer tint, never `color`, so code may cache and restore colours.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c);
  void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }
  bool raycastTarget = true;
  // The transition tint multiplied into drawing.
  Color canvasRendererColor = Color::white();

  RectTransform& rectTransform() const;
  Canvas* canvas() const;
  void SetVerticesDirty();
  void SetLayoutDirty();
  // Whether a screen point lies on this graphic (its rect, through the canvas camera).
  virtual bool Raycast(Vector2 screenPoint) const;

  // Fills the mesh and runs the modifiers; the canvas update calls it after SetVerticesDirty, a rect size
  // change or enabling. Graphics other than images and texts are drawn from this mesh.
  void RebuildMesh();
  const VertexHelper& mesh() const { return mesh_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }
  void OnTransformParentChanged() override { SetLayoutDirty(); }
  // The default fill: the rect as one quad in `color`.
  virtual void OnPopulateMesh(VertexHelper& vh);

 private:
  Color color_ = Color::white();
  VertexHelper mesh_;
};

// A sprite (none = a white rectangle) drawn simple, sliced, tiled or filled.
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Horizontal: left 0, right 1; vertical: bottom 0, top 1; radial 360: bottom 0, right 1, top 2, left 3.
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);
  float pixelsPerUnitMultiplier = 1;

  // Layout input: the sprite's size in canvas units (sliced: the borders are the minimum). At the layout
  // groups' priority, so a group on the same object sizes it by its content as well (the larger of the
  // two wins), and a LayoutElement overrides both.
  float minWidth() const override;
  float minHeight() const override;
  float preferredWidth() const override;
  float preferredHeight() const override;
  int layoutPriority() const override { return 0; }
  void SetNativeSize();

 private:
  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1;
};

// Alpha, interactable and raycast blocking for everything below; combines with the groups above until a
// group that ignores its parents.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
  void SetAlpha(float a) { alpha = a; }

  // Combined values at `t` (1, true, true when no group applies).
  static float EffectiveAlpha(const Transform& t);
  static bool EffectiveInteractable(const Transform& t);
  static bool EffectiveBlocksRaycasts(const Transform& t);
};

// Clips drawing and raycasts of everything below to this object's rect. The graphic mask may hide its own
// graphic; a rect mask needs no graphic.
class Mask : public Component {
 public:
  bool showMaskGraphic = true;
  // Screen-space bounds (x right, y up) of this mask's rect.
  Rect ScreenRect() const;
  bool Contains(Vector2 screenPoint) const;
};

class RectMask2D : public Mask {};

}  // namespace engine::ui
