#pragma once

#include <memory>
#include <string>

#include "core/playevents/PlayEventType.h"

class PlayEvent;

// A play event described by hand (the developer quest test tool): `item` fills the event's key field,
// `value` its number.
struct PlayEventInfo {
  PlayEventType type = PlayEventType::None;
  std::string item;
  int value = 0;

  // The described event, or none for a type the tool cannot build. An item that does not name a member
  // of the field's enumeration, or is not a card id, fails with engine::FormatError or
  // engine::ArgumentError.
  std::unique_ptr<PlayEvent> CreateEvent() const;
};
