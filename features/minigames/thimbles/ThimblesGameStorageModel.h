#pragma once

#include <string>

#include "engine/serialization/Record.h"

namespace Thimbles_MiniGame {

// Whether the thimbles intro dialogue has been gone through once; from then on neither game shows it.
struct ThimblesGameStorageModel {
  std::string Version = "1.36.0";
  bool HasThimblesOpened = false;
  DROMAK_RECORD(ThimblesGameStorageModel, Version, HasThimblesOpened)
};

}  // namespace Thimbles_MiniGame

DROMAK_TYPE(Thimbles_MiniGame::ThimblesGameStorageModel, "Thimbles_MiniGame.ThimblesGameStorageModel")
