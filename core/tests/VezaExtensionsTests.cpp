/*
 * Pins exact results of the VezaExtensions helpers: length-prefixed strings and integers, version
 * numbers, display texts, record cloning, and walks over a transform hierarchy. The codec tests
 * write through a BinaryWriter and read the same bytes back, so both directions must agree on one
 * layout. The dump and clone tests use small records whose members are declared through DROMAK
 * macros. Texts that depend on number format run under an explicitly chosen culture. The transform
 * tests share a fixture whose harness advances frames, because destruction takes effect only when
 * a frame has run.
 */
#include "core/VezaExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ESide.h"
#include "engine/Exception.h"
#include "engine/codec/Bytes.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "tests/support/Harness.h"

namespace veza_ext_test {

// The virtual destructor lets Chest delete a derived prize through a Reward pointer, and makes the
// type polymorphic, which the dynamic_cast in the clone test requires.
struct Reward {
  virtual ~Reward() = default;
  int Amount = 0;
  DROMAK_RECORD(Reward, Amount)
};

struct CoinReward : Reward {
  std::string Currency = "RUB";
  DROMAK_DERIVED_RECORD(CoinReward, Reward, Currency)
};

// Prize is an owning unique_ptr, so the compiler provides no copy constructor for this type. A
// clone therefore has to build a prize of its own instead of copying the pointer.
struct Chest {
  std::string Id;
  std::vector<int> Slots;
  std::optional<std::string> Title;
  std::unique_ptr<Reward> Prize;
  DROMAK_RECORD(Chest, Id, Slots, Title, Prize)
};

// The defaults and the member order in the record macro are the data behind the expected dump, so
// changing either changes that text. Title stays empty on purpose to cover an absent optional.
struct Profile {
  std::string Name = "Bob";
  int Level = 3;
  bool Active = true;
  std::optional<std::string> Title;
  float Ratio = 0.1f;
  ESide Side = ESide::Left;
  std::vector<int> Items{1, 2};
  DROMAK_RECORD(Profile, Name, Level, Active, Title, Ratio, Side, Items)
};

}  // namespace veza_ext_test

DROMAK_TYPE(veza_ext_test::Reward, "Tests.CoreExt.Reward")
DROMAK_TYPE(veza_ext_test::CoinReward, "Tests.CoreExt.CoinReward")
DROMAK_TYPE(veza_ext_test::Profile, "Tests.CoreExt.Models+Profile")

namespace veza_extensions_tests {

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::Bytes;
using ::testing::ElementsAreArray;

// --- Length-prefixed strings ---

struct CodecCase {
  std::string text;
  Bytes bytes;
};

TEST(StringStreamCodecTest, WritesByteCountThenUtf8AndReadsItBack) {
  // The prefix is a four-byte count, lowest byte first, followed by the raw UTF-8 bytes with no
  // terminator. An empty text still writes its four zero bytes.
  const CodecCase cases[] = {
      {"", {0x00, 0x00, 0x00, 0x00}},
      {"abc", {0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'}},
      // Two bytes of UTF-8 count 2, not one character.
      {"\xC3\xA9", {0x02, 0x00, 0x00, 0x00, 0xC3, 0xA9}},
  };
  for (const CodecCase& c : cases) {
    SCOPED_TRACE(c.text);
    BinaryWriter writer;
    VezaExtensions::WriteString(writer, c.text);
    EXPECT_THAT(writer.Data(), ElementsAreArray(c.bytes));

    BinaryReader reader(writer.Data());
    EXPECT_EQ(VezaExtensions::ReadString(reader), c.text);
    // Reading must consume exactly the prefix and the text; a leftover byte would shift the next
    // record in a longer stream.
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(StringStreamCodecTest, ReadsASequenceOfRecordsAndLengthsAboveOneByte) {
  const std::string longText(300, 'x');
  BinaryWriter writer;
  VezaExtensions::WriteString(writer, "{\"tags\":[1]}");
  VezaExtensions::WriteString(writer, longText);
  // The first text is 12 bytes long and follows a 4-byte prefix, so the second prefix starts at
  // index 16. A length of 300 needs two bytes, which shows the count is not cut to one.
  EXPECT_EQ(writer.Data()[12 + 4], 0x2C) << "300 = 0x012C, lowest byte first";
  EXPECT_EQ(writer.Data()[12 + 5], 0x01);

  BinaryReader reader(writer.Data());
  EXPECT_EQ(VezaExtensions::ReadString(reader), "{\"tags\":[1]}");
  EXPECT_EQ(VezaExtensions::ReadString(reader), longText);
}

TEST(StringStreamCodecTest, Int32IsLittleEndianAndAShortStreamReadsNegative) {
  BinaryWriter writer;
  VezaExtensions::WriteInt32(writer, -2);
  VezaExtensions::WriteInt32(writer, 0x01020304);
  // In two's complement -2 is 0xFFFFFFFE, hence FE first and then three FF bytes.
  EXPECT_THAT(writer.Data(), ElementsAreArray(Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01}));

  BinaryReader reader(writer.Data());
  EXPECT_EQ(VezaExtensions::ReadInt32(reader), -2);
  EXPECT_EQ(VezaExtensions::ReadInt32(reader), 0x01020304);

  // Only two of the four bytes exist. A -1 placed in the top byte sets the sign bit, so the result
  // is negative whatever the first bytes held, and a caller can tell a cut length from a real one.
  const Bytes cut{0x05, 0x00};
  BinaryReader shortReader(cut);
  EXPECT_LT(VezaExtensions::ReadInt32(shortReader), 0) << "the missing bytes are the end marker -1";
}

TEST(StringStreamCodecTest, RejectsLengthsThatDoNotFitAndRepairsInvalidUtf8) {
  {
    // The stream ends inside the length.
    const Bytes bytes{0x03, 0x00};
    // Two bytes cannot fill the prefix, so the length comes out negative, as with the short
    // integer above, and is refused as an IOError.
    BinaryReader reader(bytes);
    EXPECT_THROW(VezaExtensions::ReadString(reader), engine::IOError);
  }
  {
    // Four FF bytes are a length of -1. It is rejected even though a byte of text follows.
    const Bytes bytes{0xFF, 0xFF, 0xFF, 0xFF, 'a'};
    BinaryReader reader(bytes);
    EXPECT_THROW(VezaExtensions::ReadString(reader), engine::IOError);
  }
  {
    // A length past the bytes left.
    const Bytes bytes{0x05, 0x00, 0x00, 0x00, 'a', 'b'};
    // Here the prefix is complete and its value 5 is legal, but only two bytes remain. That case
    // has its own exception type, EndOfStream.
    BinaryReader reader(bytes);
    EXPECT_THROW(VezaExtensions::ReadString(reader), engine::EndOfStream);
  }
  {
    const Bytes bytes{0x03, 0x00, 0x00, 0x00, 'a', 0xFF, 'b'};
    BinaryReader reader(bytes);
    // The byte FF never occurs in UTF-8, so it becomes U+FFFD, written as EF BF BD, and three
    // stored bytes come back as five. The literal is split because a b right after \xBD would be
    // read as another hex digit.
    EXPECT_EQ(VezaExtensions::ReadString(reader),
              "a\xEF\xBF\xBD"
              "b");
  }
}

// --- Versions ---

TEST(VezaExtensionsTest, IntValueCountsMissingPartsAsMinusOneAndWrapsIn32Bits) {
  struct Case {
    const char* version;
    std::int32_t expected;
  };
  // The four parts weigh 10^9, 10^6, 10^3 and 1, and a part that is not given adds -1 times its
  // weight. So 1.36 gives 1,036,000,000 - 1,000 - 1 = 1,035,998,999, and 1.40.0 sorts just below
  // 1.40.0.0.
  const Case cases[] = {
      {"1.40.0", 1'039'999'999},
      {"1.40.0.0", 1'040'000'000},
      {"1.36", 1'035'998'999},
      {"0.0.0.7", 7},
      // 3 × 10^9 passes the 32-bit range and wraps around.
      {"3.0.0.0", static_cast<std::int32_t>(3'000'000'000u)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VezaExtensions::IntValue(engine::Version::Parse(c.version)), c.expected) << c.version;
  }
}

// --- Texts ---

TEST(VezaExtensionsTest, ColorWrapsTheTextInAnUpperCaseRgbTagWithoutAlpha) {
  EXPECT_EQ(VezaExtensions::Color("hit", engine::Color::red()), "<color=#FF0000>hit</color>");
  // Half intensity is 127.5 of 255 and comes out as 128, or 80 in hex. The alpha of 0.25 leaves no
  // trace, and an empty text still gets its tag.
  EXPECT_EQ(VezaExtensions::Color("", engine::Color(0.0f, 0.5f, 1.0f, 0.25f)), "<color=#0080FF></color>");
}

TEST(VezaExtensionsTest, LimitTextLengthWithDotsCountsUtf16Units) {
  struct Case {
    const char* text;
    int maxSymbols;
    const char* expected;
  };
  // The two dots come on top of the limit, so a limit of 3 can return five characters. A limit of
  // -1 turns the cut off, while anything lower throws, as checked below the table. With a limit of
  // 2 the cut would fall inside the surrogate pair, so the result stops after the a.
  const Case cases[] = {
      {"abcdef", 3, "abc.."},
      {"abcdef", 6, "abcdef"},
      {"abcdef", -1, "abcdef"},
      {"abcdef", 0, ".."},
      {"", 0, ""},
      // Cyrillic letters are one unit each, though two bytes in UTF-8.
      {"Привет", 4, "Прив.."},
      // A character past U+FFFF is two units and never split.
      {"a\xF0\x9F\x98\x80"
       "b",
       2, "a.."},
      {"a\xF0\x9F\x98\x80"
       "b",
       3, "a\xF0\x9F\x98\x80.."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VezaExtensions::LimitTextLengthWithDots(c.text, c.maxSymbols), c.expected)
        << c.text << " / " << c.maxSymbols;
  }
  EXPECT_THROW(VezaExtensions::LimitTextLengthWithDots("abc", -2), engine::ArgumentOutOfRange);
}

TEST(VezaExtensionsTest, ToListStringShowsCountItemsAndAbsentOnes) {
  const std::vector<int> numbers{1, 2, 3};
  EXPECT_EQ(VezaExtensions::ToListString(numbers, [](int n) { return std::to_string(n); }),
            "List(count:3) { 1;2;3 }");
  EXPECT_EQ(VezaExtensions::ToListString(std::vector<int>{}, [](int n) { return std::to_string(n); }),
            "List(count:0) {  }");
  // A null list has a text of its own and must not look like an empty one, which shows a count of
  // 0 and two spaces between the braces.
  EXPECT_EQ(VezaExtensions::ToListString(static_cast<const std::vector<int>*>(nullptr),
                                         [](int n) { return std::to_string(n); }),
            "List { NULL }");

  const std::string a = "a", c = "c";
  // The selector dereferences its argument without a check, so the null entry has to be turned
  // into NULL before the selector is called. The optional list below relies on the same rule.
  const std::vector<const std::string*> pointers{&a, nullptr, &c};
  EXPECT_EQ(VezaExtensions::ToListString(pointers, [](const std::string* s) { return *s; }),
            "List(count:3) { a;NULL;c }");
  const std::vector<std::optional<int>> optionals{4, std::nullopt};
  EXPECT_EQ(
      VezaExtensions::ToListString(optionals, [](const std::optional<int>& n) { return std::to_string(*n); }),
      "List(count:2) { 4;NULL }");
}

TEST(VezaExtensionsTest, ToListStringWithoutSelectorUsesTheDefaultTextOfTheCurrentCulture) {
  // Russian writes 1.5 with a decimal comma, which shows why items are separated by semicolons.
  // The bool text does not change with the culture.
  engine::ScopedCurrentCulture ru(*engine::CultureInfo::Find("ru-RU"));
  EXPECT_EQ(VezaExtensions::ToListString(std::vector<double>{1.5, 2}), "List(count:2) { 1,5;2 }");
  EXPECT_EQ(VezaExtensions::ToListString(std::vector<bool>{true}), "List(count:1) { True }");
}

TEST(VezaExtensionsTest, DumpPropsFieldsListsEveryMemberWithItsText) {
  // Fixes the decimal point in the Ratio line; under a culture such as ru-RU the text would
  // differ.
  engine::ScopedCurrentCulture invariant(engine::CultureInfo::Invariant());
  veza_ext_test::Profile profile;
  EXPECT_EQ(VezaExtensions::DumpPropsFields(profile),
            "Type: Profile\n"
            "Name: Bob\n"
            "Level: 3\n"
            "Active: True\n"
            "Title: NULL\n"
            "Ratio: 0.1\n"
            "Side: Left\n"
            "Items: [1,2]\n");
}

TEST(VezaExtensionsTest, DeepCloneCopiesTheWholeGraphWithRuntimeTypes) {
  veza_ext_test::Chest chest;
  chest.Id = "gold";
  chest.Slots = {3, 1};
  chest.Title = "Gold chest";
  auto prize = std::make_unique<veza_ext_test::CoinReward>();
  prize->Amount = 50;
  prize->Currency = "USD";
  chest.Prize = std::move(prize);

  veza_ext_test::Chest copy = VezaExtensions::DeepClone(chest);
  // The source is changed after the copy, so any storage shared between the two would show up as a
  // third slot or an amount of 1 in the copy.
  chest.Slots.push_back(9);
  chest.Prize->Amount = 1;

  EXPECT_EQ(copy.Id, "gold");
  EXPECT_EQ(copy.Slots, (std::vector<int>{3, 1}));
  EXPECT_EQ(copy.Title, "Gold chest");
  ASSERT_NE(copy.Prize, nullptr);
  EXPECT_NE(copy.Prize.get(), chest.Prize.get());
  EXPECT_EQ(copy.Prize->Amount, 50);
  // Chest knows the prize only as a Reward. A clone made from the declared type would lose
  // Currency, so the cast and the value together prove that the runtime type was used.
  auto* coins = dynamic_cast<veza_ext_test::CoinReward*>(copy.Prize.get());
  ASSERT_NE(coins, nullptr) << "the derived type survives the copy";
  EXPECT_EQ(coins->Currency, "USD");
}

// --- Transforms ---

class Marker : public engine::Component {};

// GoogleTest builds a new fixture object for each test, so no test reuses the harness of another.
class VezaTransformTest : public ::testing::Test {
 protected:
  testing_support::Harness harness_;
};

TEST_F(VezaTransformTest, DestroyAllChildrenDestroysEachChildAtTheEndOfTheFrame) {
  engine::GameObject& parent = engine::GameObject::Create("parent");
  engine::GameObject& a = engine::GameObject::Create("a", &parent.transform());
  engine::GameObject& b = engine::GameObject::Create("b", &parent.transform());
  engine::GameObject::Create("grandchild", &b.transform());
  // A Ref can still be asked about its object after destruction, when it tests false. The plain
  // references a and b must not be used once the frame has run.
  engine::Ref<engine::GameObject> refA(a), refB(b), refParent(parent);

  VezaExtensions::DestroyAllChildren(parent.transform());
  EXPECT_EQ(parent.transform().childCount(), 2) << "destruction is deferred";
  harness_.RunFrames(1);

  EXPECT_FALSE(refA);
  EXPECT_FALSE(refB);
  EXPECT_TRUE(refParent);
  EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST_F(VezaTransformTest, GetComponentInParentUntilStopsBelowTheGivenAncestor) {
  engine::GameObject& root = engine::GameObject::Create("root");
  engine::GameObject& panel = engine::GameObject::Create("panel", &root.transform());
  engine::GameObject& row = engine::GameObject::Create("row", &panel.transform());
  engine::GameObject& cell = engine::GameObject::Create("cell", &row.transform());
  Marker& onRoot = root.AddComponent<Marker>();
  Marker& onRow = row.AddComponent<Marker>();
  // Makes row inactive while it carries the nearest marker, so a search that skipped inactive
  // objects would miss it.
  row.SetActive(false);

  EXPECT_EQ(VezaExtensions::GetComponentInParentUntil<Marker>(cell.transform(), &root.transform()), &onRow)
      << "inactive objects are searched too";
  // The climb goes from cell to row and stops there before looking at it, although row has a
  // marker.
  EXPECT_EQ(VezaExtensions::GetComponentInParentUntil<Marker>(cell.transform(), &row.transform()), nullptr)
      << "the ancestor itself is not searched";
  // Panel has no marker and its parent root is the excluded limit, so the marker on root is not
  // returned.
  EXPECT_EQ(VezaExtensions::GetComponentInParentUntil<Marker>(panel.transform(), &root.transform()), nullptr);
  EXPECT_EQ(VezaExtensions::GetComponentInParentUntil<Marker>(panel.transform(), nullptr), &onRoot)
      << "without an ancestor the climb ends at the root";
  // With the start equal to the limit nothing is searched, not even the start object's own marker.
  EXPECT_EQ(VezaExtensions::GetComponentInParentUntil<Marker>(root.transform(), &root.transform()), nullptr);
}

}  // namespace veza_extensions_tests
