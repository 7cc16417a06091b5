#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "engine/math/Vector2.h"
#include "engine/random/RandomEngine.h"

namespace engine {

// What the global random source answers; see `Random`.
class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  virtual float Value() = 0;
  virtual int Range(int min, int max) = 0;
  virtual float Range(float min, float max) = 0;
  virtual Vector2 InsideUnitCircle() = 0;
  // A seed for a new generator object (SystemRandom).
  virtual std::uint64_t NextSeed() = 0;
};

// Pseudo-random answers from a seed; the same seed gives the same answers.
class SeededRandomSource final : public IRandomSource {
 public:
  explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}
  float Value() override;
  int Range(int min, int max) override;
  float Range(float min, float max) override;
  Vector2 InsideUnitCircle() override;
  std::uint64_t NextSeed() override;

 private:
  std::mutex mutex_;
  RandomEngine engine_;
};

// Answers a test's script: each call takes the next scripted number as its result (two for
// InsideUnitCircle: x then y). A number the call could not have answered (outside its range, not whole
// where a whole number is due) or an empty script raises InvalidOperation, so a test sees a wrong call
// at once.
class ScriptedRandomSource final : public IRandomSource {
 public:
  ScriptedRandomSource() = default;
  ScriptedRandomSource(std::initializer_list<double> script) : script_(script) {}
  void Push(double value);
  std::size_t Remaining() const;

  float Value() override;
  int Range(int min, int max) override;
  float Range(float min, float max) override;
  Vector2 InsideUnitCircle() override;
  std::uint64_t NextSeed() override;

 private:
  double Next(const char* call);

  mutable std::mutex mutex_;
  std::deque<double> script_;
};

// The game's global random source. Never seeded by game code: start-up calls `Init` (the `--seed`
// option or the OS's entropy); tests call `Seed` or install a ScriptedRandomSource. Until then it runs
// on an entropy seed. Meant for the main thread; calls from others are safe but interleave.
class Random {
 public:
  // In [0, 1], both ends included.
  static float value();
  // In [min, max); `min` when they are equal; in (max, min] when min > max.
  static int Range(int min, int max);
  // In [min, max], both ends included (either order).
  static float Range(float min, float max);
  // Uniform in the unit disc, its edge included.
  static Vector2 insideUnitCircle();

  // Start-up: seeds with `seed` when given, else with OS entropy, and logs the seed used so that the run
  // can be repeated with --seed.
  static void Init(std::optional<std::uint64_t> seed);
  // Installs a SeededRandomSource and reseeds the identifier stream from the same seed.
  static void Seed(std::uint64_t seed);
  // Installs any source (a script); the identifier stream is left as it is.
  static void SetSource(std::shared_ptr<IRandomSource> source);
  static std::shared_ptr<IRandomSource> Source();

  // Bytes for identifiers (GUIDs) from a stream of their own, so that making an id never shifts the
  // game's draws; reproducible under a seed.
  static void FillIdentifierBytes(std::span<std::uint8_t> out);
};

}  // namespace engine
