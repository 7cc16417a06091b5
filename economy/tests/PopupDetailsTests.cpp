/*
 * Checks the titles and the colour style that PopupDetails puts on a result popup. A header is
 * built either from a reward, whose type and character rarity choose texts and colour, or from a
 * colour and two text keys passed in directly; a lose title draws its key at random. Styles come
 * from a preset bundle and texts from a fake localization, and the roster's added event marks
 * characters as new. The random source is global, so the lose-title test swaps it and puts the old
 * one back.
 */
#include "economy/presentation/PopupDetails.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/DromakInfoData.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksController.h"
#include "core/RewardContainer.h"
#include "engine/LogCapture.h"
#include "engine/random/Random.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/DromaksControllerStub.h"
#include "tests/support/FakeLocalization.h"
#include "ui/ColorPresetBundle.h"

namespace popup_details_tests {

using Roster = testing_support::DromaksControllerStub;

// Knows a character by its rarity alone. An id outside the map gives null, which the "unknown
// card" case relies on.
class Templates final : public testing_support::DromakTemplatesStub {
 public:
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    const auto found = rarities.find(id);
    if (found == rarities.end()) return nullptr;
    // A new object is made on each call, so callers can compare the contents but not the pointers.
    return std::make_shared<const DromakInfoData>(DromakInfoData{id, found->second, {}});
  }
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(bool) const override { return nullptr; }
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return nullptr; }
  // One id for each rarity the header tests use. Id 77 must stay out of this map, or the unknown
  // card would get a rarity.
  std::map<std::int32_t, ERarity> rarities{{1, ERarity::Common}, {2, ERarity::Rare}, {3, ERarity::Epic},
                                            {4, ERarity::Legendary}, {1001, ERarity::Boss}};
};

// For a character reward the payload holds the character's id as text; for other types the tests
// leave it empty.
std::shared_ptr<RewardContainer> Reward(EItemType type, std::vector<std::string> payload = {}) {
  return std::make_shared<RewardContainer>("R", std::move(payload), type, std::nullopt, 1, 1, 1, "", "");
}

// The header of a reward by its type: a subscription in gold, a character in its rarity's scheme with the
// "new" bottom title once for a character just added to the roster, anything else the prize header.
TEST(PopupDetailsTest, TheHeaderOfARewardFollowsItsType) {
  // The presets carry no colours, because this test compares which preset was chosen and not what
  // is in it.
  auto bundle = std::make_shared<ColorPresetBundle>();
  for (EColorPreset preset : {EColorPreset::Positive, EColorPreset::Gold, EColorPreset::Neutral, EColorPreset::Ocean,
                              EColorPreset::Lavanda})
    bundle->_stylePresets.push_back(ElementUIStylePreset{preset, {}});
  auto terms = std::make_shared<FakeLocalization>();
  terms->terms[DeviceLanguage::English] = {{"Main/title.prize", "Prize"},
                                          {"PopupInfo/Buyed", "Bought"},
                                          {"PopupInfo/Premium", "Premium"},
                                          {"Main/new_dromak_window.title", "Character"},
                                          {"Main/new_dromak_window.title.bottom", "New!"},
                                          {"Main/dromak_window.title.bottom", "Again"}};
  auto roster = std::make_shared<Roster>();
  // Has to be built before the roster raises its added event further down, since the "new" title
  // depends on having heard it.
  PopupDetails details(bundle, terms, roster, std::make_shared<Templates>());

  struct Case {
    const char* name;
    std::shared_ptr<RewardContainer> reward;
    const char* up;
    const char* down;
    EColorPreset style;
  };
  // Common and boss characters share the neutral scheme. An unknown character keeps the character
  // titles and falls back to the positive scheme, and a null reward gets the same header as
  // roubles.
  const std::vector<Case> cases = {
      {"roubles", Reward(EItemType::RUB), "Prize", "", EColorPreset::Positive},
      {"none", nullptr, "Prize", "", EColorPreset::Positive},
      {"subscription", Reward(EItemType::Subscription), "Bought", "Premium", EColorPreset::Gold},
      {"common card", Reward(EItemType::ConcreteDromak, {"1"}), "Character", "Again", EColorPreset::Neutral},
      {"rare card", Reward(EItemType::ConcreteDromak, {"2"}), "Character", "Again", EColorPreset::Ocean},
      {"epic card", Reward(EItemType::ConcreteDromak, {"3"}), "Character", "Again", EColorPreset::Lavanda},
      {"boss card", Reward(EItemType::ConcreteDromak, {"1001"}), "Character", "Again", EColorPreset::Neutral},
      {"unknown card", Reward(EItemType::ConcreteDromak, {"77"}), "Character", "Again", EColorPreset::Positive},
  };
  for (const Case& c : cases) {
    const ResultViewData data = details.CreateForReward(c.reward.get());
    EXPECT_EQ(data.LocalizedUpTitle, c.up) << c.name;
    EXPECT_EQ(data.LocalizedDownTitle, c.down) << c.name;
    ASSERT_TRUE(data.Style) << c.name;
    EXPECT_EQ(data.Style->_colorPreset, c.style) << c.name;
  }

  // Marks character 2 as new. The first header made for it uses up the mark, so an identical
  // request right after says "Again"; creating a header is therefore not free of side effects.
  roster->added.Raise(std::vector<DromakCard>{DromakCard{.ID = 2}});
  EXPECT_EQ(details.CreateForReward(Reward(EItemType::ConcreteDromak, {"2"}).get()).LocalizedDownTitle, "New!");
  EXPECT_EQ(details.CreateForReward(Reward(EItemType::ConcreteDromak, {"2"}).get()).LocalizedDownTitle, "Again")
      << "a character is new once";
  // A legendary character gets the same scheme as a subscription.
  EXPECT_EQ(details.CreateForReward(Reward(EItemType::ConcreteDromak, {"4"}).get()).Style->_colorPreset,
            EColorPreset::Gold);
  // A scheme the bundle lacks leaves the header without a style.
  std::erase_if(bundle->_stylePresets, [](const ElementUIStylePreset& s) { return s._colorPreset == EColorPreset::Neutral; });
  // Character 1 is common and had the neutral scheme a moment ago. The change takes effect on an
  // existing PopupDetails, so the bundle is read at the time of the request.
  EXPECT_FALSE(details.CreateForReward(Reward(EItemType::ConcreteDromak, {"1"}).get()).Style);
}

// The header each kind of result asks for: both keys translated (an empty key an empty title, a missing
// term its marked key) over a copy of the scheme of its colour; a colour the bundle lacks gives no style
// and names the colour in an error, and no bundle gives no style.
TEST(PopupDetailsTest, AHeaderTranslatesItsKeysOverACopyOfTheSchemeOfItsColour) {
  auto bundle = std::make_shared<ColorPresetBundle>();
  const engine::Color green{0, 1, 0, 1};
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
  // Positive has to stay first, as the copy check below changes the front preset. Gold has no
  // centre colour, so the box result case expects none.
  bundle->_stylePresets = {ElementUIStylePreset{EColorPreset::Positive, {{EElementUI::CenterTitle, green}}},
                           ElementUIStylePreset{EColorPreset::Neutral, {{EElementUI::CenterTitle, grey}}},
                           ElementUIStylePreset{EColorPreset::Gold, {}}};
  auto terms = std::make_shared<FakeLocalization>();
  terms->terms[DeviceLanguage::English] = {{"PopupInfo/box.result.top", "You got"},
                                           {"Main/title.lose.2", "So close"},
                                           {"Main/transition.fight.win", "Victory"},
                                           {"Main/trophies.title", "Trophy"},
                                           {"Main/bottom", "Below"}};
  // A header made from a colour and keys needs neither roster nor character templates, so both may
  // be null.
  PopupDetails details(bundle, terms, nullptr, nullptr);

  struct Case {
    const char* name;
    EColorPreset color;
    const char* top;
    const char* bottom;
    const char* up;
    const char* down;
    // Empty where the scheme sets no centre title colour; the loop then skips that check.
    std::optional<engine::Color> centre;
  };
  const std::vector<Case> cases = {
      {"box result", EColorPreset::Gold, "PopupInfo/box.result.top", "", "You got", "", std::nullopt},
      {"lose", EColorPreset::Neutral, "Main/title.lose.2", "", "So close", "", grey},
      {"win banner", EColorPreset::Positive, "Main/transition.fight.win", "", "Victory", "", green},
      {"both titles", EColorPreset::Positive, "Main/trophies.title", "Main/bottom", "Trophy", "Below", green},
      {"bottom only", EColorPreset::Neutral, "", "Main/bottom", "", "Below", grey},
      {"missing term", EColorPreset::Positive, "Main/none", "Main/gone", "#Main/none#", "#Main/gone#", green},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ResultViewData data = details.CreateRewardViewData(c.color, c.top, c.bottom);
    EXPECT_EQ(data.LocalizedUpTitle, c.up);
    EXPECT_EQ(data.LocalizedDownTitle, c.down);
    ASSERT_TRUE(data.Style);
    EXPECT_EQ(data.Style->_colorPreset, c.color);
    if (c.centre) {
      EXPECT_EQ(data.Style->TryGetColor(EElementUI::CenterTitle), *c.centre);
    }
  }

  const ResultViewData kept = details.CreateRewardViewData(EColorPreset::Positive, "", "");
  // Turns the bundle's green to red after the header was made. The header still shows green, so
  // the copy includes the list of colours and not just the preset that holds it.
  bundle->_stylePresets.front()._presets.front()._color = {1, 0, 0, 1};
  EXPECT_EQ(kept.Style->TryGetColor(EElementUI::CenterTitle), green) << "the header keeps its own copy";

  engine::LogCapture log;
  // The title is translated although the colour has no preset: a scheme that cannot be found costs
  // the header its style, not its texts.
  const ResultViewData unstyled =
      details.CreateRewardViewData(EColorPreset::Aggresive, "Main/trophies.title", "");
  EXPECT_EQ(unstyled.LocalizedUpTitle, "Trophy");
  EXPECT_FALSE(unstyled.Style);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ColorPresetBundle: No preset found for color Aggresive"))
      << log.Dump();

  // Without a bundle the texts still work and the style stays empty.
  PopupDetails bare(nullptr, terms, nullptr, nullptr);
  const ResultViewData plain = bare.CreateRewardViewData(EColorPreset::Positive, "Main/bottom", "");
  EXPECT_EQ(plain.LocalizedUpTitle, "Below");
  EXPECT_FALSE(plain.Style);
}

// The lose titles: the key's number is drawn from 1 to 14 (never 0 or 15), the title is its translation and
// a header with a random lose title keeps its translated bottom key over the scheme of its colour.
TEST(PopupDetailsTest, ALoseTitleIsOneOfTheFourteenLoseKeys) {
  auto bundle = std::make_shared<ColorPresetBundle>();
  bundle->_stylePresets.push_back(ElementUIStylePreset{EColorPreset::Neutral, {}});
  auto terms = std::make_shared<FakeLocalization>();
  // Two of the lose keys have a translation, at both ends of the range, so a draw of 1 or 14 can
  // be recognised by its title.
  terms->terms[DeviceLanguage::English] = {{"Lottery/lose_1", "Not this time"},
                                           {"Lottery/lose_14", "Almost"},
                                           {"Main/bottom", "Below"}};
  PopupDetails details(bundle, terms, nullptr, nullptr);
  // The source is shared by the whole process, so it is kept here and set back once the scripted
  // draws are done.
  const auto saved = engine::Random::Source();
  // One number per call, in call order: 1 and 14 for the two keys, 1 for the title, 14 for the
  // header and 7 for the last header. Key 7 has no translation, so that header is checked for its
  // lower title alone.
  auto script = std::make_shared<engine::ScriptedRandomSource>(
      std::initializer_list<double>{1, 14, 1, 14, 7});
  engine::Random::SetSource(script);

  EXPECT_EQ(details.GetRandomLoseTitleKey(), "Lottery/lose_1");
  EXPECT_EQ(details.GetRandomLoseTitleKey(), "Lottery/lose_14");
  EXPECT_EQ(details.GetRandomLoseTitle(), "Not this time");
  const ResultViewData header = details.CreateRewardViewDataWithRandomLoseTitle(EColorPreset::Neutral, "Main/bottom");
  EXPECT_EQ(header.LocalizedUpTitle, "Almost");
  EXPECT_EQ(header.LocalizedDownTitle, "Below");
  ASSERT_TRUE(header.Style);
  EXPECT_EQ(header.Style->_colorPreset, EColorPreset::Neutral);
  EXPECT_EQ(details.CreateRewardViewDataWithRandomLoseTitle(EColorPreset::Neutral, "").LocalizedDownTitle, "")
      << "an empty key gives an empty title";
  // An empty script shows that each of the five calls above drew exactly one number; a second draw
  // in one of them would shift the later results.
  EXPECT_EQ(script->Remaining(), 0u);
  // Any draw the key's range could not give (0 or 15) would throw from the script.
  engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(std::initializer_list<double>{0}));
  EXPECT_ANY_THROW(details.GetRandomLoseTitleKey());
  engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(std::initializer_list<double>{15}));
  EXPECT_ANY_THROW(details.GetRandomLoseTitleKey());
  engine::Random::SetSource(saved);

  // Asks for the scheme directly, without a header around it; the bundle in this test holds
  // Neutral and nothing else.
  EXPECT_FALSE(details.GetColorScheme(EColorPreset::Gold)) << "a preset the bundle lacks gives no scheme";
  ASSERT_TRUE(details.GetColorScheme(EColorPreset::Neutral));
}

}  // namespace popup_details_tests
