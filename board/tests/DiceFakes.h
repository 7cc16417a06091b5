/*
 * Gives dice tests control over chance and player stats: a scope guard swaps the global random
 * source for a scripted one, and a map-backed storage stands in for the saved stats.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <memory>

#include "core/IPlayerStatsStorage.h"
#include "engine/random/Random.h"
#include "tests/support/PlayerStatsStorageStub.h"

namespace dice_testing {

// Installs a scripted global random source for one test and puts the previous one back.
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::initializer_list<double> script)
      : previous_(engine::Random::Source()), source_(std::make_shared<engine::ScriptedRandomSource>(script)) {
    engine::Random::SetSource(source_);
  }
  ~ScriptedRandom() { engine::Random::SetSource(previous_); }
  // A copy would put the previous source back a second time, when the first guard to end may have
  // left the other still in use.
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;
  void Push(double value) { source_->Push(value); }
  std::size_t Remaining() const { return source_->Remaining(); }

 private:
  std::shared_ptr<engine::IRandomSource> previous_;
  // Kept under its concrete type because Push and Remaining belong to the script, not to the
  // general source.
  std::shared_ptr<engine::ScriptedRandomSource> source_;
};

class FakeStats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t GetStat(EPlayerStatInt stat) const override {
    // A stat not yet set reads as 0 and, as find adds no entry, stays absent from ints.
    auto it = ints.find(stat);
    return it == ints.end() ? 0 : it->second;
  }
  void SetStat(EPlayerStatInt stat, std::int32_t value) override { ints[stat] = value; }
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return {}; }
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  engine::TimeSpan TotalTimeInGame() const override { return {}; }
  std::map<EPlayerStatInt, std::int32_t> ints;
};

}  // namespace dice_testing
