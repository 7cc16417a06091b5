#pragma once

#include "engine/task/TaskFwd.h"

// What the game start asks of the first character choice above the board: whether it is open, whether
// this run began without a hero character, and the go-ahead to store a choice (one held back since the
// boot at once, later ones as they are confirmed). Unbound, the board takes the choice as closed.
class ICharacterChoiceGate {
 public:
  virtual ~ICharacterChoiceGate() = default;
  virtual bool IsOpen() const = 0;
  virtual bool WasNewPlayerAtStartup() const = 0;
  virtual engine::Task<> EnableImmediateApplyAsync() = 0;
};
