/*
 * Runs the carousel on the content's anchored X. Rebuild measures the page width and makes the
 * dots at the end of a frame, then starts the timer loop; until then the width is 0 and PageCount
 * answers 1. A finished drag and the timer both go through SnapToPage, which only stores a target,
 * and Update moves the content there. The two sides share `_isLerping`: a snap sets it, arrival
 * clears it, and the timer skips its turn while it is set.
 */
#include "ui/components/PagedScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

void PagedScrollRect::Awake() { TakeScrollParts(); }

void PagedScrollRect::TakeScrollParts() {
  if (!_scrollRect) return;
  if (!_content) _content = _scrollRect->content;
  if (!_viewport) _viewport = _scrollRect->viewport;
}

std::int32_t PagedScrollRect::PageCount() const {
  if (!_content || !_viewport || _pageWidth <= 0) return 1;
  const float beyond = _content->rect().width - _viewport->rect().width;
  // The first page needs no scrolling and each started page width beyond the viewport adds one:
  // content 1000 wide in a viewport of 300 gives ceil(700 / 300) + 1 = 4.
  const double pages = std::ceil(static_cast<double>(beyond) / _pageWidth) + 1;
  // Clamped while still a double, because converting an out-of-range double to an integer is
  // undefined. Content narrower than the viewport still counts as one page.
  return static_cast<std::int32_t>(std::clamp(pages, 1.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

engine::Task<> PagedScrollRect::Init() { return Rebuild(engine::Ref<PagedScrollRect>(this), ++initGeneration_); }

// Static with a reference to itself, since the component may be destroyed while the coroutine
// waits; `self` can be tested afterwards, a plain `this` could not.
engine::Task<> PagedScrollRect::Rebuild(engine::Ref<PagedScrollRect> self, std::uint64_t generation) {
  if (self->_pageIndicatorContainer) {
    const std::vector<engine::Transform*> old = self->_pageIndicatorContainer->children();
    for (engine::Transform* dot : old) {
      // Hidden at once, so a count this frame no longer sees it.
      dot->gameObject().SetActive(false);
      engine::Object::Destroy(dot->gameObject());
    }
  }
  self->_pageIndicators.clear();
  // A template that set the scroll view after creating the carousel is read now.
  self->TakeScrollParts();
  if (self->_scrollRect) {
    self->_scrollRect->movementType = engine::ui::ScrollRect::MovementType::Elastic;
    // Inertia would keep moving the content after release, against the glide in Update.
    self->_scrollRect->inertia = false;
  }
  // The content's layout of this frame is done by its end.
  engine::Wait frameEnd = engine::EndOfFrame();
  co_await frameEnd;
  // Ends a run whose component is gone or which a later Init has overtaken.
  if (!self || self->initGeneration_ != generation) co_return;
  self->_pageWidth = self->_viewport ? self->_viewport->rect().width : 0;
  const std::int32_t pages = self->PageCount();
  // Pages may have gone (an offer ended): the carousel stays on the last one that is left.
  if (self->_currentPage >= pages) self->SnapToPage(pages - 1);
  if (self->_pageIndicatorContainer && self->_pageIndicatorPrefab) {
    for (std::int32_t i = 0; i < pages; ++i) {
      auto& made = engine::Instantiate(self->_pageIndicatorPrefab->gameObject(), self->_pageIndicatorContainer.get());
      made.SetActive(true);
      auto* dot = made.GetComponent<engine::ui::Image>();
      dot->SetColor(i == self->_currentPage ? self->_activeColor : self->_inactiveColor);
      self->_pageIndicators.emplace_back(dot);
    }
  }
  self->StartAutoScroll();
}

void PagedScrollRect::OnBeginDrag(engine::ui::PointerEventData&) { StopAutoScroll(); }

void PagedScrollRect::OnEndDrag(engine::ui::PointerEventData&) {
  if (!_content) return;
  // Distance dragged from the current page's rest position; positive means pulled right, towards
  // the previous page. With width 300, page 1 and X at -270, d is 30, past the threshold of 300 ×
  // 0.08 = 24, so page 0 is chosen.
  const float d = _content->anchoredPosition().x + _pageWidth * static_cast<float>(_currentPage);
  std::int32_t page = _currentPage;
  if (std::abs(d) > _pageWidth * _thresholdPercent) page = d > 0 ? _currentPage - 1 : _currentPage + 1;
  // A pull beyond the first or last page glides back to it. PageCount is at least 1, so the
  // clamp's upper bound is never below 0.
  SnapToPage(std::clamp(page, 0, PageCount() - 1));
  StartAutoScroll();
}

void PagedScrollRect::SnapToPage(std::int32_t pageIndex) {
  _currentPage = std::clamp(pageIndex, 0, PageCount() - 1);
  _targetPos = {-_pageWidth * static_cast<float>(_currentPage), _content ? _content->anchoredPosition().y : 0};
  _isLerping = true;
  UpdateDots();
}

void PagedScrollRect::UpdateDots() {
  for (std::size_t i = 0; i < _pageIndicators.size(); ++i)
    if (_pageIndicators[i])
      _pageIndicators[i]->SetColor(static_cast<std::int32_t>(i) == _currentPage ? _activeColor : _inactiveColor);
}

void PagedScrollRect::Update() {
  if (!_isLerping || !_content) return;
  const engine::Vector2 position = _content->anchoredPosition();
  // Share of the remaining distance covered this frame: 0.02 s × 15 = 0.3. The limit of 1 keeps a
  // long frame from overshooting the target.
  const float k = std::clamp(engine::Time::deltaTime() * _snapSpeed, 0.0f, 1.0f);
  const engine::Vector2 next = position + (_targetPos - position) * k;
  // Moving by a share only ever approaches the target, so the last bit is closed by setting it
  // exactly.
  if ((_targetPos - next).magnitude() < SnapPageTreshold) {
    _content->SetAnchoredPosition(_targetPos);
    _isLerping = false;
  } else {
    _content->SetAnchoredPosition(next);
  }
}

void PagedScrollRect::StartAutoScroll() {
  if (!_autoScrollEnabled) return;
  // The previous loop is cancelled before its source is replaced; otherwise two loops would turn
  // the pages.
  if (_autoScrollCts) _autoScrollCts->Cancel();
  _autoScrollCts.emplace();
  AutoScrollLoop(engine::Ref<PagedScrollRect>(this), _autoScrollCts->Token()).Forget();
}

void PagedScrollRect::StopAutoScroll() {
  if (!_autoScrollCts) return;
  _autoScrollCts->Cancel();
  _autoScrollCts->Dispose();
  _autoScrollCts.reset();
}

void PagedScrollRect::OnDestroy() { StopAutoScroll(); }

engine::Task<> PagedScrollRect::AutoScrollLoop(engine::Ref<PagedScrollRect> self, engine::CancellationToken token) {
  while (self && !token.IsCancellationRequested()) {
    engine::Wait interval = engine::Delay(self->_autoScrollInterval, engine::TimeKind::Scaled, token);
    try {
      co_await interval;
    } catch (const engine::OperationCanceled&) {
      // Cancelling during the delay arrives as this exception and is the normal way for the loop
      // to end.
      co_return;
    }
    if (!self || token.IsCancellationRequested()) co_return;
    const bool shown = self->_scrollRect && self->_scrollRect->gameObject().activeInHierarchy();
    // The remainder wraps the last page to the first: with 4 pages, (3 + 1) % 4 = 0. While hidden
    // or gliding the turn is skipped, and the loop waits another interval.
    if (!self->_isLerping && shown) self->SnapToPage((self->_currentPage + 1) % self->PageCount());
  }
}
