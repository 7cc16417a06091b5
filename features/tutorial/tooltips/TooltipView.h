#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskFwd.h"
#include "ui/tutorial/ETooltipSide.h"

namespace engine {
class RectTransform;
namespace tween {
class Tween;
}
}  // namespace engine
namespace engine::ui {
class Canvas;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

// The one tooltip bubble: a text on a background with a pointer on the edge that faces its target. A show
// lays the bubble out hidden, waits two frames for its size, places it half its size beside the point on
// the chosen side, keeps it inside its parent's area and fades it in; a hide shrinks it away and leaves
// the object inactive. Every press of the primary pointer while the object is active is announced.
class TooltipView : public engine::Component {
 public:
  static constexpr const char* TemplateName = "TooltipView";
  static constexpr const char* BubbleSprite = "tooltip_bubble";
  static constexpr const char* PointerSprite = "tooltip_pointer";

  // Set by the template.
  engine::Ref<engine::RectTransform> _root;
  engine::Ref<engine::ui::Text> _text;
  engine::Ref<engine::ui::Image> _bg;
  engine::Ref<engine::ui::Image> _bgQuad;
  engine::Ref<engine::ui::Canvas> _canvas;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Vector2 _padding{20, 20};
  float _appearDuration = 0.15f;

  engine::Event<> OnClickedSomewhere;

  // Starts the show and returns at once.
  void Show(const std::string& message, engine::Vector2 screenPoint, ETooltipSide side);
  void Hide();
  engine::ui::Canvas* Canvas() const;

  // The template the build carries, and its registration under TemplateName.
  static engine::Template MakeTemplate();
  static void Register();

 protected:
  void Update() override;

 private:
  static engine::Task<> ShowAsync(engine::Ref<TooltipView> self, int generation, engine::Vector2 screenPoint,
                                  ETooltipSide side);
  void Place(engine::Vector2 screenPoint, ETooltipSide side);
  void KeepInsideParent();
  void KillTween();

  std::shared_ptr<engine::tween::Tween> _tween;
  // Bumped by every show and hide, so a show's late steps give way to whatever came after it.
  int _generation = 0;
};
