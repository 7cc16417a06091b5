/*
 * Asks the networks in list order to read a baked URL into a badge and a file, then has the target
 * network build its own URL from them. A URL that no network reads, or that the target cannot
 * build, comes back unchanged.
 */
#include "content/cdn/CdnUrlRouter.h"

#include <fmt/format.h>

#include "engine/text/Text.h"
#include "startup/foundation/StartupBlackBox.h"

CdnUrlRouter::CdnUrlRouter(std::vector<std::shared_ptr<ICdnProvider>> providers)
    : _providers(std::move(providers)) {}

std::string CdnUrlRouter::Convert(const std::string& bakedUrl, ECdnProvider targetProvider) {
  if (bakedUrl.empty()) return bakedUrl;
  const ICdnProvider* source = nullptr;
  std::optional<CdnAssetLocation> location;
  // The first network to parse the URL wins, so list order matters when one prefix begins with
  // another.
  for (const auto& p : _providers.All()) {
    location = p->TryParse(bakedUrl);
    if (location) {
      source = p.get();
      break;
    }
  }
  if (!source) {
    // "http" also matches "https". Other unrecognised strings, such as local paths, pass through
    // unreported.
    if (!_unknownReported &&
        engine::text::StartsWith(bakedUrl, "http", engine::text::StringComparison::OrdinalIgnoreCase)) {
      _unknownReported = true;
      StartupBlackBox::Record("cdn_url_unknown", bakedUrl);
    }
    return bakedUrl;
  }
  if (!_sourceReported) {
    _sourceReported = true;
    StartupBlackBox::Record("cdn_url_source", engine::Enum::ToString(source->Provider()));
  }
  if (targetProvider != source->Provider()) {
    if (const ICdnProvider* target = _providers.Find(targetProvider)) {
      std::string url = target->BuildUrl(*location);
      // An empty result leaves the baked URL in use, on its source network.
      if (!url.empty()) {
        if (!_rewriteReported) {
          _rewriteReported = true;
          StartupBlackBox::Record("cdn_url_rewrite", fmt::format("{}->{}", engine::Enum::ToString(source->Provider()),
                                                                 engine::Enum::ToString(targetProvider)));
        }
        return url;
      }
    }
  }
  return bakedUrl;
}
