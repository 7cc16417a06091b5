#pragma once

#include <memory>

#include "engine/di/Installer.h"
#include "ui/widgetslots/HudWidgetRegistry.h"

// Binds the widget slots (their table and the controller, app-wide) and one view binding of the
// SlotWidgetView per registry entry, keyed by its EHudWidget.
class WidgetSlotsInstaller final : public engine::di::Installer {
 public:
  explicit WidgetSlotsInstaller(std::shared_ptr<const HudWidgetRegistry> hudWidgetRegistry)
      : _hudWidgetRegistry(std::move(hudWidgetRegistry)) {}
  void InstallBindings(engine::di::Container& container) override;

 private:
  std::shared_ptr<const HudWidgetRegistry> _hudWidgetRegistry;
};
