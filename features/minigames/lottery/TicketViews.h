#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/EItemType.h"
#include "engine/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Sprite;
class SpriteRenderer;
class WorldText;
}  // namespace engine
struct RewardContainer;
class ErasableLayerView;
class HorizontalTooltipView;
class TicketsVisualStorage;
class SelectableTicketView;

// What a winning ticket prints under its cover: the item's picture and its amount.
class CountableRewardView : public engine::Component {
 public:
  std::map<EItemType, std::shared_ptr<engine::Sprite>> _sprites;
  engine::Ref<engine::WorldText> _amountText;
  engine::Ref<engine::SpriteRenderer> _image;

  void Show(const RewardContainer& reward);
  void Hide();
};

// What a ticket prints without an amount: the lose text beside the empty picture.
class UncountableRewardView : public engine::Component {
 public:
  std::map<EItemType, std::shared_ptr<engine::Sprite>> _sprites;
  std::map<EItemType, std::shared_ptr<engine::Sprite>> _rewardSprites;
  engine::Ref<engine::WorldText> _text;
  engine::Ref<engine::SpriteRenderer> _image;

  void Show(const std::string& loseText);
  void Show(const RewardContainer& reward);
  void Hide();
};

// One text naming a chance.
class AnyChancesView : public engine::Component {
 public:
  engine::Ref<engine::WorldText> _text;
  void Show(const std::string& eachOptionChance);
  void Hide();
};

// Settings of the wheel's ticket layout; nothing reads them while playing.
class LotterySelectionCustomizer : public engine::Component {
 public:
  int _ticketsAmount = 9;
  float _heightOffset = 0.002f;
  float _spacingMultiplier = 1;
  engine::Ref<SelectableTicketView> _ticketTemplate;
  engine::Ref<engine::GameObject> _ticketsParent;
};

// One ticket standing on the selection wheel.
class SelectableTicketView : public engine::Component {
 public:
  static constexpr const char* SelectingState = "TicketSelectionAnimation";

  engine::Ref<engine::SpriteRenderer> _blackout;
  engine::Ref<engine::SpriteRenderer> _cover;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  std::shared_ptr<TicketsVisualStorage> _visualStorage;
  engine::Ref<engine::Animator> _animator;
  std::int32_t ViewNumber = 0;

  void Initialize(std::int32_t wallpaperNumber, const std::string& language);
  void ResetState();
  void SetBlackout(float alpha);
  void MoveForwardFromRoot(float distance);
  void MoveForward(float distance, engine::Vector3 start);
  engine::Task<> PlaySelectingAnimation();
  engine::Vector3 HomeLocalPosition() const { return _homePosition; }

 protected:
  void Awake() override;

 private:
  engine::Vector3 _homePosition;
  engine::Vector3 _homeScale = engine::Vector3::one();
  engine::Vector3 _homeEuler;
};

// The ticket the player scratches: the pulled ticket's design with the reward or the lose text under a
// cover that reveals once enough of it is scratched.
class ErasableTicketView : public engine::Component {
 public:
  engine::Ref<ErasableLayerView> _scratchLayer;
  engine::Ref<CountableRewardView> _countableReward;
  engine::Ref<UncountableRewardView> _uncountableReward;
  std::shared_ptr<TicketsVisualStorage> _visualStorage;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Ref<engine::SpriteRenderer> _coverRenderer;
  std::int32_t _requiredErasingPercent = 50;
  float _animationDuration = 3.15f;
  engine::Vector3 _moveOffset{-0.021f, 0.029f, 0.012f};
  engine::Vector3 _rotateOffset{-1.161f, 1.594f, -11.569f};
  float _scaleMultiplier = 1.35f;
  engine::Ref<engine::GameObject> _winEffect;
  engine::Ref<HorizontalTooltipView> _scrapeHint;

  // Once per show, when the finger lifts with enough of the cover scratched.
  engine::Event<> OnErasedEnough;

  void Initialize(engine::Vector3 erasableSocketPosition);
  void Show(std::int32_t wallpaperNumber, const std::string& language, const std::string& loseText);
  void ResetState();
  void DrawRewardCurrency(const std::shared_ptr<const RewardContainer>& reward);
  engine::Task<> PlayRewardAnimation();
  void Hide();
  bool AlreadyErased() const { return _alreadyErased; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Task<> OnEraseStopped();

  bool _alreadyErased = false;
  engine::Vector3 _defaultPosition;
  engine::Vector3 _defaultEuler;
  engine::Vector3 _defaultScale = engine::Vector3::one();
  std::string _loseText;
};

// Puts a design's front and back textures on the renderer's two material slots, for this renderer only.
void ApplyTicketDesign(engine::MeshRenderer* renderer, const TicketsVisualStorage* storage, std::int32_t number,
                       const std::string& language);
