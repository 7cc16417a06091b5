#pragma once

// A second-order spring over one float: the position follows a moving target with the given natural
// frequency, damping and response (how much it anticipates the target's speed), integrated in as many
// sub-steps as stability needs for the frame time.
class AnimationSpring {
 public:
  float frequency = 1;
  float damping = 0.5f;
  float response = 2;

  // At rest at `x`.
  void ResetState(float x);
  void Tick(float dt, float target);
  float position() const { return position_; }
  float velocity() const { return velocity_; }

 private:
  float position_ = 0;
  float velocity_ = 0;
  float previousTarget_ = 0;
};
