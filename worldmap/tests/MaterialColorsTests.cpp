/*
 * Checks components that tint a sprite renderer through their own copy of a material, so that the
 * shared template keeps its colour. A test builds a prop, sets the component's fields, runs one
 * frame to let it start, and then compares the renderer's slots with the template materials the
 * fixture remembers. Bad settings must leave the colours alone and show up as error lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/RandomColorPreset.h"
#include "engine/LogCapture.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"
#include "worldmap/scene/MaterialColors.h"

namespace material_colors_tests {

using engine::Color;
using engine::GameObject;
using engine::Material;

// An object with a sprite renderer of `slots` materials, each grey and shared with the template.
class MaterialColorsTest : public ::testing::Test {
 protected:
  // Each call replaces the remembered templates, so a test that makes a second prop must finish
  // its checks on the first one's templates before that.
  engine::SpriteRenderer& Prop(int slots) {
    auto& object = GameObject::Create("Prop");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < slots; ++i) {
      materials.push_back(Material::Create("Standard", "Slot" + std::to_string(i)));
      // Grey is none of the colours the tests tint with, so a slot that still reads grey was not
      // touched.
      materials.back()->SetColor(Color::gray());
    }
    shared_ = materials;
    renderer.SetSharedMaterials(materials);
    return renderer;
  }

  testing_support::Harness h;
  std::vector<std::shared_ptr<Material>> shared_;
};

TEST_F(MaterialColorsTest, APresetTintsItsOwnCopyOfTheChosenSlot) {
  engine::SpriteRenderer& renderer = Prop(3);
  auto& colors = renderer.gameObject().AddComponent<RandomMaterialColors>();
  colors._materialID = 1;
  auto preset = std::make_shared<RandomColorPreset>();
  preset->colors = {Color::red(), Color::blue()};
  colors._colorPreset = preset;
  // The seed makes the draw repeatable, but the test accepts either preset colour and so does not
  // depend on which one comes up.
  engine::Random::Seed(3);
  h.RunFrames(1);
  ASSERT_TRUE(colors._materialInstance);
  const Color tint = renderer.sharedMaterials()[1]->color();
  EXPECT_TRUE(tint == Color::red() || tint == Color::blue());
  // Both must be the same object, not just the same colour; otherwise later colour changes to the
  // instance would not show on the renderer.
  EXPECT_EQ(renderer.sharedMaterials()[1], colors._materialInstance);
  EXPECT_EQ(shared_[1]->color(), Color::gray()) << "the template's material is untouched";
  EXPECT_EQ(renderer.sharedMaterials()[0]->color(), Color::gray());

  // A default preset tints white.
  colors._colorPreset = std::make_shared<RandomColorPreset>();
  // This recolours the slot in the call itself, with no frame in between.
  colors.ChangeColorImmediately();
  EXPECT_EQ(renderer.sharedMaterials()[1]->color(), Color::white());
}

TEST_F(MaterialColorsTest, ASlotOutOfRangeOrAMissingPresetIsLoggedAndTintsNothing) {
  struct Case {
    int materialID;
    bool preset;
    std::string error;
  };
  // With two materials the valid slots are 0 and 1, so 2 and -1 are the nearest values outside on
  // either side. The last case has a valid slot, which leaves the missing preset as the sole cause
  // of its error.
  for (const Case& c : {Case{2, true, "Material ID 2 is out of range! Object has only 2 materials."},
                        Case{-1, true, "Material ID -1 is out of range! Object has only 2 materials."},
                        Case{0, false, "Color Preset is not assigned!"}}) {
    engine::LogCapture log;
    engine::SpriteRenderer& renderer = Prop(2);
    auto& colors = renderer.gameObject().AddComponent<RandomMaterialColors>();
    colors._materialID = c.materialID;
    if (c.preset) colors._colorPreset = std::make_shared<RandomColorPreset>();
    h.RunFrames(1);
    const auto errors = log.Lines(engine::LogType::Error);
    // Props from earlier rounds are still in the scene, so a single error also shows that a failed
    // component does not log again on later frames.
    ASSERT_EQ(errors.size(), 1u) << c.materialID;
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    for (const auto& material : renderer.sharedMaterials()) EXPECT_EQ(material->color(), Color::gray());
  }
  // Before its first frame nothing is there to tint.
  engine::LogCapture log;
  auto& fresh = Prop(1).gameObject().AddComponent<RandomMaterialColors>();
  // No frame has run since the component was added, so it has made no material copy yet and
  // validation must refuse.
  EXPECT_FALSE(fresh.ValidateComponents());
  EXPECT_NE(log.Lines(engine::LogType::Error).at(0).find("Material instance not initialized!"), std::string::npos);
}

TEST_F(MaterialColorsTest, AChangerTintsACopyOfItsMaterialAndSaysWhatIsMissing) {
  engine::SpriteRenderer& renderer = Prop(1);
  auto& changer = renderer.gameObject().AddComponent<MaterialColorChanger>();
  changer._targetMaterial = shared_[0];
  // A single colour leaves no choice to chance, so the result can be compared exactly.
  changer._colors = {Color::green()};
  h.RunFrames(1);
  ASSERT_TRUE(changer._materialInstance);
  EXPECT_EQ(renderer.sharedMaterial(), changer._materialInstance);
  EXPECT_EQ(renderer.sharedMaterial()->color(), Color::green());
  EXPECT_EQ(shared_[0]->color(), Color::gray());

  // The capture starts after the first changer has been set up, so the lines counted below come
  // from the unconfigured one.
  engine::LogCapture log;
  auto& empty = Prop(1).gameObject().AddComponent<MaterialColorChanger>();
  h.RunFrames(1);
  const auto errors = log.Lines(engine::LogType::Error);
  // Both problems are reported in one pass, the material first: the check does not stop at the
  // first thing it finds missing.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Material is not assigned!"), std::string::npos);
  EXPECT_NE(errors[1].find("Color array is empty!"), std::string::npos);
  EXPECT_FALSE(empty.ValidateComponents());
}

}  // namespace material_colors_tests
