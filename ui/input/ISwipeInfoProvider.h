#pragma once

#include "engine/IDisposable.h"
#include "engine/rx/Subject.h"
#include "ui/input/ESwipeDirection.h"

// The swipes of the screen, one direction per finished stroke. Disposing the provider completes the stream.
class ISwipeInfoProvider : public engine::IDisposable {
 public:
  virtual engine::rx::Subject<ESwipeDirection>& OnSwiped() = 0;
};
