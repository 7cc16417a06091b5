#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class RectTransform;
struct DrawList;
}  // namespace engine

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Named sorting layers: "Default" (id 0, order 0) first; canvases sort by the layer's order value.
class SortingLayers {
 public:
  struct Layer {
    std::string name;
    int id = 0;
    int value = 0;
  };
  static const std::vector<Layer>& All();
  static void Set(std::vector<Layer> layers);
  static int ValueOf(int id);
  static int IdOf(const std::string& name);
};

// The root of a UI tree. An overlay root canvas covers the screen: its rect transform sits at the screen
// centre scaled by the scale factor, so world positions on it are screen pixels (x right, y up).
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  int sortingOrder = 0;
  int sortingLayerID = 0;
  // Nested canvases only: sort as a group of their own.
  bool overrideSorting = false;

  bool isRootCanvas() const;
  Canvas& rootCanvas();
  // The nearest canvas on `t` or above it, or null.
  static Canvas* FindCanvas(const Transform& t);
  float scaleFactor() const { return scaleFactor_; }
  // Constant scale, used when no CanvasScaler is present.
  void SetScaleFactor(float s);
  // Camera the rects are seen through: null for overlay (screen = world x, y).
  Camera* EventCamera() const;
  // Sorting group: this canvas when root or overriding, else the group above.
  Canvas& SortingCanvas();
  void SetSortingLayerName(const std::string& name) { sortingLayerID = SortingLayers::IdOf(name); }

  // Places a root canvas over the screen by its scale factor.
  void FitToScreen();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float scaleFactor_ = 1;
};

// Scale factor of a root canvas: constant, or s = 2^lerp(log2(W/refW), log2(H/refH), match).
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  // How a screen of another shape than the reference is met: by blending the width and height scales
  // (`matchWidthOrHeight`, 0 the width, 1 the height), by the smaller scale so the whole reference area
  // stays on screen and the canvas grows along the longer side (Expand), or by the larger one so the
  // canvas is never bigger than the reference (Shrink).
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;

  float ComputeScale(Vector2 screen) const;
};

// Layout and graphic rebuilds of the current player's canvases, run in the layout stage of each frame
// (after LateUpdate and the post-late-update continuations, before the end-of-frame continuations).
class CanvasUpdateRegistry {
 public:
  // Marks the layout root above `rect` (the highest ancestor reached while the parent has a layout group).
  static void MarkLayoutForRebuild(RectTransform& rect);
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  // The canvas update now: layout of dirty roots, then graphics, then text-changed notifications.
  static void ForceUpdateCanvases();
  static bool IsLayoutDirty(const RectTransform& rect);

  // Registration from components.
  static void RegisterCanvas(Canvas& canvas);
  static void UnregisterCanvas(Canvas& canvas);
  static std::vector<Canvas*> RootCanvases();
  // The same into `roots`, cleared first: a caller that keeps the list allocates nothing once it has grown.
  static void RootCanvases(std::vector<Canvas*>& roots);
  static void QueueGraphicRebuild(Component& graphic);
  // UI drawn into a composed frame (the overlay pass).
  static void Draw(DrawList& list);
};

}  // namespace engine::ui
