#pragma once

// Names the store review prompt in the container: it asks for a store rating on the board at most five
// times over the player's life, with growing pauses. It has no operations of its own.
class IRateUsController {
 public:
  virtual ~IRateUsController() = default;
};
