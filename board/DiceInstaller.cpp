/*
 * Registers the dice services as single instances. The three roll states share one interface,
 * because the state machine takes them as a list.
 */
#include "board/DiceInstaller.h"

#include "board/DiceController.h"
#include "board/DiceRollAnimator.h"
#include "board/DiceRollStateMachine.h"
#include "board/GrannyRollState.h"
#include "board/JailRollState.h"
#include "board/MoveRollState.h"
#include "engine/di/Container.h"

void DiceInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<DiceController>().AsSingle();
  container.BindInterfacesTo<DiceRollAnimator>().AsSingle();
  container.Bind<IDiceRollState>().To<MoveRollState>().AsSingle();
  container.Bind<IDiceRollState>().To<JailRollState>().AsSingle();
  container.Bind<IDiceRollState>().To<GrannyRollState>().AsSingle();
  // The machine's list is filled from the IDiceRollState binds above, so a new roll context needs
  // its own bind there.
  container.BindInterfacesTo<DiceRollStateMachine>().AsSingle();
}
