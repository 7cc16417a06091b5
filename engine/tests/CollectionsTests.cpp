/*
 * Exercises a dictionary and a set whose enumeration order is part of their contract, along with
 * stable sorting. Both containers keep entries in slots: a removal frees a slot, a new key takes
 * the slot freed last, and only when none is free does it go at the end. Enumeration follows the
 * slots, so the order depends on the history of removals as well as of additions. The tests read
 * that order through two small helpers and compare it whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Exception.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/collections/OrderedSet.h"
#include "engine/collections/Sort.h"

namespace collections_tests {

using engine::OrderedDictionary;
using engine::OrderedSet;

// Collects the keys by iterating, not through Keys(), so the two can be checked against each
// other.
template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

template <class T>
std::vector<T> ElementsOf(const OrderedSet<T>& set) {
  return std::vector<T>(set.begin(), set.end());
}

TEST(OrderedDictionaryTest, AKeyAddedAfterRemovalsTakesTheSlotFreedLast) {
  OrderedDictionary<std::string, int> d;
  for (const char* key : {"a", "b", "c", "d"}) d.Add(key, 0);
  d.Remove("b");
  d.Remove("d");
  d.Add("e", 1);  // takes d's slot, freed last
  d.Add("f", 2);  // then b's
  d.Add("g", 3);  // no slot left: appended
  EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "f", "c", "e", "g"}));
  EXPECT_EQ(d.Keys(), KeysOf(d));
  EXPECT_EQ(d.Values(), (std::vector<int>{0, 2, 0, 1, 3}));
  EXPECT_EQ(d.Count(), 5u);

  // Emptying by removal keeps the freed slots; Clear starts over.
  OrderedDictionary<std::string, int> e{{"x", 1}, {"y", 2}, {"z", 3}};
  // Slots are freed in the order 0, 2, 1 and reused in reverse: p takes slot 1, q slot 2 and r
  // slot 0, which enumerates as r, p, q.
  e.Remove("x");
  e.Remove("z");
  e.Remove("y");
  e.Add("p", 0);
  e.Add("q", 0);
  e.Add("r", 0);
  EXPECT_EQ(KeysOf(e), (std::vector<std::string>{"r", "p", "q"}));
  e.Clear();
  EXPECT_TRUE(e.Empty());
  e.Add("s", 0);
  e.Add("t", 0);
  EXPECT_EQ(KeysOf(e), (std::vector<std::string>{"s", "t"}));
}

TEST(OrderedDictionaryTest, RemovalsOfEveryKindFreeSlotsInTheOrderTheyHappen) {
  OrderedDictionary<std::string, int> d{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
  // RemoveWhere visits in enumeration order, so c's slot is freed after a's.
  EXPECT_EQ(d.RemoveWhere([](const auto& entry) { return entry.second % 2 == 1; }), 2u);
  int taken = 0;
  EXPECT_TRUE(d.Remove("d", taken));
  EXPECT_EQ(taken, 4);
  EXPECT_FALSE(d.Remove("d", taken));
  EXPECT_FALSE(d.Remove("missing"));
  d.Add("x", 0);
  d.Add("y", 0);
  d.Add("z", 0);
  EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"z", "b", "y", "x"}));
}

TEST(OrderedDictionaryTest, SettingAPresentKeyKeepsItsPlace) {
  OrderedDictionary<std::string, int> d{{"a", 1}, {"b", 2}};
  d.Set("a", 10);
  d.Set("c", 3);
  // GetOrAdd returns a reference to the stored value. A missing key starts at 0, so d ends at 4,
  // while b goes from 2 to 22 in its place.
  d.GetOrAdd("d") += 4;
  d.GetOrAdd("b") += 20;
  EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(d.Values(), (std::vector<int>{10, 22, 3, 4}));
  EXPECT_FALSE(d.TryAdd("a", 99));
  EXPECT_EQ(d.At("a"), 10) << "a refused TryAdd leaves the value";
}

TEST(OrderedDictionaryTest, DuplicateAndMissingKeysRaiseTheirErrors) {
  OrderedDictionary<std::string, int> d{{"gold", 1}};
  try {
    d.Add("gold", 2);
    FAIL() << "no error";
  } catch (const engine::ArgumentError& e) {
    EXPECT_EQ(e.TypeName(), "ArgumentException");
    EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: gold");
  }
  EXPECT_EQ(d.At("gold"), 1);
  // A list with a repeated key is refused, not merged with the last value winning. The outer
  // parentheses keep the macro from splitting its argument at the commas.
  EXPECT_THROW((OrderedDictionary<int, int>{{1, 1}, {1, 2}}), engine::ArgumentError);

  try {
    (void)std::as_const(d).At("gems");
    FAIL() << "no error";
  } catch (const engine::KeyNotFound& e) {
    EXPECT_STREQ(e.what(), "The given key 'gems' was not present in the dictionary.");
  }
  EXPECT_EQ(d.Count(), 1u) << "a failed read adds nothing";
  EXPECT_EQ(d.Find("gems"), nullptr);
  EXPECT_EQ(d.GetValueOrDefault("gems", 7), 7);
  // Starts at a value the dictionary does not hold, to show that a failed lookup leaves the output
  // untouched.
  int out = -1;
  EXPECT_FALSE(d.TryGetValue("gems", out));
  EXPECT_EQ(out, -1);
}

TEST(OrderedDictionaryTest, EqualityLooksAtOrderAndCopiesAreIndependent) {
  OrderedDictionary<std::string, int> ab{{"a", 1}, {"b", 2}};
  OrderedDictionary<std::string, int> ba{{"b", 2}, {"a", 1}};
  EXPECT_FALSE(ab == ba);

  OrderedDictionary<std::string, int> copy;
  // Copy assignment here and copy construction further down are separate paths, and both have to
  // give an independent dictionary.
  copy = ab;
  EXPECT_TRUE(copy == ab);
  copy.Set("a", 5);
  EXPECT_EQ(ab.At("a"), 1);
  // A copy keeps the free slots too, so it goes on enumerating like its source.
  ab.Remove("a");
  OrderedDictionary<std::string, int> later(ab);
  // The copy inherited a's free slot 0, so c lands in front of b; a copy that packed its entries
  // would give b, c.
  later.Add("c", 3);
  EXPECT_EQ(KeysOf(later), (std::vector<std::string>{"c", "b"}));
}

TEST(OrderedDictionaryTest, KeysCanCompareIgnoringCaseAndValuesCanBeMoveOnly) {
  // Hash and Equal have to fold case alike: keys that are equal but hash differently could be
  // missed. The cast to unsigned char is needed because tolower is undefined for negative values
  // other than EOF.
  struct Hash {
    std::size_t operator()(const std::string& s) const {
      std::string lower = s;
      for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return std::hash<std::string>{}(lower);
    }
  };
  struct Equal {
    bool operator()(const std::string& a, const std::string& b) const {
      // The size check comes first because std::equal reads as many characters from b as a has.
      return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
             });
    }
  };
  OrderedDictionary<std::string, int, Hash, Equal> d(Hash{}, Equal{});
  d.Add("Main", 1);
  EXPECT_TRUE(d.ContainsKey("MAIN"));
  EXPECT_THROW(d.Add("main", 2), engine::ArgumentError);
  EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"Main"})) << "the first spelling stays";

  OrderedDictionary<int, std::unique_ptr<int>> owners;
  owners.Add(1, std::make_unique<int>(10));
  // Set moves the new pointer in and the old 10 is released; Remove then moves the 11 out, so
  // taken owns it after the entry has gone.
  owners.Set(1, std::make_unique<int>(11));
  std::unique_ptr<int> taken;
  EXPECT_TRUE(owners.Remove(1, taken));
  EXPECT_EQ(*taken, 11);
}

TEST(OrderedSetTest, EnumeratesLikeTheDictionary) {
  // The second "a" is ignored and the first keeps its place, whereas the dictionary raises an
  // error for a repeated key.
  OrderedSet<std::string> s{"a", "b", "a", "c"};
  EXPECT_EQ(ElementsOf(s), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(s.Add("b"));
  EXPECT_TRUE(s.Remove("a"));
  EXPECT_TRUE(s.Remove("c"));
  EXPECT_FALSE(s.Remove("c"));
  // a's slot 0 and c's slot 2 are free. d takes slot 2, b is present and takes none, e takes slot
  // 0, and f is appended.
  s.UnionWith(std::vector<std::string>{"d", "b", "e", "f"});
  EXPECT_EQ(ElementsOf(s), (std::vector<std::string>{"e", "b", "d", "f"}));
  // Removes b and then d in enumeration order, so x takes d's slot 2 and y takes b's slot 1.
  EXPECT_EQ(s.RemoveWhere([](const std::string& v) { return v < "e"; }), 2u);
  s.Add("x");
  s.Add("y");
  EXPECT_EQ(ElementsOf(s), (std::vector<std::string>{"e", "y", "x", "f"}));
  EXPECT_TRUE(s.Contains("x"));
  EXPECT_FALSE(s == (OrderedSet<std::string>{"e", "x", "y", "f"}));
  EXPECT_TRUE(s == (OrderedSet<std::string>{"e", "y", "x", "f"}));
}

TEST(StableSortTest, EqualKeysKeepTheirOrderInBothDirections) {
  struct Item {
    std::string name;
    int score;
  };
  // Three items score 2 and two score 1, so both sort directions have ties to keep in order. Both
  // calls return a sorted copy and leave items as it is.
  const std::vector<Item> items{{"a", 2}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 1}, {"f", 2}};
  const auto names = [](const std::vector<Item>& v) {
    std::string out;
    for (const auto& i : v) out += i.name;
    return out;
  };
  EXPECT_EQ(names(engine::OrderBy(items, &Item::score)), "beacfd");
  // Not the reverse of the ascending order ("dfcaeb"): ties stay first-come.
  EXPECT_EQ(names(engine::OrderByDescending(items, &Item::score)), "dacfbe");

  std::vector<Item> inPlace = items;
  // Sorts by a computed key, the parity: a, c and f give 0, and b, d and e give 1, so d with score
  // 3 stays between b and e.
  engine::StableSortBy(inPlace, [](const Item& i) { return i.score % 2; });
  EXPECT_EQ(names(inPlace), "acfbde");
}

}  // namespace collections_tests
