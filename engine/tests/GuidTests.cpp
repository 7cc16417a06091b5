/*
 * Checks that new ids have the version 4 layout, that a seed makes them repeatable, and that
 * parsing reverses printing. Fits compares printed ids with a pattern. The tests run on a fixture
 * that puts the random source back afterwards, since they reseed the shared generator.
 */
#include "engine/collections/Guid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/Exception.h"
#include "engine/random/Random.h"

namespace guid_tests {

using engine::Guid;

// Whether `text` fits `shape`: 'x' a lower-case hex digit, 'v' one of 8, 9, a, b, anything else itself.
bool Fits(const std::string& text, std::string_view shape) {
  // Equal lengths are required first, because the loop indexes shape by positions in text.
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    if (shape[i] == 'x'   ? !hex
        : shape[i] == 'v' ? std::string_view("89ab").find(c) == std::string_view::npos
                          : c != shape[i]) {
      return false;
    }
  }
  return true;
}

// Captures the random source when the fixture is constructed, before the test body runs, and
// reinstates it in the destructor, even after a failed assertion.
class GuidTest : public ::testing::Test {
 protected:
  ~GuidTest() override { engine::Random::SetSource(saved_); }

 private:
  std::shared_ptr<engine::IRandomSource> saved_ = engine::Random::Source();
};

TEST_F(GuidTest, NewIdsAreVersionFourAndPrintInBothForms) {
  std::set<Guid> seen;
  for (int i = 0; i < 200; ++i) {
    const Guid id = Guid::NewGuid();
    const std::string n = id.ToString("N");
    const std::string d = id.ToString();
    EXPECT_TRUE(Fits(n, "xxxxxxxxxxxx4xxxvxxxxxxxxxxxxxxx")) << n;
    EXPECT_TRUE(Fits(d, "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx")) << d;
    EXPECT_EQ(id.VersionNumber(), 4);
    // insert reports false in second when the set already holds an equal id.
    EXPECT_TRUE(seen.insert(id).second) << "repeated " << d;
  }
}

TEST_F(GuidTest, IdsRepeatUnderASeedWithoutShiftingTheGamesDraws) {
  engine::Random::Seed(2024);
  const float first = engine::Random::value();
  const float second = engine::Random::value();
  engine::Random::Seed(2024);
  // Making an id between two draws must not use up one of the game's numbers: the next value()
  // still equals first, and the one after b equals second.
  const Guid a = Guid::NewGuid();
  EXPECT_EQ(engine::Random::value(), first);
  const Guid b = Guid::NewGuid();
  EXPECT_EQ(engine::Random::value(), second);
  EXPECT_NE(a, b);

  engine::Random::Seed(2024);
  EXPECT_EQ(Guid::NewGuid(), a);
  EXPECT_EQ(Guid::NewGuid(), b);
  engine::Random::Seed(2025);
  EXPECT_NE(Guid::NewGuid(), a);
}

TEST_F(GuidTest, ParsesEveryFormItPrintsAndRefusesTheRest) {
  const Guid id = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  // Bytes are stored in the order the digits are written, so the first pair is byte 0 and the last
  // is byte 15.
  EXPECT_EQ(id.Bytes()[0], 0x0f);
  EXPECT_EQ(id.Bytes()[15], 0x0e);
  for (const char* format : {"N", "D", "B", "P", "n", "d", ""}) {
    SCOPED_TRACE(format);
    EXPECT_EQ(Guid::Parse(id.ToString(format)), id);
  }
  EXPECT_EQ(id.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
  EXPECT_EQ(id.ToString("B"), "{0f8fad5b-d9cb-469f-a165-70867728950e}");
  EXPECT_EQ(id.ToString("P"), "(0f8fad5b-d9cb-469f-a165-70867728950e)");
  // Upper-case digits and surrounding white space are accepted.
  EXPECT_EQ(Guid::Parse(" 0F8FAD5BD9CB469FA16570867728950E\n"), id);

  // Each entry breaks one rule: empty, a digit short, a digit over, a hyphen missing at the right
  // total length, a non-hex letter, unmatched brackets, wrong separators, and a sign that a number
  // parser might let through.
  for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bd9cb469fa16570867728950e0",
                          "0f8fad5b-d9cb-469f-a16570867728950e0", "0f8fad5b-d9cb-469f-a165-70867728950g",
                          "{0f8fad5b-d9cb-469f-a165-70867728950e)", "0f8fad5b_d9cb_469f_a165_70867728950e",
                          "+f8fad5bd9cb469fa16570867728950e"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Guid::TryParse(bad).has_value());
    EXPECT_THROW(Guid::Parse(bad), engine::FormatError);
  }
  EXPECT_THROW((void)id.ToString("X"), engine::FormatError);
  EXPECT_TRUE(Guid().IsEmpty());
  EXPECT_EQ(Guid().ToString("N"), std::string(32, '0'));
}

}  // namespace guid_tests
