#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// Least form until StreetKingEventModel exists. The street-king league's save as far as the bots'
// migration reads it, registered under the league's model name without a storage: the running event and
// its bots.
struct StreetKingEventModelStandIn {
  std::string ActiveEventId;
  std::vector<std::string> BotIds;
  DROMAK_RECORD(StreetKingEventModelStandIn, ActiveEventId, BotIds)
};

DROMAK_TYPE(StreetKingEventModelStandIn, "StreetKing.StreetKingEventModel")
