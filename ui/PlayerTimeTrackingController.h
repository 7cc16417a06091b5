#pragma once

#include "ui/IPlayerTimeTrackingController.h"

// The least form until play-time tracking lands: the game was not closed before this run.
class PlayerTimeTrackingController final : public IPlayerTimeTrackingController {
 public:
  engine::TimeSpan LastTimeGameOff() const override { return engine::TimeSpan::Zero(); }
  void MarkGameOpened() override {}
};
