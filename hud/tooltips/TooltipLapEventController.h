#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"

class ColorPresetBundle;
class GameEventSO;
class ITooltipController;

// Once the game is ready, a tap on the HUD's lap events button shows the running lap events: the good
// ones in the fresh colour, then the bad ones in the alert colour, a blank line between any two; with
// neither nothing shows.
class TooltipLapEventController final : public IInitializable,
                                        public std::enable_shared_from_this<TooltipLapEventController> {
 public:
  using Inject = engine::di::Deps<ITooltipController, engine::di::Optional<ColorPresetBundle>>;
  using Interfaces = engine::di::Implements<IInitializable>;

  TooltipLapEventController(std::shared_ptr<ITooltipController> tooltipController,
                            std::shared_ptr<ColorPresetBundle> colors);
  ~TooltipLapEventController() override;

  void Initialize() override;
  void Dispose();
  // Binds the lap events button of the HUD that exists now; nothing without one.
  void BindHud();
  // Shows the text of the running lap events, when there is one.
  void ShowLapEvents();
  // The text of `events` (in order; only lap events count), with the colours as "#RRGGBB"; empty when no
  // good or bad lap event is among them.
  static std::string LapEventsText(const std::vector<std::shared_ptr<GameEventSO>>& events,
                                   const std::string& goodColor, const std::string& badColor);

 private:
  static engine::Task<> InitializeAsync(std::weak_ptr<TooltipLapEventController> weak);

  std::shared_ptr<ITooltipController> _tooltipController;
  std::shared_ptr<ColorPresetBundle> _colors;
  engine::rx::CompositeDisposable _disposable;
  bool _disposed = false;
};
