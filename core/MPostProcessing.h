#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

// Sits on the scene's post-processing object. Colour grading is not applied: the global "_LUTMix" that the
// grading shader reads is reset to 0 when the object is created, and nothing raises it again.
class MPostProcessing : public engine::Component {
 public:
  static constexpr const char* LutMixProperty = "_LUTMix";

  // Does nothing: the grading amount is fixed at 0.
  static void SetLUTAmount(float amount);

  // Set on the object; not read.
  std::shared_ptr<engine::Material> material;

 protected:
  void Awake() override;
};
