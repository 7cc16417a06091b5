/*
 * Turns credits and other rewards into flying labels. The public calls queue icons in pending_
 * through Schedule; Update counts their delays down, steps those in flying_, runs the callback of
 * each one that lands and finally hands the due ones to Spawn. Balances change before anything
 * flies, so a landing only raises an event that redraws the bar. Economy finds the spawner through
 * inst, which is empty until Init has run.
 */
#include "ui/particles/UIParticles.h"

#include <algorithm>
#include <cmath>

#include "core/MFormat.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/Time.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "platform/MSound.h"
#include "ui/OverlayUI.h"
#include "ui/anim/FX.h"
#include "ui/particles/CurrencyParticle.h"

void UIParticles::Init() { inst = this; }

void UIParticles::OnDestroy() {
  // If another spawner has taken over in the meantime, destroying this one must not clear it.
  if (inst.get() == this) inst = nullptr;
}

int UIParticles::ParticleCount(const CurrencyParticleConfig& config, int amount) {
  const int base = engine::Random::Range(config.baseAmountMin, config.baseAmountMax);
  // At 100 units per particle, 250 adds 2 and 5000 adds 20, the cap. A negative amount adds none,
  // and a config of zero or less skips the division.
  const int extra = config.amountPerParticle > 0
                        ? static_cast<int>(std::floor(static_cast<float>(amount) / config.amountPerParticle))
                        : 0;
  return base + std::clamp(extra, 0, MaxIconParticles);
}

void UIParticles::AddCurrencyWithParticles(engine::Vector2 screenPosition, Currency currency, CurrencyOpArgs& args,
                                           std::optional<engine::Vector2> targetPosition) {
  OverlayUI* overlay = OverlayUI::Current();
  // Without an overlay there is no bar to fly to: the change is drawn the usual way.
  if (!targetPosition && (!overlay || !overlay->IsCurrencyViewVisible(currency.type))) {
    Economy::Add(CurrencyContainer::Currency(currency), args);
    return;
  }
  // The whole amount is credited before the flight, so nothing earned depends on an icon landing;
  // with draw off the bar keeps the old number until then.
  args.draw = false;
  Economy::Add(CurrencyContainer::Currency(currency), args);
  const EItemType type = currency.type;
  const auto config = currencyConfigs.find(type);
  // The overlay is used only when no target was given, and the early return above has already
  // ruled out a null one for that case.
  engine::RectTransform* slot = targetPosition ? nullptr : overlay->GetCurrencyParticleTarget(type);
  // Nothing will fly here, so the event that a landing would raise is raised now; without it the
  // bar would go on showing the old amount.
  if (config == currencyConfigs.end() || (!targetPosition && !slot)) {
    Economy::RaiseFakeEvent(Economy::Get(type));
    return;
  }
  SpawnParticlesTo(screenPosition, type, currency.amount,
                   targetPosition ? *targetPosition : engine::ui::ScreenPositionOf(*slot));
}

void UIParticles::SpawnParticlesTo(engine::Vector2 screenPosition, EItemType type, int amount,
                                   engine::Vector2 targetPosition) {
  const auto config = currencyConfigs.find(type);
  if (config == currencyConfigs.end()) return;
  // Every icon of the flight runs this callback. It reads the balance on landing instead of
  // carrying one along, so overlapping flights show the current amount.
  Schedule(ParticleCount(config->second, amount), screenPosition, MFormat::CurrencyIcon(type, true, false),
           targetPosition, [type] {
             Economy::RaiseFakeEvent(Economy::Get(type));
             FX::Vibrate(EVibrationType::Light);
           });
}

void UIParticles::SpawnIconParticlesTo(engine::Vector2 screenPosition, const std::string& spriteName, int amount,
                                       engine::Vector2 targetPosition) {
  if (amount <= 0 || spriteName.empty()) return;
  Schedule(std::min(amount, MaxIconParticles), screenPosition, MFormat::SpriteTag(spriteName, false),
           targetPosition, [] { FX::Vibrate(EVibrationType::Light); });
}

void UIParticles::Schedule(int count, engine::Vector2 from, const std::string& iconText, engine::Vector2 target,
                           const std::function<void()>& onArrival) {
  for (int i = 0; i < count; ++i)
    pending_.push_back({engine::Random::Range(0.0f, MaxSpawnDelay), from, iconText, target, onArrival});
  if (spawnSoundRef) MSound::Play(spawnSoundRef);
}

engine::ui::SpriteLabelPool& UIParticles::Pool() {
  // Created on first use, so containerT and particleSize need their values before the first icon
  // spawns.
  if (!pool_) {
    engine::RectTransform* container = containerT ? containerT.get() : gameObject().rectTransform();
    pool_ = std::make_unique<engine::ui::SpriteLabelPool>(*container, particleSize);
  }
  return *pool_;
}

void UIParticles::Spawn(const Pending& p) {
  engine::ui::Text& label = Pool().Get("", p.from);
  label.SetText(p.iconText);
  // Zero scale hides the label until its first Step in the next frame; a reused one would
  // otherwise appear at the scale it last had.
  label.transform().SetLocalScale({0, 0, 0});
  auto* particle = label.gameObject().GetComponent<CurrencyParticle>();
  // A pooled label may still carry the particle of an earlier flight. The curve and gradient are
  // copied only when the component is added, so changing them later does not reach particles that
  // already exist.
  if (!particle) {
    particle = &label.gameObject().AddComponent<CurrencyParticle>();
    particle->rectT = label.gameObject().rectTransform();
    particle->text = &label;
    particle->scaleCurve = particleScaleCurve;
    particle->colorGradient = particleColorGradient;
  }
  particle->OnFinish = p.onArrival;
  const float side = engine::ui::LargerScreenSide();
  // With a larger side of 1920 px, the default range gives 768 to 1536 px per second.
  const float speed = engine::Random::Range(velocityMinMax.x, velocityMinMax.y) * side;
  const engine::Vector2 direction = engine::Random::insideUnitCircle().normalized();
  // Init measures the starting distance from where the label stands, so the label must be in place
  // before this call.
  particle->Init(p.target, {direction.x * speed, direction.y * speed});
  flying_.emplace_back(*particle);
}

int UIParticles::FlyingCount() const {
  return static_cast<int>(std::count_if(flying_.begin(), flying_.end(), [](const auto& p) { return bool(p); }));
}

void UIParticles::Update() {
  const float dt = engine::Time::deltaTime();
  // Spawned this frame, they fly from the next one, as a freshly popped particle does.
  due_.clear();
  for (auto it = pending_.begin(); it != pending_.end();) {
    it->delay -= dt;
    if (it->delay <= 0) {
      due_.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  const float side = engine::ui::LargerScreenSide();
  // The particles still flying go back to flying_, which takes the spare list's capacity.
  stepping_.clear();
  // Walking the swapped-out list lets the loop append survivors to flying_ without disturbing its
  // own iteration.
  stepping_.swap(flying_);
  for (auto& ref : stepping_) {
    CurrencyParticle* particle = ref.get();
    // A particle destroyed in flight drops out of the list here, and its arrival callback does not
    // run.
    if (!particle) continue;
    if (!particle->Step(dt, side)) {
      flying_.push_back(ref);
      continue;
    }
    // The callback leaves the particle before the label goes back to the pool, and runs last, so
    // it may queue new flights and does not linger on a label awaiting reuse.
    const auto onFinish = std::move(particle->OnFinish);
    particle->OnFinish = nullptr;
    if (particle->text) Pool().Release(*particle->text);
    if (onFinish) onFinish();
  }
  stepping_.clear();
  for (const Pending& p : due_) Spawn(p);
  due_.clear();
}
