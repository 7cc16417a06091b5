/*
 * Sorts the injected squads by fight type a single time, skipping null entries, so that a lookup
 * is just a map search.
 */
#include "fight/FightSquadRouter.h"

#include "engine/Exception.h"

FightSquadRouter::FightSquadRouter(engine::di::List<IFightSquad> squads) {
  for (auto& squad : squads) {
    if (!squad) continue;
    const EFightType type = squad->Type();
    if (type == EFightType::None)
      _fallback = std::move(squad);
    else
      _byType[type] = std::move(squad);
  }
  if (!_fallback) throw engine::InvalidOperation("[FightSquadRouter] No squad of type None is bound.");
}

// The reference points into a squad the router co-owns.
IFightSquad& FightSquadRouter::Get(EFightType type) {
  const auto it = _byType.find(type);
  return it == _byType.end() ? *_fallback : *it->second;
}
