/*
 * Gives objects their identity, ends their lives and repairs references after a subtree is copied.
 * Each object owns a life block that its Refs share, and clearing the flag in it empties them all
 * at once. Destruction goes through the current SceneWorld when there is one and is carried out
 * directly otherwise. While a copy runs, the thread's CloneContext gathers Refs and pairs of
 * original and copy; Finish then matches the two.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <atomic>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneWorld.h"

namespace engine {

namespace {

// Incremented before use, so the first id is 1 and 0 is not handed out.
std::atomic<std::int64_t> g_nextInstanceId{0};
thread_local detail::CloneContext* t_cloneContext = nullptr;

}  // namespace

// --- Object ---

Object::Object(std::string name)
    : name_(std::move(name)), id_(++g_nextInstanceId), life_(std::make_shared<detail::Life>()) {}

// The copy needs its own life block; sharing one would empty Refs to the copy when the original is
// destroyed.
Object::Object(const Object& other)
    : name_(other.name_), id_(++g_nextInstanceId), life_(std::make_shared<detail::Life>()) {}

Object::~Object() {
  MarkDestroyed();
}

CancellationToken Object::TokenOnDestroy() {
  if (!destroyToken_) {
    destroyToken_ = std::make_unique<CancellationTokenSource>();
    // MarkDestroyed had no source to cancel if nobody had asked for a token by then, so a late
    // caller gets one cancelled here.
    if (!life_->alive) destroyToken_->Cancel();
  }
  return destroyToken_->Token();
}

void Object::MarkDestroyed() {
  if (!life_->alive) return;
  // Cleared before Cancel, so code that the cancellation runs already finds Refs empty, and a
  // nested call returns at the test above.
  life_->alive = false;
  if (destroyToken_) {
    try {
      destroyToken_->Cancel();
    } catch (...) {
      // The destructor calls this method, and an exception leaving it would end the process.
      Log::Exception(std::current_exception());
    }
  }
}

void Object::Destroy(Object* object) {
  if (!object || !object->IsAlive() || object->destroyPending_) return;
  if (auto* world = SceneWorld::TryCurrent()) {
    object->destroyPending_ = true;
    world->RequestDestroy(*object);
    return;
  }
  // Without a running player only assets exist; nothing would run the deferred stage.
  DestroyImmediate(object);
}

void Object::DestroyImmediate(Object* object) {
  // A pending object still passes this test, so an immediate destroy overtakes a deferred one.
  if (!object || !object->IsAlive()) return;
  object->destroyPending_ = true;
  if (auto* world = SceneWorld::TryCurrent()) {
    world->DestroyNow(*object);
    return;
  }
  object->ReleaseResources();
  object->MarkDestroyed();
}

void Object::DontDestroyOnLoad(Object& object) {
  GameObject* go = dynamic_cast<GameObject*>(&object);
  if (!go)
    if (auto* component = dynamic_cast<Component*>(&object)) go = &component->gameObject();
  if (!go) return;  // assets live as long as they are referenced
  auto& world = SceneWorld::Current();
  GameObject& root = go->transform().root().gameObject();
  world.MoveRootToScene(root, world.EnsurePersistentScene().handle);
}

void Object::VisitComponents(bool includeInactive, bool (*visit)(Component*, void*), void* context) {
  auto* world = SceneWorld::TryCurrent();
  if (!world) return;
  world->ForEachScene([&](SceneWorld::SceneData& scene) {
    for (GameObject* root : scene.Roots()) {
      // A false from `visit` stops the components, then the subtree, then the scenes, each level
      // handing it outwards.
      const bool more = root->VisitSubtree(includeInactive, [&](const GameObject& go) {
        bool going = true;
        go.ForEachComponent<Component>([&](Component& c) { return going = visit(&c, context); });
        return going;
      });
      if (!more) return false;
    }
    return true;
  });
}

// --- Refs and copies ---

namespace detail {

RefBase::RefBase(Object* object, void* typed, Retype retype)
    : object_(object),
      life_(object ? object->LifeToken() : nullptr),
      typed_(object ? typed : nullptr),
      retype_(retype) {}

void RefBase::Retarget(Object* copy) {
  object_ = copy;
  life_ = copy->LifeToken();
  // The typed pointer can't be carried over: an interface part sits at its own address within the
  // copy, so it is cast afresh.
  typed_ = retype_ ? retype_(copy) : nullptr;
}

CloneContext::CloneContext() : previous_(t_cloneContext) {
  t_cloneContext = this;
}

CloneContext::~CloneContext() {
  // After Finish the context is no longer current, and this test keeps the destructor from
  // unseating another one.
  if (t_cloneContext == this) t_cloneContext = previous_;
}

CloneContext* CloneContext::Current() {
  return t_cloneContext;
}

void CloneContext::Map(Object& original, Object& copy) {
  map_.emplace_back(&original, &copy);
}

Object* CloneContext::Find(const Object* original) const {
  for (const auto& [from, to] : map_)
    if (from == original) return to;
  return nullptr;
}

void CloneContext::Record(RefBase* ref) {
  if (!finished_) refs_.push_back(ref);
}

void CloneContext::Forget(RefBase* ref) {
  if (finished_) return;
  // Temporaries made while copying die in reverse order, so the hit is near the end.
  for (auto it = refs_.rbegin(); it != refs_.rend(); ++it)
    if (*it == ref) {
      // A reverse iterator's base() is one past its element, so the next iterator's base() is the
      // element itself. For a hit on the last of three Refs that is index 2.
      refs_.erase(std::next(it).base());
      return;
    }
}

void CloneContext::Finish() {
  if (finished_) return;
  finished_ = true;
  // Steps down before retargeting, so Refs made from here on are not recorded in this context.
  if (t_cloneContext == this) t_cloneContext = previous_;
  std::sort(map_.begin(), map_.end());
  for (RefBase* ref : refs_) {
    // A recorded Ref may have been reset or moved from since. One whose target isn't in the map
    // keeps pointing at the original.
    if (!ref->object_) continue;
    auto it =
        std::lower_bound(map_.begin(), map_.end(), std::pair<const Object*, Object*>(ref->object_, nullptr));
    if (it != map_.end() && it->first == ref->object_) ref->Retarget(it->second);
  }
  refs_.clear();
}

}  // namespace detail

}  // namespace engine
