/*
 * Checks a dictionary kept as a plain list of pairs, together with small key, name and price
 * records. A look-up takes the first pair whose key matches, and the list may hold a key more than
 * once. The JSON strings fix the stored field names, so a renamed field fails here before it
 * breaks data already saved.
 */
#include "core/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KeyValue.h"
#include "core/NamedValue.h"
#include "core/ValuePair.h"
#include "core/EItemType.h"
#include "economy/currency/UpgradeableValue.h"
#include "engine/serialization/JsonSerializer.h"

namespace serializable_dictionary_tests {

using engine::serialization::Deserialize;
using engine::serialization::JsonSettings;
using engine::serialization::Serialize;

TEST(SerializableDictionaryTest, FirstPairWinsAndMissingKeysGiveTheDefault) {
  SerializableDictionary<EItemType, std::string> sprites;
  sprites.items = {{EItemType::RUB, "rub_a"}, {EItemType::USD, "usd"}, {EItemType::RUB, "rub_b"}};
  EXPECT_EQ(sprites.Get(EItemType::RUB), "rub_a");
  EXPECT_EQ(sprites.Get(EItemType::Seeds), "");
  // Count and Keys go by pairs: the second RUB is counted although Get does not reach it.
  EXPECT_EQ(sprites.Count(), 3);
  EXPECT_EQ(sprites.Keys(), (std::vector<EItemType>{EItemType::RUB, EItemType::USD, EItemType::RUB}));

  auto keys = sprites.Keys();
  keys.clear();
  EXPECT_EQ(sprites.Count(), 3);
}

TEST(SerializableDictionaryTest, EmptyAndCaseSensitiveKeys) {
  SerializableDictionary<std::string, int> empty;
  // A missing key gives 0, which a caller cannot tell from a stored 0.
  EXPECT_EQ(empty.Get("en"), 0);
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_TRUE(empty.Keys().empty());

  SerializableDictionary<std::string, int> flags;
  flags.items = {{"en", 1}, {"EN", 2}};
  EXPECT_EQ(flags.Get("EN"), 2);
  EXPECT_EQ(flags.Get("En"), 0);
}

TEST(SerializableDictionaryTest, FilledFromStoredData) {
  // An enum key may be stored by name or by number; here 1 reads as RUB.
  const auto dict = Deserialize<SerializableDictionary<EItemType, int>>(
      R"({"items":[{"key":"USD","value":4},{"key":1,"value":9}]})", JsonSettings::Save());
  ASSERT_TRUE(dict);
  EXPECT_EQ(dict->Get(EItemType::RUB), 9);
  EXPECT_EQ(dict->Get(EItemType::USD), 4);
}

TEST(ValueRecordsTest, FieldsAndStoredNames) {
  ValuePair<std::string, float> pair("stop", 0.25f);
  auto [key, value] = pair;
  EXPECT_EQ(key, "stop");
  EXPECT_EQ(value, 0.25f);
  std::string k;
  float v = 0;
  pair.Deconstruct(k, v);
  EXPECT_EQ(k, "stop");
  EXPECT_EQ(v, 0.25f);

  EXPECT_EQ(Serialize(NamedValue<int>{"text_green", 3}, JsonSettings::Save()),
            R"({"name":"text_green","value":3})");
  EXPECT_EQ(Serialize(pair, JsonSettings::Save()), R"({"key":"stop","value":0.25})");

  UpgradeableValue<int> level;
  level.value = 12;
  // The price is stored as a nested container whose entry is keyed by the currency name and
  // repeats it as its type.
  level.price = CurrencyContainer::RUB(300);
  EXPECT_EQ(Serialize(level, JsonSettings::Save()),
            R"({"value":12,"price":{"dict":{"RUB":{"type":"RUB","amount":300}}}})");
}

}  // namespace serializable_dictionary_tests
