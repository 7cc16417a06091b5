/*
 * Registers the offer's window template first, then binds the view under its content key and one
 * shared provider that hands the window out.
 */
#include "board/windows/FightRestartWindowInstaller.h"

#include "board/windows/FightRestartWindowView.h"
#include "engine/di/Container.h"
#include "ui/ViewBinding.h"

void FightRestartWindowInstaller::InstallBindings(engine::di::Container& container) {
  FightRestartWindowViews::Register();
  container.BindInstance(ViewBinding::Of<FightRestartWindowView>(ViewKey));
  container.Bind<IFightRestartWindowProvider>().To<FightRestartWindowProvider>().AsSingle();
}
