#pragma once

#include "engine/task/TaskFwd.h"

// The terms of use and the privacy policy shown inside the game, where outgoing links are disabled.
class IPolicyWindowController {
 public:
  virtual ~IPolicyWindowController() = default;
  virtual engine::Task<> ShowPrivacyPolicyAsync() = 0;
  virtual engine::Task<> ShowTermsOfUseAsync() = 0;
};
