#pragma once

// The part of the platform controller the app object needs: it opens the black box's valve as soon as
// analytics may receive the trail. Returns at once.
class IPlatformController {
 public:
  virtual ~IPlatformController() = default;
  virtual void OpenBlackBoxValveEarly() = 0;
};
