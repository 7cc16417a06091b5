#pragma once

#include <map>
#include <memory>

#include "engine/di/Deps.h"
#include "fight/IFightSquad.h"
#include "fight/IFightSquadRouter.h"

// The stored squad by fight type, fixed when the router is built from every bound squad in binding order:
// the squad of type None serves every type without its own, and a later squad of a type replaces an
// earlier one.
class FightSquadRouter final : public IFightSquadRouter {
 public:
  using Inject = engine::di::Deps<engine::di::List<IFightSquad>>;
  using Interfaces = engine::di::Implements<IFightSquadRouter>;

  // Throws InvalidOperation when no squad of type None is among them, as every type must route somewhere.
  explicit FightSquadRouter(engine::di::List<IFightSquad> squads);

  IFightSquad& Get(EFightType type) override;

 private:
  std::map<EFightType, std::shared_ptr<IFightSquad>> _byType;
  std::shared_ptr<IFightSquad> _fallback;
};
