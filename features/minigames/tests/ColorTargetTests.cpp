/*
 * Checks how a ColorTarget colours the graphic on its own object from a preset bundle, and what it
 * logs when it can't. The first test runs a table of cases, each on a new UI object, and calls
 * ApplyColor by hand; the second lets activation of the object do the colouring. Both draw on one
 * small bundle with a single scheme, so a lookup outside it exercises a failure path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "features/minigames/ColorTarget.h"
#include "tests/support/Harness.h"
#include "ui/ColorPresetBundle.h"

namespace color_target_tests {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kClear{0, 0, 0, 0};

// Holds the Positive scheme with Label in red and Button in green. Main and the Gold scheme are
// left out on purpose of the table below, which asks for them as the missing element and the
// missing scheme.
std::shared_ptr<const ColorPresetBundle> Bundle() {
  auto bundle = std::make_shared<ColorPresetBundle>();
  ElementUIStylePreset positive;
  positive._colorPreset = EColorPreset::Positive;
  positive._presets = {{EElementUI::Label, {1, 0, 0, 1}}, {EElementUI::Button, kGreen}};
  bundle->_stylePresets = {positive};
  return bundle;
}

// A graphic of the same object takes the scheme's colour of its element; a scheme without the element gives
// transparent black; a missing scheme, bundle or graphic colours nothing and says why.
TEST(ColorTargetTest, ApplyColorTakesTheSchemesColourOfTheElementOrSaysWhyNot) {
  testing_support::Harness harness;
  struct Case {
    const char* name;
    bool bundle;
    bool graphic;
    EColorPreset preset;
    EElementUI element;
    engine::Color expected;
    engine::LogType logType;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"scheme colour", true, true, EColorPreset::Positive, EElementUI::Button, kGreen, engine::LogType::Log, ""},
      {"element missing", true, true, EColorPreset::Positive, EElementUI::Main, kClear, engine::LogType::Error,
       "Main not found for color Positive"},
      {"scheme missing", true, true, EColorPreset::Gold, EElementUI::Button, kGrey, engine::LogType::Error,
       "Color not found for Element: Button, Preset: Gold"},
      {"no bundle", false, true, EColorPreset::Positive, EElementUI::Button, kGrey, engine::LogType::Warning,
       "ColorPresetBundle is not assigned."},
      {"no graphic", true, false, EColorPreset::Positive, EElementUI::Button, kGrey, engine::LogType::Warning,
       "Graphic component not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& object = engine::GameObject::CreateUI(c.name);
    engine::ui::Image* image = nullptr;
    if (c.graphic) {
      image = &object.AddComponent<engine::ui::Image>();
      // Grey is in no scheme, so an image that is still grey afterwards shows that ApplyColor left
      // it alone.
      image->SetColor(kGrey);
    }
    auto& target = object.AddComponent<ColorTarget>();
    target._bundle = c.bundle ? Bundle() : nullptr;
    target._preset = c.preset;
    target._element = c.element;
    // The capture starts after the setup, right before the call under test, so the line count
    // below concerns ApplyColor.
    engine::LogCapture log;
    target.ApplyColor();
    if (image) {
      EXPECT_EQ(image->color(), c.expected);
    }
    if (*c.message) {
      EXPECT_TRUE(log.Contains(c.logType, c.message)) << log.Dump();
    } else {
      // Success has to be silent as well as correct, and the target must remember the colour it
      // gave.
      EXPECT_EQ(log.Lines().size(), 0u) << log.Dump();
      EXPECT_EQ(target._appliedColor, c.expected);
    }
  }
}

// Set up before its object wakes with a bundle, the target colours its graphic at once.
TEST(ColorTargetTest, AnObjectCreatedWithABundleIsColouredAtOnce) {
  testing_support::Harness harness;
  auto& object = engine::GameObject::CreateUI("Label");
  // An inactive object holds back the waking of components added to it, which leaves time to
  // assign the bundle and element first.
  object.SetActive(false);
  auto& image = object.AddComponent<engine::ui::Image>();
  auto& target = object.AddComponent<ColorTarget>();
  target._bundle = Bundle();
  target._element = EElementUI::Label;
  object.SetActive(true);
  EXPECT_EQ(image.color(), (engine::Color{1, 0, 0, 1}));
  // The target found the graphic by itself, as the test assigns none.
  EXPECT_EQ(target._graphic.get(), &image);
}

}  // namespace color_target_tests
