/*
 * Turns a parsed JSON tree into an AnimatorController, or throws FormatError.
 * ReadAnimatorController walks the parameters and then the layers, handing each state and
 * transition to ReadState and ReadTransition. Every member is fetched through Text, Number, Flag
 * or List, which share one rule: absent or null gives the fallback, and a wrong kind throws an
 * error naming the member. Names that link transitions, conditions and states are copied as plain
 * text and not matched against each other here.
 */
#include "engine/animation/AnimatorControllerJson.h"

#include <string>

#include "engine/Exception.h"
#include "engine/json/Json.h"

namespace engine {

namespace {

// Returns a reference in every case, so an absent member needs a static null value that outlives
// the call. Callers then test is_null() once, which treats a missing member and an explicit null
// alike.
const Json& Member(const Json& object, const char* name) {
  static const Json kNull;
  const Json* found = json::Find(object, name);
  return found ? *found : kNull;
}

std::string Text(const Json& object, const char* name, std::string fallback = {}) {
  const Json& value = Member(object, name);
  if (value.is_null()) return fallback;
  if (!value.is_string()) throw FormatError(std::string("The animator controller's \"") + name + "\" is no text.");
  return value.get<std::string>();
}

template <typename T>
T Number(const Json& object, const char* name, T fallback) {
  const Json& value = Member(object, name);
  if (value.is_null()) return fallback;
  if (!value.is_number()) throw FormatError(std::string("The animator controller's \"") + name + "\" is no number.");
  return value.get<T>();
}

bool Flag(const Json& object, const char* name, bool fallback) {
  const Json& value = Member(object, name);
  if (value.is_null()) return fallback;
  if (!value.is_boolean()) throw FormatError(std::string("The animator controller's \"") + name + "\" is no flag.");
  return value.get<bool>();
}

// The empty array is static for the same reason as the null in Member: callers iterate over the
// returned reference. A missing list therefore runs a loop zero times.
const Json& List(const Json& object, const char* name) {
  static const Json kEmpty = Json::array();
  const Json& value = Member(object, name);
  if (value.is_null()) return kEmpty;
  if (!value.is_array()) throw FormatError(std::string("The animator controller's \"") + name + "\" is no list.");
  return value;
}

// The match is exact and case-sensitive, so "float" throws where "Float" is accepted.
AnimatorControllerParameterType ParameterType(const std::string& name) {
  if (name == "Float") return AnimatorControllerParameterType::Float;
  if (name == "Int") return AnimatorControllerParameterType::Int;
  if (name == "Bool") return AnimatorControllerParameterType::Bool;
  if (name == "Trigger") return AnimatorControllerParameterType::Trigger;
  throw FormatError("Unknown animator parameter type \"" + name + "\".");
}

AnimatorConditionMode ConditionMode(const std::string& name) {
  if (name == "If") return AnimatorConditionMode::If;
  if (name == "IfNot") return AnimatorConditionMode::IfNot;
  if (name == "Greater") return AnimatorConditionMode::Greater;
  if (name == "Less") return AnimatorConditionMode::Less;
  if (name == "Equals") return AnimatorConditionMode::Equals;
  if (name == "NotEqual") return AnimatorConditionMode::NotEqual;
  throw FormatError("Unknown animator condition mode \"" + name + "\".");
}

AnimatorState ReadState(const Json& content) {
  AnimatorState state;
  state.name = Text(content, "name");
  // The clip is built from the state's own members and takes the state's name; it is not looked up
  // anywhere. A state without a "length" gets a clip of 1 second.
  auto clip = std::make_shared<AnimationClip>();
  clip->name = state.name;
  clip->length = Number<float>(content, "length", 1.0f);
  clip->loop = Flag(content, "loop", false);
  // Events keep the order of the file; nothing sorts them by time.
  for (const Json& e : List(content, "events")) {
    AnimationEvent event;
    event.time = Number<float>(e, "time", 0.0f);
    event.functionName = Text(e, "function");
    event.intParameter = Number<int>(e, "int", 0);
    event.floatParameter = Number<float>(e, "float", 0.0f);
    event.stringParameter = Text(e, "string");
    clip->events.push_back(std::move(event));
  }
  // Moved only once the events are in, since the local pointer is empty afterwards.
  state.clip = std::move(clip);
  state.speed = Number<float>(content, "speed", 1.0f);
  state.speedParameter = Text(content, "speedParameter");
  return state;
}

AnimatorStateTransition ReadTransition(const Json& content) {
  AnimatorStateTransition transition;
  transition.from = Text(content, "from");
  transition.to = Text(content, "to");
  for (const Json& c : List(content, "conditions")) {
    AnimatorCondition condition;
    // A condition without a mode tests as If, so {"parameter": "die"} alone is enough for a
    // trigger.
    condition.mode = ConditionMode(Text(c, "mode", "If"));
    condition.parameter = Text(c, "parameter");
    condition.threshold = Number<float>(c, "threshold", 0.0f);
    transition.conditions.push_back(std::move(condition));
  }
  transition.hasExitTime = Flag(content, "hasExitTime", false);
  transition.exitTime = Number<float>(content, "exitTime", 1.0f);
  transition.duration = Number<float>(content, "duration", 0.0f);
  return transition;
}

}  // namespace

// The controller stays local until it is complete, so a FormatError from any depth leaves the
// caller with no half-read result. It becomes const on return.
AnimatorControllerPtr ReadAnimatorController(const Json& content) {
  if (!content.is_object()) throw FormatError("An animator controller is a JSON object.");
  auto controller = std::make_shared<AnimatorController>();
  controller->name = Text(content, "name");
  for (const Json& p : List(content, "parameters")) {
    AnimatorControllerParameter parameter;
    parameter.name = Text(p, "name");
    parameter.type = ParameterType(Text(p, "type", "Trigger"));
    // The type must be known first, because it decides which kind "default" has to be. With
    // "type": "Int" and "default": 3, defaultInt becomes 3 and the float and bool defaults keep
    // their initial values. For a Trigger, "default" is not read at all.
    switch (parameter.type) {
      case AnimatorControllerParameterType::Float:
        parameter.defaultFloat = Number<float>(p, "default", 0.0f);
        break;
      case AnimatorControllerParameterType::Int:
        parameter.defaultInt = Number<int>(p, "default", 0);
        break;
      case AnimatorControllerParameterType::Bool:
        parameter.defaultBool = Flag(p, "default", false);
        break;
      case AnimatorControllerParameterType::Trigger:
        break;
    }
    controller->parameters.push_back(std::move(parameter));
  }
  for (const Json& l : List(content, "layers")) {
    AnimatorControllerLayer layer;
    // The fallback is the name the new layer already carries, "Base Layer", so that default is
    // written only in the struct.
    layer.name = Text(l, "name", layer.name);
    layer.defaultWeight = Number<float>(l, "defaultWeight", 1.0f);
    layer.defaultState = Text(l, "defaultState");
    for (const Json& s : List(l, "states")) layer.states.push_back(ReadState(s));
    for (const Json& t : List(l, "transitions")) layer.transitions.push_back(ReadTransition(t));
    controller->layers.push_back(std::move(layer));
  }
  return controller;
}

std::shared_ptr<Object> AnimatorControllerAsset::Read(const Json& content) {
  return std::make_shared<AnimatorControllerAsset>(ReadAnimatorController(content));
}

}  // namespace engine
