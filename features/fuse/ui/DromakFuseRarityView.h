#pragma once

#include "core/ERarity.h"
#include "engine/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One target-rarity button of the fuse screen. Chosen, it shows its rays and frame, grows and turns its
// rotation object endlessly; unchosen it stands still at its size at creation.
class DromakFuseRarityView : public engine::Component {
 public:
  static constexpr float ChosenScale = 1.15f;
  static constexpr float RotationSeconds = 10;

  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::GameObject> _rays;
  engine::Ref<engine::ui::Image> _selectionFrame;
  engine::Ref<engine::RectTransform> _card;
  ERarity _rarity = ERarity::Common;
  // Both optional.
  engine::Ref<engine::RectTransform> _rotation;
  engine::Ref<engine::ui::Text> _rarityText;
  float _textScaleMultiplier = 1.3f;

  engine::Event<ERarity> OnRaritySelected;

  ERarity Rarity() const { return _rarity; }
  void SetChosen();
  void SetUnchosen();
  bool IsChosen() const { return _chosen; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StopRotation();

  engine::Vector3 _cardScale = engine::Vector3::one();
  engine::Vector3 _textScale = engine::Vector3::one();
  engine::SubscriptionToken _click{};
  bool _chosen = false;
};
