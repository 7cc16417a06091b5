/*
 * Binds the slot table and the controller first, then walks the registry and binds a view for each
 * usable widget entry.
 */
#include "ui/widgetslots/WidgetSlotsInstaller.h"

#include "engine/Log.h"
#include "engine/di/Container.h"
#include "ui/ViewBinding.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"
#include "ui/widgetslots/SlotWidgetView.h"
#include "ui/widgetslots/WidgetSlotsController.h"
#include "ui/widgetslots/WidgetSlotsDataProvider.h"

void WidgetSlotsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<WidgetSlotsDataProvider>().AsSingle();
  container.BindInterfacesTo<WidgetSlotsController>().AsSingle();
  // The widget templates the build carries, for the registry's references to resolve to.
  SlotWidgetTemplates::Register();
  // Only the view bindings depend on the registry. Without it the slots themselves stay bound, and
  // widgets can still be placed through the controller.
  if (!_hudWidgetRegistry) {
    engine::Log::Error(
        "[WidgetSlotsInstaller] HudWidgetRegistry is not assigned. HUD widgets won't be loadable via "
        "IViewProvider.");
    return;
  }
  for (const auto& entry : _hudWidgetRegistry->_entries) {
    // Null entries, the `None` id and entries without a content key are passed over without a log
    // line.
    if (!entry || entry->Id() == EHudWidget::None || entry->Reference().RuntimeKey.empty()) continue;
    container.BindInstance(
        ViewBinding::Of<SlotWidgetView>(entry->Reference().RuntimeKey, ViewKey(entry->Id())));
  }
}
