#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "economy/presentation/IResultView.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/anim/AsyncAnimator.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The rhombus background of a result view: four layers of images, each coloured by its style layer.
class RhombusBackgroundView : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ui::Image>> layerImage1;
  std::vector<engine::Ref<engine::ui::Image>> layerImage2;
  std::vector<engine::Ref<engine::ui::Image>> layerImage3;
  std::vector<engine::Ref<engine::ui::Image>> layerImage4;

  // A colour the style lacks is logged by the style and paints its layer transparent.
  void ChangeStyle(const ElementUIStylePreset& style);
};

// The frame of a result popup's item: up and down titles (an empty title hides its object), the rhombus
// background and the result container, recoloured by one style and brought in and out by the "Show" and
// "Hide" triggers of its animator.
class ResultView : public engine::Component, public IResultView {
 public:
  static constexpr const char* TemplateName = "ResultView";
  // The show waits this share of the show state, the hide this share of the hide state.
  static constexpr float ShowThreshold = 0.75f;
  static constexpr float HideThreshold = 0.4f;

  engine::Ref<engine::ui::Text> _titleText;
  engine::Ref<engine::ui::Text> _titleDownText;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<RhombusBackgroundView> _backgroundView;
  engine::Ref<engine::GameObject> _resultContainer;
  // Optional; the loot subviews switch it.
  engine::Ref<engine::GameObject> _trianglesContainer;

  ResultView() = default;
  // A copy builds its own animator wrapper.
  ResultView(const ResultView& other);

  engine::Task<> ShowResult(const ResultViewData& resultViewData) override;
  engine::Task<> Hide(EWindowEffectsMode mode) override;
  void ChangeStyle(const ElementUIStylePreset& style) override;
  void HideResult();
  void SetActiveTriangles(bool active);

  // The template: titles, four layers, the triangles and result containers and the animator with its
  // "Show" and "Hide" states.
  static engine::Template MakeTemplate();

 private:
  AsyncAnimator& Animator();

  std::optional<AsyncAnimator> _asyncAnimatorCached;
};
