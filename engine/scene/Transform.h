#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale relative to the parent, and the hierarchy. y is up; the board's plane is
// world (x, 0, z). Children are always in sibling order. The world matrix, its inverse, the world rotation
// and the world scale are kept from read to read and built again only after this transform or one above it
// changed (a local value, a rect transform's layout values, or the parent).
class Transform : public Component {
 public:
  Transform();

  // --- Pose ---
  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 position);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  // The world scale, approximate under rotated non-uniform parents (as it always is).
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  // Turns the transform so that its forward is `forward` (up kept as close to world up as possible).
  void SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  // Rotation only: scale does not apply.
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  // Rotation and scale.
  Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  // Euler degrees about Z, then X, then Y, in local or world axes.
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float angleDeg, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float angleDeg);
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
    LookAt(target.position(), worldUp);
  }

  // --- Hierarchy ---
  Transform* parent() const { return parent_; }
  // worldPositionStays: keep the world pose (local values recomputed); else keep the local values. No
  // parent = a root of the object's scene. Fails (logged) when `parent` lies under this transform.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  const Transform& root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Index among the siblings (or among the scene's roots).
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Draws on top in UI.
  void SetAsLastSibling();
  // A direct child by name, or a "a/b/c" path below this transform; inactive ones included.
  Transform* Find(std::string_view nameOrPath) const;
  // This transform is `other` or lies under it.
  bool IsChildOf(const Transform& other) const;
  // Transforms in this subtree, this one included, active or not.
  int hierarchyCount() const;
  void DetachChildren();

  bool IsRectTransform() const { return isRect_; }
  // Takes the other's local placement (and, between rect transforms, its layout values).
  virtual void CopyLocalFrom(const Transform& other);

 protected:
  explicit Transform(bool rect);
  Transform(const Transform& other);
  bool CanBeDisabled() const override { return false; }
  // Layout of descendants may depend on this transform's size.
  virtual void OnParentChanged() {}
  // Forgets the kept world pose of this transform and of everything below it; every change of a local
  // value calls it.
  void PoseChanged();

  Vector3 localPosition_{};

 private:
  friend class GameObject;
  friend class SceneWorld;

  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  bool isRect_ = false;
  // Which parts of the world pose are kept. The matrix, rotation and scale are only ever kept while the
  // parent keeps them too, and the inverse only with the matrix, so a transform that keeps nothing has
  // nothing kept below it either.
  enum KnownPart : std::uint8_t { kMatrixKnown = 1, kInverseKnown = 2, kRotationKnown = 4, kScaleKnown = 8 };
  mutable std::uint8_t known_ = 0;
  mutable Matrix4x4 worldMatrix_;
  mutable Matrix4x4 inverseMatrix_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_;
};

}  // namespace engine
