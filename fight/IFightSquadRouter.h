#pragma once

#include "core/playevents/EFightType.h"

class IFightSquad;

// Chooses the stored squad of a fight type.
class IFightSquadRouter {
 public:
  virtual ~IFightSquadRouter() = default;
  virtual IFightSquad& Get(EFightType type) = 0;
};
