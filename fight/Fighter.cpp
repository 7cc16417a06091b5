/*
 * Runs one combatant, ally or enemy, from loading its model to its death. Init builds the visual
 * and the stats, StartFight waits until both are there, and BeginFight sets up abilities and
 * unlocks the fighter after a random delay. From then on Tick drives it: find a target, walk into
 * range, make it the opponent and attack. An attack is rolled at the start of the swing but lands
 * through the animation's callback, which calls GetDamage on the opponent. Stat factors and perk
 * bonuses have to be set before Init builds the stats.
 */
#include "fight/Fighter.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include <fmt/format.h>

#include "board/IHeroStorage.h"
#include "characters/DromakAbilitySO.h"
#include "characters/DromakInfoData.h"
#include "characters/DromakManager.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/model/ICharacterModel.h"
#include "core/MRandom.h"
#include "core/Pool.h"
#include "core/RoutineUtils.h"
#include "core/ServiceLocator.h"
#include "core/UIUtils.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "fight/FightCheats.h"
#include "fight/FightManager.h"
#include "fight/ISuperpunchController.h"
#include "fight/presentation/FightUIView.h"
#include "platform/MSound.h"
#include "ui/components/SpriteProgressbar.h"
#include "ui/components/WorldPopup.h"
#include "ui/tutorial/ITutorialController.h"

namespace {

// A card stat as a float; 0 when the card has none or it is no number.
float CardStat(const DromakCard& card, EStatType type) {
  const StatResult stat = card.GetStatValue(type);
  if (!stat) return 0;
  if (const auto* i = std::get_if<std::int32_t>(&*stat)) return static_cast<float>(*i);
  if (const auto* f = std::get_if<float>(&*stat)) return *f;
  return 0;
}

float Trunc(float value) { return std::trunc(value); }

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// One roll against a chance: a draw of [0, 1] at or below it, where a chance of 0 never comes up although
// the draw can be exactly 0.
bool Rolls(float chance) {
  const float roll = MRandom::value();
  return chance > 0 && roll <= chance;
}

}  // namespace

bool Fighter::HasVisual() const { return Model() != nullptr; }

// The raw model pointer is used only while the object that carries it still exists, so a destroyed
// model reads as null here.
ICharacterModel* Fighter::Model() const { return _dromakObject ? dromak : nullptr; }

// With a visual present this just moves the fighter. While a load is running the same task is
// returned and the new position is ignored. After a failed load there is no visual, so another
// call starts over.
engine::Task<> Fighter::Init(engine::Vector2 position) {
  if (HasVisual()) {
    currentPosition = position;
    return engine::CompletedTask();
  }
  if (!_initializationTask.IsCompleted()) return _initializationTask;
  _initializationTask = InitializeAsync(engine::Ref<Fighter>(this), position);
  return _initializationTask;
}

// Works through a reference instead of `this`, because the fighter can be destroyed while the
// visual or the animator loads; it is checked again after those waits.
engine::Task<> Fighter::InitializeAsync(engine::Ref<Fighter> self, engine::Vector2 position) {
  const auto templates = LocatedService<IDromakTemplatesProvider>();
  self->info = templates ? templates->FindAnyDromakTemplate(self->DromakCard.ID) : nullptr;
  self->isEnemy = self->DromakCard.isEnemy;
  self->currentPosition = position;
  // The two sides start out facing each other, enemies at -90 degrees and allies at 90.
  self->currentRotation = self->isEnemy ? -90.0f : 90.0f;

  std::int32_t skinIndex = 0;
  // The card with ID -1 takes its skin from the hero storage; other cards use skin 0.
  if (self->DromakCard.ID == -1)
    if (const auto hero = LocatedService<IHeroStorage>()) skinIndex = hero->HeroCharacter();
  DromakSORef skin;
  const auto visuals = LocatedService<IDromakVisualProvider>();
  // The index is checked against the skin list, as the hero's stored choice may lie outside it.
  // Without a fitting skin the load is skipped and the missing visual is reported below.
  if (visuals && self->info && skinIndex >= 0 &&
      skinIndex < static_cast<std::int32_t>(self->info->DromakSkins.size())) {
    engine::Task<DromakSORef> load =
        visuals->GetDromakVisualData(self->info->DromakSkins[static_cast<std::size_t>(skinIndex)]);
    skin = co_await load;
  }
  if (!self) co_return;
  ICharacterModel* model = nullptr;
  engine::GameObject* modelObject = nullptr;
  if (skin && skin->Model.IsValid()) {
    modelObject = &engine::Instantiate(skin->Model, &self->transform());
    model = modelObject->GetComponent<ICharacterModel>();
    // A prefab without the model component is destroyed at once, so a failed init leaves no stray
    // object under the fighter.
    if (!model) engine::Object::Destroy(modelObject);
  }
  if (!model) {
    engine::Log::Error(fmt::format("[{0}] Missing visual for dromak {1} skin {2}, aborting init", "Fighter",
                                   self->DromakCard.ID, skinIndex));
    co_return;
  }
  // Set only once both object and component are there; from here on HasVisual answers true, even
  // though the animator and the stats are still to come.
  self->_dromakObject = engine::Ref<engine::GameObject>(modelObject);
  self->dromak = model;
  model->Init();
  engine::Task<> animator = model->EnsureFightAnimatorAsync();
  co_await animator;
  // The model can also vanish during the wait, so both the fighter and its visual are checked.
  if (!self || !self->Model()) co_return;

  model->Transform().SetRotation(engine::Quaternion::Euler(0, self->currentRotation, 0));
  if (self->info) model->SetClass(self->info->dromakClass);
  model->SetState(0);
  model->SetInteger("idle_index", 1);
  self->_footstepToken = model->OnFootStepEvent().Subscribe([](std::int32_t) { MSound::Play("fight_footsteps"); });
  model->SetIdleVariant();

  // Tick does nothing while this is set; the delayed step in BeginFight clears it.
  self->_fighterIsLocked = true;
  self->HideHPBar();
  self->level = self->DromakCard.level;
  // The base values have to be in place before the perk modifiers are put on top of them.
  self->BuildStats();
  self->ApplyPerkModifiers();
  if (self->healthBar && self->maxHealth.value != 0)
    self->healthBar->SetValue(static_cast<float>(self->currentHealth) / self->maxHealth.value);
  self->ShowPowerText();
}

void Fighter::BuildStats() {
  maxHealth.Reset(Trunc(maxHealthFactor * CardStat(DromakCard, EStatType::HP)));
  // The card gives milliseconds and the attack timer counts seconds, so 1500 becomes 1.5.
  attackCooldown.Reset(CardStat(DromakCard, EStatType::AttackCooldown) / 1000.0f);
  attackCritChance.Reset(CardStat(DromakCard, EStatType::AttackCritChance));
  attackCritFactor.Reset(CardStat(DromakCard, EStatType::AttackCritFactor));
  damage.Reset(Trunc(damageFactor * CardStat(DromakCard, EStatType::Damage)));
  missChance.Reset(CardStat(DromakCard, EStatType::MissChance));
  evadeChance.Reset(CardStat(DromakCard, EStatType::EvadeChance));
  armor.Reset(CardStat(DromakCard, EStatType::Armor));
  // With 200 card HP, a maximum factor of 1.5 and a current factor of 0.5, the maximum is 300 and
  // the fighter starts with 150.
  currentHealth = static_cast<std::int32_t>(maxHealth.value * currentHealthFactor);
}

float Fighter::CardHP() const { return CardStat(DromakCard, EStatType::HP); }

// Scales damage and the maximum health. It takes effect when BuildStats runs, so stats already
// built stay as they are.
void Fighter::SetStatFactors(float damageFactorValue, float healthFactor) {
  damageFactor = damageFactorValue;
  maxHealthFactor = healthFactor;
}

// Unlike SetStatFactors this leaves the maximum alone and sets the share of it the fighter starts
// with: 0.5 begins the fight with a half-full bar.
void Fighter::SetActualStatFactor(float damageFactorValue, float healthFactor) {
  damageFactor = damageFactorValue;
  currentHealthFactor = healthFactor;
}

// Health and damage bonuses become the factors BuildStats uses, the rest is applied later by
// ApplyPerkModifiers. A health bonus of 0.25 gives a factor of 1.25, so 500 card HP become 625. A
// non-empty map first resets both factors to 1, replacing what SetStatFactors set; an empty one
// leaves them.
void Fighter::ApplyPerkBonuses(const std::map<EPerkType, float>& perkBonuses) {
  _perkBonuses = perkBonuses;
  if (_perkBonuses.empty()) return;
  damageFactor = 1;
  maxHealthFactor = 1;
  if (auto it = _perkBonuses.find(EPerkType::BuffMaxHP); it != _perkBonuses.end() && it->second > 0)
    maxHealthFactor = 1 + it->second;
  if (auto it = _perkBonuses.find(EPerkType::BuffDamage); it != _perkBonuses.end() && it->second > 0)
    damageFactor = 1 + it->second;
}

// Bonuses at or below 0 are skipped. A bonus of 0.25 is passed on as 1.25, but for the cooldown as
// 0.75, because there a smaller value is the better one.
void Fighter::ApplyPerkModifiers() {
  if (_perkBonuses.empty()) return;
  auto bonus = [this](EPerkType type) {
    const auto it = _perkBonuses.find(type);
    return it == _perkBonuses.end() ? 0.0f : it->second;
  };
  if (const float v = bonus(EPerkType::BuffAttackCritChance); v > 0) attackCritChance.AddModifier(1 + v);
  if (const float v = bonus(EPerkType::BuffAttackCritFactor); v > 0) attackCritFactor.AddModifier(1 + v);
  if (const float v = bonus(EPerkType::BuffAttackCooldown); v > 0) attackCooldown.AddModifier(1 - v);
  if (const float v = bonus(EPerkType::BuffEvadeChance); v > 0) evadeChance.AddModifier(1 + v);
}

// Computed from the card and the factor rather than the built stat, so it can be asked before Init
// has finished.
std::int32_t Fighter::GetMaxHealth() const {
  return static_cast<std::int32_t>(maxHealthFactor * CardStat(DromakCard, EStatType::HP));
}

void Fighter::ShowPowerText() {
  if (!powerText) return;
  powerText->text = FormatFightStatPower(DromakCard.eDPS()) + " <sprite name=Power>";
  if (const auto* camera = engine::Camera::main())
    powerText->transform().SetEulerAngles(camera->transform().eulerAngles());
  powerText->gameObject().SetActive(true);
}

// 950 stays "950", 1500 becomes "1.50K" and 2500000 becomes "2.5M".
std::string Fighter::FormatFightStatPower(std::int32_t statPower) {
  if (statPower < 1000) return std::to_string(statPower);
  if (statPower < 1000000) return fmt::format("{:.2f}K", static_cast<double>(statPower) / 1000.0);
  return fmt::format("{:.1f}M", static_cast<double>(statPower) / 1000000.0);
}

// Null clears the target and leaves the state alone. A dying fighter is still stored but does not
// start a walk; Tick drops it.
void Fighter::SetTarget(Fighter* fighter) {
  target = engine::Ref<Fighter>(fighter);
  if (fighter && fighter->CurrentState() != FighterState::Dying) SetState(FighterState::Moving);
}

// Arms the next swing. It stays armed through a miss and is spent in OnHitLanded once a hit
// reaches the opponent.
void Fighter::SetSuperpunch(float damageMultiplier) {
  shouldDoSuperpunch = true;
  superpunchDamageMultiplier = damageMultiplier;
}

// BeginFight uses the model and both managers without further checks, so it may run only when this
// holds.
bool Fighter::IsReadyToStart() const {
  return healthBar && Model() && DromakManager::inst && FightManager::inst;
}

void Fighter::StartFight() {
  if (IsReadyToStart()) {
    BeginFight();
    return;
  }
  // A repeated call while waiting must not start a second routine, which would begin the fight
  // twice.
  if (_isWaitingForStartFightInitialization) return;
  _isWaitingForStartFightInitialization = true;
  _startWaitRoutine = StartRoutine(WaitForStartFightInitialization(engine::Ref<Fighter>(this)));
}

engine::Routine Fighter::WaitForStartFightInitialization(engine::Ref<Fighter> self) {
  const float began = engine::Time::time();
  while (self && !self->IsReadyToStart()) {
    // The five seconds count from the start of the wait, but they end it only when no
    // initialization is running. A load that takes eight seconds is therefore waited out; if the
    // fighter is still not ready then, the wait ends at once.
    if (self->_initializationTask.IsCompleted() && engine::Time::time() - began >= 5.0f) break;
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  if (self->IsReadyToStart()) {
    self->BeginFight();
    co_return;
  }
  self->_isWaitingForStartFightInitialization = false;
  engine::Log::Error("[" + self->name() +
                     "] StartFight timed out waiting for initialization. Fight start skipped to prevent crash.");
  // Tells the manager, since this fighter stays locked and will not take part by itself.
  if (auto* manager = FightManager::inst.get()) manager->OnFighterStartTimedOut(*self);
}

void Fighter::BeginFight() {
  _isWaitingForStartFightInitialization = false;
  ShowHPBar();
  if (powerText) powerText->gameObject().SetActive(false);

  std::vector<std::shared_ptr<DromakAbilitySO>> assets = DromakManager::inst->GetDromakAbilities(&DromakCard);
  abilities.clear();
  for (const auto& asset : assets)
    if (asset) abilities.push_back(asset->Clone());
  for (const auto& ability : abilities) ability->Init(*this);

  _abilityActivateHandlers.clear();
  for (const auto& ability : abilities) {
    // The handler is stored inside the ability's own event, so a strong pointer here would make
    // the ability keep itself alive.
    const std::weak_ptr<DromakAbilitySO> cast = ability;
    const engine::Ref<Fighter> self(this);
    const std::uint64_t token = ability->OnActivate.Subscribe([self, cast] {
      FightUIView* view = FightUIView::inst.get();
      const std::shared_ptr<DromakAbilitySO> activated = cast.lock();
      if (view && self && activated) view->ShowAbilityBanner(self.get(), activated);
    });
    // The token is kept together with the ability so that OnDestroy can unsubscribe.
    _abilityActivateHandlers.emplace_back(ability, token);
  }

  ICharacterModel* model = Model();
  // Each fighter's idle and walk cycles start from their own point, so a column does not move in step.
  model->SetStartAnimOffset(MRandom::value());
  // Set once by hand, as the subscription below reports only later changes.
  SetAnimationSpeed(attackCooldown.value);
  // Drops the subscription of an earlier start, so that one cooldown change does not set the speed
  // twice.
  if (_cooldownToken) attackCooldown.OnChangedEvent.Unsubscribe(_cooldownToken);
  _cooldownToken = attackCooldown.OnChangedEvent.Subscribe([this](float value) { SetAnimationSpeed(value); });
  oldPosition = transform().position();

  const auto* manager = FightManager::inst.get();
  // A random delay from the manager's interval keeps the fighters from all moving off in the same
  // frame.
  const float delay = MRandom::Range(manager->_intervalMin, manager->_intervalMax);
  _unlockRoutine = RoutineExt::Wait(
      *this,
      [this] {
        if (ICharacterModel* m = Model()) {
          m->SetState(0);
          m->SetInteger("idle_index", 0);
        }
        _fighterIsLocked = false;
      },
      delay);
}

// A cooldown of 1.5 s plays at normal speed and 1 s at 1.5 times. At 0.3 s the result would be 5
// and is capped at 3; long cooldowns stop at the minimum speed.
void Fighter::SetAnimationSpeed(float cooldown) {
  animationSpeed = std::clamp(1.5f / cooldown, minAnimationSpeed, 3.0f);
  if (ICharacterModel* model = Model()) {
    model->SetAnimSpeed(DromakAnimationType::Punch, animationSpeed);
    model->SetAnimSpeed(DromakAnimationType::Dodge, animationSpeed);
  }
}

// Order matters: dying fighters are dropped first, then an opponent is chosen, then the fighter
// walks or attacks, and last it turns and the visual follows. A locked, dying or health-less
// fighter skips the whole step.
void Fighter::Tick() {
  if (_fighterIsLocked || _currentState == FighterState::Dying || currentHealth < 1) return;
  const float dt = engine::Time::deltaTime();
  if (_currentState == FighterState::Attacking) {
    // The hit callback normally ends the attack. If the animation is cut off it does not come, and
    // this timer returns the fighter to Fighting so it is not stuck.
    attackAnimationTimeout -= dt;
    if (attackAnimationTimeout <= 0) {
      engine::Log::Warning("[" + name() + "] Attack animation timeout! Animation was likely interrupted.");
      SetState(FighterState::Fighting);
    }
  }
  if (opponent && opponent->CurrentState() == FighterState::Dying) opponent.Reset();
  if (target && target->CurrentState() == FighterState::Dying) target.Reset();
  if (!opponent && target) {
    // A target within range becomes the opponent, and this fighter enters itself in the target's
    // attacker list unless it is already there.
    if (InRange(*target)) {
      opponent = target;
      auto& list = target->attackers;
      if (std::find(list.begin(), list.end(), engine::Ref<Fighter>(this)) == list.end())
        list.emplace_back(this);
      SetState(FighterState::Fighting);
    } else {
      SetState(FighterState::Moving);
    }
  }
  if (!opponent && !target) {
    // SearchTarget runs over several frames, so the flag keeps Tick from starting another search
    // in each of them. Until a target is found the rest of the step, abilities included, is
    // skipped.
    if (!isSearchingTarget) {
      isSearchingTarget = true;
      _searchRoutine = StartRoutine(SearchTarget(engine::Ref<Fighter>(this)));
    }
    return;
  }
  attackTimer += dt;
  for (std::size_t i = 0; i < abilities.size(); ++i) abilities[i]->Tick();
  std::erase_if(attackers, [](const engine::Ref<Fighter>& a) { return !a || a->CurrentState() == FighterState::Dying; });

  if (_currentState == FighterState::Moving) {
    Move();
  } else if (_currentState == FighterState::Fighting || _currentState == FighterState::Attacking) {
    if (ICharacterModel* model = Model()) model->SetMoveSpeed(0);
    TryAttack();
  }

  const Fighter* other = opponent ? opponent.get() : target.get();
  if (other) {
    const engine::Vector2 d = (other->currentPosition - currentPosition).normalized();
    float angle = 0;
    // Two fighters on the same spot give a zero direction, for which there is no angle; it then
    // stays 0.
    if (d.sqrMagnitude() * engine::Vector2{0, 1}.sqrMagnitude() >= 1e-30f)
      angle = std::acos(std::clamp(engine::Vector2::Dot(d, {0, 1}), -1.0f, 1.0f)) * 57.29578f;
    // The angle is measured from the plane's y axis and takes its sign from x. An opponent
    // straight to the right gives 90 degrees, one to the left -90, before the offset is added.
    currentRotation = (d.x > 0 ? angle : -angle) + rotationOffset;
  }
  MoveInWorldSpace();
}

// Waits half a second, then asks the manager for the closest enemy. If there is none the fighter
// idles and looks once more after another 0.4 s. The flag is cleared at the end, so Tick can start
// a new search if that one was empty too.
engine::Routine Fighter::SearchTarget(engine::Ref<Fighter> self) {
  co_await engine::Delay(0.5f);
  const auto* manager = FightManager::inst.get();
  Fighter* found = manager ? manager->GetClosestEnemy(*self) : nullptr;
  if (found && self->_currentState != FighterState::Dying) {
    self->target = engine::Ref<Fighter>(found);
  } else if (self->currentHealth >= 1) {
    self->SetState(FighterState::Idle);
    if (ICharacterModel* model = self->Model()) model->SetState(0);
    co_await engine::Delay(0.4f);
    const auto* later = FightManager::inst.get();
    self->target = engine::Ref<Fighter>(later ? later->GetClosestEnemy(*self) : nullptr);
  }
  self->isSearchingTarget = false;
}

// Visits the manager's fighters of the same side except this one. Dying mates still in that list
// are included; Move filters them out itself.
template <typename F>
void Fighter::ForEachTeammate(F&& f) const {
  const auto* manager = FightManager::inst.get();
  if (!manager) return;
  for (Fighter* other : manager->fighters)
    if (other && other != this && other->isEnemy == isEnemy) f(*other);
}

std::vector<Fighter*> Fighter::GetTeammates() const {
  std::vector<Fighter*> mates;
  ForEachTeammate([&mates](Fighter& mate) { mates.push_back(&mate); });
  return mates;
}

bool Fighter::HasTeammates() const {
  bool any = false;
  ForEachTeammate([&any](Fighter&) { any = true; });
  return any;
}

// Heads for the target until it is within attack distance and keeps apart from living teammates on
// the way. It changes only the logical position; MoveInWorldSpace brings the visual after it.
void Fighter::Move() {
  ICharacterModel* model = Model();
  if (model) model->SetState(1);
  engine::Vector2 direction;
  Fighter* live = target && target->CurrentState() != FighterState::Dying ? target.get() : nullptr;
  if (live) {
    if (engine::Vector2::Distance(currentPosition, live->currentPosition) > GetAverageAttackDistance(live)) {
      direction = (live->currentPosition - currentPosition).normalized();
      SetState(FighterState::Moving);
    } else {
      SetState(FighterState::Fighting);
    }
  } else {
    SetState(FighterState::Idle);
  }
  // Mates nearer than both radii plus the safe distance push this fighter away, harder the closer
  // they are: with a reach of 2 and a distance of 1.5 the weight is 0.25. Nearly equal positions
  // are left out, as they give no usable direction.
  engine::Vector2 separation;
  const float ownRadius = trigger ? trigger->radius : 0.0f;
  ForEachTeammate([&](Fighter& mate) {
    if (mate.CurrentState() == FighterState::Dying) return;
    const float distance = engine::Vector2::Distance(currentPosition, mate.currentPosition);
    const float reach = ownRadius + (mate.trigger ? mate.trigger->radius : 0.0f) + allySafeRadius;
    if (distance > 0.001f && distance < reach)
      separation += (currentPosition - mate.currentPosition).normalized() * ((reach - distance) / reach);
  });
  // The sum is normalized, so teammates bend the path without making the fighter faster than its
  // maximum speed.
  currentPosition += (direction + separation).normalized() * maxSpeed * engine::Time::deltaTime();
}

void Fighter::MoveInWorldSpace() {
  const auto* manager = FightManager::inst.get();
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 origin = manager ? manager->transform().position() : engine::Vector3{};
  // The logical plane's x and y become the world's x and z, relative to the fight manager's
  // position.
  const engine::Vector3 goal = origin + engine::Vector3{currentPosition.x, 0, currentPosition.y};
  // At a frame time of 0.02 s the visual covers a fifth of the remaining way; the cap at 1 keeps
  // it from overshooting in a long frame.
  const float k = Clamp01(dt * 10);
  const engine::Vector3 position = engine::Vector3::Lerp(transform().position(), goal, k);
  transform().SetPosition(position);
  // The walk animation follows the distance the visual really moved, not the wanted speed. A frame
  // time of 0 would divide by zero, so it counts as standing still.
  const float speed = dt > 0 ? engine::Vector3::Distance(position, oldPosition) / dt * moveSpeedFactor : 0.0f;
  oldSpeed += (speed - oldSpeed) * k;
  oldPosition = position;
  if (ICharacterModel* model = Model()) {
    const float scale = model->ScaleFactor();
    model->SetMoveSpeed(scale != 0 ? oldSpeed / scale : oldSpeed);
    auto& t = model->Transform();
    t.SetRotation(engine::Quaternion::Slerp(t.rotation(), engine::Quaternion::Euler(0, currentRotation, 0),
                                            Clamp01(dt * 5)));
  }
}

float Fighter::GetFallbackAttackRange() const { return fightRange > 0 ? fightRange : AttackRangeFallback; }

float Fighter::attackRange() const {
  const ICharacterModel* model = Model();
  return model ? model->RangeFactor() : GetFallbackAttackRange();
}

// Like attackRange, but a missing model is also logged, once per fighter, because this is asked
// again and again during a fight.
float Fighter::GetSafeAttackRange(const char* role) {
  if (const ICharacterModel* model = Model()) return model->RangeFactor();
  const float fallback = GetFallbackAttackRange();
  if (!_hasLoggedMissingDromakForAttackRange) {
    _hasLoggedMissingDromakForAttackRange = true;
    engine::Log::Warning(std::string("[Fight][Fighter] Missing dromak while calculating attack range. ") +
                         fmt::format("fighter={0}, role={1}, state={2}, hp={3}, ", name(), role,
                                     engine::Enum::ToString(_currentState), currentHealth) +
                         "target=" + (target ? target->name() : std::string("null")) +
                         ", opponent=" + (opponent ? opponent->name() : std::string("null")) + ", " +
                         fmt::format("fallbackRange={0}", fallback));
  }
  return fallback;
}

// The mean of both ranges, so 1 and 2 give 1.5. Being symmetric, it lets two fighters agree on
// whether they are in range of each other. The cast is needed because the range lookup may set the
// other's logged flag.
float Fighter::GetAverageAttackDistance(const Fighter* other) {
  const float own = GetSafeAttackRange("self");
  if (!other) return own;
  return (own + const_cast<Fighter*>(other)->GetSafeAttackRange("target")) / 2;
}

bool Fighter::InRange(const Fighter& other) {
  return engine::Vector2::Distance(currentPosition, other.currentPosition) <= GetAverageAttackDistance(&other);
}

void Fighter::TryAttack() {
  if (attackTimer < attackCooldown.value || !opponent || opponent->CurrentState() == FighterState::Dying ||
      _currentState == FighterState::Dying || currentHealth < 1)
    return;
  ICharacterModel* model = Model();
  if (model) model->SetState(0);
  // Reset before the rolls, so a miss costs a full cooldown as well.
  attackTimer = 0;
  SetState(FighterState::Attacking);
  if (Rolls(missChance.value)) {
    const auto* manager = FightManager::inst.get();
    ShowPopup(PopupData{std::nullopt, engine::Color::white(), {}, manager ? manager->GetIcon("miss") : nullptr});
    SetState(FighterState::Fighting);
    return;
  }
  _pendingCrit = Rolls(attackCritChance.value);
  const float critMultiplier = _pendingCrit ? attackCritFactor.value : 1.0f;
  // Fixed at the start of the swing and used when the hit lands. Damage 40 with a crit factor of 2
  // and a superpunch multiplier of 3 gives 240.
  _pendingDamage = (shouldDoSuperpunch ? superpunchDamageMultiplier : 1.0f) * (critMultiplier * damage.value);
  const float animationRoll = MRandom::value();
  attackAnimationTimeout = ATTACK_ANIMATION_MAX_DURATION;
  // Without a model there is no animation and so no hit; the timeout set above brings the fighter
  // back to Fighting.
  if (!model) return;
  // A crit has its own animation; otherwise 1 and 0 are picked with about even odds.
  const std::int32_t kind = _pendingCrit ? 2 : animationRoll <= 0.5f ? 1 : 0;
  model->AnimateAttack(kind, [this](HitLimb limb, std::int32_t side) { OnHitLanded(limb, side); });
}

// Called by the animation at the moment of contact. If either side is dying by then, the hit is
// dropped and an armed superpunch is kept.
void Fighter::OnHitLanded(HitLimb limb, std::int32_t side) {
  if (!opponent || _currentState == FighterState::Dying || opponent->CurrentState() == FighterState::Dying) return;
  DamageArgs args;
  args.isSuperpunch = shouldDoSuperpunch;
  args.limb = limb;
  // A superpunch counts as a crit for the opponent's display, even when the crit roll failed.
  args.isCrit = shouldDoSuperpunch || _pendingCrit;
  args.damage = static_cast<std::int32_t>(_pendingDamage);
  opponent->GetDamage(args);
  ICharacterModel* model = Model();
  if (args.isSuperpunch) {
    if (model) model->SuperpunchEffectEvent(limb, side);
    shouldDoSuperpunch = false;
    if (const auto superpunch = LocatedService<ISuperpunchController>()) superpunch->OnSuperpunchApplied();
  } else if (args.isCrit) {
    if (model) model->CritEffectEvent(limb, side);
  }
  if (_currentState != FighterState::Dying) SetState(FighterState::Fighting);
}

bool Fighter::IsHealthLocked() const {
  return FightCheats::IsInfiniteHPAll() || (FightCheats::IsInfiniteHPAllies() && !isEnemy) ||
         (FightCheats::IsInfiniteHPEnemies() && isEnemy);
}

// Takes one hit: health lock, dodge, armor, then either death or the hit reaction. A superpunch
// cannot be dodged, though armor still reduces it.
void Fighter::GetDamage(const DamageArgs& args) {
  if (_currentState == FighterState::Dying || IsHealthLocked()) return;
  if (!args.isSuperpunch && Rolls(evadeChance.value)) {
    if (FightUIView* view = FightUIView::inst.get()) view->ShowDodgeText(InfoAnchor());
    Dodge();
    return;
  }
  // Damage 30 against armor 8 takes 22, and against armor 40 it takes 0 instead of healing.
  // Negative armor does not raise the damage above 30 either.
  const std::int32_t taken = std::clamp(args.damage - static_cast<std::int32_t>(armor.value), 0, std::max(args.damage, 0));
  const std::int32_t before = currentHealth;
  const std::int32_t top = static_cast<std::int32_t>(maxHealth.value);
  currentHealth = std::clamp(currentHealth - taken, 0, std::max(top, 0));
  if (healthBar && top != 0) healthBar->SetValue(static_cast<float>(currentHealth) / static_cast<float>(top));
  if (currentHealth < 1) {
    Die();
  } else {
    const auto* manager = FightManager::inst.get();
    const engine::Color color = !manager ? engine::Color::white()
                                : isEnemy ? manager->EnemyDamageColor
                                          : manager->AllyDamageColor;
    ShowPopup(PopupData{fmt::format("-{0}", taken), color, {}, nullptr});
    if (args.isCrit)
      if (FightUIView* view = FightUIView::inst.get()) view->ShowCritText(InfoAnchor());
    MSound::Play(isEnemy ? "enemy_damage" : "hero_damage");
    // A fighter in mid-swing plays no hit reaction, so its own attack animation goes on.
    if (_currentState != FighterState::Attacking)
      if (ICharacterModel* model = Model()) model->AnimateGetHit(args.limb);
  }
  // Reports the health really lost: a blow of 22 on 10 remaining health gives -10. After a killing
  // blow the manager hears of the death first, as Die has already run.
  if (auto* manager = FightManager::inst.get()) manager->OnFighterHealthChanged(*this, currentHealth - before);
}

engine::Transform* Fighter::InfoAnchor() {
  ICharacterModel* model = Model();
  return model ? &model->InfoTransform() : nullptr;
}

void Fighter::Dodge() {
  if (_currentState == FighterState::Attacking) return;
  if (ICharacterModel* model = Model()) model->AnimateDodge();
}

void Fighter::Die() {
  if (_currentState == FighterState::Dying) return;
  // Set before anything else is notified, so that a nested call to Die returns at the check above.
  SetState(FighterState::Dying);
  if (const auto superpunch = LocatedService<ISuperpunchController>()) superpunch->OnSuperpunchOwnerDied(*this);
  const auto* manager = FightManager::inst.get();
  ShowPopup(PopupData{std::nullopt, engine::Color::white(), {}, manager ? manager->GetIcon("knockout") : nullptr});
  for (std::size_t i = 0; i < abilities.size(); ++i) abilities[i]->Tick();
  // A dead fighter is never ticked again: what its abilities still hold (a slowed opponent, buffed
  // teammates, its own damage) is handed back now.
  for (std::size_t i = 0; i < abilities.size(); ++i)
    if (abilities[i]->isActive) abilities[i]->Deactivate();
  HideHPBar();
  if (ICharacterModel* model = Model()) model->AnimateDie();
  if (auto* m = FightManager::inst.get()) m->OnFighterDied(*this);
}

// Stops at the maximum, so 25 on 90 of 100 gives 100. A locked health bar ignores healing just as
// it ignores damage.
void Fighter::Heal(std::int32_t amount) {
  if (IsHealthLocked()) return;
  const std::int32_t top = static_cast<std::int32_t>(maxHealth.value);
  currentHealth = std::clamp(currentHealth + amount, 0, std::max(top, 0));
  if (healthBar && top != 0) healthBar->SetValue(static_cast<float>(currentHealth) / static_cast<float>(top));
  if (auto* manager = FightManager::inst.get()) manager->OnFighterHealthChanged(*this, amount);
}

void Fighter::ShowPopup(const PopupData& data) {
  ICharacterModel* model = Model();
  if (!model) return;
  auto* popup = Pool::Get<WorldPopup>(WorldPopup::WorldSubtype);
  if (!popup) return;
  // Copied because the position is filled in here, from the model's info point; what the caller
  // put there is not used.
  PopupData shown = data;
  shown.position = model->InfoTransform().position();
  popup->Show(shown);
}

// The two flags have no effect on the popup.
void Fighter::ShowPopup(const PopupData& data, bool, bool) { ShowPopup(data); }

void Fighter::ShowHPBar() {
  // The fill is a share of the maximum, so a maximum of 0 would divide by zero.
  if (!healthBar || maxHealth.value == 0) return;
  healthBar->gameObject().SetActive(true);
  healthBar->Init();
  healthBar->SetValue(static_cast<float>(currentHealth) / maxHealth.value);
}

void Fighter::HideHPBar() {
  if (healthBar) healthBar->gameObject().SetActive(false);
}

void Fighter::TransitionToIdleState() {
  // Both routines are stopped along with their flags. A search left running could set a new target
  // after the reset below, and a waiting start could still begin the fight.
  StopRoutine(_searchRoutine);
  StopRoutine(_startWaitRoutine);
  isSearchingTarget = false;
  _isWaitingForStartFightInitialization = false;
  SetState(FighterState::Idle);
  target.Reset();
  opponent.Reset();
  if (ICharacterModel* model = Model()) {
    model->SetMoveSpeed(0);
    model->SetState(0);
    model->SetInteger("idle_index", 0);
  }
}

void Fighter::OnMouseDown() { Tap(); }

// Ignored during a tutorial and when the pointer is over the interface, so a press on a button
// does not also pick the fighter behind it.
void Fighter::Tap() {
  if (const auto tutorial = LocatedService<ITutorialController>(); tutorial && tutorial->TutorialIsActive()) return;
  if (UIUtils::IsPointerOverUIObject()) return;
  engine::Log::Info("Tap on " + name());
  OnTapAction.Raise(*this);
}

// The cooldown handler captures `this`, and the model's event is a separate object's, so the
// subscriptions are taken back before the fighter is gone.
void Fighter::OnDestroy() {
  for (auto& [ability, token] : _abilityActivateHandlers) ability->OnActivate.Unsubscribe(token);
  _abilityActivateHandlers.clear();
  OnTapAction.Clear();
  if (_cooldownToken) attackCooldown.OnChangedEvent.Unsubscribe(_cooldownToken);
  if (ICharacterModel* model = Model(); model && _footstepToken) model->OnFootStepEvent().Unsubscribe(_footstepToken);
}
