/*
 * Serves the game's random numbers from one replaceable global source, with a separate engine for
 * identifier bytes. The static Random calls fetch the current source under the global lock and
 * draw after releasing it; each source guards its own state with its own mutex. A seeded source
 * computes its answers, while a scripted one hands out pushed values in order and throws when one
 * does not fit the call. Without a prior Seed or SetSource, the first draw creates a source from
 * entropy.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Exception.h"
#include "engine/Log.h"

namespace engine {
namespace {

// The identifier stream runs on a seed derived from the game's, so the two never coincide.
constexpr std::uint64_t kIdentifierSalt = 0x6a09e667f3bcc909ull;

// `max` is excluded in either order: Range(5, 2) has width 3 and counts down from 5, so a draw of
// 2 gives 3. Equal bounds return without a draw, leaving the stream where it was.
int RangeOf(RandomEngine& engine, int min, int max) {
  if (min == max) return min;
  if (min < max) {
    // The subtraction is done in 64 bits, since the full int range would overflow int; its width,
    // 4294967295, still fits 32 unsigned bits.
    const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + engine.Below(width));
  }
  const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
  return static_cast<int>(static_cast<std::int64_t>(min) - engine.Below(width));
}

float Lerp(float min, float max, float t) {
  // Exact at both ends, unlike min + (max - min) * t; clamped against rounding in between.
  const float v = min * (1.0f - t) + max * t;
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

struct Global {
  std::mutex mutex;
  std::shared_ptr<IRandomSource> source;
  std::optional<RandomEngine> identifiers;
};

Global& State() {
  static Global global;
  return global;
}

std::shared_ptr<IRandomSource> Current() {
  Global& g = State();
  std::lock_guard lock(g.mutex);
  if (!g.source) g.source = std::make_shared<SeededRandomSource>(EntropySeed());
  // Returns a shared owner, so a source replaced during a draw lives until that draw ends.
  return g.source;
}

}  // namespace

// --- SeededRandomSource ---

float SeededRandomSource::Value() {
  std::lock_guard lock(mutex_);
  return engine_.NextFloatInclusive();
}

int SeededRandomSource::Range(int min, int max) {
  std::lock_guard lock(mutex_);
  return RangeOf(engine_, min, max);
}

float SeededRandomSource::Range(float min, float max) {
  std::lock_guard lock(mutex_);
  return Lerp(min, max, engine_.NextFloatInclusive());
}

Vector2 SeededRandomSource::InsideUnitCircle() {
  std::lock_guard lock(mutex_);
  // Rejection from the square keeps the disc uniform with plain arithmetic, the same on every platform.
  for (;;) {
    // Draws of 0.9 and 0.9 give (0.8, 0.8), whose 1.28 is rejected. The number of draws therefore
    // varies, and separate statements fix the order of x and y.
    const float x = engine_.NextFloatInclusive() * 2.0f - 1.0f;
    const float y = engine_.NextFloatInclusive() * 2.0f - 1.0f;
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

std::uint64_t SeededRandomSource::NextSeed() {
  std::lock_guard lock(mutex_);
  return engine_.NextUInt64();
}

// --- ScriptedRandomSource ---

void ScriptedRandomSource::Push(double value) {
  std::lock_guard lock(mutex_);
  script_.push_back(value);
}

std::size_t ScriptedRandomSource::Remaining() const {
  std::lock_guard lock(mutex_);
  return script_.size();
}

double ScriptedRandomSource::Next(const char* call) {
  std::lock_guard lock(mutex_);
  if (script_.empty())
    throw InvalidOperation(std::string("The random script has no value left for ") + call + ".");
  // The value is taken off before the caller checks it, so a rejected value is used up as well.
  const double v = script_.front();
  script_.pop_front();
  return v;
}

namespace {
[[noreturn]] void ThrowOffScript(double v, const std::string& call) {
  throw InvalidOperation("The scripted random value " + std::to_string(v) + " cannot answer " + call + ".");
}
}  // namespace

float ScriptedRandomSource::Value() {
  const double v = Next("value");
  // The negated form also rejects NaN, for which both comparisons are false.
  if (!(v >= 0.0 && v <= 1.0)) ThrowOffScript(v, "value");
  return static_cast<float>(v);
}

int ScriptedRandomSource::Range(int min, int max) {
  const std::string call = "Range(" + std::to_string(min) + ", " + std::to_string(max) + ")";
  const double v = Next(call.c_str());
  // The same limits as the seeded source: Range(5, 2) accepts 3 to 5. Equal bounds accept just
  // that number, but unlike there they still use up a script value.
  const double lo = min == max ? min : min < max ? min : static_cast<double>(max) + 1;
  const double hi = min == max ? max : min < max ? static_cast<double>(max) - 1 : min;
  if (v != std::floor(v) || v < lo || v > hi) ThrowOffScript(v, call);
  return static_cast<int>(v);
}

float ScriptedRandomSource::Range(float min, float max) {
  const std::string call = "Range(" + std::to_string(min) + "f, " + std::to_string(max) + "f)";
  // Narrowed before the check, so a scripted 0.1 matches a bound of 0.1f; as a double it would be
  // slightly below it.
  const auto v = static_cast<float>(Next(call.c_str()));
  if (!(v >= std::min(min, max) && v <= std::max(min, max))) ThrowOffScript(v, call);
  return v;
}

Vector2 ScriptedRandomSource::InsideUnitCircle() {
  const auto x = static_cast<float>(Next("insideUnitCircle"));
  const auto y = static_cast<float>(Next("insideUnitCircle"));
  if (!(x * x + y * y <= 1.0f)) ThrowOffScript(std::hypot(x, y), "insideUnitCircle");
  return {x, y};
}

std::uint64_t ScriptedRandomSource::NextSeed() {
  const double v = Next("a generator seed");
  // The upper limit is 2^64, because converting a double beyond the integer's range is undefined.
  if (v != std::floor(v) || v < 0 || v >= 0x1.0p64) ThrowOffScript(v, "a generator seed");
  return static_cast<std::uint64_t>(v);
}

// --- Random ---

float Random::value() {
  return Current()->Value();
}

int Random::Range(int min, int max) {
  return Current()->Range(min, max);
}

float Random::Range(float min, float max) {
  return Current()->Range(min, max);
}

Vector2 Random::insideUnitCircle() {
  return Current()->InsideUnitCircle();
}

void Random::Init(std::optional<std::uint64_t> seed) {
  const std::uint64_t used = seed ? *seed : EntropySeed();
  Seed(used);
  // The seed is logged even when it came from entropy, so that the run's sequence can be started
  // again.
  Log::Info("[Random] Seed " + std::to_string(used) + (seed ? " (from --seed)" : ""));
}

void Random::Seed(std::uint64_t seed) {
  Global& g = State();
  // Both streams change under one lock, so no caller sees the new source with the old identifiers.
  std::lock_guard lock(g.mutex);
  g.source = std::make_shared<SeededRandomSource>(seed);
  g.identifiers.emplace(seed ^ kIdentifierSalt);
}

// Leaves the identifier engine alone, so a scripted source is not used up by identifiers.
void Random::SetSource(std::shared_ptr<IRandomSource> source) {
  if (!source) throw ArgumentNull("source");
  Global& g = State();
  std::lock_guard lock(g.mutex);
  g.source = std::move(source);
}

std::shared_ptr<IRandomSource> Random::Source() {
  return Current();
}

void Random::FillIdentifierBytes(std::span<std::uint8_t> out) {
  Global& g = State();
  std::lock_guard lock(g.mutex);
  if (!g.identifiers) g.identifiers.emplace(EntropySeed());
  // Each draw fills eight bytes, lowest first, whatever the machine's byte order. Ten bytes take
  // two draws, and the last six bytes of the second are dropped.
  for (std::size_t i = 0; i < out.size(); i += 8) {
    const std::uint64_t bits = g.identifiers->NextUInt64();
    for (std::size_t j = 0; j < 8 && i + j < out.size(); ++j)
      out[i + j] = static_cast<std::uint8_t>(bits >> (8 * j));
  }
}

}  // namespace engine
