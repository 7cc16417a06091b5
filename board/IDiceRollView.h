#pragma once

// The common kind of a roll view: the tile that hosts a roll context of its own (jail, granny).
class IDiceRollView {
 public:
  virtual ~IDiceRollView() = default;
};
