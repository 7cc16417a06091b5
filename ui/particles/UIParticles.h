#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "economy/currency/Currency.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiParticles.h"

class CurrencyOpArgs;
class CurrencyParticle;

namespace engine {
class RectTransform;
}

// The one spawner of flying icons on the overlay: currency earned bursts from where it was earned and
// flies, curving, to its slot on the currency bar, which shows the new balance when the first icon lands;
// every landing gives a light vibration. Flights of other icons go to targets of their callers' own.
// Particles are pooled labels under `containerT`; each spawns after its own random delay, counted by the
// spawner's frames.
class UIParticles : public engine::Component {
 public:
  // Most particles that an amount adds to a flight.
  static constexpr int MaxIconParticles = 20;
  // Each particle of a flight waits a random time up to this before it spawns.
  static constexpr float MaxSpawnDelay = 0.25f;

  struct CurrencyParticleConfig {
    // Currency units per extra particle.
    float amountPerParticle = 100;
    // The base particle count is drawn from [baseAmountMin, baseAmountMax).
    int baseAmountMin = 3;
    int baseAmountMax = 6;
  };

  // The spawner in use; the overlay sets it when it initialises.
  static inline engine::Ref<UIParticles> inst;

  // Played once per spawned flight.
  std::optional<AssetReference> spawnSoundRef;
  // Launch speed range, as a share of the larger screen side per second.
  engine::Vector2 velocityMinMax{0.4f, 0.8f};
  // A type without an entry flies no particles.
  std::map<EItemType, CurrencyParticleConfig> currencyConfigs;
  engine::Ref<engine::RectTransform> containerT;
  // The particle template's look.
  float particleSize = 72;
  engine::AnimationCurve particleScaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
  engine::Gradient particleColorGradient;

  // Makes this spawner the one in use.
  void Init();

  // Adds `currency` with `args` and flies its particles from `screenPosition` (pixels) to `targetPosition`,
  // by default the currency bar's slot of its type. When the slot cannot be seen and no target is given,
  // the currency is added plainly; otherwise it is added with `args.draw` cleared, and the slot shows the
  // new balance when the first particle lands (at once when the type has no particle config).
  void AddCurrencyWithParticles(engine::Vector2 screenPosition, Currency currency, CurrencyOpArgs& args,
                                std::optional<engine::Vector2> targetPosition = std::nullopt);
  // Flies the particles of `amount` of `type` without changing any balance; nothing without a config.
  void SpawnParticlesTo(engine::Vector2 screenPosition, EItemType type, int amount, engine::Vector2 targetPosition);
  // Flies min(amount, 20) particles showing the named sprite; nothing for no amount or no name.
  void SpawnIconParticlesTo(engine::Vector2 screenPosition, const std::string& spriteName, int amount,
                            engine::Vector2 targetPosition);

  // A uniform integer of [baseAmountMin, baseAmountMax) plus floor(amount / amountPerParticle) clamped to
  // [0, 20].
  static int ParticleCount(const CurrencyParticleConfig& config, int amount);

  // Particles waiting for their delay, and flying.
  int PendingCount() const { return static_cast<int>(pending_.size()); }
  int FlyingCount() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Pending {
    float delay;
    engine::Vector2 from;
    std::string iconText;
    engine::Vector2 target;
    std::function<void()> onArrival;
  };

  void Schedule(int count, engine::Vector2 from, const std::string& iconText, engine::Vector2 target,
                const std::function<void()>& onArrival);
  void Spawn(const Pending& p);
  engine::ui::SpriteLabelPool& Pool();

  std::vector<Pending> pending_;
  std::vector<engine::Ref<CurrencyParticle>> flying_;
  // Update's lists of the particles due to spawn and of those stepped, kept with their capacity so that a
  // frame of flying particles allocates nothing.
  std::vector<Pending> due_;
  std::vector<engine::Ref<CurrencyParticle>> stepping_;
  std::unique_ptr<engine::ui::SpriteLabelPool> pool_;
};
