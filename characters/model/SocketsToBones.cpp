/*
 * Finds a character's bones and sockets by name, hangs each socket on its bone and hands the
 * sockets to the model component as its limb anchors. The steps share the object references stored
 * in this component, so FindAll has to come before MoveSocketsToBones and AssignSocketsInDromak.
 * The eight limbs run through one table, while the root, info and foot IK objects are handled one
 * by one.
 */
#include "characters/model/SocketsToBones.h"

#include <array>

#include "characters/model/DromakBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using ObjectField = engine::Ref<engine::GameObject> SocketsToBones::*;
using NameField = std::string SocketsToBones::*;
using AnchorField = engine::Ref<engine::Transform> DromakBehaviour::*;

// One row ties together the fields of a limb through member pointers: the first four select fields
// of this component, the last one the field of the model that receives the socket. A new limb
// needs only its fields and a row here.
struct Limb {
  ObjectField bone;
  NameField boneName;
  ObjectField socket;
  NameField socketName;
  AnchorField anchor;
};

// The limbs in field order.
constexpr std::array<Limb, 8> kLimbs{{
    {&SocketsToBones::leftHandBone, &SocketsToBones::leftHandBoneName, &SocketsToBones::leftHandSocket,
     &SocketsToBones::leftHandSocketName, &DromakBehaviour::leftHand},
    {&SocketsToBones::rightHandBone, &SocketsToBones::rightHandBoneName, &SocketsToBones::rightHandSocket,
     &SocketsToBones::rightHandSocketName, &DromakBehaviour::rightHand},
    {&SocketsToBones::leftElbowBone, &SocketsToBones::leftElbowBoneName, &SocketsToBones::leftElbowSocket,
     &SocketsToBones::leftElbowSocketName, &DromakBehaviour::leftElbow},
    {&SocketsToBones::rightElbowBone, &SocketsToBones::rightElbowBoneName, &SocketsToBones::rightElbowSocket,
     &SocketsToBones::rightElbowSocketName, &DromakBehaviour::rightElbow},
    {&SocketsToBones::leftKneeBone, &SocketsToBones::leftKneeBoneName, &SocketsToBones::leftKneeSocket,
     &SocketsToBones::leftKneeSocketName, &DromakBehaviour::leftKnee},
    {&SocketsToBones::rightKneeBone, &SocketsToBones::rightKneeBoneName, &SocketsToBones::rightKneeSocket,
     &SocketsToBones::rightKneeSocketName, &DromakBehaviour::rightKnee},
    {&SocketsToBones::leftFootBone, &SocketsToBones::leftFootBoneName, &SocketsToBones::leftFootSocket,
     &SocketsToBones::leftFootSocketName, &DromakBehaviour::leftFoot},
    {&SocketsToBones::rightFootBone, &SocketsToBones::rightFootBoneName, &SocketsToBones::rightFootSocket,
     &SocketsToBones::rightFootSocketName, &DromakBehaviour::rightFoot},
}};

// An empty name gives an empty reference without a search.
engine::Ref<engine::GameObject> Named(const std::string& name) {
  return engine::Ref<engine::GameObject>(name.empty() ? nullptr : engine::GameObject::Find(name));
}

// Passes a missing object on as an empty reference, since its transform cannot be asked for.
engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::GameObject>& object) {
  return object ? engine::Ref<engine::Transform>(object->transform()) : engine::Ref<engine::Transform>();
}

}  // namespace

// Every bone reference is overwritten, so a name that is not found clears one assigned earlier.
void SocketsToBones::FindBones() {
  for (const Limb& limb : kLimbs) this->*limb.bone = Named(this->*limb.boneName);
}

void SocketsToBones::FindSockets() {
  for (const Limb& limb : kLimbs) this->*limb.socket = Named(this->*limb.socketName);
}

void SocketsToBones::FindAll() {
  FindBones();
  FindSockets();
  // The model component is looked up on this object, unlike the rest, which are found by name.
  dromakScript = GetComponent<DromakBehaviour>();
  rootObj = Named("ROOT");
  infoObj = Named("Info");
  leftIKObj = Named("IK_left_foot");
  rightIKObj = Named("IK_right_foot");
}

void SocketsToBones::MoveSocketsToBones() {
  for (const Limb& limb : kLimbs) {
    const auto& bone = this->*limb.bone;
    const auto& socket = this->*limb.socket;
    // A limb lacking either object is left as it is, and the others are still moved.
    if (!bone || !socket) continue;
    engine::Transform& t = socket->transform();
    t.SetParent(&bone->transform(), true);
    // Local values are relative to the parent, so they are reset only after parenting: the socket
    // then sits at the bone's origin with the bone's scale. The rotation is not reset here.
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
  }
}

void SocketsToBones::AssignSocketsInDromak() {
  if (!dromakScript) return;
  DromakBehaviour& model = *dromakScript;
  // These assignments are unconditional: an object that was not found clears the model's
  // reference.
  model.rootBone = TransformOf(rootObj);
  model.infoTransform = TransformOf(infoObj);
  model.leftFootIK = TransformOf(leftIKObj);
  model.rightFootIK = TransformOf(rightIKObj);
  // The anchor is the socket, not the bone, so a limb with a bone but no socket ends up with an
  // empty anchor.
  for (const Limb& limb : kLimbs) model.*limb.anchor = TransformOf(this->*limb.socket);
}
