/*
 * Gives board tests hero skins without loading any bundle. The constructor registers the model's
 * template, and GetHeroSkin notes the number asked for and then answers at once or leaves a
 * completion source in pending for Answer to fulfil. The two flags are read at each request, so a
 * test has to set them before the tested code asks.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/IDromakBundleAggregator.h"
#include "characters/model/DromakBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "tests/support/HeroStorageStub.h"

namespace board_testing {

// Hero skins whose model is a brick with the animator parameters and states the board sets; a deferred one
// answers each request when the test says, a missing one answers none.
class HeroSkins final : public IDromakBundleAggregator {
 public:
  HeroSkins() {
    engine::Templates::Register(
        "HeroTokenTestModel", engine::Template("HeroTokenTestModel", [](engine::GameObject& root) {
          auto controller = std::make_shared<engine::AnimatorController>();
          using Type = engine::AnimatorControllerParameterType;
          for (const auto& [name, type] :
               std::vector<std::pair<const char*, Type>>{{"state", Type::Int},
                                                         {"idle_index", Type::Int},
                                                         {"movespeed", Type::Float},
                                                         {"JailCharacter_Lock", Type::Trigger},
                                                         {"JailCharacter_Unlock", Type::Trigger}})
            controller->parameters.push_back({name, type});
          engine::AnimatorControllerLayer layer;
          layer.name = "Base";
          layer.defaultWeight = 1;
          layer.defaultState = "Idle";
          // Both clips are empty; the states exist so that a test can ask by name which one the
          // animator is in.
          for (const char* state : {"Idle", "Seed_Start"})
            layer.states.push_back({state, std::make_shared<engine::AnimationClip>(), 1.0f, {}});
          controller->layers.push_back(layer);
          root.AddComponent<engine::Animator>().SetController(controller);
          root.AddComponent<DromakBehaviour>();
        }));
  }
  engine::Task<DromakSORef> GetHeroSkin(std::int32_t skinNumber) override {
    asked.push_back(skinNumber);
    // The answer is settled here, when asked: changing missing afterwards does not touch a request
    // that still waits. A missing skin is a task that completes with null, not one that fails.
    DromakSORef skin =
        missing ? nullptr
                : std::make_shared<DromakSO>("hero_" + std::to_string(skinNumber),
                                             engine::Templates::Get("HeroTokenTestModel"), nullptr);
    if (!deferred) return engine::Task<DromakSORef>::FromResult(skin);
    pending.emplace_back();
    // pending and answers grow together, and Answer uses one index for both. asked also counts
    // requests answered at once: after one of those and then a deferred one, Answer(0) completes
    // the second.
    answers.push_back(skin);
    return pending.back().Task();
  }
  // at() throws for an index that no deferred request has.
  void Answer(std::size_t request) { pending.at(request).TrySetResult(answers.at(request)); }

  engine::Task<DromakSORef> GetDromakSkin(std::string) override {
    return engine::Task<DromakSORef>::FromResult(nullptr);
  }
  bool IsSkinAvailable(const std::string&) const override { return false; }
  engine::Task<DromakSORef> GetDromakSkin(std::int32_t, std::int32_t) override {
    return engine::Task<DromakSORef>::FromResult(nullptr);
  }
  const std::vector<std::string>& SkinsPlayerAlreadyNeed() const override { return none_; }
  engine::Task<> PreloadNeededSkinsAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadHeroSkinAsync(std::int32_t) override { return engine::CompletedTask(); }
  engine::Task<> PreloadSkinsAsync(std::vector<std::string>) override { return engine::CompletedTask(); }

  bool deferred = false;
  bool missing = false;
  std::vector<std::int32_t> asked;
  std::deque<engine::TaskCompletionSource<DromakSORef>> pending;
  std::vector<DromakSORef> answers;

 private:
  // A member, because SkinsPlayerAlreadyNeed returns a reference to it.
  std::vector<std::string> none_;
};

}  // namespace board_testing
