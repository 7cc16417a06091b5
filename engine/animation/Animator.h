#pragma once

#include <array>
#include <unordered_map>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

struct AnimatorStateInfo {
  int shortNameHash = 0;
  int fullPathHash = 0;
  float length = 0;
  // State speed × its multiplier parameter.
  float speed = 1;
  float speedMultiplier = 1;
  bool loop = false;
  // Elapsed × speed / length, unclamped: its integer part counts the loops.
  float normalizedTime = 0;
  // Short or full ("Layer.State") name.
  bool IsName(std::string_view name) const;
};

// Runs an AnimatorController on its object: one current state per layer, parameters, transitions, clip
// events. All animators advance once a frame after the tweens, before LateUpdate.
class Animator : public Component {
 public:
  static constexpr int kAllLayers = -1;

  Animator();
  Animator(const Animator& other);
  ~Animator() override;

  // A fixed 32-bit hash of a name (CRC-32), so ids can be computed once into statics.
  static int StringToHash(std::string_view name);

  // Swapping the controller restarts every layer at its default state.
  void SetController(AnimatorControllerPtr controller);
  const AnimatorControllerPtr& runtimeAnimatorController() const { return controller_; }

  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // Multiplies every state's speed.
  float speed = 1;

  // Jumps to the state at `normalizedTime` (0 = start, 1 = end pose), dropping a transition. Nothing of the
  // skipped range fires; events at time 0 fire at the next step when played from the start. An unknown
  // state logs a warning and changes nothing.
  void Play(std::string_view stateName, int layer = kAllLayers, float normalizedTime = 0);
  void Play(int stateNameHash, int layer = kAllLayers, float normalizedTime = 0);
  bool HasState(int layer, int stateNameHash) const;

  // Advances by `deltaSeconds` now (0 applies the pose at once).
  void Update(float deltaSeconds);
  // Default states, parameter defaults, layer weights.
  void Rebind();

  void SetTrigger(std::string_view name);
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int hash);
  void SetBool(std::string_view name, bool value);
  void SetBool(int hash, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int hash) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int hash, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int hash) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int hash, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int hash) const;
  bool IsTriggerSet(std::string_view name) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  int layerCount() const { return static_cast<int>(layers_.size()); }
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Sends an event to the receivers on this object, as the clip would.
  void FireEvent(const AnimationEvent& e);

  // For tests: the state (short name) lasts `seconds` on this animator whatever its clip says; zero or a
  // negative value removes the override.
  void OverrideStateLength(std::string_view stateName, float seconds);

  // Inverse kinematics goals: kept as set, for the pose code and tests to read; nothing solves them yet.
  void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = weight; }
  void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = weight; }
  void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
  void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
  Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
  void SetLookAtWeight(float weight) { lookAtWeight_ = weight; }
  float lookAtWeight() const { return lookAtWeight_; }
  void SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }

  // Whether the controller declares a parameter of that name hash.
  bool HasParameter(int hash) const { return FindParam(hash) != nullptr; }

  // Steps every enabled animator (the frame loop's animator stage).
  static void StepAll(float scaledDelta, float unscaledDelta);

 protected:
  // The frame hook stays the component's own; animators step in the animator stage instead.
  using Component::Update;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Param {
    AnimatorControllerParameter def;
    int hash;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct Layer {
    const AnimatorControllerLayer* def = nullptr;
    // Short ("Idle") and full ("Base.Idle") name hashes of the states, by index.
    std::vector<int> shortHashes, fullHashes;
    float weight = 1;
    int state = -1;
    // Clip time in seconds (speed applied); below 0 = not yet at the start, so time-0 events fire.
    double time = -1;
    int next = -1;
    double nextTime = -1;
    double transitionElapsed = 0;
    float transitionDuration = 0;
  };

  Param* FindParam(int hash);
  const Param* FindParam(int hash) const;
  int FindState(const Layer& layer, int hash) const;
  float StateSpeed(const Layer& layer, int state) const;
  float StateLength(const Layer& layer, int state) const;
  AnimatorStateInfo InfoOf(const Layer& layer, int state, double time) const;
  bool ConditionsHold(const AnimatorStateTransition& t) const;
  void ConsumeTriggers(const AnimatorStateTransition& t);
  void StepLayer(Layer& layer, double dt);
  void FireCrossed(const Layer& layer, int state, double from, double to);
  void ApplyPose();
  void Register();
  void Unregister();

  struct IKGoal {
    float positionWeight = 0;
    float rotationWeight = 0;
    Vector3 position;
    Quaternion rotation;
  };
  IKGoal& Goal(AvatarIKGoal goal) { return ikGoals_[static_cast<std::size_t>(goal)]; }
  const IKGoal& Goal(AvatarIKGoal goal) const { return ikGoals_[static_cast<std::size_t>(goal)]; }

  AnimatorControllerPtr controller_;
  std::array<IKGoal, 4> ikGoals_{};
  float lookAtWeight_ = 0;
  Vector3 lookAtPosition_;
  std::vector<Param> params_;
  std::vector<Layer> layers_;
  // Kept from frame to frame, so that sampling the pose allocates nothing.
  PoseBlender blender_;
  bool registered_ = false;
  std::unordered_map<std::string, float> lengthOverrides_;
};

}  // namespace engine
