#pragma once

#include <string>

#include "content/IResourceLocalizationController.h"
#include "engine/di/Deps.h"

// Least form until IAddressablesMapLoadController exists. No district has per-language content groups, so
// every language's content counts as ready and loading it has nothing to do.
class ResourceLocalizationController final : public IResourceLocalizationController {
 public:
  using Interfaces = engine::di::Implements<IResourceLocalizationController>;

  engine::Task<bool> IsResourceLocalizationReady(std::string languageCode) override;
  engine::Task<> LoadResourceLocalization(std::string languageCode) override;
};
