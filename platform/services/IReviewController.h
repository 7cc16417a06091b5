#pragma once

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

// Asks the store to show its in-app review form. The store never tells whether the player rated, so the
// request completes the same way in every case; every request is announced first.
class IReviewController {
 public:
  virtual ~IReviewController() = default;
  virtual engine::Task<> RequestReview() = 0;
  engine::Event<> OnReviewRequested;
};
