#pragma once

#include <string>

#include "engine/Event.h"

// The first attribution SDK's state: its permission-answer event and its own device id.
class IAttributionStateController {
 public:
  virtual ~IAttributionStateController() = default;
  virtual engine::Event<const std::string&>& OnIdfaResponse() = 0;
  virtual std::string GetAttributionDeviceId() = 0;
};
