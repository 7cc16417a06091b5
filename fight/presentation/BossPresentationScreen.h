#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "fight/EDialogueSide.h"

namespace engine {
class Sprite;
namespace tween {
class Tween;
}  // namespace tween
namespace ui {
class CanvasGroup;
class Image;
}  // namespace ui
}  // namespace engine

// The overlay that introduces a district boss as its fight opens: the boss flies in from a lower corner (or
// grows from the centre), settles, waits for a tap or three seconds and drops out, while the background
// picture spins behind it. Idle, the overlay is transparent and lets input through.
class BossPresentationScreen : public engine::Component {
 public:
  static constexpr float HoldMilliseconds = 3000;

  engine::Ref<engine::ui::CanvasGroup> root;
  engine::Ref<engine::ui::Image> bossPicture;
  engine::Ref<engine::ui::Image> BacgroundLoopPicture;

  // Plays the presentation of `sprite` from `side` (Left: bottom-left, Right: bottom-right, else the centre);
  // ends once the boss has left the screen. All of it runs in scaled game time.
  engine::Task<> ActivatePresentation(std::shared_ptr<engine::Sprite> sprite, EDialogueSide side);
  // Ends on the first frame, this one included, with a press of the primary button or a touch.
  static engine::Task<> WaitForClick(engine::CancellationToken token = {});

 protected:
  void OnDestroy() override;

 private:
  static engine::Task<> PresentAsync(engine::Ref<BossPresentationScreen> self, std::shared_ptr<engine::Sprite> sprite,
                                     EDialogueSide side);
  void SetBlocking(bool blocking);
  void StopSpin();

  std::shared_ptr<engine::tween::Tween> _spin;
};
