#pragma once

#include "board/IDiceRollView.h"

// The granny tile as the granny roll state sees it.
class IGrannyRollView : public IDiceRollView {
 public:
  // Set once the visit's roll was thrown, kept in the tile's record.
  virtual bool HasRolled() const = 0;
  virtual void SetHasRolled(bool value) = 0;
  virtual void PlayStartVisuals() = 0;
};
