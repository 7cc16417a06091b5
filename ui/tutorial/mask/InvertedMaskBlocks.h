#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class CancellationTokenSource;
class RectTransform;
namespace ui {
class CanvasGroup;
}  // namespace ui
}  // namespace engine

// Four tap-swallowing blocks over the reference rectangle: all four over the whole of it (full cover), or
// laid out around one hole exactly the size of a target rectangle, so that only the target takes taps.
// The blocks sit in `_canvasRect` anchored and pivoted at its centre. They darken the screen only around a
// hole, so the player sees what is lit: the full cover swallows taps without darkening anything.
class InvertedMaskBlocks : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _leftBlock, _rightBlock, _upBlock, _downBlock;
  engine::Ref<engine::RectTransform> _canvasRect;
  engine::Ref<engine::RectTransform> _currentMask;
  // The blocks' shade: drawn once a hole is laid out, clear under the full cover. Optional.
  engine::Ref<engine::ui::CanvasGroup> _shade;

  ~InvertedMaskBlocks() override;

  void Show();
  void Hide();
  // Full cover, clear; forgets the hole.
  void SetMaxSize();
  // Lays the blocks out around `mask` once it has settled, and shades them.
  engine::Task<> ShowExcludeRect(engine::RectTransform* mask);

  // Puts `block` between two points of the reference rectangle's local space; negative sizes read as 0.
  static void Setup(engine::RectTransform& block, engine::Vector2 localMin, engine::Vector2 localMax);
  static void SetupFull(engine::RectTransform& block, engine::Vector2 size);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetShaded(bool shaded);
  engine::Task<> UpdateBlocks(engine::CancellationToken token);
  void DisposeCts();

  std::unique_ptr<engine::CancellationTokenSource> _cts;
};
