/*
 * Checks the JSON serializer by writing records to text and reading text into records, comparing
 * against exact strings, values and error messages. The records at the top hand the serializer a
 * table of members, either through a macro or through a hand-written describe function, and the
 * tests pass them through Serialize and Deserialize. The settings passed with a call (Save, Plain,
 * ConfigRows or Strict) decide how nulls, enumerations and number text are treated, so the same
 * input may convert under one and fail under another. The defaults of the records matter as much
 * as the inputs, since many checks tell a kept default from a replaced one. The date test runs on
 * a virtual clock, so its local times do not depend on the machine's zone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/TimeSource.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/collections/OrderedSet.h"
#include "engine/numeric/Value.h"
#include "engine/serialization/JsonSerializer.h"

namespace serializer_test {

// The values count from 0: Common 0, Rare 1, Epic 2. The tests rely on this where they read 2 as
// Epic and the key "0" as Common, so a new member belongs at the end.
DROMAK_ENUM(ERarity, int, Common, Rare, Epic);

// Exists to be inherited: its member must come out ahead of those of the derived record.
struct ModelBase {
  std::string Version = "0.1.0";
  DROMAK_RECORD(ModelBase, Version)
};

// Every member kind, declared in an order that is not alphabetical.
struct Model : ModelBase {
  int Level = 1;
  // Larger than a 32-bit integer can hold, so narrowing on the way to text would show.
  std::int64_t Coins = 5000000000;
  // 0.1 has no exact binary form. The expected text is 0.1, which a float widened to double and
  // written at full precision would not give.
  float Speed = 0.1f;
  // A whole number, expected as 2.0: the text must still show a floating-point value.
  double Ratio = 2.0;
  bool Active = true;
  std::string Name = "hero";
  ERarity Rarity = ERarity::Rare;
  engine::DateTime Created;
  engine::TimeSpan Played;
  std::optional<int> Bonus;
  // Not empty by default, so that reading a list shows whether the old elements are replaced or
  // added to.
  std::vector<int> Scores{1, 2};
  std::set<std::string> Tags;
  engine::OrderedDictionary<std::string, int> Wallet;
  engine::OrderedDictionary<ERarity, int> ByRarity;
  // JSON keys are strings, so the integer 2 is written as the key "2" and must convert back.
  std::map<int, std::string> Slots;
  // Written as an object with the members Key and Value, not as an array of two.
  std::pair<std::string, int> Best;
  engine::Json Extra;
  engine::Decimal Price;
  // The order of this list is the order the write test expects in the text, after the base's
  // Version. Moving a name here changes that expected string.
  DROMAK_DERIVED_RECORD(Model, ModelBase, Level, Coins, Speed, Ratio, Active, Name, Rarity, Created, Played,
                        Bonus, Scores, Tags, Wallet, ByRarity, Slots, Best, Extra, Price)
};

// Has no registered type name, unlike Model and ERarity, so error messages show it as
// serializer_test::Item.
struct Item {
  std::string Id;
  int Count = 0;
  DROMAK_RECORD(Item, Id, Count)
};

// Holds the same record in a list and directly, which gives error paths of both forms:
// Items[1].Count and Featured.Count.
struct Bag {
  std::vector<Item> Items;
  Item Featured;
  DROMAK_RECORD(Bag, Items, Featured)
};

// JSON names that differ from the field names, including two that differ only in case.
struct Renamed {
  int Value = 0;
  int value = 0;
  std::optional<std::string> CommunityId;
  using DromakRecordType = Renamed;
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    // Members are written in the order they are added here: Value, value, community_id.
    b.Add("Value", &Renamed::Value);
    b.Add("value", &Renamed::value);
    // The JSON name has an underscore that the field name lacks. Matching ignores case, so
    // COMMUNITY_ID still finds it.
    b.Add("community_id", &Renamed::CommunityId);
  }
};

// A configuration row, read with the config-row settings.
struct Row {
  std::string ID = "none";
  // The defaults 10, 1.5, 3 and {7} differ from zero or empty, so a null that leaves the member
  // alone can be told from one that clears it.
  int Cost = 10;
  float Power = 1.5f;
  bool Enabled = false;
  std::string Label = "default";
  ERarity Rarity = ERarity::Common;
  std::optional<int> Limit = 3;
  std::vector<int> Levels{7};
  DROMAK_RECORD(Row, ID, Cost, Power, Enabled, Label, Rarity, Limit, Levels)
};

// A record exchanged with an outside party.
struct Friend {
  // Optional, so that a null can be told from an empty string; the plain string in Model turns a
  // null into "".
  std::optional<std::string> Name;
  int Age = 0;
  ERarity Gender = ERarity::Common;
  // The nullable counterpart of Gender: a null is accepted here and refused there.
  std::optional<ERarity> Favourite;
  // Under the strict settings a null empties this list, while a Friend that was never read still
  // writes [1].
  std::vector<int> Scores{1};
  DROMAK_RECORD(Friend, Name, Age, Gender, Favourite, Scores)
};

// The same number in both widths, since each must get the shortest text for its own precision.
struct Floats {
  float F = 0;
  double D = 0;
  DROMAK_RECORD(Floats, F, D)
};

struct Dated {
  engine::DateTime When;
  engine::TimeSpan Span;
  DROMAK_RECORD(Dated, When, Span)
};

// The member's type is known only from the value it holds, so writing and reading cannot rely on
// the declared type.
struct Boxed {
  engine::Value Any;
  DROMAK_RECORD(Boxed, Any)
};

// Members whose defaults a stored null must not replace.
struct Seeded {
  // Starts with an element, as Plain does, so the same null shows both outcomes: {0} stays here
  // and Plain becomes empty.
  std::vector<int> Unlocked{0};
  int Index = 4;
  std::vector<int> Plain{0};
  using DromakRecordType = Seeded;
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    // The way of adding sets the null rule for one member and takes precedence over the settings
    // passed to the call. Members added with Add follow those settings.
    b.AddNullAsDefault("Unlocked", &Seeded::Unlocked);
    b.AddNullAsDefault("Index", &Seeded::Index);
    b.Add("Plain", &Seeded::Plain);
  }
};

}  // namespace serializer_test

// The registered names appear in conversion errors and as the type name of a boxed value, so the
// expected strings below must change with them.
DROMAK_TYPE(serializer_test::Model, "Tests.Serializer.Model")
DROMAK_TYPE(serializer_test::ERarity, "Tests.Serializer.ERarity")

namespace engine::serialization {
namespace serializer_cases {

using namespace serializer_test;

// Returns the message of a conversion error. Without an error it returns a text that matches no
// expected message, so the comparison fails readably. An exception of an unrelated type passes
// through and fails the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const JsonSerializationError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(SerializerTest, WritesMembersInTableOrderBaseFirst) {
  Model model;
  // Added as b, a but expected as a, b, because std::set iterates in sorted order.
  model.Tags = {"b", "a"};
  model.Wallet.Add("RUB", 1);
  model.Wallet.Add("USD", 2);
  model.Wallet.Add("EUR", 3);
  // Leaves a free place between RUB and EUR. GEM is then added last but written second, giving
  // RUB, GEM, EUR.
  model.Wallet.Remove("USD");
  model.Wallet.Add("GEM", 4);  // takes the freed place
  model.ByRarity.Add(ERarity::Epic, 9);
  model.Slots[2] = "x";
  model.Best = {"boss", 3};
  model.Extra = json::Parse(R"({"k":[1,"v"]})");
  // The digits 150 with two decimals are 1.50, and the save settings write that as 1.5.
  model.Price = Decimal::FromDigits("150", 2, false);
  EXPECT_EQ(
      Serialize(model, JsonSettings::Save()),
      R"({"Version":"0.1.0","Level":1,"Coins":5000000000,"Speed":0.1,"Ratio":2.0,"Active":true,)"
      R"("Name":"hero","Rarity":"Rare","Created":"0001-01-01T00:00:00","Played":"00:00:00","Bonus":null,)"
      R"("Scores":[1,2],"Tags":["a","b"],"Wallet":{"RUB":1,"GEM":4,"EUR":3},"ByRarity":{"Epic":9},)"
      R"("Slots":{"2":"x"},"Best":{"Key":"boss","Value":3},"Extra":{"k":[1,"v"]},"Price":1.5})");
}

TEST(SerializerTest, SaveRoundTripOfEveryKind) {
  Model model;
  model.Level = -4;
  model.Speed = 2.75f;
  // Compared for exact equality after reading, so the text must carry enough digits to restore the
  // same double.
  model.Ratio = 1.0 / 3.0;
  model.Active = false;
  model.Name = "Имя";
  model.Rarity = static_cast<ERarity>(7);  // no member: written as its number
  model.Created = DateTime(2024, 5, 6, 7, 8, 9, 10, DateTimeKind::Utc);
  model.Played = TimeSpan(1, 2, 3, 4, 5);
  // Zero, not empty: a present 0 must not come back as a missing value.
  model.Bonus = 0;
  model.Scores = {};
  model.Tags = {"x"};
  model.Wallet.Add("RUB", 10);
  model.ByRarity.Add(ERarity::Common, 1);
  model.Slots[-1] = "minus";
  model.Best = {"k", 1};
  model.Extra = json::Parse("[null,{}]");
  model.Price = Decimal(12);

  std::string text = Serialize(model, JsonSettings::Save());
  EXPECT_NE(text.find(R"("Rarity":7)"), std::string::npos) << text;
  Model back = *Deserialize<Model>(text, JsonSettings::Save());
  EXPECT_EQ(back.Level, -4);
  EXPECT_EQ(back.Speed, 2.75f);
  EXPECT_EQ(back.Ratio, 1.0 / 3.0);
  EXPECT_FALSE(back.Active);
  EXPECT_EQ(back.Name, "Имя");
  EXPECT_EQ(back.Rarity, static_cast<ERarity>(7));
  EXPECT_EQ(back.Created, model.Created);
  // The kind is checked on its own, so the test does not depend on whether date equality takes it
  // into account.
  EXPECT_EQ(back.Created.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(back.Played, model.Played);
  EXPECT_EQ(back.Bonus, 0);
  EXPECT_TRUE(back.Scores.empty());  // replaced, not merged into the default {1, 2}
  EXPECT_EQ(back.Tags, model.Tags);
  EXPECT_EQ(back.Wallet, model.Wallet);
  EXPECT_EQ(back.ByRarity, model.ByRarity);
  EXPECT_EQ(back.Slots, model.Slots);
  EXPECT_EQ(back.Best, model.Best);
  EXPECT_EQ(back.Extra, model.Extra);
  EXPECT_EQ(back.Price, model.Price);
  // Writing the restored model again must give the same text, which also catches a changed order
  // or number format.
  EXPECT_EQ(Serialize(back, JsonSettings::Save()), text);
}

TEST(SerializerTest, ReadingKeepsDefaultsIgnoresUnknownAndMatchesNamesIgnoringCase) {
  // Matches "level" and "NAME" to members ignoring case, and passes over the unknown object and
  // "$type". Version and Scores are absent from the text and keep their defaults.
  Model model = *Deserialize<Model>(R"({"level":9,"NAME":"n","Unknown":{"deep":[1]},"$type":"x"})",
                                    JsonSettings::Plain());
  EXPECT_EQ(model.Level, 9);
  EXPECT_EQ(model.Name, "n");
  EXPECT_EQ(model.Version, "0.1.0");
  EXPECT_EQ(model.Scores, (std::vector<int>{1, 2}));

  // An exact name wins over a case-ignoring one, whatever the order of the text.
  Renamed renamed;
  // "value" matches one field exactly, so "VALUE", which matches neither exactly, must go to the
  // other. Both orders of the text give Value 2 and value 1.
  for (const char* text :
       {R"({"VALUE":2,"value":1,"Community_Id":"c"})", R"({"value":1,"VALUE":2,"COMMUNITY_ID":"c"})"}) {
    renamed = *Deserialize<Renamed>(text, JsonSettings::Plain());
    EXPECT_EQ(renamed.Value, 2) << text;
    EXPECT_EQ(renamed.value, 1) << text;
    EXPECT_EQ(renamed.CommunityId, "c") << text;
  }
  EXPECT_EQ(Serialize(renamed, JsonSettings::Plain()), R"({"Value":2,"value":1,"community_id":"c"})");
}

TEST(SerializerTest, ANullLeavesAMemberDeclaredSoAtItsDefaultUnderEverySetting) {
  for (const JsonSettings& settings : {JsonSettings::Save(), JsonSettings::Plain()}) {
    const Seeded read = *Deserialize<Seeded>(R"({"Unlocked":null,"Index":null,"Plain":null})", settings);
    EXPECT_EQ(read.Unlocked, std::vector<int>{0});
    EXPECT_EQ(read.Index, 4);
    EXPECT_TRUE(read.Plain.empty()) << "an ordinary member follows the settings";
    // Only a null keeps the default: a list in the text replaces {0} and is not appended to it.
    EXPECT_EQ(Deserialize<Seeded>(R"({"Unlocked":[2,3],"Index":1})", settings)->Unlocked,
              (std::vector<int>{2, 3}));
    EXPECT_EQ(Serialize(read, settings), R"({"Unlocked":[0],"Index":4,"Plain":[]})");
  }
}

TEST(SerializerTest, EnumerationsByNameOrNumberPerSettings) {
  Model model;
  model.Rarity = ERarity::Epic;
  // The save settings write the name; plain and strict write the number, which is 2 for Epic.
  EXPECT_NE(Serialize(model, JsonSettings::Save()).find(R"("Rarity":"Epic")"), std::string::npos);
  EXPECT_NE(Serialize(model, JsonSettings::Plain()).find(R"("Rarity":2)"), std::string::npos);
  EXPECT_NE(Serialize(model, JsonSettings::Strict()).find(R"("Rarity":2)"), std::string::npos);
  // Reading is wider than writing: a name in either case, a number, and a number in quotes are
  // accepted under the three settings tried.
  for (const char* text :
       {R"({"Rarity":"Epic"})", R"({"Rarity":"epic"})", R"({"Rarity":2})", R"({"Rarity":"2"})"}) {
    for (const JsonSettings& settings :
         {JsonSettings::Save(), JsonSettings::Plain(), JsonSettings::ConfigRows()}) {
      EXPECT_EQ(Deserialize<Model>(text, settings)->Rarity, ERarity::Epic) << text;
    }
  }
  EXPECT_EQ(ErrorOf([] { Deserialize<Model>(R"({"Rarity":"Mythic"})", JsonSettings::Save()); }),
            "Error converting value \"Mythic\" to type 'Tests.Serializer.ERarity'. Path 'Rarity'.");
}

TEST(SerializerTest, ConversionFailuresNameTheValueTheTypeAndThePath) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Under the save settings an integer takes neither a fraction nor a null, and 3000000000 exceeds
  // the 32-bit maximum of 2147483647. A container of the wrong shape has its own message, which
  // names the shape the type requires. Paths count list elements from 0.
  const Case cases[] = {
      {R"({"Items":[{"Count":1},{"Count":"abc"}]})",
       "Error converting value \"abc\" to type 'System.Int32'. Path 'Items[1].Count'."},
      {R"({"Featured":{"Count":2.5}})",
       "Error converting value 2.5 to type 'System.Int32'. Path 'Featured.Count'."},
      {R"({"Featured":{"Count":null}})",
       "Error converting value {null} to type 'System.Int32'. Path 'Featured.Count'."},
      {R"({"Featured":{"Count":3000000000}})",
       "Error converting value 3000000000 to type 'System.Int32'. Path 'Featured.Count'."},
      {R"({"Items":{"Id":"x"}})",
       "Cannot deserialize the current JSON object into type "
       "'System.Collections.Generic.List`1[[serializer_test::Item, Dromak.Game]]' because the type requires "
       "a JSON "
       "array. Path 'Items'."},
      {R"({"Featured":[1]})",
       "Cannot deserialize the current JSON array into type 'serializer_test::Item' because the type "
       "requires a JSON "
       "object. Path 'Featured'."},
      {R"({"Featured":{"Id":{}}})", "Error converting value {} to type 'System.String'. Path 'Featured.Id'."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] { Deserialize<Bag>(c.text, JsonSettings::Save()); }), c.error) << c.text;
  }
}

TEST(SerializerTest, NestingDeeperThanTheLimitIsAReaderError) {
  // For example, nested(3) is "[[[]]]".
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // Runs with number text kept and not kept, since the depth limit has to hold either way.
  for (bool keepNumberText : {false, true}) {
    SCOPED_TRACE(keepNumberText);
    JsonSettings settings = JsonSettings::Save();
    settings.keepNumberText = keepNumberText;
    // The much larger depth must end in the same error instead of exhausting the stack.
    for (int depth : {512, 100000}) {  // one more than the limit with the root object
      EXPECT_THROW(Deserialize<Bag>(R"({"Items":)" + nested(depth) + "}", settings), JsonReaderError);
    }
    // Two levels less than the limit is still a document, and its conversion error shows the value.
    EXPECT_EQ(ErrorOf([&] { Deserialize<Bag>(R"({"Featured":{"Id":)" + nested(510) + "}}", settings); }),
              "Error converting value " + nested(510) + " to type 'System.String'. Path 'Featured.Id'.");
  }
}

TEST(SerializerTest, SaveSettingsNullRules) {
  // What a null means depends on the member: an optional becomes empty, a string "", and a list
  // loses its default {1, 2}. A JSON member holds the null itself.
  Model model =
      *Deserialize<Model>(R"({"Bonus":null,"Name":null,"Scores":null,"Extra":null})", JsonSettings::Save());
  EXPECT_FALSE(model.Bonus.has_value());
  EXPECT_EQ(model.Name, "");
  EXPECT_TRUE(model.Scores.empty());
  EXPECT_TRUE(model.Extra.is_null());
  // These types have no empty state, so a null is an error and does not quietly leave the default.
  for (const char* member : {"Level", "Speed", "Active", "Rarity", "Created", "Played", "Price"}) {
    std::string text = std::string(R"({")") + member + R"(":null})";
    EXPECT_THROW(Deserialize<Model>(text, JsonSettings::Save()), JsonSerializationError) << member;
  }
}

TEST(SerializerTest, ConfigRowSettings) {
  std::vector<Row> rows = *Deserialize<std::vector<Row>>(
      R"([{"ID":"a","Cost":"5","Power":"2.5","Enabled":1,"Label":120,"Rarity":"epic","Limit":null,"Levels":null},
          {"ID":"b","Cost":2.5,"Power":3,"Enabled":"TRUE","Label":1.50,"Rarity":2},
          {"ID":"c","Cost":3.5,"Label":true},
          {"ID":null,"Cost":null,"Power":null,"Enabled":null,"Label":{"k":[1, 2]},"Rarity":null}])",
      JsonSettings::ConfigRows());
  // Stops the test here on a wrong count, because the checks below index the rows.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].Cost, 5);  // text "5" into an integer
  EXPECT_EQ(rows[0].Power, 2.5f);
  EXPECT_TRUE(rows[0].Enabled);
  EXPECT_EQ(rows[0].Label, "120");  // a number into text keeps its JSON text
  EXPECT_EQ(rows[0].Rarity, ERarity::Epic);
  EXPECT_EQ(rows[0].Limit, 3);  // null leaves the default
  EXPECT_EQ(rows[0].Levels, (std::vector<int>{7}));
  EXPECT_EQ(rows[1].Cost, 2);  // 2.5 to even
  EXPECT_EQ(rows[1].Power, 3.0f);
  EXPECT_TRUE(rows[1].Enabled);
  EXPECT_EQ(rows[1].Label, "1.50");
  EXPECT_EQ(rows[1].Rarity, ERarity::Epic);
  // Together with 2.5 giving 2, this fixes the rounding: half up would make 2.5 into 3, and
  // cutting off the fraction would make 3.5 into 3.
  EXPECT_EQ(rows[2].Cost, 4);  // 3.5 to even
  // A boolean becomes text with a capital letter, unlike the JSON literal true.
  EXPECT_EQ(rows[2].Label, "True");
  EXPECT_EQ(rows[3].ID, "none");
  EXPECT_EQ(rows[3].Cost, 10);
  EXPECT_EQ(rows[3].Power, 1.5f);
  // An object read into a text member is stored as compact JSON: the space in "[1, 2]" is gone.
  EXPECT_EQ(rows[3].Label, R"({"k":[1,2]})");

  // Text that does not convert still fails, with its path.
  EXPECT_EQ(
      ErrorOf([] { Deserialize<std::vector<Row>>(R"([{},{"Cost":"2.5"}])", JsonSettings::ConfigRows()); }),
      "Error converting value \"2.5\" to type 'System.Int32'. Path '[1].Cost'.");
  // The reader's rules refuse what the rows accept.
  EXPECT_THROW(Deserialize<Row>(R"({"Cost":2.5})", JsonSettings::Save()), JsonSerializationError);
  EXPECT_THROW(Deserialize<Row>(R"({"Label":{}})", JsonSettings::Save()), JsonSerializationError);
  // The same 1.50 that a configuration row keeps as "1.50" loses its trailing zero here.
  EXPECT_EQ(Deserialize<Row>(R"({"Label":1.50})", JsonSettings::Save())->Label, "1.5");
}

TEST(SerializerTest, StrictRecordSettings) {
  // Empty text, blank text and a null document give no value and no exception, so a caller has to
  // test the result before using it.
  EXPECT_FALSE(Deserialize<Friend>("", JsonSettings::Strict()).has_value());
  EXPECT_FALSE(Deserialize<Friend>(" \n", JsonSettings::Strict()).has_value());
  EXPECT_FALSE(Deserialize<Friend>("null", JsonSettings::Strict()).has_value());

  // The names in lower case still match. A null is accepted for the optional members and the list,
  // which loses its default {1}.
  Friend f = *Deserialize<Friend>(R"({"name":null,"age":30,"Favourite":null,"scores":null,"gender":9})",
                                  JsonSettings::Strict());
  EXPECT_FALSE(f.Name.has_value());
  EXPECT_EQ(f.Age, 30);
  EXPECT_EQ(f.Gender, static_cast<ERarity>(9));  // any integer
  EXPECT_FALSE(f.Favourite.has_value());
  EXPECT_TRUE(f.Scores.empty());

  // A null for a plain member, text or a boolean for an integer, an unknown enumeration name, and
  // an array in place of the record are conversion errors.
  for (const char* text : {R"({"Gender":null})", R"({"Age":null})", R"({"Age":"x"})",
                           R"({"Gender":"Mythic"})", R"({"Age":true})", "[1]"}) {
    EXPECT_THROW(Deserialize<Friend>(text, JsonSettings::Strict()), JsonSerializationError) << text;
  }
  // Text that breaks off is a reader error, a different type from the conversion errors above.
  EXPECT_THROW(Deserialize<Friend>("{", JsonSettings::Strict()), JsonReaderError);
  EXPECT_EQ(Serialize(Friend{}, JsonSettings::Strict()),
            R"({"Name":null,"Age":0,"Gender":0,"Favourite":null,"Scores":[1]})");
}

TEST(SerializerTest, DictionaryKeys) {
  using Dict = OrderedDictionary<int, int>;
  // A repeated key keeps its first place and the last value, also where float texts are kept.
  for (const JsonSettings& settings : {JsonSettings::Save(), JsonSettings::ConfigRows()}) {
    Dict d = *Deserialize<Dict>(R"({"3":1,"-1":2,"3":5})", settings);
    EXPECT_EQ(d.Keys(), (std::vector<int>{3, -1}));
    EXPECT_EQ(d.At(3), 5);
  }
  // A key that does not convert has its own message, and the path is the key itself.
  EXPECT_EQ(ErrorOf([] { Deserialize<Dict>(R"({"x":1})", JsonSettings::Save()); }),
            "Could not convert string 'x' to dictionary key type 'System.Int32'. Path 'x'.");

  // Sets keep their enumeration order and read a repeated element once.
  using Seen = OrderedSet<std::string>;
  Seen seen = *Deserialize<Seen>(R"(["b","a","b","c"])", JsonSettings::Save());
  EXPECT_EQ(Serialize(seen, JsonSettings::Save()), R"(["b","a","c"])");

  using ByEnum = OrderedDictionary<ERarity, int>;
  // Keys are read by name in either case or by number: "epic" is Epic and "0" is Common.
  ByEnum e = *Deserialize<ByEnum>(R"({"epic":1,"0":2})", JsonSettings::Plain());
  EXPECT_EQ(e.Keys(), (std::vector<ERarity>{ERarity::Epic, ERarity::Common}));
  EXPECT_EQ(Serialize(e, JsonSettings::Plain()),
            R"({"Epic":1,"Common":2})");  // names even where values are numbers
}

// Puts a virtual clock in place of the real one for each test, with local time three hours ahead
// of UTC.
class SerializerDateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = std::make_shared<VirtualTimeSource>();
    // Makes a local time end in +03:00 on any machine, as the expected texts require.
    clock_->SetLocalOffset(TimeSpan(3, 0, 0));
    TimeSource::Set(clock_);
  }
  // The time source is shared by the whole program, so the real one must return before other tests
  // run.
  void TearDown() override { TimeSource::ResetToReal(); }

  std::shared_ptr<VirtualTimeSource> clock_;
};

TEST_F(SerializerDateTest, DateTimeAndDurationText) {
  struct Case {
    DateTime when;
    TimeSpan span;
    const char* text;
  };
  // Dates drop trailing zeros of the fraction (.5), while durations write seven digits (.5000000)
  // or none. One tick is 100 ns, so 1234567 ticks make .1234567. The suffix carries the kind: Z
  // for UTC, an offset for local, nothing for unspecified. Ninety seconds below zero is -00:01:30.
  const Case cases[] = {
      {DateTime(2024, 3, 1, 10, 20, 30, 0, DateTimeKind::Utc).AddTicks(1234567), TimeSpan(0),
       R"({"When":"2024-03-01T10:20:30.1234567Z","Span":"00:00:00"})"},
      {DateTime(2024, 3, 1, 10, 20, 30, 500, DateTimeKind::Utc), TimeSpan(1, 2, 3, 4, 500),
       R"({"When":"2024-03-01T10:20:30.5Z","Span":"1.02:03:04.5000000"})"},
      {DateTime(2024, 3, 1, 10, 20, 30), -TimeSpan(0, 0, 90),
       R"({"When":"2024-03-01T10:20:30","Span":"-00:01:30"})"},
      {DateTime(2024, 3, 1, 10, 20, 30, 0, DateTimeKind::Local), TimeSpan(0),
       R"({"When":"2024-03-01T10:20:30+03:00","Span":"00:00:00"})"},
  };
  for (const Case& c : cases) {
    Dated dated{c.when, c.span};
    EXPECT_EQ(Serialize(dated, JsonSettings::Save()), c.text);
    Dated back = *Deserialize<Dated>(c.text, JsonSettings::Save());
    // Ticks and kind are compared separately, so a failure shows whether the moment or its suffix
    // was read wrongly.
    EXPECT_EQ(back.When.Ticks(), c.when.Ticks()) << c.text;
    EXPECT_EQ(back.When.Kind(), c.when.Kind()) << c.text;
    EXPECT_EQ(back.Span, c.span) << c.text;
  }
  // Another zone's offset is converted to local time.
  Dated shifted = *Deserialize<Dated>(R"({"When":"2024-03-01T10:00:00-01:00"})", JsonSettings::Save());
  EXPECT_EQ(shifted.When.Kind(), DateTimeKind::Local);
  // 10:00 at -01:00 is 11:00 UTC, which is 14:00 at the fixture's +03:00.
  EXPECT_EQ(shifted.When.Hour(), 14);
  // Texts outside the ISO form go through the invariant general parser.
  Dated general = *Deserialize<Dated>(R"({"When":"03/01/2024 10:00:00","Span":"10"})", JsonSettings::Save());
  // The general form is month first: 03/01/2024 is the first of March.
  EXPECT_EQ(general.When.Ticks(), DateTime(2024, 3, 1, 10, 0, 0).Ticks());
  // A bare number is a count of days, so "10" is ten days and not ten hours or seconds.
  EXPECT_EQ(general.Span, TimeSpan(10, 0, 0, 0));
  EXPECT_THROW(Deserialize<Dated>(R"({"When":"yesterday"})", JsonSettings::Save()), JsonSerializationError);
}

TEST(SerializerTest, FloatsEnterJsonAsTheirShortTextAndNonFiniteAsStrings) {
  EXPECT_EQ(Serialize(Floats{0.1f, 0.1}, JsonSettings::Save()), R"({"F":0.1,"D":0.1})");
  // A whole float gets ".0" to remain a floating-point number, while text with an exponent needs
  // none.
  EXPECT_EQ(Serialize(Floats{16777216.0f, 1e300}, JsonSettings::Save()), R"({"F":16777216.0,"D":1e+300})");
  // JSON has no literals for NaN and the infinities, so they are written as strings and read back
  // from them.
  EXPECT_EQ(Serialize(Floats{NAN, INFINITY}, JsonSettings::Save()), R"({"F":"NaN","D":"Infinity"})");
  EXPECT_EQ(Serialize(Floats{-INFINITY, 0}, JsonSettings::Plain()), R"({"F":"-Infinity","D":0.0})");
  Floats back = *Deserialize<Floats>(R"({"F":"NaN","D":"-Infinity"})", JsonSettings::Save());
  // NaN is not equal to itself, so an equality check would fail even after a correct read.
  EXPECT_TRUE(std::isnan(back.F));
  EXPECT_EQ(back.D, -INFINITY);
}

TEST(SerializerTest, BoxedValues) {
  EXPECT_EQ(Serialize(Boxed{Value(5)}, JsonSettings::Save()), R"({"Any":5})");
  EXPECT_EQ(Serialize(Boxed{Value("t")}, JsonSettings::Save()), R"({"Any":"t"})");
  EXPECT_EQ(Serialize(Boxed{Value()}, JsonSettings::Save()), R"({"Any":null})");
  // Declared enumerations box with their registered name and text.
  Value rarity(ERarity::Epic);
  EXPECT_EQ(rarity.TypeName(), "Tests.Serializer.ERarity");
  // A boxed enumeration follows the settings as a declared member does: its name under save, its
  // number under plain.
  EXPECT_EQ(Serialize(Boxed{rarity}, JsonSettings::Save()), R"({"Any":"Epic"})");
  EXPECT_EQ(Serialize(Boxed{rarity}, JsonSettings::Plain()), R"({"Any":2})");
  // With no declared type to guide it, a number with a fraction is boxed as a double.
  Boxed back = *Deserialize<Boxed>(R"({"Any":2.5})", JsonSettings::Save());
  EXPECT_EQ(back.Any.As<double>(), 2.5);
}

TEST(SerializerTest, DeepCloneAndObjectModelRoundTrip) {
  Bag bag;
  bag.Items = {{"a", 1}, {"b", 2}};
  bag.Featured = {"c", 3};
  Bag clone = DeepClone(bag);
  EXPECT_EQ(clone.Items.size(), 2u);
  EXPECT_EQ(clone.Items[1].Id, "b");
  EXPECT_EQ(clone.Featured.Count, 3);

  // Goes through the object model without text. The count is changed from 3 to 30 in the token, so
  // the value read back must come from the token and not from the bag.
  Json token = FromObject(bag, JsonSettings::Plain());
  token["Featured"]["Count"] = 30;
  EXPECT_EQ(ToObject<Bag>(token, JsonSettings::Plain()).Featured.Count, 30);
  // A null token gives a default Bag here, not an error.
  EXPECT_EQ(FromJson<Bag>(Json(), JsonSettings::Plain()).Items.size(), 0u);
  // A list may come wrapped as {"$type", "$values"}.
  EXPECT_EQ(*Deserialize<std::vector<int>>(R"({"$type":"System.Int32[], mscorlib","$values":[1,2]})",
                                           JsonSettings::Save()),
            (std::vector<int>{1, 2}));
}

TEST(SerializerTest, DecimalsKeepTheirTextWhenItIsKept) {
  // The configuration-row settings keep the number's own text, so the two decimals of 1.50
  // survive; the save settings below give 1.5.
  Model fromRows = *Deserialize<Model>(R"({"Price":1.50})", JsonSettings::ConfigRows());
  EXPECT_EQ(fromRows.Price.ToInvariantDigits(), "1.50");
  EXPECT_EQ(Deserialize<Model>(R"({"Price":1.50})", JsonSettings::Save())->Price.ToInvariantDigits(), "1.5");
  // A decimal can also be read from a quoted string.
  EXPECT_EQ(Deserialize<Model>(R"({"Price":"2.25"})", JsonSettings::Save())->Price.ToInvariantDigits(),
            "2.25");
  EXPECT_EQ(Deserialize<Model>(R"({"Price":7})", JsonSettings::Save())->Price.ToInvariantDigits(), "7");
}

}  // namespace serializer_cases
}  // namespace engine::serialization
