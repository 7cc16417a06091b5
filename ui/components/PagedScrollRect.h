#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class RectTransform;
class Transform;
namespace ui {
class Image;
class ScrollRect;
}  // namespace ui
}  // namespace engine

// Turns a horizontal scroll view into a carousel of pages one viewport wide: a drag ends on the previous,
// the same or the next page (it must pass `_thresholdPercent` of a page to turn), the content glides to the
// page, one dot per page shows the current one, and the carousel turns by itself every
// `_autoScrollInterval` scaled seconds, wrapping after the last page. The content's anchored X is
// −page width × page at rest, so the content is anchored at its left edge.
class PagedScrollRect : public engine::Component, public engine::ui::IBeginDragHandler, public engine::ui::IEndDragHandler {
 public:
  // Distance under which a glide ends on its target.
  static constexpr float SnapPageTreshold = 0.05f;

  float _snapSpeed = 15;
  float _thresholdPercent = 0.08f;
  engine::Ref<engine::ui::ScrollRect> _scrollRect;
  engine::Ref<engine::Transform> _pageIndicatorContainer;
  // One dot, copied per page.
  engine::Ref<engine::ui::Image> _pageIndicatorPrefab;
  engine::Color _activeColor = engine::Color::white();
  engine::Color _inactiveColor{0.5f, 0.5f, 0.5f, 1};
  float _autoScrollInterval = 3;
  bool _autoScrollEnabled = true;
  std::optional<engine::CancellationTokenSource> _autoScrollCts;
  std::int32_t _currentPage = 0;
  engine::Ref<engine::RectTransform> _content;
  engine::Ref<engine::RectTransform> _viewport;
  float _pageWidth = 0;
  bool _isLerping = false;
  engine::Vector2 _targetPos;
  std::vector<engine::Ref<engine::ui::Image>> _pageIndicators;

  // Rebuilds the dots once this frame's layout is done and starts the automatic turning; the current page
  // is kept, within the new page count.
  engine::Task<> Init();
  std::int32_t PageCount() const;
  void SnapToPage(std::int32_t pageIndex);
  void StartAutoScroll();
  void StopAutoScroll();
  void UpdateDots();

  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void TakeScrollParts();
  static engine::Task<> Rebuild(engine::Ref<PagedScrollRect> self, std::uint64_t generation);
  // Counts the calls of Init, so that of two in one frame only the later one makes the dots.
  std::uint64_t initGeneration_ = 0;
  static engine::Task<> AutoScrollLoop(engine::Ref<PagedScrollRect> self, engine::CancellationToken token);
};
