/*
 * Checks two kinds of map art data: the extra art looked up by district, and the colour presets
 * read from JSON. Most cases use small inline data, where a wrong order or a bad entry is easy to
 * place; the last test reads the presets that ship.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/MapAdditionalArtsBundle.h"
#include "content/RandomColorPreset.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "tests/support/SourceTree.h"

namespace map_art_tests {

TEST(MapAdditionalArtsBundleTest, TheFirstEntryOfADistrictAnswersAndAnUnknownOneGivesNone) {
  // District 1 stands on both sides of district 0, so the lookup has to go by the district value,
  // not the list position, and keep the first match: "first", not "second".
  const MapAdditionalArtsBundle bundle({{1, {AssetReference("first")}, {}, {}},
                                        {0, {AssetReference("zero")}, {}, {}},
                                        {1, {AssetReference("second")}, {}, {}}});
  const MapAdditionalArt* one = bundle.GetFightLocations(1);
  ASSERT_NE(one, nullptr);
  ASSERT_EQ(one->FightLocations.size(), 1u);
  EXPECT_EQ(one->FightLocations[0].RuntimeKey, "first");
  ASSERT_NE(bundle.GetFightLocations(0), nullptr);
  EXPECT_EQ(bundle.GetFightLocations(0)->FightLocations[0].RuntimeKey, "zero");
  EXPECT_EQ(bundle.GetFightLocations(7), nullptr);
  EXPECT_EQ(bundle.GetFightLocations(-1), nullptr);
  EXPECT_EQ(MapAdditionalArtsBundle().GetFightLocations(0), nullptr);
}

TEST(RandomColorPresetTest, PresetsReadTheirColoursAndAnUnreadableOneIsLeftOut) {
  engine::LogCapture log;
  const auto presets = RandomColorPreset::Parse(engine::json::Parse(R"({"presets": [
    {"presetName": "Cars", "colors": [[1, 0, 0], [0, 0.5, 1, 0.5]]},
    {"presetName": "Broken", "colors": [[1, "red", 0]]},
    {}
  ]})"));
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_EQ(presets[0]->presetName, "Cars");
  ASSERT_EQ(presets[0]->colors.size(), 2u);
  // Three components leave alpha at 1; a fourth, when given, is the alpha.
  EXPECT_EQ(presets[0]->colors[0], (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(presets[0]->colors[1], (engine::Color{0, 0.5f, 1, 0.5f}));
  // An entry without values is the default preset: one white.
  EXPECT_EQ(presets[1]->presetName, "Default");
  ASSERT_EQ(presets[1]->colors.size(), 1u);
  EXPECT_EQ(presets[1]->colors[0], engine::Color::white());
  // The message counts entries in the input: "Broken" is entry 1 there, while index 1 of the
  // result is the empty entry after it.
  ASSERT_EQ(log.Lines(engine::LogType::Error).size(), 1u);
  EXPECT_NE(log.Lines(engine::LogType::Error)[0].find("Preset 1"), std::string::npos);
}

TEST(RandomColorPresetTest, TheShippedPresetsAllHaveColours) {
  testing_support::ShippedData shipped;
  const auto presets = RandomColorPreset::LoadShipped();
  ASSERT_EQ(presets.size(), 3u);
  for (const auto& preset : presets) EXPECT_FALSE(preset->colors.empty()) << preset->presetName;
}

}  // namespace map_art_tests
