/*
 * Puts the hero on the board, walks it from tile to tile and keeps its model, shadow, camera and
 * stored tile in step. Move starts the Movement routine, which advances the logical tile through
 * MoveByOne and then spends frames carrying the figure from oldPosition to position; SetTile and
 * MoveTo place it directly. PushState and RollBackState work on state and its one-step memory
 * oldState, so a screen or a throw can interrupt a walk. The model loads asynchronously, and
 * modelEpoch_ tells a finished load whether a newer one has replaced it.
 */
#include "board/HeroBehaviour.h"

#include <algorithm>

#include "board/IBoardHud.h"
#include "board/IHeroStorage.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "characters/IDromakBundleAggregator.h"
#include "characters/model/DromakBehaviour.h"
#include "core/ServiceLocator.h"
#include "core/Utils.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "platform/MSound.h"
#include "worldmap/camera/IGameCamera.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace {

// The marker floats this high over the board plane, above the tiles' icons.
constexpr float kTokenHeight = 0.3f;

std::shared_ptr<IDistrictsStorage> Districts() {
  auto* locator = ServiceLocator::Instance();
  return locator ? locator->Get<IDistrictsStorage>() : nullptr;
}

}  // namespace

void HeroBehaviour::Awake() {
  // A token that already has its marker keeps it, so a second call adds no other.
  if (transform().Find("Token")) return;
  auto& token = engine::GameObject::Create("Token", &transform());
  token.transform().SetLocalPosition({0, kTokenHeight, 0});
  // The quarter turn about X lays the sprite flat on the board, which spans world X and Z.
  token.transform().SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
  token.transform().SetLocalScale({0.7f, 0.7f, 0.7f});
  auto& renderer = token.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Sprites::Get("hero"));
  renderer.sortingOrder = 5;
}

engine::Task<> HeroBehaviour::Init() {
  auto* locator = ServiceLocator::Instance();
  const auto heroStorage = locator ? locator->Get<IHeroStorage>() : nullptr;
  // -1 means that no hero has been chosen yet: no model is loaded and the marker stays.
  if (heroStorage && heroStorage->HeroCharacter() == -1) co_return;
  oldWorldPosition_ = transform().position();
  if (fakeShadow) startShadowColor_ = fakeShadow->color;
  const engine::Ref<HeroBehaviour> self(this);
  engine::Task<std::int32_t> load = SetHeroModel();
  const std::int32_t epoch = co_await load;
  // The epoch returned is the one this load began with. If load 1 resumes when modelEpoch_ is
  // already 2, the model belongs to the newer call, and going on could subscribe the footsteps to
  // it twice.
  if (!self || epoch != self->modelEpoch_) co_return;
  DromakBehaviour* model = self->Model();
  if (!model) co_return;
  model->SetState(0);
  model->SetInteger("idle_index", 1);
  model->OnFootStep.Subscribe([self](std::int32_t foot) {
    if (self) MSound::Play(foot == 0 ? self->rightFootStepRef : self->leftFootStepRef);
  });
}

engine::Task<std::int32_t> HeroBehaviour::SetHeroModel() {
  // Raising the number first outdates every load still in flight.
  const std::int32_t epoch = ++modelEpoch_;
  if (DromakBehaviour* old = Model()) engine::Object::Destroy(&old->gameObject());
  model_ = {};
  // The marker stands in for the hero while the skin loads, and remains if the load yields no
  // model.
  ShowMarker(true);
  auto* locator = ServiceLocator::Instance();
  const auto heroStorage = locator ? locator->Get<IHeroStorage>() : nullptr;
  const auto skins = locator ? locator->Get<IDromakBundleAggregator>() : nullptr;
  if (!heroStorage || !skins) co_return epoch;
  const engine::Ref<HeroBehaviour> self(this);
  engine::Task<DromakSORef> load = skins->GetHeroSkin(heroStorage->HeroCharacter());
  const DromakSORef skin = co_await load;
  // The token may be gone, or a newer load may have started, while the skin loaded.
  if (!self || epoch != self->modelEpoch_ || !skin || !skin->Model.IsValid()) co_return epoch;
  engine::GameObject& created = engine::Instantiate(skin->Model, &self->transform());
  auto* model = created.GetComponent<DromakBehaviour>();
  if (!model) {
    engine::Log::Error("[HeroBehaviour] The hero skin " + skin->VisualId + " has no character model");
    engine::Object::Destroy(&created);
    co_return epoch;
  }
  model->dromakSO = skin;
  // Set before FaceDirection, which reaches the model through Model() and would otherwise turn
  // nothing.
  self->model_ = engine::Ref<DromakBehaviour>(model);
  model->Init();
  self->FaceDirection();
  self->ShowMarker(false);
  co_return epoch;
}

DromakBehaviour* HeroBehaviour::Model() const { return model_.get(); }

void HeroBehaviour::ShowMarker(bool show) {
  if (engine::Transform* token = transform().Find("Token")) token->gameObject().SetActive(show);
}

void HeroBehaviour::DrawDromak(bool show) {
  DromakBehaviour* model = Model();
  // A hide requested before the model has loaded is not remembered.
  if (!model) return;
  model->gameObject().SetActive(show);
  if (!show) return;
  model->SetState(0);
  model->SetInteger("idle_index", 1);
}

void HeroBehaviour::FaceDirection() {
  if (DromakBehaviour* model = Model())
    model->transform().SetLocalRotation(engine::Quaternion::Euler(0, static_cast<float>(lastDirection) * 90.0f, 0));
}

void HeroBehaviour::RotateDromak() {
  DromakBehaviour* model = Model();
  if (!model) return;
  // lastDirection counts quarter turns: 1 is 90 degrees, 3 is 270.
  const engine::Quaternion target = engine::Quaternion::Euler(0, static_cast<float>(lastDirection) * 90.0f, 0);
  // Each frame covers a share of the turn that remains, a tenth of it at 0.02 s per frame, so the
  // turn slows as it nears the target. FaceDirection sets the exact angle at once.
  model->transform().SetLocalRotation(
      engine::Quaternion::Lerp(model->transform().localRotation(), target, engine::Time::deltaTime() * 5.0f));
}

void HeroBehaviour::RaiseModelTo(float height) {
  DromakBehaviour* model = Model();
  if (!model) return;
  engine::Vector3 at = model->transform().localPosition();
  // The height changes by at most one unit per second, so a step between tiles of different height
  // is smoothed.
  at.y = engine::Mathf::MoveTowards(at.y, height, engine::Time::deltaTime());
  model->transform().SetLocalPosition(at);
}

void HeroBehaviour::PlaceWalking(engine::Vector2 boardPoint, bool reset) {
  Place(boardPoint);
  const engine::Vector3 at = transform().position();
  // After a jump the old position is moved along, so the distance measures zero and the jump does
  // not show as a sprint.
  if (reset) oldWorldPosition_ = at;
  if (DromakBehaviour* model = Model()) {
    const float dt = engine::Time::deltaTime();
    const float measured = dt > 0 ? engine::Vector3::Distance(at, oldWorldPosition_) / dt : 0.0f;
    // moveSpeedSmoothing is the largest change per call, not per second: with 0.5, a measured
    // speed of 4 is approached as 0.5, 1.0, 1.5 and so on.
    worldSpeed_ = engine::Mathf::MoveTowards(worldSpeed_, measured, moveSpeedSmoothing);
    model->SetMoveSpeed(worldSpeed_);
  }
  // Updated even without a model, so one that finishes loading during a walk measures a single
  // frame's distance.
  oldWorldPosition_ = at;
}

void HeroBehaviour::StoreHeroTile(const MapTile& tile) const {
  if (auto districts = Districts()) districts->SetHeroTile(districts->DistrictIndex(), tile.TileNumber);
}

// Move writes the target; the end of the walk or a MoveTo clears it.
void HeroBehaviour::StoreTargetTile(std::int32_t tileNumber) const {
  if (auto districts = Districts()) districts->SetTargetHeroTile(districts->DistrictIndex(), tileNumber);
}

void HeroBehaviour::ClearTargetTile() const {
  if (auto districts = Districts()) districts->ClearTargetHeroTile(districts->DistrictIndex());
}

void HeroBehaviour::Place(engine::Vector2 boardPoint) {
  // The board's y runs along world z.
  transform().SetPosition({boardPoint.x, 0, boardPoint.y});
}

void HeroBehaviour::SetShadow(float alpha) {
  // Scales the colour remembered in Init, not the current one, so repeated calls do not darken it
  // step by step.
  if (fakeShadow) fakeShadow->color = startShadowColor_ * std::clamp(alpha, 0.0f, 1.0f);
}

engine::Vector3 HeroBehaviour::WorldPosition() const {
  const auto at = transform().position();
  return {at.x, 0, at.z};
}

engine::Vector3 HeroBehaviour::CameraTargetPosition() const {
  return cameraTarget ? cameraTarget->position() : WorldPosition();
}

namespace hero_behaviour {

void FollowHero() {
  if (IGameCamera* camera = IGameCamera::Inst()) camera->ShouldFollowHero();
}

}  // namespace hero_behaviour

void HeroBehaviour::Move(std::int32_t amount) {
  if (state == EHeroState::Moving) return;
  // Set before the routine starts, because Movement ends as soon as it finds None. While it is
  // Moving, further calls to Move are ignored.
  state = EHeroState::Moving;
  oldState = EHeroState::None;
  const auto* board = MapBehaviour::inst();
  if (currentTile_ && board && !board->tiles.empty()) {
    const auto n = static_cast<std::int32_t>(board->tiles.size());
    // Wraps around the board: of 40 tiles, 38 + 5 gives 3. C++ keeps the sign of a negative
    // remainder, so n is added and the remainder taken again.
    StoreTargetTile(((currentTile_->TileNumber + amount) % n + n) % n);
  }
  hero_behaviour::FollowHero();
  if (movement_.IsRunning()) StopRoutine(movement_);
  // A move that ends in its first frame has forgotten itself already, or started the next one.
  auto handle = StartRoutine(Movement(amount));
  if (handle.IsRunning()) movement_ = handle;
}

bool HeroBehaviour::MoveByOne() {
  auto* board = MapBehaviour::inst();
  MapTile* current = currentTile_.get();
  if (!board || !current) return false;
  MapTile* next = board->GetNextTile(current);
  if (!next) return false;
  // Only position moves on; oldPosition stays at the tile being left, and Movement animates
  // between the two.
  position = next->position;
  current->OnLeave();
  lastDirection = static_cast<std::int32_t>(board->GetClockwiseDirection(current));
  currentTile_ = next;
  // Stored as the step begins, before the figure has reached the tile.
  StoreHeroTile(*next);
  return true;
}

engine::Routine HeroBehaviour::Movement(std::int32_t amount) {
  const std::int32_t total = amount;
  std::int32_t remaining = amount;
  // Maps 2 to 12 steps onto the duration range: 7 steps lie halfway and get its middle value.
  moveDuration = Utils::Remap(static_cast<float>(amount), 2.0f, 12.0f, moveDurationRange.x, moveDurationRange.y);
  if (DromakBehaviour* model = Model()) model->SetState(1);
  OnHeroStartedMoving.Raise(amount);
  while (remaining != 0 && state != EHeroState::None) {
    // A window over the board holds the token until the hero walks again.
    while (Held()) co_await engine::NextFrame();
    // The state may have been reset during the wait, and no further step may then be taken.
    if (state == EHeroState::None) break;
    auto* board = MapBehaviour::inst();
    if (!MoveByOne()) break;
    // oldPosition has not followed yet, so this finds the tile that MoveByOne has just left.
    MapTile* leaving = board->GetTile(oldPosition);
    MapTile* current = currentTile_.get();
    const bool first = remaining == total;
    const bool last = remaining == 1 || remaining == -1;
    const bool single = first && last;
    // The first and last steps take three times as long: at 0.2 s, a move of 5 lasts 0.6 + 3 × 0.2
    // + 0.6 = 1.8 s. A move of one step also takes 0.6 s.
    const float duration = first || last ? moveDuration * 3 : moveDuration;
    if (first) MSound::Play(board->slideOutSoundRef);
    if (last)
      if (DromakBehaviour* model = Model()) model->SetIdleVariant();
    bool slidIn = false;
    float t = 0;
    while (t < duration && state != EHeroState::None) {
      while (Held()) co_await engine::NextFrame();
      if (state == EHeroState::None) break;
      // Capped at the duration, so the last frame has p at exactly 1.
      t = std::min(t + engine::Time::deltaTime(), duration);
      const float p = duration > 0 ? t / duration : 1.0f;
      if (last && !slidIn && p >= 0.5f) {
        slidIn = true;
        MSound::Play(board->slideInSoundRef);
      }
      float c = p;
      // Tested first, since a single step is both first and last; it has its own curve and leaves
      // the shadow alone.
      if (single) {
        c = moveOneCurve.Evaluate(p);
      } else if (first) {
        c = speedUpCurve.Evaluate(p);
        SetShadow(p);
      } else if (last) {
        c = slowDownCurve.Evaluate(p);
        SetShadow(1 - p);
      }
      // The ground under the model is the height of the tile that slid last.
      MapTile* ground = current;
      // Slide 0 is the pose of the tile the hero stands on, 1 that of a tile at rest. In the first
      // half of the first step only the old tile moves: p = 0.25 puts it at 0.5.
      if (first && p < 0.5f) {
        if (leaving) leaving->AnimateSlide(2 * p);
        if (leaving) ground = leaving;
      } else if (last && p >= 0.5f) {
        // The mirror image for the landing: the new tile goes from 1 at p = 0.5 to 0 at p = 1.
        if (current) current->AnimateSlide(1 - 2 * (p - 0.5f));
      } else {
        // The tile under the hero ends a middle step at 1 - 0.7 = 0.3 and starts the next one, now
        // as the tile being left, at 0 + 0.3, so its slide goes on without a jump.
        if (leaving) leaving->AnimateSlide(p + 0.3f);
        if (current) current->AnimateSlide(1 - (p - 0.3f));
      }
      RotateDromak();
      // The clamp keeps a curve that overshoots from carrying the figure past either tile.
      PlaceWalking(oldPosition + (position - oldPosition) * std::clamp(c, 0.0f, 1.0f), false);
      RaiseModelTo((ground ? ground->GetTileHeight() : 0.0f) + 0.01f);
      co_await engine::NextFrame();
    }
    remaining += remaining > 0 ? -1 : 1;
    // A step cut short by a reset also comes through here, so the logical position catches up
    // though the figure stopped on the way.
    oldPosition = position;
    if (current) current->OnPassThrough();
  }
  hasRolledDouble = false;
  // The movement ends here on its own: it is forgotten rather than stopped from inside.
  movement_ = {};
  StopDromak();
  ClearTargetTile();
  // Has to precede OnStopBy: a tile that sends the hero on at once would otherwise have its Move
  // ignored.
  state = EHeroState::None;
  oldState = EHeroState::None;
  if (currentTile_) currentTile_->OnStopBy(false);
}

void HeroBehaviour::SetTile(MapTile* tile) {
  if (!tile) return;
  if (currentTile_) {
    currentTile_->AnimateSlide(1);
    // Placing the hero on the tile it already stands on does not count as leaving it.
    if (currentTile_.get() != tile) currentTile_->OnLeave();
  }
  currentTile_ = tile;
  position = oldPosition = tile->position;
  StoreHeroTile(*tile);
  tile->AnimateSlide(0);
  PlaceWalking(position, true);
  StopDromak();
  if (auto* board = MapBehaviour::inst(); board && !board->tiles.empty())
    lastDirection = static_cast<std::int32_t>(board->GetClockwiseDirection(tile));
  FaceDirection();
  tile->OnStopBy(false);
  OnHeroStopped.Raise(tile);
  hero_behaviour::FollowHero();
}

void HeroBehaviour::MoveTo(MapTile* tile) {
  if (!tile) return;
  if (currentTile_) {
    currentTile_->AnimateSlide(1);
    currentTile_->OnLeave();
  }
  position = oldPosition = tile->position;
  StoreHeroTile(*tile);
  auto* board = MapBehaviour::inst();
  MapTile* landed = board ? board->GetTile(position) : nullptr;
  // The board's own tile at that position is preferred; the one passed in serves when there is no
  // board or nothing is found there.
  currentTile_ = landed ? landed : tile;
  currentTile_->AnimateSlide(0);
  if (board && !board->tiles.empty())
    lastDirection = static_cast<std::int32_t>(board->GetClockwiseDirection(currentTile_.get()));
  FaceDirection();
  PlaceWalking(position, true);
  if (DromakBehaviour* model = Model()) model->SetRandomDelay();
  StopDromak();
  // StopDromak has ended any running walk before its own closing steps, so the target and the
  // states are cleared here instead.
  ClearTargetTile();
  state = EHeroState::None;
  oldState = EHeroState::None;
  if (IGameCamera* camera = IGameCamera::Inst()) camera->TeleportToHero();
  hero_behaviour::FollowHero();
  currentTile_->OnStopBy(false);
}

void HeroBehaviour::StopDromak() {
  if (movement_.IsRunning()) StopRoutine(movement_);
  movement_ = {};
  if (DromakBehaviour* model = Model()) {
    model->SetState(0);
    model->SetMoveSpeed(0);
    model->SetRandomDelay();
  }
  // Raised even if no walk was running, and with null when the hero has no tile.
  OnHeroStopped.Raise(currentTile_.get());
}

void HeroBehaviour::PushState(EHeroState s) {
  // Pushing the current state again would overwrite oldState with it and lose the state to return
  // to.
  if (s == state) return;
  if (state == EHeroState::Moving)
    if (DromakBehaviour* model = Model()) {
      model->SetState(0);
      model->SetMoveSpeed(0);
    }
  // Only one state is remembered: a throw pushed over a walk and then a card over the throw leaves
  // ThrowingDice here, and the walk is forgotten.
  oldState = state;
  state = s;
}

void HeroBehaviour::RollBackState() {
  if (state == oldState) return;
  // oldState keeps its value, so both are now equal and a second roll back does nothing.
  state = oldState;
  // A walk that goes on is followed again.
  if (state != EHeroState::Moving) return;
  hero_behaviour::FollowHero();
  if (DromakBehaviour* model = Model()) model->SetState(1);
}

void HeroBehaviour::EndThrow() {
  // A screen opened over the throw would return to it on closing; the throw is over, so it returns
  // to idle.
  if (oldState == EHeroState::ThrowingDice) oldState = EHeroState::None;
  if (state == EHeroState::ThrowingDice) {
    RollBackState();
    // Back under a screen that opened before the throw: its own roll back, when it closes, returns to idle.
    if (state == EHeroState::ViewingCard) oldState = EHeroState::None;
  }
  // A screen that opened while the dice flew and closed before they landed rolled back to the throw and left
  // ViewingCard remembered under it: the board is clear again, which CheckState sees.
  CheckState();
}

void HeroBehaviour::ResetState() {
  state = EHeroState::None;
  oldState = EHeroState::None;
}

// Does not stop the routine itself: Movement sees None at its next check and runs its normal
// ending, including OnHeroStopped.
void HeroBehaviour::Stop() { ResetState(); }

void HeroBehaviour::CheckState() {
  if (!enableStateMonitor || state != EHeroState::ViewingCard) return;
  const auto hud = LocatedService<IBoardHud>();
  // The reset waits for a HUD that reports the plain board state with every window closed; without
  // a HUD the state stays.
  if (!hud || hud->State() != EGameUIState::Vovurido || !hud->AreAllWindowsClosed()) return;
  ResetState();
}
