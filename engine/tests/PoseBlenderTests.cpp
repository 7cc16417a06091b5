#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

namespace pose_blender_tests {

using namespace engine;
using ::testing::ElementsAre;

// Two clips writing the same properties of an "arm" child with different values.
struct Pose {
  float euler;
  float active;
  float alpha;
  const char* name;
};

AnimationClip PoseClip(const Pose& pose, float& alpha, std::vector<std::string>& written) {
  AnimationClip clip;
  clip.name = pose.name;
  auto curve = [&](ClipProperty property, float value) {
    ClipCurve c;
    c.path = "arm";
    c.property = property;
    c.curve = AnimationCurve::Constant(0, 1, value);
    return c;
  };
  clip.curves.push_back(curve(ClipProperty::LocalEulerZ, pose.euler));
  clip.curves.push_back(curve(ClipProperty::Active, pose.active));
  ClipCurve fade = curve(ClipProperty::Custom, pose.alpha);
  fade.channel = "alpha";
  fade.apply = [&alpha](GameObject&, float v) { alpha = v; };
  clip.curves.push_back(fade);
  // Unnamed: cannot be mixed with the other clip's.
  ClipCurve mark = curve(ClipProperty::Custom, 0);
  mark.apply = [&written, name = std::string(pose.name)](GameObject&, float) { written.push_back(name); };
  clip.curves.push_back(mark);
  return clip;
}

TEST(PoseBlender, MixesEachPropertyByWeightAndKeepsTheCurrentValueForTheRest) {
  testing_support::Harness h;
  GameObject& root = GameObject::Create("hero");
  Transform& arm = GameObject::Create("arm", &root.transform()).transform();
  float alpha = -1;
  std::vector<std::string> written;
  const AnimationClip a = PoseClip({-10, 1, 1.0f, "a"}, alpha, written);
  const AnimationClip b = PoseClip({10, 0, 0.2f, "b"}, alpha, written);

  struct Case {
    float wa, wb, startEuler;
    float euler;
    bool active;
    float alpha;
    const char* lastWritten;
  };
  const Case cases[] = {
      // Full weight: the weighted mean of the clips' values (-2° reads back as 358).
      {0.6f, 0.4f, 0, 358, true, 0.68f, "a"},
      {0.4f, 0.6f, 0, 2, false, 0.52f, "b"},
      // Above 1 in total: normalised.
      {1.5f, 0.5f, 0, 355, true, 0.8f, "a"},
      // Half the weight left: it keeps the current -10° (read back as 350, taken on the near turn) and
      // the current active flag; equal weights write in the order added.
      {0.25f, 0.25f, 350, 355, true, 0.6f, "b"},
      // One clip alone at full weight is its own pose.
      {0, 1, 123, 10, false, 0.2f, "b"},
  };
  for (const Case& c : cases) {
    arm.SetLocalEulerAngles({0, 0, c.startEuler});
    arm.gameObject().SetActive(true);
    written.clear();
    PoseBlender blend;
    blend.Add(a, 0.5f, c.wa);
    blend.Add(b, 0.5f, c.wb);
    blend.Apply(root);
    const std::string at = "weights " + std::to_string(c.wa) + " / " + std::to_string(c.wb);
    EXPECT_NEAR(arm.localEulerAngles().z, c.euler, 1e-3f) << at;
    EXPECT_EQ(arm.gameObject().activeSelf(), c.active) << at;
    EXPECT_NEAR(alpha, c.alpha, 1e-5f) << at << ": named custom channels mix over their writers";
    ASSERT_FALSE(written.empty()) << at;
    EXPECT_EQ(written.back(), c.lastWritten) << at << ": the heaviest unnamed curve wins";
  }
}

}  // namespace pose_blender_tests
