/*
 * Places four rectangles either as a full cover or as a frame around a target. ShowExcludeRect
 * records the target, and UpdateBlocks waits for it to settle before moving anything, so the
 * previous layout holds until then. SetMaxSize and Hide clear `_currentMask`, which UpdateBlocks
 * tests after its wait. The token source is made on enable and cancelled on disable.
 */
#include "ui/tutorial/mask/InvertedMaskBlocks.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/tutorial/mask/TutorialRectGeometry.h"

InvertedMaskBlocks::~InvertedMaskBlocks() { DisposeCts(); }

void InvertedMaskBlocks::OnEnable() { _cts = std::make_unique<engine::CancellationTokenSource>(); }

void InvertedMaskBlocks::OnDisable() { DisposeCts(); }

void InvertedMaskBlocks::OnDestroy() { DisposeCts(); }

void InvertedMaskBlocks::DisposeCts() {
  // Disable, destroy and the destructor may all come through here, so a second call must do
  // nothing.
  if (!_cts) return;
  _cts->Cancel();
  _cts.reset();
}

void InvertedMaskBlocks::Show() { gameObject().SetActive(true); }

void InvertedMaskBlocks::Hide() {
  _currentMask = nullptr;
  gameObject().SetActive(false);
}

void InvertedMaskBlocks::SetupFull(engine::RectTransform& block, engine::Vector2 size) {
  block.SetAnchoredPosition(engine::Vector2::zero());
  block.SetSizeDelta(size);
}

void InvertedMaskBlocks::Setup(engine::RectTransform& block, engine::Vector2 localMin, engine::Vector2 localMax) {
  // Relies on centre anchors and pivot: (-100,-50) to (300,50) gives position (100,0) and size
  // (400,100).
  block.SetAnchoredPosition({(localMin.x + localMax.x) / 2, (localMin.y + localMax.y) / 2});
  block.SetSizeDelta({std::max(0.0f, localMax.x - localMin.x), std::max(0.0f, localMax.y - localMin.y)});
}

void InvertedMaskBlocks::SetShaded(bool shaded) {
  if (_shade) _shade->alpha = shaded ? 1.0f : 0.0f;
}

void InvertedMaskBlocks::SetMaxSize() {
  gameObject().SetActive(true);
  _currentMask = nullptr;
  SetShaded(false);
  if (!_canvasRect) return;
  const engine::Rect area = _canvasRect->rect();
  const engine::Vector2 size{area.width, area.height};
  for (auto* block : {_leftBlock.get(), _rightBlock.get(), _upBlock.get(), _downBlock.get()})
    if (block) SetupFull(*block, size);
}

engine::Task<> InvertedMaskBlocks::ShowExcludeRect(engine::RectTransform* mask) {
  _currentMask = mask;
  // Activation comes before the token is read, because OnEnable is what creates its source.
  gameObject().SetActive(true);
  engine::ui::CanvasUpdateRegistry::ForceUpdateCanvases();
  const engine::CancellationToken token = _cts ? _cts->Token() : engine::CancellationToken();
  co_await UpdateBlocks(token);
}

engine::Task<> InvertedMaskBlocks::UpdateBlocks(engine::CancellationToken token) {
  co_await TutorialRectGeometry::WaitRectSettled(_currentMask.get(), token);
  // A full cover or a hide meanwhile forgot the hole, or the target went away: the cover stays.
  engine::Vector2 localMin, localMax;
  if (!_currentMask || !TutorialRectGeometry::TryWorldRectToLocal(_currentMask.get(), _canvasRect.get(), localMin,
                                                                   localMax))
    co_return;
  const engine::Rect area = _canvasRect->rect();
  const float xMin = area.xMin(), yMin = area.yMin(), xMax = area.xMax(), yMax = area.yMax();
  // Up and down span the full width, left and right only the hole's height, so the blocks do not
  // overlap. With an area of -500..500 by -300..300 and a hole from (-50,-20) to (50,20), up is
  // 1000 by 280 centred at (0,160) and left is 450 by 40 centred at (-275,0).
  if (_upBlock) Setup(*_upBlock, {xMin, localMax.y}, {xMax, yMax});
  if (_downBlock) Setup(*_downBlock, {xMin, yMin}, {xMax, localMin.y});
  if (_leftBlock) Setup(*_leftBlock, {xMin, localMin.y}, {localMin.x, localMax.y});
  if (_rightBlock) Setup(*_rightBlock, {localMax.x, localMin.y}, {xMax, localMax.y});
  // Shading waits until the blocks are in place, so the earlier full cover is not darkened.
  SetShaded(true);
  co_await engine::PostLateUpdate(token);
}
