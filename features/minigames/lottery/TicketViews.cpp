/*
 * Draws the lottery's tickets and the prizes printed on them. The wheel's ticket and the scratch
 * ticket take their faces from the same storage through ApplyTicketDesign, so one artwork number
 * looks alike on both. The wheel's ticket remembers its pose from Awake and is moved relative to
 * it. The scratch ticket needs Initialize first, then Show, then DrawRewardCurrency, because Show
 * hides the reward views; enough scratching then raises OnErasedEnough.
 */
#include "features/minigames/lottery/TicketViews.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/RewardContainer.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "features/minigames/lottery/ErasableLayerView.h"
#include "features/minigames/lottery/LotteryTooltipViews.h"
#include "features/minigames/lottery/TicketsVisualStorage.h"

namespace {

// An item missing from the table gives null, and the lookup adds no entry to it.
std::shared_ptr<engine::Sprite> RewardSpriteOf(const std::map<EItemType, std::shared_ptr<engine::Sprite>>& table,
                                         EItemType type) {
  const auto found = table.find(type);
  return found == table.end() ? nullptr : found->second;
}

}  // namespace

// Without a renderer, a storage or a matching design it returns early, and the renderer keeps the
// look it had.
void ApplyTicketDesign(engine::MeshRenderer* renderer, const TicketsVisualStorage* storage, std::int32_t number,
                       const std::string& language) {
  if (!renderer || !storage) return;
  const TicketVisualData* design = storage->GetCyclicMaterial(number, language);
  if (!design) return;
  engine::MaterialPropertyBlock front, back;
  front.SetTexture(engine::Material::kMainTex, design->FrontMaterialTexture);
  back.SetTexture(engine::Material::kMainTex, design->BackMaterialTexture);
  renderer->SetPropertyBlock(front, 0);
  renderer->SetPropertyBlock(back, 1);
}

// --- Reward views.

void CountableRewardView::Show(const RewardContainer& reward) {
  gameObject().SetActive(true);
  if (_image) _image->SetSprite(RewardSpriteOf(_sprites, reward.ItemType));
  if (_amountText) _amountText->text = std::to_string(reward.CountMax);
}

void CountableRewardView::Hide() {
  gameObject().SetActive(false);
}

// The lose picture is the None entry of _sprites, while the overload for a reward looks in
// _rewardSprites and leaves the text as it was.
void UncountableRewardView::Show(const std::string& loseText) {
  gameObject().SetActive(true);
  if (_image) _image->SetSprite(RewardSpriteOf(_sprites, EItemType::None));
  if (_text) _text->text = loseText;
}

void UncountableRewardView::Show(const RewardContainer& reward) {
  gameObject().SetActive(true);
  if (_image) _image->SetSprite(RewardSpriteOf(_rewardSprites, reward.ItemType));
}

void UncountableRewardView::Hide() {
  gameObject().SetActive(false);
}

void AnyChancesView::Show(const std::string& eachOptionChance) {
  if (_text) _text->text = eachOptionChance;
  gameObject().SetActive(true);
}

void AnyChancesView::Hide() {
  gameObject().SetActive(false);
}

// --- The wheel's ticket.

void SelectableTicketView::Awake() {
  // This pose is what ResetState and MoveForwardFromRoot go back to, so the ticket must stand in
  // its place on the wheel when Awake runs.
  _homePosition = transform().localPosition();
  _homeScale = transform().localScale();
  _homeEuler = transform().localEulerAngles();
}

void SelectableTicketView::Initialize(std::int32_t wallpaperNumber, const std::string& language) {
  gameObject().SetActive(true);
  ViewNumber = wallpaperNumber;
  ApplyTicketDesign(_meshRenderer.get(), _visualStorage.get(), wallpaperNumber, language);
  if (_cover && _visualStorage) _cover->SetSprite(_visualStorage->GetActualErasableLayer(language));
}

void SelectableTicketView::ResetState() {
  // The animator is reset first and the home pose written after it, so the pose set here is the
  // one that stays.
  if (_animator) _animator->Rebind();
  transform().SetLocalPosition(_homePosition);
  transform().SetLocalScale(_homeScale);
  transform().SetLocalEulerAngles(_homeEuler);
  if (_blackout) _blackout->color = {0, 0, 0, 0};
}

// Changes the alpha alone and keeps the overlay's colour.
void SelectableTicketView::SetBlackout(float alpha) {
  if (!_blackout) return;
  engine::Color color = _blackout->color;
  color.a = alpha;
  _blackout->color = color;
}

// Places the ticket at a distance from start instead of adding to where it is, so calling it every
// frame with the same values does not make it drift. The forward axis is a world direction and is
// turned into the parent's space before it is added to a local position.
void SelectableTicketView::MoveForward(float distance, engine::Vector3 start) {
  engine::Vector3 offset = transform().forward() * distance;
  if (const engine::Transform* parent = transform().parent()) offset = parent->InverseTransformDirection(offset);
  transform().SetLocalPosition(start + offset);
}

void SelectableTicketView::MoveForwardFromRoot(float distance) {
  MoveForward(distance, _homePosition);
}

engine::Task<> SelectableTicketView::PlaySelectingAnimation() {
  if (!_animator) co_return;
  _animator->Play(SelectingState, 0, 0);
  // A zero-length update makes the state just played the current one, so the length read next is
  // that of the selecting animation and not of the state before it.
  _animator->Update(0);
  const float length = _animator->GetCurrentAnimatorStateInfo(0).length;
  // The wait goes by the clip's length in milliseconds, so 1.25 seconds gives 1250.
  engine::Wait wait = engine::Delay(static_cast<std::int64_t>(length * 1000.0f));
  co_await wait;
}

// --- The scratch ticket.

void ErasableTicketView::Awake() {
  if (!_scratchLayer) return;
  _scratchLayer->EraseStopped.Subscribe(this, [this] { OnEraseStopped().Forget(); });
  _scratchLayer->EraseStarted.Subscribe(this, [this] {
    if (_scrapeHint) _scrapeHint->Hide();
  });
}

void ErasableTicketView::OnDestroy() {
  if (_scratchLayer) _scratchLayer->EraseStopped.UnsubscribeAll(this);
  OnErasedEnough.Clear();
}

// Runs whenever scratching stops and does nothing below the required percentage, so the player can
// lift the finger and go on.
engine::Task<> ErasableTicketView::OnEraseStopped() {
  if (_alreadyErased || !_scratchLayer || _scratchLayer->ErasedPercent < _requiredErasingPercent) co_return;
  engine::Ref<ErasableTicketView> self = this;
  engine::Task<> stop = _scratchLayer->StopErasing();
  co_await stop;
  // The ticket may be destroyed during the wait, hence the check of self. Another stop may also
  // have got this far meanwhile; the first to resume sets the flag and the other leaves, which
  // keeps the event to one per show.
  if (!self || _alreadyErased) co_return;
  _alreadyErased = true;
  OnErasedEnough.Raise();
}

// Stores a world position but a local rotation and scale, matching the setters in ResetState.
// Without this call ResetState would move the ticket to the fields' default values.
void ErasableTicketView::Initialize(engine::Vector3 erasableSocketPosition) {
  _defaultPosition = erasableSocketPosition;
  _defaultEuler = transform().localEulerAngles();
  _defaultScale = transform().localScale();
}

void ErasableTicketView::Show(std::int32_t wallpaperNumber, const std::string& language, const std::string& loseText) {
  ApplyTicketDesign(_meshRenderer.get(), _visualStorage.get(), wallpaperNumber, language);
  if (_coverRenderer && _visualStorage) _coverRenderer->SetSprite(_visualStorage->GetActualErasableLayer(language));
  // Kept for DrawRewardCurrency, which prints it when there is no reward.
  _loseText = loseText;
  if (_scrapeHint) _scrapeHint->Show();
  ResetState();
  gameObject().SetActive(true);
}

void ErasableTicketView::ResetState() {
  transform().SetLocalScale(_defaultScale);
  transform().SetLocalEulerAngles(_defaultEuler);
  transform().SetPosition(_defaultPosition);
  if (_winEffect) _winEffect->SetActive(false);
  if (_countableReward) _countableReward->Hide();
  if (_uncountableReward) _uncountableReward->Hide();
  // Lets OnErasedEnough be raised again for the next ticket.
  _alreadyErased = false;
}

// A null reward means a losing ticket and prints the lose text.
void ErasableTicketView::DrawRewardCurrency(const std::shared_ptr<const RewardContainer>& reward) {
  if (!reward) {
    if (_uncountableReward) _uncountableReward->Show(_loseText);
    return;
  }
  switch (reward->ItemType) {
    case EItemType::RUB:
    case EItemType::USD:
    case EItemType::Seeds:
    case EItemType::Energy:
      if (_countableReward) _countableReward->Show(*reward);
      break;
    default:
      // Other prizes print nothing under the cover; they are granted all the same.
      break;
  }
}

// Move, turn and scale run side by side, and the task ends after their common duration, 3150 ms by
// default. The targets build on the current pose, so a second run without ResetState would add up:
// a scale of 1 would become 1.35 and then about 1.82.
engine::Task<> ErasableTicketView::PlayRewardAnimation() {
  engine::Transform& t = transform();
  const engine::Vector3 move = t.localPosition() + t.right() * _moveOffset.x + t.up() * _moveOffset.y +
                               t.forward() * _moveOffset.z;
  engine::tween::DOLocalMove(t, move, _animationDuration)->SetEase(engine::tween::Ease::InOutQuad);
  engine::tween::DOLocalRotate(t, t.localEulerAngles() + _rotateOffset, _animationDuration)
      ->SetEase(engine::tween::Ease::InOutQuad);
  engine::tween::DOScale(t, t.localScale() * _scaleMultiplier, _animationDuration)
      ->SetEase(engine::tween::Ease::OutQuad);
  if (_winEffect) _winEffect->SetActive(true);
  engine::Wait wait = engine::Delay(static_cast<std::int64_t>(_animationDuration * 1000.0f));
  co_await wait;
}

void ErasableTicketView::Hide() {
  gameObject().SetActive(false);
}
