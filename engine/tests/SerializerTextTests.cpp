/*
 * Compares two routes from a C++ value to compact JSON: Serialize straight to text, and ToJson
 * followed by json::Write. The records at the top carry sample data in their member initialisers,
 * FilledEverything adds the rest, and EverySettings lists the settings over which one template
 * helper repeats the comparison. Further tests pin where the root type tag stands, the path in an
 * error message and the spelling of dates. The last test replaces the shared time source and must
 * put the real one back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/TimeSource.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/collections/OrderedSet.h"
#include "engine/numeric/Value.h"
#include "engine/json/InvariantText.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/serialization/JsonSerializer.h"

// Compact text written straight from a value must be the bytes of the tree written out, for every member
// kind and every settings object.
namespace serializer_text_test {

// Blue follows Green and so is 5, which leaves 1 to 3 and everything above 5 without a name. The
// samples cast 9 to EColour to reach the unnamed case.
DROMAK_ENUM(EColour, int, Red, Green = 4, Blue);
// Both equals Left | Right, so the combined value 3 has a name of its own as well as being a set
// of flags.
DROMAK_FLAGS_ENUM(ESide, unsigned, None = 0, Left = 1, Right = 2, Both = 3);

// The virtual destructor makes the type polymorphic: a CoinReward can be deleted through a Reward
// pointer, and its runtime type can be told from the declared one.
struct Reward {
  virtual ~Reward() = default;
  int Amount = 0;
  DROMAK_RECORD(Reward, Amount)
};
struct CoinReward : Reward {
  std::string Currency = "RUB";
  DROMAK_DERIVED_RECORD(CoinReward, Reward, Currency)
};

// Derived but never registered.
struct SecretReward : Reward {
  int Code = 0;
  DROMAK_DERIVED_RECORD(SecretReward, Reward, Code)
};

struct Numbers {
  // These two are usually character types in C++, so overload resolution may treat them unlike the
  // wider integers.
  std::int8_t Tiny = -8;
  std::uint8_t Byte = 255;
  short Short = -300;
  unsigned Unsigned = 4000000000u;
  // Its magnitude, 2^63, does not fit in std::int64_t, so a writer that negates first and then
  // prints the digits would overflow.
  std::int64_t Min = std::numeric_limits<std::int64_t>::min();
  std::uint64_t Max = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t Small = 12;
  // Widened to double this is 0.10000000149011612, so the text shows whether the digits were
  // chosen for a float or for a double.
  float F = 0.1f;
  float FNaN = std::numeric_limits<float>::quiet_NaN();
  double D = 1.0 / 3.0;
  double Whole = 3.0;
  // Compares equal to 0.0; only the sign bit tells them apart, so a shortcut that tests for zero
  // with == would lose the minus.
  double NegativeZero = -0.0;
  double Huge = 1e300;
  double Denormal = 5e-324;
  double Inf = std::numeric_limits<double>::infinity();
  double NegInf = -std::numeric_limits<double>::infinity();
  double NaN = std::numeric_limits<double>::quiet_NaN();
  engine::Decimal Price = engine::Decimal::FromDigits("12345", 2, true);
  DROMAK_RECORD(Numbers, Tiny, Byte, Short, Unsigned, Min, Max, Small, F, FNaN, D, Whole, NegativeZero, Huge,
                Denormal, Inf, NegInf, NaN, Price)
};

struct Texts {
  std::string Plain = "abc";
  std::string Empty;
  // The space after \x01 ends the escape; without it the letters d and e would be read as further
  // hex digits.
  std::string Escapes = "q\"b\\t\tn\nc\x01 del\x7F";
  std::string Russian = "\xD0\x9F\xD1\x80\xD0\xB8";
  // Built from two literals because \xC3b would be read as one escape. 0xC3 opens a two-byte UTF-8
  // sequence that the letter b cannot complete, and 0xFF never occurs in UTF-8, so both bytes are
  // invalid.
  std::string Broken = std::string("a\xC3") + "b\xFF";
  DROMAK_RECORD(Texts, Plain, Empty, Escapes, Russian, Broken)
};

// The samples build it as Item{"a", 1}, which relies on the member order and on the struct staying
// an aggregate.
struct Item {
  std::string Id;
  int Count = 0;
  DROMAK_RECORD(Item, Id, Count)
};

struct Base {
  std::string Version = "1.0";
  DROMAK_RECORD(Base, Version)
};

// Every other member kind, with a base record first.
struct Everything : Base {
  bool On = true;
  EColour Colour = EColour::Blue;
  EColour Unnamed = static_cast<EColour>(9);
  ESide Sides = ESide::Both;
  engine::DateTime When = engine::DateTime(2024, 5, 6, 7, 8, 9, 10, engine::DateTimeKind::Utc);
  engine::DateTime Unspecified = engine::DateTime(2020, 1, 2, 3, 4, 5);
  engine::TimeSpan Span = engine::TimeSpan(1, 2, 3, 4, 5);
  engine::TimeSpan Negative = engine::TimeSpan(0, -1, 0, 0);
  std::optional<int> Set = 7;
  std::optional<std::string> Unset;
  std::optional<Item> SetRecord = Item{"opt", 1};
  std::vector<int> Empty;
  std::vector<Item> Items{{"a", 1}, {"b", 2}};
  std::vector<std::vector<std::string>> Nested{{"x"}, {}, {"y", "z"}};
  std::set<std::string> Tags{"b", "a"};
  // With one element the order of iteration, which the standard leaves open, cannot affect the
  // text.
  std::unordered_set<int> Hashed{5};
  engine::OrderedSet<EColour> Ordered;
  std::map<int, std::string> ByNumber{{-1, "minus"}, {2, "two"}};
  // The key is the largest std::uint64_t; passed through a signed 64-bit integer it would come out
  // as -1.
  std::map<std::uint64_t, int> ByUnsigned{{18446744073709551615ull, 1}};
  std::unordered_map<std::string, Item> ByName{{"only", {"i", 3}}};
  engine::OrderedDictionary<EColour, std::vector<int>> ByColour;
  engine::OrderedDictionary<std::string, int> Wallet;
  std::map<std::string, std::map<std::string, int>> Deep{{"outer", {{"inner", 1}}}, {"none", {}}};
  std::pair<std::string, int> Best{"boss", 3};
  std::pair<EColour, std::optional<double>> Pair{EColour::Green, std::nullopt};
  // Here the runtime type differs from the declared one, so settings that write type names give it
  // a tag; Declared holds exactly a Reward and gets none.
  std::unique_ptr<Reward> Derived = std::make_unique<CoinReward>();
  std::shared_ptr<Reward> Declared = std::make_shared<Reward>();
  std::unique_ptr<Reward> Absent;
  std::vector<std::unique_ptr<Reward>> Rewards;
  // The "$type" inside this tree is ordinary data, not a tag made by the serializer, and both
  // routes have to carry it through.
  engine::Json Raw = engine::json::Parse(R"({"k":[1,2.5,"v",null,{"$type":"x"}],"e":{},"b":false})");
  engine::Json RawNull;
  engine::Value BoxedNull;
  std::vector<engine::Value> Boxed;
  Item Featured{"f", 9};
  DROMAK_DERIVED_RECORD(Everything, Base, On, Colour, Unnamed, Sides, When, Unspecified, Span, Negative, Set,
                        Unset, SetRecord, Empty, Items, Nested, Tags, Hashed, Ordered, ByNumber, ByUnsigned,
                        ByName, ByColour, Wallet, Deep, Best, Pair, Derived, Declared, Absent, Rewards, Raw,
                        RawNull, BoxedNull, Boxed, Featured)
};

// JSON names that differ from the field names.
struct Renamed {
  int Value = 1;
  std::optional<std::string> CommunityId = "c";
  using DromakRecordType = Renamed;
  // Written by hand in place of DROMAK_RECORD, because each JSON name is passed beside its member
  // pointer.
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    b.Add("value", &Renamed::Value);
    b.AddNullAsDefault("community_id", &Renamed::CommunityId);
  }
};

// With no members before it, a root tag must follow the opening brace without a comma.
struct Empty {
  DROMAK_RECORD(Empty)
};

}  // namespace serializer_text_test

// Gives types the names used in tags. Item has no entry, so its root tag shows the C++ name
// instead; a derived object held through a base pointer has no such fallback, and writing it with
// tags fails.
DROMAK_TYPE(serializer_text_test::Reward, "Tests.Text.Reward")
DROMAK_TYPE(serializer_text_test::CoinReward, "Tests.Text.Rewards+Coin")
DROMAK_TYPE(serializer_text_test::Everything, "Tests.Text.Everything")
DROMAK_TYPE(serializer_text_test::EColour, "Tests.Text.EColour")

namespace engine::serialization {
namespace serializer_text_cases {

using namespace serializer_text_test;

// Fills the containers that Everything leaves empty. Rewards needs push_back, since an initializer
// list would copy its elements and unique_ptr cannot be copied.
Everything FilledEverything() {
  Everything e;
  e.Ordered.Add(EColour::Green);
  e.Ordered.Add(EColour::Red);
  e.ByColour.Add(EColour::Blue, {1, 2});
  e.ByColour.Add(EColour::Red, {});
  e.Wallet.Add("RUB", 10);
  e.Wallet.Add("USD", 20);
  // Removing a key and then adding another checks that both routes skip the removed one and agree
  // on where the new one stands.
  e.Wallet.Remove("RUB");
  e.Wallet.Add("GEM", 30);
  e.Rewards.push_back(std::make_unique<CoinReward>());
  e.Rewards.push_back(nullptr);
  e.Rewards.push_back(std::make_unique<Reward>());
  // A boxed value knows its type only at run time, so these entries reach the writer by another
  // way than the declared members. The 1 is made 64 bits wide before the shift, as shifting a
  // 32-bit int by 40 is undefined.
  e.Boxed = {Value(true),
             Value(U'\u0416'),
             Value(-5),
             Value(std::int64_t{1} << 40),
             Value(std::numeric_limits<std::uint64_t>::max()),
             Value(std::uint64_t{3}),
             Value(0.25f),
             Value(std::numeric_limits<float>::infinity()),
             Value(2.5),
             Value(-std::numeric_limits<double>::infinity()),
             Value(Decimal::FromDigits("150", 2, false)),
             Value("boxed \"text\""),
             Value(EColour::Green),
             Value(static_cast<EColour>(9)),
             Value(DateTime(2021, 3, 4, 5, 6, 7, 0, DateTimeKind::Utc)),
             Value(TimeSpan(0, 0, 90)),
             Value::FromJson(json::Parse(R"([{"a":1},[]])")),
             Value()};
  return e;
}

// Beside the presets stand two mixtures: Save with type names off, and Plain with type names on
// and another null handling. They test tags apart from whatever else a preset sets.
std::vector<std::pair<const char*, JsonSettings>> EverySettings() {
  JsonSettings namesWithoutTags = JsonSettings::Save();
  namesWithoutTags.typeNames = TypeNameHandling::None;
  JsonSettings numbersWithTags = JsonSettings::Plain();
  numbersWithTags.typeNames = TypeNameHandling::Auto;
  numbersWithTags.nulls = NullHandling::KeepDefault;
  return {{"Save", JsonSettings::Save()},
          {"Plain", JsonSettings::Plain()},
          {"ConfigRows", JsonSettings::ConfigRows()},
          {"Strict", JsonSettings::Strict()},
          {"names without tags", namesWithoutTags},
          {"numbers with tags", numbersWithTags}};
}

// Repeats three comparisons for each settings object; the trace adds the settings name to any
// failure.
template <class T>
void ExpectTextEqualsTheTreeWrittenOut(const T& value) {
  for (const auto& [name, settings] : EverySettings()) {
    SCOPED_TRACE(name);
    const std::string text = Serialize(value, settings);
    const Json tree = ToJson(value, settings);
    EXPECT_EQ(text, json::Write(tree));
    // A second opinion from the JSON library, in case Serialize and json::Write are wrong in the
    // same way. -1 asks for compact text, false leaves non-ASCII characters as UTF-8, and replace
    // writes U+FFFD for invalid bytes, where the default would throw on Texts::Broken.
    EXPECT_EQ(text, tree.dump(-1, ' ', false, Json::error_handler_t::replace)) << "as the library writes it";
    EXPECT_EQ(SerializeWithRootTag(value, settings), json::Write(ToJsonWithRootTag(value, settings)));
  }
}

// Each sample has its own block because a SCOPED_TRACE lasts until the end of its scope; without
// the blocks a failure would list the earlier samples too.
TEST(SerializerTextTest, DirectTextIsTheTreeWrittenOutForEveryKindAndSettings) {
  {
    SCOPED_TRACE("numbers");
    ExpectTextEqualsTheTreeWrittenOut(Numbers{});
  }
  {
    SCOPED_TRACE("texts");
    ExpectTextEqualsTheTreeWrittenOut(Texts{});
  }
  {
    SCOPED_TRACE("every other kind");
    ExpectTextEqualsTheTreeWrittenOut(FilledEverything());
  }
  {
    SCOPED_TRACE("defaults");
    ExpectTextEqualsTheTreeWrittenOut(Everything{});
  }
  {
    SCOPED_TRACE("renamed");
    ExpectTextEqualsTheTreeWrittenOut(Renamed{});
  }
  {
    SCOPED_TRACE("empty record");
    ExpectTextEqualsTheTreeWrittenOut(Empty{});
  }
  {
    SCOPED_TRACE("roots that are no record");
    ExpectTextEqualsTheTreeWrittenOut(std::vector<Item>{{"a", 1}});
    ExpectTextEqualsTheTreeWrittenOut(std::vector<int>{});
    ExpectTextEqualsTheTreeWrittenOut(std::optional<int>{});
    ExpectTextEqualsTheTreeWrittenOut(std::string("solo"));
    ExpectTextEqualsTheTreeWrittenOut(std::map<std::string, int>{{"k", 1}});
    ExpectTextEqualsTheTreeWrittenOut(json::Parse(R"({"$type":"Kept","a":1})"));
    ExpectTextEqualsTheTreeWrittenOut(std::unique_ptr<Reward>(std::make_unique<CoinReward>()));
    ExpectTextEqualsTheTreeWrittenOut(std::unique_ptr<Reward>());
  }
}

// The third argument is the module name written after the comma; when it is left out the tag ends
// in Dromak.Game.
TEST(SerializerTextTest, TheRootTypeTagIsTheLastMemberUnlessTheRootHasOne) {
  const JsonSettings settings = JsonSettings::Save();
  EXPECT_EQ(SerializeWithRootTag(Item{"a", 1}, settings, "Game"),
            R"({"Id":"a","Count":1,"$type":"serializer_text_test::Item, Game"})");
  EXPECT_EQ(SerializeWithRootTag(Empty{}, settings, "Game"),
            R"({"$type":"serializer_text_test::Empty, Game"})");
  // A root whose runtime type differs already carries its tag, first.
  EXPECT_EQ(SerializeWithRootTag(std::unique_ptr<Reward>(std::make_unique<CoinReward>()), settings),
            R"({"$type":"Tests.Text.Rewards+Coin, Dromak.Game","Amount":0,"Currency":"RUB"})");
  // A "$type" deeper down is no root tag.
  EXPECT_EQ(SerializeWithRootTag(json::Parse(R"({"a":{"$type":"x"}})"), settings, "Game"),
            R"({"a":{"$type":"x"},"$type":"System.Object, Game"})");
  // An array has no members, so there is nowhere to put a tag and the text stays as it is.
  EXPECT_EQ(SerializeWithRootTag(std::vector<int>{1}, settings), "[1]");
}

// The first reward has exactly the declared type and needs no tag, so writing gets past it and
// fails at index 1, which the path must show.
TEST(SerializerTextTest, AFailedWriteNamesItsPathAsTheTreeDoes) {
  Everything e;
  e.Rewards.push_back(std::make_unique<Reward>());
  e.Rewards.push_back(std::make_unique<SecretReward>());
  // Turns the expected exception into its message. Any other exception type passes through and
  // fails the test.
  const auto errorOf = [](const auto& write) -> std::string {
    try {
      write();
    } catch (const JsonSerializationError& error) {
      return error.what();
    }
    return "(no error)";
  };
  const std::string text = errorOf([&] { Serialize(e, JsonSettings::Save()); });
  EXPECT_EQ(text,
            "Type 'serializer_text_test::SecretReward' is not registered for serialization. Path 'Rewards[1]'.");
  EXPECT_EQ(text, errorOf([&] { ToJson(e, JsonSettings::Save()); }));
}

// In this .NET style pattern F drops trailing zeros: 1'000'000 ticks of 100 ns give .1, one tick
// gives .0000001, and a whole second has no fraction or point. K adds Z for UTC and nothing for an
// unspecified time.
TEST(SerializerTextTest, ADateSpelledIntoABufferIsTheRoundTripDateFormat) {
  const DateTime base(2024, 5, 6, 7, 8, 9, 0, DateTimeKind::Utc);
  for (const DateTime value :
       {base, base.AddTicks(1), base.AddTicks(1'234'567), base.AddTicks(1'000'000), base.AddTicks(9'999'999),
        DateTime(2020, 1, 2, 3, 4, 5), DateTime::MinValue(), DateTime::MaxValue(),
        DateTime(DateTime::MaxValue().Ticks(), DateTimeKind::Utc), DateTime(1, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)}) {
    const std::string formatted = FormatDateTime(value, "yyyy-MM-ddTHH:mm:ss.FFFFFFFK", CultureInfo::Invariant());
    SCOPED_TRACE(formatted);
    std::array<char, 32> buffer;
    const auto text = json::detail::DateTextInto(value, buffer);
    // ASSERT rather than EXPECT, since the next check dereferences the result.
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, formatted);
    EXPECT_EQ(json::detail::DateText(value), formatted);
  }
  std::array<char, 32> buffer;
  EXPECT_FALSE(json::detail::DateTextInto(DateTime(2024, 5, 6, 7, 8, 9, 0, DateTimeKind::Local), buffer))
      << "a local time's offset is left to the time zone";
}

// A local time is spelled with the offset of the clock's time zone, east or west, whole hours or not; UTC and
// unspecified times as before.
TEST(SerializerTextTest, ADateWithItsOffsetSpelledIntoABufferIsTheRoundTripDateFormat) {
  // The test keeps its own pointer so that it can change the offset after the source has been
  // installed.
  const auto source = std::make_shared<VirtualTimeSource>();
  TimeSource::Set(source);
  // The offsets are +03:00, -05:30, zero and +13:45.
  for (const TimeSpan offset : {TimeSpan::FromHours(3), TimeSpan::FromMinutes(-330), TimeSpan::Zero(),
                                TimeSpan::FromMinutes(13 * 60 + 45)}) {
    source->SetLocalOffset(offset);
    for (const DateTime value : {DateTime(2024, 5, 6, 7, 8, 9, 0, DateTimeKind::Local),
                                 DateTime(2024, 5, 6, 7, 8, 9, 0, DateTimeKind::Local).AddTicks(1'234'567),
                                 DateTime(9999, 12, 31, 23, 59, 59, 999, DateTimeKind::Local).AddTicks(9'999),
                                 DateTime(2024, 5, 6, 7, 8, 9, 0, DateTimeKind::Utc).AddTicks(1),
                                 DateTime(2020, 1, 2, 3, 4, 5)}) {
      const std::string formatted =
          FormatDateTime(value, "yyyy-MM-ddTHH:mm:ss.FFFFFFFK", CultureInfo::Invariant());
      SCOPED_TRACE(formatted);
      // The longest text has 33 characters, 27 up to the seventh decimal and 6 for an offset such
      // as +13:45, so 32 would not be enough.
      std::array<char, 40> buffer;
      EXPECT_EQ(json::detail::DateTextWithOffsetInto(value, buffer), formatted);
      EXPECT_EQ(json::detail::DateText(value), formatted);
    }
  }
  // The source is shared, so later tests would go on seeing the virtual clock without this. The
  // checks above are EXPECT, which carry on after a failure, so a mismatch does not skip this
  // line.
  TimeSource::ResetToReal();
}

}  // namespace serializer_text_cases
}  // namespace engine::serialization
