/*
 * Feeds JSON text through json::Parse into ReadAnimatorController and checks both outcomes: a full
 * document whose values must arrive in the controller's structures, and malformed documents that
 * must end in a FormatError. The tests need no scene and share no state.
 */
#include "engine/animation/AnimatorControllerJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/json/Json.h"

namespace animator_controller_json_tests {

using namespace engine;

TEST(AnimatorControllerJsonTest, ReadsParametersLayersStatesEventsAndTransitions) {
  const auto c = ReadAnimatorController(json::Parse(R"({"name": "Fight",
    "parameters": [{"name": "punch", "type": "Trigger"}, {"name": "state", "type": "Int", "default": 2},
                   {"name": "speed", "type": "Float", "default": 1.5}, {"name": "on", "type": "Bool", "default": true}],
    "layers": [{"name": "Base", "defaultState": "Idle",
                "states": [{"name": "Idle", "loop": true}, {"name": "Punch", "length": 0.6, "speedParameter": "speed",
                            "events": [{"time": 0.3, "function": "PunchHandAnimEvent", "int": 1}]}],
                "transitions": [{"to": "Punch", "conditions": [{"parameter": "punch"},
                                                                {"mode": "Equals", "parameter": "state", "threshold": 2}],
                                 "duration": 0.1},
                                {"from": "Punch", "to": "Idle", "hasExitTime": true, "exitTime": 0.9}]},
               {"name": "Hit", "defaultWeight": 0}]})"));
  EXPECT_EQ(c->name, "Fight");
  // The sizes are asserted, not just expected, so a short list ends the test before the indexing
  // below reads past its end.
  ASSERT_EQ(c->parameters.size(), 4u);
  EXPECT_EQ(c->parameters[1].defaultInt, 2);
  EXPECT_FLOAT_EQ(c->parameters[2].defaultFloat, 1.5f);
  EXPECT_TRUE(c->parameters[3].defaultBool);
  ASSERT_EQ(c->layers.size(), 2u);
  EXPECT_EQ(c->layers[1].defaultWeight, 0.0f);
  const auto& base = c->layers[0];
  ASSERT_EQ(base.states.size(), 2u);
  // The JSON writes loop, length and events on the state, but they are read back from the state's
  // clip.
  EXPECT_TRUE(base.states[0].clip->loop);
  EXPECT_FLOAT_EQ(base.states[1].clip->length, 0.6f);
  EXPECT_EQ(base.states[1].speedParameter, "speed");
  ASSERT_EQ(base.states[1].clip->events.size(), 1u);
  EXPECT_EQ(base.states[1].clip->events[0].functionName, "PunchHandAnimEvent");
  EXPECT_EQ(base.states[1].clip->events[0].intParameter, 1);
  ASSERT_EQ(base.transitions.size(), 2u);
  // The first transition names no "from", which reads as an empty string.
  EXPECT_TRUE(base.transitions[0].from.empty());
  // This condition gives no "mode", so it also pins the default, If.
  EXPECT_EQ(base.transitions[0].conditions[0].mode, AnimatorConditionMode::If);
  EXPECT_EQ(base.transitions[0].conditions[1].mode, AnimatorConditionMode::Equals);
  EXPECT_TRUE(base.transitions[1].hasExitTime);
  EXPECT_FLOAT_EQ(base.transitions[1].exitTime, 0.9f);
}

TEST(AnimatorControllerJsonTest, AMalformedControllerIsAFormatError) {
  // Each text is well-formed JSON with a wrong shape: an array at the top, an unknown parameter
  // type, an unknown condition mode, a number as a state name, and an object where the layer list
  // belongs.
  for (const char* text : {R"([])", R"({"parameters": [{"name": "x", "type": "Vector"}]})",
                           R"({"layers": [{"transitions": [{"conditions": [{"mode": "Above"}]}]}]})",
                           R"({"layers": [{"states": [{"name": 3}]}]})", R"({"layers": {}})"}) {
    // The cases share one expectation, so the trace tells which text failed.
    SCOPED_TRACE(text);
    EXPECT_THROW(ReadAnimatorController(json::Parse(text)), FormatError);
  }
}

}  // namespace animator_controller_json_tests
