/*
 * Turns a tap on a class icon into a tooltip. Bind first calls Unbind, so the earlier icon loses
 * its callback before the new one gets its own, and the tap then leads to
 * ShowCardClassInfoTooltip. The callback captures this controller, so Dispose has to clear it
 * before the controller is destroyed.
 */
#pragma once

#include <memory>

#include "characters/IDromakPopupTooltipController.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"

class ITooltipController;
class IDromakLocalizationProvider;

// Shows the class info of a card when its class icon is tapped. One icon is bound at a time.
class DromakPopupTooltipController final : public IDromakPopupTooltipController, public engine::IDisposable {
 public:
  using Interfaces = engine::di::Implements<IDromakPopupTooltipController, engine::IDisposable>;
  using Inject = engine::di::Deps<ITooltipController, IDromakLocalizationProvider>;

  DromakPopupTooltipController(std::shared_ptr<ITooltipController> tooltipController,
                               std::shared_ptr<IDromakLocalizationProvider> localizationProvider);

  void Bind(HintTarget* classHintTarget, const DromakCard* card) override;
  void ShowCardClassInfoTooltip(EDromakClass dromakClass) override;
  void Hide() override;
  void Dispose() override { Unbind(); }

  HintTarget* BoundTarget() const { return _classHintTarget.get(); }

 private:
  // Takes away only the click callback and the reference; the icon stays enabled.
  void Unbind();

  std::shared_ptr<ITooltipController> _tooltipController;
  std::shared_ptr<IDromakLocalizationProvider> _localizationProvider;
  engine::Ref<HintTarget> _classHintTarget;
};
