/*
 * Keeps a row of ally slot markers in step with a squad assignment. Rebuild copies its input and
 * starts a coroutine that waits for the three shared templates, then ApplyRebuild creates missing
 * slots, places them and picks each one's state. The id-to-slot map written there is the record of
 * who stands where: SetDragHighlight overwrites the visible states during a drag and later works
 * them out again from that map. Coroutines and button callbacks reach the controller only through
 * the weak _alive box, since they may run after it is gone.
 */
#include "fight/slots/AllySlotsController.h"

#include <limits>
#include <utility>

#include "characters/DromakCard.h"
#include "characters/DromakInfoData.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "fight/FightSlotSettings.h"
#include "fight/slots/SlotSwapButton.h"

namespace {

constexpr const char* kLog = "[AllySlotsController] ";

// Sets the object and its whole subtree, since the renderers sit on child objects. A negative
// layer leaves everything as it was.
void SetLayerRecursively(engine::GameObject& object, int layer) {
  if (layer < 0) return;
  object.SetLayer(layer);
  for (engine::Transform* child : object.transform().children()) SetLayerRecursively(child->gameObject(), layer);
}

engine::SpriteRenderer* FindClassRenderer(engine::GameObject& object) {
  for (engine::SpriteRenderer* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>(true))
    if (renderer->gameObject().name() == AllySlotsController::ClassSpriteObjectName) return renderer;
  return nullptr;
}

// The map points into the given vector, so that vector must stay alive and unchanged while the map
// is in use.
std::map<std::int32_t, const DromakCard*> CardsById(const std::vector<DromakCard>& cards) {
  std::map<std::int32_t, const DromakCard*> byId;
  // A later card of the same id replaces an earlier one.
  for (const DromakCard& card : cards) byId[card.ID] = &card;
  return byId;
}

}  // namespace

// Named rather than anonymous: a coroutine frame holds it, and GCC warns about a frame field whose type is
// local to its file when the file is compiled inside a unity batch.
namespace ally_slots {

// One of the three slot templates: its field name for the error line, its reference and its load.
struct TemplateLoad {
  const char* name;
  AssetReference reference;
  std::optional<engine::Task<engine::Template>> task;
};

}  // namespace ally_slots

AllySlotsController::AllySlotsController(engine::di::Optional<FightSlotSettings> settings,
                                         std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager)
    : _settings(std::move(settings)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _topLayer(engine::LayerMask::NameToLayer("TopCharacter")),
      _defaultLayer(engine::LayerMask::NameToLayer("Default")),
      _alive(std::make_shared<AllySlotsController*>(this)) {}

// A coroutine or callback that has already locked the box keeps it alive past this destructor, so
// the pointer inside must be nulled as well; that is why users test both the lock and its content.
AllySlotsController::~AllySlotsController() { *_alive = nullptr; }

void AllySlotsController::EnsureRoot() {
  if (_root) return;
  _root = engine::Ref<engine::GameObject>(&engine::GameObject::Create(RootName));
}

// The reference is to one shared buffer that the next call overwrites. Positions in it are not
// slot indices: with slots 0 and 2 shown and slot 1 hidden, entry 1 is slot 2.
const std::vector<engine::Transform*>& AllySlotsController::ActiveSlotTransforms() const {
  _shown.clear();
  for (const SlotView& slot : _slots)
    if (slot.State != EAllySlotState::Hidden && slot.Root) _shown.push_back(&slot.Root->transform());
  return _shown;
}

// Answers for a hidden slot too, unlike ActiveSlotTransforms; null means a bad index or a
// destroyed slot object.
engine::Transform* AllySlotsController::GetSlotTransform(std::int32_t slotIndex) {
  const SlotView* slot = Slot(slotIndex);
  return slot && slot->Root ? &slot->Root->transform() : nullptr;
}

// The pointer goes into _slots, so it must not be kept across a rebuild that adds slots or across
// Clear.
const SlotView* AllySlotsController::Slot(std::int32_t slotIndex) const {
  if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= _slots.size()) return nullptr;
  return &_slots[static_cast<std::size_t>(slotIndex)];
}

EAllySlotState AllySlotsController::StateOf(std::int32_t slotIndex) const {
  const SlotView* slot = Slot(slotIndex);
  return slot ? slot->State : EAllySlotState::Hidden;
}

// Leaves index untouched when the id has no slot, whereas TryGetNearestSlotIndex writes -1 on
// failure. HideAll does not empty the map, so ids are still found after it.
bool AllySlotsController::TryGetSlotIndexById(std::int32_t dromakId, std::int32_t& index) const {
  const auto found = _idToSlotIndex.find(dromakId);
  if (found == _idToSlotIndex.end()) return false;
  index = found->second;
  return true;
}

// Compares squared distances, which order the slots just as real distances would and spare the
// root. Hidden slots and slots whose object is gone do not compete.
bool AllySlotsController::TryGetNearestSlotIndex(engine::Vector3 worldPosition, std::int32_t& index) const {
  index = -1;
  float best = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    const SlotView& slot = _slots[i];
    if (slot.State == EAllySlotState::Hidden || !slot.Root) continue;
    const float distance = (slot.Root->transform().position() - worldPosition).sqrMagnitude();
    // Strictly nearer only, so a tie keeps the lower index.
    if (distance < best) {
      best = distance;
      index = static_cast<std::int32_t>(i);
    }
  }
  return index >= 0;
}

// Rebuilds that arrive during a load share its task instead of starting a second one.
engine::Task<> AllySlotsController::EnsureTemplatesLoaded() {
  if (_templatesLoaded) return engine::CompletedTask();
  if (_templatesLoadLazy) return *_templatesLoadLazy;
  // The body can finish before this call returns, and its own reset of _templatesLoadLazy then
  // comes too early to matter. The check below keeps such a failed task from being stored and
  // handed to later rebuilds.
  engine::Task<> load = LoadTemplatesBody(_alive);
  // A load that ended at once without the templates is not kept, so the next rebuild tries again.
  if (load.IsCompleted() && !_templatesLoaded) return load;
  _templatesLoadLazy = load;
  return load;
}

// Static and given a weak box, because the controller may be destroyed while the loads are
// awaited. The raw self pointer is valid only up to the first co_await.
engine::Task<> AllySlotsController::LoadTemplatesBody(std::weak_ptr<AllySlotsController*> alive) {
  AllySlotsController* self = *alive.lock();
  if (!self->_settings) {
    engine::Log::Error(std::string(kLog) + "FightSlotSettings is not configured.");
    self->_templatesLoadLazy.reset();
    co_return;
  }
  ally_slots::TemplateLoad loads[] = {
      {"OccupiedTemplate", self->_settings->OccupiedTemplate(), std::nullopt},
      {"SelectableTemplate", self->_settings->SelectableTemplate(), std::nullopt},
      {"EmptyTemplate", self->_settings->EmptyTemplate(), std::nullopt}};
  // The three loads start together and are awaited in order.
  for (ally_slots::TemplateLoad& load : loads)
    if (load.reference.RuntimeKeyIsValid() && self->_remoteAssetsManager)
      load.task = self->_remoteAssetsManager->LoadAssetAsync(load.reference, false);
  engine::Template results[3];
  for (std::size_t i = 0; i < 3; ++i) {
    if (!loads[i].task) {
      engine::Log::Error(std::string(kLog) + loads[i].name + " AssetReference is not configured.");
      // The result stays an invalid template, which makes the whole load count as failed further
      // down, but the other loads are still awaited.
      continue;
    }
    results[i] = co_await *loads[i].task;
  }
  // Locked again after the awaits, before any member is touched.
  const auto owner = alive.lock();
  if (!owner || !*owner) co_return;
  self = *owner;
  self->_occupiedTemplate = results[0];
  self->_selectableTemplate = results[1];
  self->_emptyTemplate = results[2];
  self->_templatesLoaded = results[0].IsValid() && results[1].IsValid() && results[2].IsValid();
  // A load without all three is dropped, so the next rebuild tries again.
  if (!self->_templatesLoaded) self->_templatesLoadLazy.reset();
}

// The arguments are copied into the request because the body may outlive the caller's vectors. The
// parent is held as a Ref, so its destruction during the wait can be noticed.
void AllySlotsController::Rebuild(const std::vector<std::optional<std::int32_t>>& slotAssignment,
                                  const std::vector<DromakCard>& selectedCards, engine::Transform& parent,
                                  engine::Vector2 localOrigin, float spacing) {
  RebuildBody(_alive, Request{slotAssignment, selectedCards, engine::Ref<engine::Transform>(&parent), localOrigin,
                              spacing})
      .Forget();
}

engine::Task<> AllySlotsController::RebuildBody(std::weak_ptr<AllySlotsController*> alive, Request request) {
  {
    // The lock lives only in this block, so the suspended coroutine does not hold the box during
    // the wait.
    const auto owner = alive.lock();
    if (!owner || !*owner || (*owner)->_isDisposed) co_return;
  }
  engine::Task<> templates = (*alive.lock())->EnsureTemplatesLoaded();
  co_await templates;
  const auto owner = alive.lock();
  if (!owner || !*owner) co_return;
  AllySlotsController* self = *owner;
  // Disposal, a failed load or a destroyed parent during the wait each drop the request without
  // changing any slot.
  if (self->_isDisposed || !self->_templatesLoaded || !request.parent) co_return;
  self->ApplyRebuild(request);
}

// Needs a live root and all three templates. The captured index stays right because slots are only
// appended or cleared all together; removing or reordering single entries would make buttons
// report the wrong slot.
void AllySlotsController::CreateSlot() {
  const auto index = static_cast<std::int32_t>(_slots.size());
  engine::GameObject& root = engine::GameObject::Create(SlotName, &_root->transform());
  engine::GameObject& occupied = engine::Instantiate(_occupiedTemplate, &root.transform(), false);
  engine::GameObject& selectable = engine::Instantiate(_selectableTemplate, &root.transform(), false);
  engine::GameObject& empty = engine::Instantiate(_emptyTemplate, &root.transform(), false);
  if (auto* button = occupied.GetComponentInChildren<SlotSwapButton>(true)) {
    std::weak_ptr<AllySlotsController*> alive = _alive;
    button->OnClicked = [alive, index] {
      const auto owner = alive.lock();
      if (owner && *owner) (*owner)->_onSwapClicked.Raise(index);
    };
  }
  _slots.emplace_back(root, occupied, selectable, empty);
  // Hidden until ApplyRebuild has placed it and chosen its state.
  _slots.back().ApplyState(EAllySlotState::Hidden);
}

// Runs only once the templates are loaded and the parent is known to be alive. An assignment of
// {7, none, 9, none} gives Occupied, Selectable, Occupied, Empty.
void AllySlotsController::ApplyRebuild(const Request& request) {
  _idToSlotIndex.clear();
  // The root went with its scene: a new one, and the old views are forgotten without destroying them.
  if (!_root) {
    EnsureRoot();
    _slots.clear();
  }
  if (_root->transform().parent() != request.parent.get()) _root->transform().SetParent(request.parent.get(), false);
  const auto cards = CardsById(request.selectedCards);
  const std::size_t n = request.slotAssignment.size();
  while (_slots.size() < n) CreateSlot();
  // Stays empty for a full squad; an empty optional equals no index, so no slot then becomes
  // Selectable.
  std::optional<std::size_t> firstFree;
  for (std::size_t i = 0; i < n; ++i)
    if (!request.slotAssignment[i]) {
      firstFree = i;
      break;
    }
  for (std::size_t i = 0; i < n; ++i) {
    SlotView& slot = _slots[i];
    // Slots run down the z axis from the origin: with localOrigin.y 2 and spacing 1.5, slots 0, 1
    // and 2 stand at z 2, 0.5 and -1.
    if (slot.Root)
      slot.Root->transform().SetLocalPosition(
          {request.localOrigin.x, 0, request.localOrigin.y - request.spacing * static_cast<float>(i)});
    if (const std::optional<std::int32_t>& id = request.slotAssignment[i]) {
      // An id listed twice ends up mapped to its later slot.
      _idToSlotIndex[*id] = static_cast<std::int32_t>(i);
      slot.ApplyState(EAllySlotState::Occupied);
      if (const auto card = cards.find(*id); card != cards.end()) ApplyClassIcon(slot.Occupied(), card->second);
    } else {
      slot.ApplyState(firstFree == i ? EAllySlotState::Selectable : EAllySlotState::Empty);
    }
  }
  // Surplus slots from a larger earlier assignment are kept for reuse, not destroyed.
  for (std::size_t i = n; i < _slots.size(); ++i) _slots[i].ApplyState(EAllySlotState::Hidden);
}

void AllySlotsController::ApplyClassIcon(engine::GameObject* child, const DromakCard* card) const {
  if (!child) return;
  engine::SpriteRenderer* renderer = FindClassRenderer(*child);
  if (!renderer) return;
  if (!card) {
    renderer->SetEnabled(false);
    return;
  }
  const std::shared_ptr<const DromakInfoData> info = card->DromakInfo();
  if (!info || !_settings) return;
  std::shared_ptr<engine::Sprite> sprite = _settings->GetClassSprite(info->dromakClass);
  if (!sprite) return;
  renderer->SetSprite(std::move(sprite));
  renderer->SetEnabled(true);
}

// Changes only how slots look: neither branch touches the id map, so ending the highlight restores
// the markers for the current assignment. Hidden slots are skipped both ways and stay hidden.
void AllySlotsController::SetDragHighlight(bool active, const DromakCard* draggedCard,
                                           const std::vector<DromakCard>& selectedCards) {
  if (active) {
    const auto cards = CardsById(selectedCards);
    // The map is keyed by ally id, so it is inverted once here to look up the ally by slot.
    std::map<std::int32_t, std::int32_t> slotToId;
    for (const auto& [id, slot] : _idToSlotIndex) slotToId[slot] = id;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
      SlotView& slot = _slots[i];
      if (slot.State == EAllySlotState::Hidden) continue;
      // During a drag even taken places use the Empty view, which is why the class icon below goes
      // on that view and not on the Occupied one.
      slot.ApplyState(EAllySlotState::Empty);
      if (slot.Root) SetLayerRecursively(*slot.Root, _topLayer);
      // Each place shows the class of whoever stands there; the held ally's own place and free ones none.
      const DromakCard* shown = nullptr;
      if (const auto id = slotToId.find(static_cast<std::int32_t>(i)); id != slotToId.end()) {
        const auto card = cards.find(id->second);
        if (card != cards.end() && !(draggedCard && draggedCard->ID == id->second)) shown = card->second;
      }
      ApplyClassIcon(slot.Empty(), shown);
    }
    return;
  }
  // Occupancy comes from the id map, because the highlight has set the states of taken slots to
  // Empty too.
  std::vector<bool> occupied(_slots.size(), false);
  for (const auto& [id, slot] : _idToSlotIndex)
    if (slot >= 0 && static_cast<std::size_t>(slot) < occupied.size()) occupied[static_cast<std::size_t>(slot)] = true;
  std::optional<std::size_t> firstFree;
  for (std::size_t i = 0; i < _slots.size(); ++i)
    if (_slots[i].State != EAllySlotState::Hidden && !occupied[i]) {
      firstFree = i;
      break;
    }
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    SlotView& slot = _slots[i];
    if (slot.State == EAllySlotState::Hidden) continue;
    if (slot.Root) SetLayerRecursively(*slot.Root, _defaultLayer);
    slot.ApplyState(occupied[i]       ? EAllySlotState::Occupied
                    : firstFree == i ? EAllySlotState::Selectable
                                     : EAllySlotState::Empty);
  }
}

// Ignores an index out of range. The id map is not updated, so a state set here lasts only until
// the next rebuild or highlight change works it out again; a slot set to Hidden is passed over by
// the highlight.
void AllySlotsController::SetState(std::int32_t slotIndex, EAllySlotState state) {
  if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= _slots.size()) return;
  _slots[static_cast<std::size_t>(slotIndex)].ApplyState(state);
}

void AllySlotsController::HideAll() {
  for (SlotView& slot : _slots) slot.ApplyState(EAllySlotState::Hidden);
}

// Keeps the root and the loaded templates, so a later rebuild can create slots again at once.
void AllySlotsController::Clear() {
  for (SlotView& slot : _slots)
    if (slot.Root) engine::Object::Destroy(*slot.Root);
  _slots.clear();
  _idToSlotIndex.clear();
}

void AllySlotsController::ReleaseSlotTemplates() {
  if (!_templatesLoaded) return;
  // The slot instances go before the templates they were made from are released.
  Clear();
  if (_settings && _remoteAssetsManager) {
    _remoteAssetsManager->ReleaseAsset(_settings->OccupiedTemplate());
    _remoteAssetsManager->ReleaseAsset(_settings->SelectableTemplate());
    _remoteAssetsManager->ReleaseAsset(_settings->EmptyTemplate());
  }
  _occupiedTemplate = _selectableTemplate = _emptyTemplate = engine::Template();
  // Dropping the finished task along with the flag makes the next rebuild load afresh.
  _templatesLoadLazy.reset();
  _templatesLoaded = false;
}

void AllySlotsController::Dispose() {
  // Set first, so a rebuild still waiting for templates gives up instead of creating a new root.
  _isDisposed = true;
  Clear();
  if (_root) engine::Object::Destroy(*_root);
  _root = engine::Ref<engine::GameObject>();
}
