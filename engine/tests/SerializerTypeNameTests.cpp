/*
 * Pins how type names travel in JSON for objects held through base pointers: when a "$type" tag is
 * written, how it is resolved on reading, and which names are refused with which message.
 * SampleInventory and kSampleText are the same data as objects and as text, so the tests can go
 * either way and compare. The DROMAK_TYPE entries tie C++ types to the names in the tags, and
 * types left without an entry serve some of the failing cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Exception.h"
#include "engine/serialization/JsonSerializer.h"

namespace type_name_test {

struct Reward {
  virtual ~Reward() = default;
  int Amount = 0;
  DROMAK_RECORD(Reward, Amount)
};

struct CoinReward : Reward {
  std::string Currency = "RUB";
  DROMAK_DERIVED_RECORD(CoinReward, Reward, Currency)
};

// Holds base pointers itself, so a tagged object can contain further tagged objects and the reader
// and writer have to recurse.
struct ChestReward : Reward {
  std::vector<std::unique_ptr<Reward>> Contents;
  DROMAK_DERIVED_RECORD(ChestReward, Reward, Contents)
};

// Derived but never registered.
struct SecretReward : Reward {
  int Code = 0;
  DROMAK_DERIVED_RECORD(SecretReward, Reward, Code)
};

// Has no members, so an object of exactly this type is written as {}.
struct TrackerData {
  virtual ~TrackerData() = default;
  DROMAK_RECORD(TrackerData)
};

struct PlayEvent {};

// The registered name of Data is generic and holds a second type name, with its own comma and
// module, inside double brackets. A reader that cut the name at the first comma would split it in
// the wrong place.
template <class Event>
struct PlayTracker {
  struct Data : TrackerData {
    int plays = 0;
    DROMAK_DERIVED_RECORD(Data, TrackerData, plays)
  };
};
using PlayData = PlayTracker<PlayEvent>::Data;

// Has no registered name, so error messages call it type_name_test::Quest. The two trackers cover
// both owning pointer kinds.
struct Quest {
  std::string Id;
  std::unique_ptr<TrackerData> GoalData;
  std::shared_ptr<TrackerData> TriggerData;
  DROMAK_RECORD(Quest, Id, GoalData, TriggerData)
};

struct Inventory {
  std::vector<std::unique_ptr<Reward>> Rewards;
  Quest Main;
  DROMAK_RECORD(Inventory, Rewards, Main)
};

// Registered, but related to nothing; counts its constructions.
struct Stranger {
  // Counts default constructions only, which is enough to show whether a reader has created one.
  static inline int constructed = 0;
  Stranger() { ++constructed; }
  int X = 0;
  DROMAK_RECORD(Stranger, X)
};

// Area is pure virtual, so a reader cannot create a Shape when the text does not name a concrete
// type.
struct Shape {
  virtual ~Shape() = default;
  virtual double Area() const = 0;
  int Id = 0;
  DROMAK_RECORD(Shape, Id)
};

struct Square : Shape {
  double Side = 1;
  double Area() const override { return Side * Side; }
  DROMAK_DERIVED_RECORD(Square, Shape, Side)
};

struct Drawing {
  std::unique_ptr<Shape> Main;
  DROMAK_RECORD(Drawing, Main)
};

// Without a virtual function its runtime type cannot be found through a pointer, and deleting a
// PlainDerived through a PlainBase pointer would be undefined.
struct PlainBase {
  int A = 0;
  DROMAK_RECORD(PlainBase, A)
};
struct PlainDerived : PlainBase {
  DROMAK_DERIVED_RECORD(PlainDerived, PlainBase)
};
struct HoldsPlain {
  std::unique_ptr<PlainBase> Item;
  DROMAK_RECORD(HoldsPlain, Item)
};

}  // namespace type_name_test

// A tag holds this name, not the C++ one: ChestReward is written as Tests.Types.Rewards+Chest,
// followed by a comma and the module.
DROMAK_TYPE(type_name_test::Reward, "Tests.Types.Reward")
DROMAK_TYPE(type_name_test::CoinReward, "Tests.Types.CoinReward")
DROMAK_TYPE(type_name_test::ChestReward, "Tests.Types.Rewards+Chest")
DROMAK_TYPE(type_name_test::TrackerData, "Tests.Types.TrackerData")
DROMAK_TYPE(type_name_test::PlayData, "Tests.Types.PlayTracker`1+Data[[Tests.Types.PlayEvent, Dromak.Game]]")
DROMAK_TYPE(type_name_test::Inventory, "Tests.Types.Inventory")
DROMAK_TYPE(type_name_test::Stranger, "Tests.Types.Stranger")
DROMAK_TYPE(type_name_test::Square, "Tests.Types.Square")
DROMAK_TYPE(type_name_test::PlainDerived, "Tests.Types.PlainDerived")

namespace engine::serialization {
namespace serializer_type_name_cases {

using namespace type_name_test;

// Runs the action and gives back the message of a JsonSerializationError, so that a test can
// compare whole messages. Other exceptions pass through and fail the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const JsonSerializationError& e) {
    return e.what();
  }
  return "(no error)";
}

// Must stay in step with kSampleText. It covers a derived reward, one of exactly the declared
// type, a chest with a reward inside, a null element, and trackers with and without a tag. Values
// not set here appear in the text as defaults, such as Amount 0 for the chest and Currency RUB for
// the reward in it.
Inventory SampleInventory() {
  Inventory inventory;
  auto coin = std::make_unique<CoinReward>();
  coin->Amount = 5;
  coin->Currency = "USD";
  inventory.Rewards.push_back(std::move(coin));
  auto plain = std::make_unique<Reward>();
  plain->Amount = 1;
  inventory.Rewards.push_back(std::move(plain));
  auto chest = std::make_unique<ChestReward>();
  auto inner = std::make_unique<CoinReward>();
  inner->Amount = 2;
  chest->Contents.push_back(std::move(inner));
  inventory.Rewards.push_back(std::move(chest));
  inventory.Rewards.push_back(nullptr);
  inventory.Main.Id = "q1";
  auto goal = std::make_unique<PlayData>();
  goal->plays = 3;
  inventory.Main.GoalData = std::move(goal);
  inventory.Main.TriggerData = std::make_shared<TrackerData>();
  return inventory;
}

// Adjacent raw literals join into one string without line breaks. The order is part of the
// expectation: the tag first, then the base members, then those of the derived type.
const char* const kSampleText =
    R"({"Rewards":[{"$type":"Tests.Types.CoinReward, Dromak.Game","Amount":5,"Currency":"USD"},{"Amount":1},)"
    R"({"$type":"Tests.Types.Rewards+Chest, Dromak.Game","Amount":0,"Contents":[)"
    R"({"$type":"Tests.Types.CoinReward, Dromak.Game","Amount":2,"Currency":"RUB"}]},null],)"
    R"("Main":{"Id":"q1","GoalData":{"$type":"Tests.Types.PlayTracker`1+Data[[Tests.Types.PlayEvent, Dromak.Game]], )"
    R"(Dromak.Game","plays":3},"TriggerData":{}}})";

TEST(SerializerTypeNameTest, TypeTagsOnlyWhereTheRuntimeTypeDiffers) {
  EXPECT_EQ(Serialize(SampleInventory(), JsonSettings::Save()), kSampleText);
  // Never at the root, even for a derived record.
  CoinReward root;
  EXPECT_EQ(Serialize(root, JsonSettings::Save()), R"({"Amount":0,"Currency":"RUB"})");
}

TEST(SerializerTypeNameTest, PolymorphicRoundTrip) {
  // Inventory holds unique_ptr members and cannot be copied, so it is moved out of the returned
  // temporary.
  Inventory back = *Deserialize<Inventory>(kSampleText, JsonSettings::Save());
  // The size is asserted first because the lines below index the vector.
  ASSERT_EQ(back.Rewards.size(), 4u);
  auto* coin = dynamic_cast<CoinReward*>(back.Rewards[0].get());
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->Amount, 5);
  EXPECT_EQ(coin->Currency, "USD");
  // dynamic_cast would also accept a type derived from Reward; this check shows that nothing more
  // than a Reward was built.
  EXPECT_TRUE(IsExactType<Reward>(*back.Rewards[1]));
  auto* chest = dynamic_cast<ChestReward*>(back.Rewards[2].get());
  ASSERT_NE(chest, nullptr);
  ASSERT_EQ(chest->Contents.size(), 1u);
  EXPECT_NE(dynamic_cast<CoinReward*>(chest->Contents[0].get()), nullptr);
  EXPECT_EQ(back.Rewards[3], nullptr);
  auto* goal = dynamic_cast<PlayData*>(back.Main.GoalData.get());
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->plays, 3);
  ASSERT_NE(back.Main.TriggerData, nullptr);
  EXPECT_TRUE(IsExactType<TrackerData>(*back.Main.TriggerData));
  // Writing the result again covers what the checks above leave out, such as the Amount of the
  // reward in the chest.
  EXPECT_EQ(Serialize(back, JsonSettings::Save()), kSampleText);

  Inventory clone = DeepClone(SampleInventory());
  EXPECT_NE(dynamic_cast<ChestReward*>(clone.Rewards[2].get()), nullptr);
}

// Both tags follow other members, so the reader has to find the tag before it can choose a type
// and fill it. The modules differ from the one that is written, even inside the generic argument,
// and one is followed by a version; the type name alone decides.
TEST(SerializerTypeNameTest, TypeTagReadWhereverItStandsWhateverTheModule) {
  Inventory inventory = *Deserialize<Inventory>(
      R"({"Main":{"GoalData":{"plays":4,"$type":"Tests.Types.PlayTracker`1+Data[[Tests.Types.PlayEvent, Assembly-CSharp]], Assembly-CSharp"}},)"
      R"("Rewards":[{"Currency":"GEM","$type":"Tests.Types.CoinReward, Other.Module, Version=1.0.0.0"}]})",
      JsonSettings::Save());
  auto* goal = dynamic_cast<PlayData*>(inventory.Main.GoalData.get());
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->plays, 4);
  auto* coin = dynamic_cast<CoinReward*>(inventory.Rewards.at(0).get());
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->Currency, "GEM");
}

// Covers names that are not registered, registered types that do not derive from the declared one,
// and a tag that is not a string. The path in each message ends at the tag, not at the object that
// holds it.
TEST(SerializerTypeNameTest, UnknownOrUnrelatedTypeNamesAreRefusedBeforeAnythingIsBuilt) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"Rewards":[{"$type":"Tests.Types.SecretReward, Dromak.Game","Code":1}]})",
       "Type specified in JSON 'Tests.Types.SecretReward, Dromak.Game' was not resolved. Path "
       "'Rewards[0].$type'."},
      {R"({"Rewards":[{"$type":"System.Diagnostics.Process, System"}]})",
       "Type specified in JSON 'System.Diagnostics.Process, System' was not resolved. Path "
       "'Rewards[0].$type'."},
      {R"({"Rewards":[{},{"$type":"Tests.Types.Stranger, Dromak.Game","X":1}]})",
       "Type specified in JSON 'Tests.Types.Stranger, Dromak.Game' is not compatible with "
       "'Tests.Types.Reward'. "
       "Path 'Rewards[1].$type'."},
      {R"({"Main":{"GoalData":{"$type":"Tests.Types.CoinReward, Dromak.Game"}}})",
       "Type specified in JSON 'Tests.Types.CoinReward, Dromak.Game' is not compatible with "
       "'Tests.Types.TrackerData'. "
       "Path 'Main.GoalData.$type'."},
      {R"({"Main":{"TriggerData":{"$type":7}}})",
       "Type name must be a string, not 7. Path 'Main.TriggerData.$type'."},
      // A value member holds its declared type, yet its tag must still name that type or a derived one.
      {R"({"Main":{"$type":"Tests.Types.Stranger, Dromak.Game"}})",
       "Type specified in JSON 'Tests.Types.Stranger, Dromak.Game' is not compatible with "
       "'type_name_test::Quest'. Path 'Main.$type'."},
      {R"({"$type":"Tests.Types.Nothing, Dromak.Game"})",
       "Type specified in JSON 'Tests.Types.Nothing, Dromak.Game' was not resolved. Path '$type'."},
  };
  // Compared as a difference because the counter lasts for the whole process. Two cases name
  // Stranger, which is registered and could be built, so an unchanged count shows that
  // compatibility is checked before construction.
  const int before = Stranger::constructed;
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] { Deserialize<Inventory>(c.text, JsonSettings::Save()); }), c.error) << c.text;
  }
  EXPECT_EQ(Stranger::constructed, before);
}

// A parser that recursed once per level could run out of stack on 100000 levels.
TEST(SerializerTypeNameTest, ADeeplyNestedTypeNameIsRefusedLikeAnyUnknownOne) {
  std::string name;
  for (int i = 0; i < 100000; ++i) name += "Tests.Types.Box`1[[";
  name += "Tests.Types.CoinReward, Dromak.Game]]";
  // Starts at 1 because the line above already closes the innermost level. With two levels the
  // name would be Box`1[[Box`1[[CoinReward, M]], M]], M, writing M for the module: two openings,
  // one closing from the line above, one from this loop and the outer module last.
  for (int i = 1; i < 100000; ++i) name += ", Dromak.Game]]";
  name += ", Dromak.Game";
  const std::string text = R"({"Rewards":[{"$type":")" + name + R"("}]})";
  EXPECT_EQ(ErrorOf([&] { Deserialize<Inventory>(text, JsonSettings::Save()); }),
            "Type specified in JSON '" + name + "' was not resolved. Path 'Rewards[0].$type'.");
}

// The runtime type differs from Reward, so a tag is needed, but there is no name to put in it. The
// path ends at the element, as no tag exists yet.
TEST(SerializerTypeNameTest, WritingAnUnregisteredRuntimeTypeFails) {
  Inventory inventory;
  inventory.Rewards.push_back(std::make_unique<SecretReward>());
  EXPECT_EQ(ErrorOf([&] { ToJson(inventory, JsonSettings::Save()); }),
            "Type 'type_name_test::SecretReward' is not registered for serialization. Path 'Rewards[0]'.");
}

TEST(SerializerTypeNameTest, PlainSettingsWriteNoTagsAndIgnoreThem) {
  Inventory sample = SampleInventory();
  std::string text = Serialize(sample, JsonSettings::Plain());
  EXPECT_EQ(text.find("$type"), std::string::npos) << text;
  // The runtime type's members are still written.
  EXPECT_NE(text.find(R"({"Amount":5,"Currency":"USD"})"), std::string::npos) << text;
  // The tag is skipped, so the declared type is built: Amount is read, while Currency has no
  // member in Reward to go to.
  Inventory back = *Deserialize<Inventory>(kSampleText, JsonSettings::Plain());
  EXPECT_TRUE(IsExactType<Reward>(*back.Rewards[0]));
  EXPECT_EQ(back.Rewards[0]->Amount, 5);
  EXPECT_TRUE(IsExactType<TrackerData>(*back.Main.GoalData));
}

// Square is found although its tag comes after Side, and a side of 3 gives an area of 9. Without a
// tag only the abstract Shape is left, and that is an error.
TEST(SerializerTypeNameTest, AbstractDeclaredTypesNeedATag) {
  Drawing drawing = *Deserialize<Drawing>(R"({"Main":{"Side":3,"$type":"Tests.Types.Square, Dromak.Game"}})",
                                          JsonSettings::Save());
  ASSERT_NE(drawing.Main, nullptr);
  EXPECT_EQ(drawing.Main->Area(), 9.0);
  EXPECT_EQ(ErrorOf([] { Deserialize<Drawing>(R"({"Main":{"Id":1}})", JsonSettings::Save()); }),
            "Could not create an instance of type type_name_test::Shape. Type is an interface or abstract "
            "class and "
            "cannot be instantiated. Path 'Main'.");
}

// PlainDerived is registered and does derive from PlainBase, yet its tag is refused, because the
// pointer could not destroy it properly. Text without a tag still reads as the base.
TEST(SerializerTypeNameTest, BasesWithoutVirtualDestructorHoldOnlyThemselves) {
  EXPECT_NE(ErrorOf([] {
              Deserialize<HoldsPlain>(R"({"Item":{"$type":"Tests.Types.PlainDerived, Dromak.Game"}})",
                                      JsonSettings::Save());
            }).find("Path 'Item.$type'"),
            std::string::npos);
  EXPECT_EQ(Deserialize<HoldsPlain>(R"({"Item":{"A":2}})", JsonSettings::Save())->Item->A, 2);
}

// Each worker makes 100 round trips and writes only to its own element. The vector has its full
// size before the first thread starts, so no element moves, and it is read only after all threads
// have been joined.
TEST(SerializerTypeNameTest, WorkerThreadsShareNothing) {
  std::vector<std::thread> workers;
  std::vector<int> mismatches(4, 0);
  for (int w = 0; w < 4; ++w) {
    workers.emplace_back([w, &mismatches] {
      for (int i = 0; i < 100; ++i) {
        Inventory back = *Deserialize<Inventory>(kSampleText, JsonSettings::Save());
        if (Serialize(back, JsonSettings::Save()) != kSampleText) ++mismatches[w];
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

TEST(SerializerTypeNameTest, RootTypeTag) {
  Json token = ToJsonWithRootTag(SampleInventory(), JsonSettings::Save());
  // Being last has a meaning only because the object keeps insertion order; in a map sorted by key
  // "$type" would come before Main and Rewards.
  auto& members = token.get_ref<const Json::object_t&>();
  ASSERT_FALSE(members.empty());
  EXPECT_EQ(members.back().first, "$type");  // appended last
  EXPECT_EQ(members.back().second, "Tests.Types.Inventory, Dromak.Game");

  Json tagged = json::Parse(R"({"$type":"Tests.Types.Inventory, Assembly-CSharp","Rewards":[]})");
  // A tag that is already there stays as it is, with its other module name, and no second one is
  // added.
  AddRootTypeTag(tagged, "Tests.Types.Inventory");
  EXPECT_EQ(json::Write(tagged), R"({"$type":"Tests.Types.Inventory, Assembly-CSharp","Rewards":[]})");

  // A document with its root tag reads like one without.
  Inventory back = FromJson<Inventory>(token, JsonSettings::Save());
  EXPECT_EQ(back.Main.Id, "q1");
}

}  // namespace serializer_type_name_cases
}  // namespace engine::serialization
