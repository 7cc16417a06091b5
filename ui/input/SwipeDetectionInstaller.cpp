/*
 * Chooses the swipe controller once, when bindings are installed, and binds it NonLazy because
 * sampling starts in the controller's constructor.
 */
#include "ui/input/SwipeDetectionInstaller.h"

#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "ui/input/SwipeDetectionControllerBase.h"

void SwipeDetectionInstaller::InstallBindings(engine::di::Container& container) {
  if (engine::Input::touchSupported())
    container.BindInterfacesTo<SwipeDetectionControllerMobile>().AsSingle().NonLazy();
  else
    container.BindInterfacesTo<SwipeDetectionControllerDesktop>().AsSingle().NonLazy();
}
