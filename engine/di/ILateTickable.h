#pragma once

namespace engine::di {

// Ticked by `Container::LateTick()` once per frame, after the frame's late update.
class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

}  // namespace engine::di
