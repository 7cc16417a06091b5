#pragma once

#include "engine/di/Deps.h"
#include "engine/math/Vector2.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "ui/input/ISwipeInfoProvider.h"

// Turns a stroke on the screen into one of four directions: a stroke shorter than `SwipeThreshold` screen
// pixels (not scaled by the screen's density) is no swipe; otherwise the longer axis decides, a tie going to
// the vertical one. The subclasses sample the input once a frame from their creation until disposal; a
// stroke whose start was not seen is measured from the last start, or from (0, 0) before the first.
class SwipeDetectionControllerBase : public ISwipeInfoProvider {
 public:
  using Interfaces = engine::di::Implements<ISwipeInfoProvider, engine::IDisposable>;

  static constexpr float SwipeThreshold = 20;

  ~SwipeDetectionControllerBase() override;

  engine::rx::Subject<ESwipeDirection>& OnSwiped() override { return _onSwipe; }
  // Ends the per-frame sampling and completes the stream.
  void Dispose() override;
  // One frame's look at the input.
  virtual void OnFrame() = 0;

 protected:
  // Starts the per-frame sampling.
  void StartSampling();
  void ProcessSwipe(engine::Vector2 endPosition);

  engine::Vector2 _startPosition;

 private:
  engine::rx::CompositeDisposable _disposable;
  engine::rx::Subject<ESwipeDirection> _onSwipe;
  bool _disposed = false;
};

// Follows the first finger on the screen: it starts a stroke where it goes down and ends it where it is
// lifted or cancelled.
class SwipeDetectionControllerMobile final : public SwipeDetectionControllerBase {
 public:
  SwipeDetectionControllerMobile() { StartSampling(); }
  void OnFrame() override;
};

// Follows the left mouse button: a stroke from where it goes down to where it goes up.
class SwipeDetectionControllerDesktop final : public SwipeDetectionControllerBase {
 public:
  SwipeDetectionControllerDesktop() { StartSampling(); }
  void OnFrame() override;
};
