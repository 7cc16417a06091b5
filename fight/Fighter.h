#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/DromakCard.h"
#include "characters/IDromakAbilityOwner.h"
#include "characters/model/HitLimb.h"
#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "fight/DamageArgs.h"
#include "fight/EPerkType.h"
#include "fight/FighterState.h"
#include "fight/FighterStat.h"

namespace engine {
class CapsuleCollider;
class GameObject;
class WorldText;
}  // namespace engine
class DromakAbilitySO;
class SpriteProgressbar;
class ICharacterModel;
struct DromakInfoData;

// One combatant of the automatic fight, made by the fight manager for one card: it searches the nearest
// enemy, walks to it keeping clear of its teammates, attacks on its cooldown, takes hits through evade and
// armour, dies, shows popups and ticks its abilities. Positions are on the fight plane, relative to the
// fight manager. Main thread only.
class Fighter final : public engine::Component, public IDromakAbilityOwner, public engine::IColliderPointerHandler {
 public:
  // Time an attack animation gets to report its hit.
  static constexpr float ATTACK_ANIMATION_MAX_DURATION = 2;
  // The attack range when neither the model nor fightRange gives one.
  static constexpr float AttackRangeFallback = 1.5f;

  // From the fighter template.
  engine::Ref<SpriteProgressbar> healthBar;
  engine::Ref<engine::WorldText> powerText;
  float allySafeRadius = 0.2f;
  float fightRange = 1.5f;
  float rotationOffset = 0;
  float minAnimationSpeed = 0.5f;
  float maxSpeed = 2.5f;
  float moveSpeedFactor = 1;
  engine::Ref<engine::CapsuleCollider> trigger;

  engine::Event<Fighter&> OnTapAction;
  bool isEnemy = false;
  // The character model; null until initialisation spawned one.
  ICharacterModel* dromak = nullptr;
  ::DromakCard DromakCard;
  std::shared_ptr<const DromakInfoData> info;
  std::int32_t level = 0;
  std::int32_t currentHealth = 0;
  engine::Vector2 currentPosition;
  float currentRotation = 0;
  FighterStat maxHealth, attackCooldown, attackCritChance, attackCritFactor, damage, missChance, evadeChance, armor;
  float attackTimer = 0;
  float animationSpeed = 0;
  engine::Ref<Fighter> opponent;
  engine::Ref<Fighter> target;
  std::vector<engine::Ref<Fighter>> attackers;
  std::vector<std::shared_ptr<DromakAbilitySO>> abilities;
  engine::Vector3 oldPosition;
  float oldSpeed = 1;
  float damageFactor = 1;
  float maxHealthFactor = 1;
  float currentHealthFactor = 1;
  bool shouldDoSuperpunch = false;
  float superpunchDamageMultiplier = 1;
  bool isSearchingTarget = false;
  float attackAnimationTimeout = 0;

  Fighter() = default;

  // Starts (or joins) the build of the model and stats; at once when the model exists.
  engine::Task<> Init(engine::Vector2 position);
  engine::Task<> Init(float x, float y) { return Init(engine::Vector2{x, y}); }
  bool HasVisual() const;
  FighterState CurrentState() const { return _currentState; }
  bool IsLocked() const { return _fighterIsLocked; }

  void SetStatFactors(float damageFactorValue, float healthFactor);
  void SetActualStatFactor(float damageFactorValue, float healthFactor);
  void ApplyPerkBonuses(const std::map<EPerkType, float>& perkBonuses);
  std::int32_t GetMaxHealth() const;
  void SetTarget(Fighter* fighter);
  void StartFight();
  void Tick();
  void SetSuperpunch(float damageMultiplier);
  // The character's info anchor, where its floating texts stand; none without a character.
  engine::Transform* InfoAnchor();
  void GetDamage(const DamageArgs& args);
  void Heal(std::int32_t amount);
  void ShowPopup(const PopupData& data) override;
  void ShowPopup(const PopupData& data, bool immediate, bool clear);
  void ShowHPBar();
  void HideHPBar();
  void TransitionToIdleState();
  // Eases the fighter toward the manager's place + currentPosition, feeds the walk animation and turns the
  // model toward currentRotation.
  void MoveInWorldSpace();

  // The fight manager's live fighters of this side, this one excluded, in the manager's order.
  std::vector<Fighter*> GetTeammates() const;
  bool HasTeammates() const;

  bool InRange(const Fighter& other);
  float GetAverageAttackDistance(const Fighter* other);
  // role: "self" or "target", for the one warning a missing model gives.
  float GetSafeAttackRange(const char* role);
  float attackRange() const;
  float GetFallbackAttackRange() const;
  // The card's HP stat, without the fight's factors.
  float CardHP() const;

  // Under 1000 whole, under a million in thousands with two decimals and "K", else in millions with one
  // decimal and "M"; a dot always separates the decimals.
  static std::string FormatFightStatPower(std::int32_t statPower);

  // A press raises OnTapAction: the drag input tells a short tap from a hold by the pointer that stays down.
  void OnMouseDown() override;
  void Tap();

 protected:
  void OnDestroy() override;

 private:
  // The developer commands fell fighters through the fight's own death.
  friend class FightCheats;

  static engine::Task<> InitializeAsync(engine::Ref<Fighter> self, engine::Vector2 position);
  static engine::Routine WaitForStartFightInitialization(engine::Ref<Fighter> self);
  static engine::Routine SearchTarget(engine::Ref<Fighter> self);
  void BuildStats();
  void ApplyPerkModifiers();
  void ShowPowerText();
  bool IsReadyToStart() const;
  void BeginFight();
  void SetAnimationSpeed(float cooldown);
  void Move();
  void TryAttack();
  void OnHitLanded(HitLimb limb, std::int32_t side);
  void Dodge();
  void Die();
  void SetState(FighterState state) { _currentState = state; }
  bool IsHealthLocked() const;
  ICharacterModel* Model() const;
  // Calls f with each of GetTeammates, without making the list.
  template <typename F>
  void ForEachTeammate(F&& f) const;

  std::map<EPerkType, float> _perkBonuses;
  FighterState _currentState = FighterState::Idle;
  bool _fighterIsLocked = true;
  std::vector<std::pair<std::shared_ptr<DromakAbilitySO>, std::uint64_t>> _abilityActivateHandlers;
  bool _isWaitingForStartFightInitialization = false;
  engine::Task<> _initializationTask = engine::CompletedTask();
  bool _hasLoggedMissingDromakForAttackRange = false;
  engine::Ref<engine::GameObject> _dromakObject;
  std::uint64_t _cooldownToken = 0;
  std::uint64_t _footstepToken = 0;
  // The damage of the attack whose hit is awaited, and whether it was critical.
  float _pendingDamage = 0;
  bool _pendingCrit = false;
  engine::RoutineHandle _searchRoutine;
  engine::RoutineHandle _startWaitRoutine;
  engine::RoutineHandle _unlockRoutine;
};
