#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/random/Random.h"
#include "engine/serialization/Record.h"
#include "engine/text/Format.h"

namespace Misc {

// A bag of weighted items drawn with a probability proportional to the weight, either left in
// (TryTake) or taken out (TryPop). Elements stand heaviest first and carry their share of the total.
// Draws come from the engine's global random source. Main thread only.
template <typename T>
class SerializableWeightedPool {
 public:
  struct Element {
    T Value{};
    float Weight = 0;
    float Chance = 0;
    DROMAK_RECORD(Element, Value, Weight, Chance)
  };

  struct Dispersion {
    float weight = 0;
    float chance = 0;
    std::int32_t count = 0;
  };

  SerializableWeightedPool() = default;
  explicit SerializableWeightedPool(const std::vector<std::pair<T, float>>& table) { AddRange(table); }
  template <typename Map>
  requires requires(const Map& m) { m.begin()->second + 0.0f; }
  explicit SerializableWeightedPool(const Map& table) { AddRange(table); }
  virtual ~SerializableWeightedPool() = default;

  int Count() const { return static_cast<int>(pool.size()); }
  const std::vector<Element>& Elements() const { return pool; }

  void AddItem(const std::pair<T, float>& item) { AddItem(item.first, item.second); }
  // A negative weight is refused with a log line; zero is kept but never drawn. NaN is refused as well:
  // it has no place in the weight order.
  void AddItem(const T& item, float weight) {
    if (weight < 0 || std::isnan(weight)) {
      engine::Log::Info(
          engine::text::Format(engine::CultureInfo::Current(),
                               "<b>Element {0} with chance {1} ignored.</b>\n{2}: chance must be > 0.",
                               ItemValue(item), weight, "SerializableWeightedPool`1"));
      return;
    }
    pool.push_back(Element{item, weight, 0.0f});
    SortElements();
    UpdateChances();
  }
  void AddRange(const std::vector<std::pair<T, float>>& range) {
    for (const auto& entry : range) AddItem(entry.first, entry.second);
  }
  void AddRange(const std::vector<T>& range, float weight) {
    for (const T& item : range) AddItem(item, weight);
  }
  template <typename Map>
  requires requires(const Map& m) { m.begin()->second + 0.0f; }
  void AddRange(const Map& range) {
    for (const auto& [key, weight] : range) AddItem(key, static_cast<float>(weight));
  }

  void RemoveFirstItem(const T& item) {
    EraseFirst([&](const Element& e) { return e.Value == item; });
  }
  void RemoveItemWithWeight(const T& item, float weight) {
    EraseFirst([&](const Element& e) { return e.Value == item && e.Weight == weight; });
  }
  // One element per distinct item.
  void RemoveRange(const std::vector<T>& items) {
    std::vector<T> distinct;
    for (const T& item : items)
      if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()) distinct.push_back(item);
    for (const T& item : distinct) {
      auto it = std::find_if(pool.begin(), pool.end(), [&](const Element& e) { return e.Value == item; });
      if (it != pool.end()) pool.erase(it);
    }
    UpdateChances();
    SortElements();
  }
  void Clear() { pool.clear(); }

  // False with T{} when nothing can be drawn (empty pool, all weights zero).
  bool TryTake(T& item) const {
    int index = -1;
    if (!TryGetRandomIndex(index)) {
      item = T{};
      return false;
    }
    item = pool[static_cast<std::size_t>(index)].Value;
    return true;
  }
  bool TryPop(T& item) {
    int index = -1;
    if (!TryGetRandomIndex(index)) {
      item = T{};
      return false;
    }
    item = pool[static_cast<std::size_t>(index)].Value;
    RemoveItemWithWeight(item, pool[static_cast<std::size_t>(index)].Weight);
    return true;
  }

  // How often each item came out of `iterations` draws. ArgumentError when two elements hold equal items.
  engine::OrderedDictionary<T, Dispersion> GetTestDispersion(int iterations) const {
    engine::OrderedDictionary<T, Dispersion> result;
    if (pool.empty()) return result;
    const float total = TotalWeight();
    engine::OrderedDictionary<T, std::int32_t> counts;
    for (const Element& e : pool) {
      result.Add(e.Value, Dispersion{e.Weight, e.Weight / total, 0});
      counts.Add(e.Value, 0);
    }
    for (int i = 0; i < iterations; ++i) {
      T drawn{};
      if (TryTake(drawn)) ++counts.At(drawn);
    }
    for (const auto& [item, count] : counts) result.At(item).count = count;
    return result;
  }

  virtual std::string Test(int iterations) const {
    const auto result = GetTestDispersion(iterations);
    const engine::CultureInfo& culture = engine::CultureInfo::Current();
    float weights = 0;
    for (const auto& [item, row] : result) weights += row.weight;
    std::string text =
        engine::text::Format(culture, "Test:\t{0}\t100%\t{1:###,###,###,###,###,###}", weights, iterations) +
        "\n";
    for (const auto& [item, row] : result) {
      text += engine::text::Format(culture, "{0}\t{1}\t{2:F2}\t{3:###,###,###,###,###,###}", ItemValue(item),
                                   row.weight, row.chance * 100.0f, row.count) +
              "\n";
    }
    return text;
  }

  DROMAK_RECORD(SerializableWeightedPool, pool)

 protected:
  void SortElements() {
    // Heavier first; equal weights in whatever order the sort leaves.
    std::sort(pool.begin(), pool.end(),
              [](const Element& x, const Element& y) { return x.Weight > y.Weight; });
  }
  void UpdateChances() {
    const float total = TotalWeight();
    for (Element& e : pool) e.Chance = e.Weight / total;
  }
  bool TryGetRandomIndex(int& index) const {
    index = -1;
    if (pool.empty()) return false;
    const float total = TotalWeight();
    const float r = engine::Random::Range(0.0f, total);
    float s = 0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
      if (pool[i].Weight == 0) continue;
      s += pool[i].Weight;
      if (r <= s) {
        index = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }

 private:
  template <typename Match>
  void EraseFirst(Match match) {
    auto it = std::find_if(pool.begin(), pool.end(), match);
    if (it == pool.end()) return;
    pool.erase(it);
    SortElements();
    UpdateChances();
  }
  // Summed in double, then narrowed, as the draw's range is.
  float TotalWeight() const {
    double total = 0;
    for (const Element& e : pool) total += e.Weight;
    return static_cast<float>(total);
  }
  // Items go into the composite texts through the engine's boxed values where they can.
  static engine::Value ItemValue(const T& item) {
    if constexpr (std::is_constructible_v<engine::Value, const T&>) {
      return engine::Value(item);
    } else {
      return engine::Value();
    }
  }

  std::vector<Element> pool;
};

}  // namespace Misc
