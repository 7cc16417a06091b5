#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/CameraView.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Transform;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// What a renderer needs to add itself to a frame: the camera as values and the list to add to.
struct DrawContext {
  DrawList& list;
  CameraView view;
  // Screen rectangle the camera draws to, pixels with a top-left origin.
  Rect viewport;
  // Screen pixel (top-left origin, y down) of a world point; z is the depth in front of the camera.
  Vector3 ToScreen(Vector3 world) const;
  bool InFront(float depth) const { return depth >= view.nearClipPlane && depth <= view.farClipPlane; }
};

// Something drawn by the cameras whose culling mask holds its object's layer. Materials are shared
// assets: `sharedMaterial` edits show on every renderer using them; `material` gives this renderer its own
// copy on first read. Property blocks override "_Color" and "_MainTex" for this renderer alone.
class Renderer : public Component {
 public:
  int sortingOrder = 0;
  int sortingLayerID = 0;
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;

  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material);
  std::vector<std::shared_ptr<Material>> materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

  // Copies the block (of one material slot, with `index`) into `out`; empty when none was set.
  void GetPropertyBlock(MaterialPropertyBlock& out) const;
  void GetPropertyBlock(MaterialPropertyBlock& out, int index) const;
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  void SetPropertyBlock(const MaterialPropertyBlock& block, int index);
  bool HasPropertyBlock() const { return !blocks_.empty(); }

  // In the object's local space.
  virtual Bounds localBounds() const { return {}; }
  // World axis-aligned box around the local bounds.
  Bounds bounds() const;
  // Whether the renderer's object is active and the renderer enabled.
  bool isVisible() const { return isActiveAndEnabled(); }

  // Adds the renderer to a frame.
  virtual void Emit(const DrawContext& context) const { static_cast<void>(context); }

 protected:
  // Tint and texture for material slot `index` after the property blocks.
  Color SlotColor(int index) const;
  std::shared_ptr<const Texture> SlotTexture(int index) const;
  Rect SlotUv(int index, const Rect& base) const;

 private:
  // Swaps a shared material in slot `i` for this renderer's own copy, once.
  void OwnSlot(std::size_t i);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
  // -1: the renderer's block; n: slot n's.
  std::map<int, MaterialPropertyBlock> blocks_;
};

// A sprite drawn as a quad in the object's XY plane, around the sprite's pivot.
class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  // Drawn size in world units for sliced and tiled drawing (the sprite's size when set).
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

  Bounds localBounds() const override;
  void Emit(const DrawContext& context) const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Vector2 size_;
};

// Clips the sprites that ask for it (maskInteraction) to the mask's screen rectangle.
class SpriteMask : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Bounds localBounds() const override;
};

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  // This filter's own copy on first read.
  std::shared_ptr<Mesh> mesh();
  void SetMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh = std::move(mesh);
    ownsMesh_ = false;
  }

 private:
  bool ownsMesh_ = false;
};

// Draws its MeshFilter's mesh (a placeholder cube without one), painter's order inside the mesh.
class MeshRenderer : public Renderer {
 public:
  Bounds localBounds() const override;
  void Emit(const DrawContext& context) const override;

 protected:
  void EmitMesh(const DrawContext& context, const Mesh& mesh) const;
};

// A mesh with bones, drawn at its rest pose.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;
  Bounds localBounds() const override;
  void Emit(const DrawContext& context) const override;
};

enum class TextAnchor { UpperLeft, MiddleCenter };

// A piece of laid-out world text: a run of characters with one look, or an inline sprite.
struct WorldTextRun {
  bool isSprite = false;
  // UTF-8 characters, or the sprite's name.
  std::string text;
  Color color = Color::white();
  // Line height of the run, world units.
  float size = 0;
  bool bold = false;
  bool underline = false;
  bool strikethrough = false;
  // The strike-through's own colour (<s color=...>); the run's colour when absent.
  std::optional<Color> strikeColor;
  // Top-left corner and extent, world units from the anchor point (x right, y up, facing the camera).
  Vector2 topLeft;
  Vector2 extent;
  // Of a character run, voffset included, in the same units as topLeft.
  float baseline = 0;
};

// Rich text (colour, size, bold, underline, strike-through, inline sprites; see ui::RichText) facing the
// camera at the object's position. Underline and strike-through (links carry theirs in <u>) draw as on a
// canvas.
class WorldText : public Renderer {
 public:
  std::string text;
  Color color = Color::white();
  // Line height in world units of text at `fontSize`; <size=N> scales from it.
  float characterSize = 0.3f;
  float fontSize = 36;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool richText = true;

  void Emit(const DrawContext& context) const override;
  // `text` without tags.
  std::string PlainText() const;
  // The layout Emit draws, before the camera's scale.
  std::vector<WorldTextRun> Runs() const;
};

enum class LightType { Directional, Point, Spot };

// Only switched on and off; drawing has no lighting.
class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
};

}  // namespace engine
