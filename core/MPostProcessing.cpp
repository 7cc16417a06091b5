/*
 * Sets the global grading mix to zero on Awake and ignores requested amounts.
 */
#include "core/MPostProcessing.h"

#include "engine/render/Material.h"

void MPostProcessing::SetLUTAmount(float) {}

void MPostProcessing::Awake() {
  engine::Shader::SetGlobalFloat(LutMixProperty, 0.0f);
}
