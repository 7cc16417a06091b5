#pragma once

#include <memory>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "characters/IDromaksStorage.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "fight/IFightSquad.h"
#include "startup/foundation/Initializables.h"

// The saved squad of PvP attacks or of the PvP defence; emptied at every season start and cancel.
class PvpFightSquad final : public IFightSquad, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<EFightType, IPvpRunController, IPvpSquadStorage>;
  using Interfaces = engine::di::Implements<IFightSquad, IInitializable, engine::IDisposable>;

  PvpFightSquad(EFightType type, std::shared_ptr<IPvpRunController> run, std::shared_ptr<IPvpSquadStorage> storage);

  EFightType Type() const override { return _type; }
  std::vector<std::int32_t> Load() const override { return _storage->GetSquad(_type); }
  void Save(const std::vector<std::int32_t>& dromakIds) override { _storage->SetSquad(_type, dromakIds); }

  void Initialize() override;
  void Dispose() override;

 private:
  EFightType _type;
  std::shared_ptr<IPvpRunController> _run;
  std::shared_ptr<IPvpSquadStorage> _storage;
};

// Sums the power and damage per second of the defence squad's characters the player still owns.
class PvpDefencePower final : public IPvpDefencePower {
 public:
  using Inject = engine::di::Deps<IPvpSquadStorage, IDromaksStorage>;
  using Interfaces = engine::di::Implements<IPvpDefencePower>;

  PvpDefencePower(std::shared_ptr<IPvpSquadStorage> squads, std::shared_ptr<IDromaksStorage> roster);

  std::int32_t Total() const override;
  std::int32_t Edps() const override;

 private:
  template <class Measure>
  std::int32_t Sum(Measure measure) const;

  std::shared_ptr<IPvpSquadStorage> _squads;
  std::shared_ptr<IDromaksStorage> _roster;
};
