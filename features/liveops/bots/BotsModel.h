#pragma once

#include <map>
#include <string>

#include "engine/serialization/Record.h"
#include "features/liveops/bots/Bot.h"

// Every bot of every running live-ops event, keyed by id.
struct BotsModel {
  std::string Version = "1.43.0";
  std::map<std::string, Bot> ActiveBotsById;
  DROMAK_RECORD(BotsModel, Version, ActiveBotsById)
};

DROMAK_TYPE(BotsModel, "LiveOps.Bots.BotsModel")
