#pragma once

#include <string_view>

#include "engine/Event.h"

// The app-wide register of blocking UI open at this moment: full-screen flows and popups over which
// nothing may pop up by itself. Each owner marks its id open while it is on screen and closed when it
// goes; the register is a set of ids with one event and knows nothing about screens. Main thread only.
class IBlockingUiState {
 public:
  virtual ~IBlockingUiState() = default;

  // At least one id is open.
  virtual bool IsAnyOpen() const = 0;
  // Raised inside the SetOpen(…, false) that leaves the set empty, before it returns.
  virtual engine::Event<>& OnAllClosed() = 0;
  // Marks `id` open or closed; an empty id is ignored. There is no count per id.
  virtual void SetOpen(std::string_view id, bool open) = 0;
};
