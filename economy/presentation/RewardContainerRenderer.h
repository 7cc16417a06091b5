/*
 * Declares the renderer that writes a reward list as a line of text, with its colours, item
 * visuals and translations injected through the constructor.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/presentation/IRewardContainerRenderer.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Container.h"
#include "core/ILocalization.h"
#include "ui/ColorPresetBundle.h"

class RewardContainerRenderer final : public IRewardContainerRenderer {
 public:
  /* The localization key used when the list is absent or empty. */
  static constexpr const char* NoneKey = "Main/none";

  using Inject = engine::di::Deps<engine::di::Lazy<ColorPresetBundle>, IItemVisualProvider, ILocalization>;
  RewardContainerRenderer(engine::di::Lazy<ColorPresetBundle> colorPresetBundle,
                          std::shared_ptr<IItemVisualProvider> itemVisualProvider,
                          std::shared_ptr<ILocalization> localizationProvider);

  engine::Task<std::string> RewardToString(std::optional<RewardContainerList> rewards) override;

 private:
  /* Resolved through Value() when an authority reward is rendered, not at construction. */
  engine::di::Lazy<ColorPresetBundle> _colorPresetBundle;
  std::shared_ptr<IItemVisualProvider> _itemVisualProvider;
  std::shared_ptr<ILocalization> _localizationProvider;
};
