/*
 * Wraps the current FightManager's allies as movable walkers and passes camera calls on to that
 * manager. GetAllyFighters builds one Walker per fitting Fighter, keeps it in _walkers and returns
 * bare pointers to the caller. A Walker tests its fighter reference before each use, and its
 * animation calls go through Model, which also asks for a visual. FightManager::inst is looked up
 * at each call, so no manager is held between calls.
 */
#include "startup/RaidSquadWalk.h"

#include "characters/model/DromakBehaviour.h"
#include "characters/model/ICharacterModel.h"
#include "engine/scene/Transform.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"

// A fighter as the walk moves it; every call does nothing once the fighter is gone.
class RaidSquadWalk::Walker final : public IRaidWalker {
 public:
  explicit Walker(Fighter& fighter) : _fighter(&fighter) {}

  std::int32_t DromakId() const override { return _fighter ? _fighter->DromakCard.ID : 0; }
  const ::DromakCard* Card() const override { return _fighter ? &_fighter->DromakCard : nullptr; }
  bool HasModel() const override { return Model() != nullptr; }
  engine::Vector3 WorldPosition() const override {
    return _fighter ? _fighter->transform().position() : engine::Vector3{};
  }
  void SetWorldPosition(engine::Vector3 position) override {
    if (_fighter) _fighter->transform().SetPosition(position);
  }
  engine::Vector2 CurrentPosition() const override { return _fighter ? _fighter->currentPosition : engine::Vector2{}; }
  void SetCurrentPosition(engine::Vector2 position) override {
    if (_fighter) _fighter->currentPosition = position;
  }
  float RotationOffset() const override { return _fighter ? _fighter->rotationOffset : 0.0f; }
  void SetCurrentRotation(float degrees) override {
    if (_fighter) _fighter->currentRotation = degrees;
  }
  void SetMovingState() override {
    ICharacterModel* model = Model();
    // The cast of a null model gives null, so a fighter without a model falls through both
    // branches and nothing is set.
    if (auto* behaviour = dynamic_cast<DromakBehaviour*>(model)) {
      behaviour->SetMovingState();
    } else if (model) {
      // The same two parameters the character's own moving state sets.
      model->SetInteger("idle_index", 1);
      model->SetMoveSpeed(0.002f);
    }
  }
  void SetModelState(std::int32_t state) override {
    if (ICharacterModel* model = Model()) model->SetState(state);
  }
  void SetModelMoveSpeed(float speed) override {
    if (ICharacterModel* model = Model()) model->SetMoveSpeed(speed);
  }
  void SetModelInteger(std::string_view name, std::int32_t value) override {
    if (ICharacterModel* model = Model()) model->SetInteger(name, value);
  }
  void MoveInWorldSpace() override {
    if (_fighter) _fighter->MoveInWorldSpace();
  }

 private:
  // A fighter can be alive without a visual; HasModel is then false and the model setters do
  // nothing, while position calls still work.
  ICharacterModel* Model() const { return _fighter && _fighter->HasVisual() ? _fighter->dromak : nullptr; }

  engine::Ref<Fighter> _fighter;
};

RaidSquadWalk::RaidSquadWalk() = default;
RaidSquadWalk::~RaidSquadWalk() = default;

std::vector<IRaidWalker*> RaidSquadWalk::GetAllyFighters() {
  // Destroys the walkers of the previous call, so pointers from it must not be used any more, even
  // if this call finds no manager and returns an empty list.
  _walkers.clear();
  std::vector<IRaidWalker*> walkers;
  FightManager* manager = FightManager::inst.get();
  if (!manager) return walkers;
  for (Fighter* fighter : manager->fighters) {
    // Null slots, enemies and dying fighters are left out: one of each plus one standing ally
    // gives a list of one.
    if (!fighter || fighter->isEnemy || fighter->CurrentState() == FighterState::Dying) continue;
    _walkers.push_back(std::make_unique<Walker>(*fighter));
    // The bare pointer stays good while _walkers grows, because each Walker has its own heap
    // allocation and just the owning pointers move.
    walkers.push_back(_walkers.back().get());
  }
  return walkers;
}

float RaidSquadWalk::MaxCameraSize() const {
  const FightManager* manager = FightManager::inst.get();
  return manager ? manager->maxCameraSize : 0.0f;
}

void RaidSquadWalk::SetMaxCameraSize(float size) {
  if (FightManager* manager = FightManager::inst.get()) manager->maxCameraSize = size;
}

void RaidSquadWalk::AdjustCamera() {
  if (FightManager* manager = FightManager::inst.get()) manager->AdjustCamera();
}
