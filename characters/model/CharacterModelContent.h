#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "engine/IDisposable.h"
#include "engine/animation/AnimatorController.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"

// The placeholder character model the build carries until the skins bring the real ones: registers the
// template "DromakModel_Placeholder" (a blocky body with its bones, limb anchors, IK targets, body parts and
// an animator with every parameter the model component sets) and lists its pooled hit, crit and superpunch
// effects among the app-wide pool's templates. The fight controller is the content data asset
// "dromak_fight_animator".
class CharacterModelContent final : public engine::IDisposable {
 public:
  static constexpr const char* PlaceholderModelKey = "DromakModel_Placeholder";
  static constexpr const char* FightAnimatorKey = "dromak_fight_animator";
  // The effects' pool subtypes.
  static constexpr const char* HitEffectSubtype = "punch_0";
  static constexpr const char* CritEffectSubtype = "crit_0";
  static constexpr const char* SuperpunchEffectSubtype = "superpunch_0";

  using Inject = engine::di::Deps<engine::di::Optional<Pool>>;
  explicit CharacterModelContent(engine::di::Optional<Pool> pool);
  ~CharacterModelContent() override;
  void Dispose() override;

  // The board controller read from "<content>/characters/dromak_animator.json"; null (logged) without it.
  static engine::AnimatorControllerPtr LoadBoardController(const std::string& contentRoot);

 private:
  std::vector<engine::Ref<engine::GameObject>> effects_;
};
