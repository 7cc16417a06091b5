#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}
class DromakBehaviour;

// Authoring commands that wire a new character model: find the limb bones and effect sockets by name in the
// open scenes, attach each socket to its bone and fill the model component's anchors. Nothing calls them
// while the game runs.
class SocketsToBones : public engine::Component {
 public:
  engine::Ref<DromakBehaviour> dromakScript;
  engine::Ref<engine::GameObject> rootObj;
  engine::Ref<engine::GameObject> infoObj;
  engine::Ref<engine::GameObject> leftIKObj;
  engine::Ref<engine::GameObject> rightIKObj;

  engine::Ref<engine::GameObject> leftHandBone;
  std::string leftHandBoneName;
  engine::Ref<engine::GameObject> leftHandSocket;
  std::string leftHandSocketName;
  engine::Ref<engine::GameObject> rightHandBone;
  std::string rightHandBoneName;
  engine::Ref<engine::GameObject> rightHandSocket;
  std::string rightHandSocketName;
  engine::Ref<engine::GameObject> leftElbowBone;
  std::string leftElbowBoneName;
  engine::Ref<engine::GameObject> leftElbowSocket;
  std::string leftElbowSocketName;
  engine::Ref<engine::GameObject> rightElbowBone;
  std::string rightElbowBoneName;
  engine::Ref<engine::GameObject> rightElbowSocket;
  std::string rightElbowSocketName;
  engine::Ref<engine::GameObject> leftKneeBone;
  std::string leftKneeBoneName;
  engine::Ref<engine::GameObject> leftKneeSocket;
  std::string leftKneeSocketName;
  engine::Ref<engine::GameObject> rightKneeBone;
  std::string rightKneeBoneName;
  engine::Ref<engine::GameObject> rightKneeSocket;
  std::string rightKneeSocketName;
  engine::Ref<engine::GameObject> leftFootBone;
  std::string leftFootBoneName;
  engine::Ref<engine::GameObject> leftFootSocket;
  std::string leftFootSocketName;
  engine::Ref<engine::GameObject> rightFootBone;
  std::string rightFootBoneName;
  engine::Ref<engine::GameObject> rightFootSocket;
  std::string rightFootSocketName;

  // The bones, the sockets, the model component of this object and the objects "ROOT", "Info",
  // "IK_left_foot" and "IK_right_foot"; a name that matches nothing leaves its field empty.
  void FindAll();
  void FindBones();
  void FindSockets();
  // Each socket becomes a child of its bone at local position 0 and scale 1, keeping its rotation.
  void MoveSocketsToBones();
  // Sets the model component's root bone, info anchor, foot IK targets and the eight limb anchors.
  void AssignSocketsInDromak();
};
