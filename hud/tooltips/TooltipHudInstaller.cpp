/*
 * Registers the three tooltip controllers with the container, each as one shared instance found
 * under its own class as well as under the interfaces it implements.
 */
#include "hud/tooltips/TooltipHudInstaller.h"

#include "engine/di/Container.h"
#include "hud/tooltips/KioskTooltipController.h"
#include "hud/tooltips/TooltipHUDController.h"
#include "hud/tooltips/TooltipLapEventController.h"
#include "player/IAuthorityController.h"
#include "ui/ColorPresetBundle.h"
#include "ui/tutorial/ITooltipController.h"

void TooltipHudInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesAndSelfTo<TooltipHUDController>().AsSingle();
  container.BindInterfacesAndSelfTo<TooltipLapEventController>().AsSingle();
  container.BindInterfacesAndSelfTo<KioskTooltipController>().AsSingle();
}
