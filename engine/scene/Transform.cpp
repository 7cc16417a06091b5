/*
 * Keeps a tree of poses in which the local position, rotation and scale are the source and world
 * values are derived through the parent chain. World getters ask the parent for the same part
 * first, then keep the result and mark it in `known_`. Setters of world values convert to local
 * terms and end in a local setter, which calls PoseChanged() to drop what is kept here and below.
 * SetParent() moves an object between child lists and the scene's root list, then tells the
 * components. A root takes its sibling order from its scene, any other transform from its parent's
 * `children_`.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneWorld.h"

namespace engine {

Transform::Transform() : Transform(false) {}

Transform::Transform(bool rect) : isRect_(rect) { isTransform_ = true; }

// Parent, children and the kept world pose stay at their defaults, so the copy has no place in the
// tree until it is given one.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_),
      isRect_(other.isRect_) {}

void Transform::CopyLocalFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  PoseChanged();
}

void Transform::PoseChanged() {
  // Nothing below a transform that keeps nothing is kept, so a run of changes costs one walk.
  if (known_ == 0) return;
  // Stopping early relies on the getters filling the parent's part before their own. A child that
  // kept a matrix under a parent with `known_` at 0 would go stale.
  known_ = 0;
  for (Transform* child : children_) child->PoseChanged();
}

void Transform::SetLocalPosition(Vector3 position) {
  localPosition_ = position;
  PoseChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  localRotation_ = rotation.normalized();
  PoseChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
  localScale_ = scale;
  PoseChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
  if (!(known_ & kMatrixKnown)) {
    // Calls the virtual localPosition() rather than reading the field, so a derived class that
    // computes its position is respected.
    const Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
    worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    known_ |= kMatrixKnown;
  }
  return worldMatrix_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  if (!(known_ & kInverseKnown)) {
    // The call fills the matrix first, so kInverseKnown is not set without kMatrixKnown.
    inverseMatrix_ = localToWorldMatrix().inverse();
    known_ |= kInverseKnown;
  }
  return inverseMatrix_;
}

Vector3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(position) : position);
}

Quaternion Transform::rotation() const {
  if (!(known_ & kRotationKnown)) {
    worldRotation_ = parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
    known_ |= kRotationKnown;
  }
  return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  // Solves world = parent * local for local. The inverse has to stand on the left, since
  // quaternion products don't commute.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
  if (!(known_ & kScaleKnown)) {
    // Multiplied axis by axis, ignoring rotation: a parent's (2, 1, 1) and a local (3, 1, 1) give
    // (6, 1, 1).
    worldScale_ = parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
    known_ |= kScaleKnown;
  }
  return worldScale_;
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulerDegrees);
  // A turn multiplied on the right acts about the local axes, one on the left about the world
  // axes.
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float angleDeg, Space relativeTo) {
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angleDeg, axis));
  else
    SetRotation(Quaternion::AngleAxis(angleDeg, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angleDeg) {
  const Quaternion turn = Quaternion::AngleAxis(angleDeg, axis);
  // Turns the offset from the point, then the object itself. With point (1, 0, 0), position (3, 0,
  // 0) and 180 degrees about y, the offset (2, 0, 0) becomes (-2, 0, 0) and the new position is
  // (-1, 0, 0).
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  const Vector3 direction = worldPosition - position();
  // Nearer than about 1e-5 units there is no usable direction, so the rotation stays as it is.
  if (direction.sqrMagnitude() < 1e-10f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

// --- Hierarchy ---

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  GameObject& go = gameObject();
  if (go.dying_) return;
  // IsChildOf() counts the transform itself, so becoming its own parent is refused too. A cycle
  // would keep root() from ending.
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("[Transform] Can't make '" + parent->name() + "' the parent of '" + name() +
               "': it lies under it.");
    return;
  }
  if (parent && parent->gameObject().dying_) {
    Log::Warning("[Transform] Can't move '" + name() + "' under '" + parent->name() +
                 "': it is being destroyed.");
    return;
  }
  Vector3 worldPosition, worldScale;
  Quaternion worldRotation;
  // Read before `parent_` changes, because afterwards the getters answer for the new parent.
  if (worldPositionStays) {
    worldPosition = position();
    worldRotation = rotation();
    worldScale = lossyScale();
  }
  auto& world = SceneWorld::Current();
  // Asked of the root, since this method sets `sceneHandle_` only on an object that becomes a
  // root, and asked before the old link is cut.
  const int sceneHandle = root().gameObject().sceneHandle_;
  if (parent_)
    std::erase(parent_->children_, this);
  else
    world.RemoveRoot(go);

  parent_ = parent;
  PoseChanged();
  if (parent) {
    parent->children_.push_back(this);
  } else {
    auto* scene = world.FindScene(sceneHandle);
    // If the old scene can't be found any more, the object lands in the active one and takes its
    // handle.
    if (!scene) scene = &world.ActiveSceneForNewObjects();
    scene->AddRoot(go);
    go.sceneHandle_ = scene->handle;
  }

  if (worldPositionStays) {
    SetRotation(worldRotation);
    if (parent) {
      const Vector3 parentScale = parent->lossyScale();
      // A zero parent scale can't be undone, so that axis keeps the world value: 6 under 3 gives
      // 2, 6 under 0 stays 6.
      auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
      SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                     divide(worldScale.z, parentScale.z)});
    } else {
      SetLocalScale(worldScale);
    }
    SetPosition(worldPosition);
  }

  OnParentChanged();
  // Every component below hears of it, awake or not yet, as long as it stays alive.
  std::vector<Ref<Component>> listeners;
  go.VisitSubtree(true, [&listeners](const GameObject& g) {
    for (const auto& c : g.components_)
      if (c->HasAwoken()) listeners.emplace_back(c.get());
    return true;
  });
  // The list was gathered beforehand because a handler may change the tree. An exception from one
  // handler is logged, so the rest still hear.
  for (auto& c : listeners) {
    if (!c) continue;
    try {
      c->OnTransformParentChanged();
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
  world.RefreshActivation(go);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

const Transform& Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw ArgumentOutOfRange("Transform child out of bounds");
  return *children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  auto* scene = SceneWorld::Current().FindScene(gameObject().sceneHandle_);
  if (!scene) return 0;
  return scene->RootIndex(gameObject());
}

namespace {

template <typename T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
  const auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped against the list without the item, so `index` is the final place: moving A in [A, B,
  // C, D] to 2 gives [B, C, A, D], and 9 puts it last.
  const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(clamped), item);
}

}  // namespace

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    MoveTo(parent_->children_, this, index);
    return;
  }
  if (auto* scene = SceneWorld::Current().FindScene(gameObject().sceneHandle_))
    scene->MoveRoot(gameObject(), index);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(parent_ ? parent_->childCount() : 1 << 30);
}

Transform* Transform::Find(std::string_view nameOrPath) const {
  const Transform* current = this;
  while (!nameOrPath.empty()) {
    const auto slash = nameOrPath.find('/');
    const std::string_view part = nameOrPath.substr(0, slash);
    const Transform* next = nullptr;
    // The first sibling with the name wins and the search does not back up: with two children
    // named a, the path a/b fails if only the second has a b.
    for (const Transform* child : current->children_)
      if (child->name() == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    nameOrPath.remove_prefix(slash + 1);
  }
  // An empty text never leaves this transform, so it answers null.
  return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

int Transform::hierarchyCount() const {
  int count = 1;
  for (const Transform* child : children_) count += child->hierarchyCount();
  return count;
}

void Transform::DetachChildren() {
  // A copy, because SetParent() erases the child from `children_` while the loop runs.
  const auto children = children_;
  for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace engine
