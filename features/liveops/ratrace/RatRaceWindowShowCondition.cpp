/*
 * Decides whether the race window may open right now by asking a series of located services and
 * stopping at the first one that objects. The HUD service is mandatory, while the others count
 * only when they are present.
 */
#include "features/liveops/ratrace/RatRaceWindowShowCondition.h"

#include <memory>
#include <optional>

#include "board/EHeroState.h"
#include "board/IBoardHud.h"
#include "board/IDiceRollStateMachine.h"
#include "core/ServiceLocator.h"
#include "features/tutorial/ITutorialHud.h"
#include "ui/EGameUIState.h"
#include "ui/ICharacterScreenController.h"
#include "ui/IHudState.h"
#include "ui/screens/IProfileScreenController.h"
#include "ui/tutorial/ITutorialController.h"

bool RatRaceWindowShowCondition::CanShowWindow() {
  const std::shared_ptr<IHudState> hud = LocatedService<IHudState>();
  if (!hud || !hud->HudExists()) return false;
  // A single HUD state qualifies; in any other the window stays shut.
  if (!hud->IsState(EGameUIState::Vovurido)) return false;
  const std::shared_ptr<IBoardHud> board = LocatedService<IBoardHud>();
  // A missing board doesn't block the window, unlike a missing HUD; the services below are treated
  // the same way.
  if (board && !board->AreAllWindowsClosed()) return false;
  const std::shared_ptr<IDiceRollStateMachine> dice = LocatedService<IDiceRollStateMachine>();
  // A present dice machine must be in the Move context, so every other context refuses.
  if (dice && dice->CurrentContext() != EDiceRollContext::Move) return false;
  const std::shared_ptr<ITutorialHud> game = LocatedService<ITutorialHud>();
  // Without the service the hero state is empty, which passes just like EHeroState::None.
  const std::optional<EHeroState> hero = game ? game->HeroState() : std::nullopt;
  if (hero && *hero != EHeroState::None) return false;
  const std::shared_ptr<ITutorialController> tutorial = LocatedService<ITutorialController>();
  if (tutorial && tutorial->TutorialIsActive()) return false;
  const std::shared_ptr<IProfileScreenController> profile = LocatedService<IProfileScreenController>();
  if (profile && profile->IsVisible()) return false;
  const std::shared_ptr<ICharacterScreenController> characters = LocatedService<ICharacterScreenController>();
  if (characters && characters->IsOpen()) return false;
  return true;
}
