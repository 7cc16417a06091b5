/*
 * Checks that adding the component sets the global shader float to 0, and that setting the LUT
 * amount to 1 or to 0 leaves that float alone.
 */
#include "core/MPostProcessing.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"

namespace m_post_processing_tests {

using engine::Shader;

TEST(MPostProcessingTest, CreationResetsTheGradingMixAndTheAmountChangesNothing) {
  testing_support::Harness harness;
  Shader::SetGlobalFloat("_LUTMix", 0.75f);

  auto& post = engine::GameObject::Create("PostProcessing").AddComponent<MPostProcessing>();
  post.material = engine::Material::Create("Hidden/Grading");
  EXPECT_EQ(Shader::GetGlobalFloat("_LUTMix"), 0.0f);

  MPostProcessing::SetLUTAmount(1.0f);
  EXPECT_EQ(Shader::GetGlobalFloat("_LUTMix"), 0.0f);
  // A non-zero value is planted first, because a call that wrote 0 would go unnoticed over a 0.
  Shader::SetGlobalFloat("_LUTMix", 0.4f);
  MPostProcessing::SetLUTAmount(0.0f);
  EXPECT_EQ(Shader::GetGlobalFloat("_LUTMix"), 0.4f) << "the amount neither raises nor resets the mix";
}

}  // namespace m_post_processing_tests
