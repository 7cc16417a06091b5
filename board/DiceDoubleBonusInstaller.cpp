/*
 * Binds the settings provider and the roll listener of the doubles bonus, each as a single
 * instance behind its interfaces.
 */
#include "board/DiceDoubleBonusInstaller.h"

#include "board/DiceDoubleBonusController.h"
#include "board/DiceDoubleBonusDataProvider.h"
#include "engine/di/Container.h"

void DiceDoubleBonusInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<DiceDoubleBonusDataProvider>().AsSingle();
  container.BindInterfacesTo<DiceDoubleBonusController>().AsSingle();
}
