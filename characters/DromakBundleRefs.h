#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/scene/Object.h"

// One skin id and the content reference of its skin asset (a DromakSO).
struct DromakBundleRefsData {
  std::string SkinId;
  AssetReference DromakBundleRef;
};

// The skins' content references by skin id: a data asset the build ships under the content folder.
//
//   {"_dromakBundleRefsData": [{"SkinId": "skin_1", "DromakBundleRef": "dromak_skin_1"}]}
//
// An entry whose reference is not a catalogue key text keeps an empty reference, so that the skin is
// reported as a content error when it is wanted rather than hiding the whole list.
class DromakBundleRefs final : public engine::Object {
 public:
  static constexpr const char* FileName = "dromak_bundle_refs.json";

  explicit DromakBundleRefs(std::vector<::DromakBundleRefsData> entries = {})
      : Object("DromakBundleRefs"), _dromakBundleRefsData(std::move(entries)) {}

  // Throws FormatError naming the file when it cannot be read.
  static std::shared_ptr<DromakBundleRefs> Load(const std::string& path);
  // The shipped list; an unreadable file is logged and gives an empty one.
  static std::shared_ptr<DromakBundleRefs> LoadShipped();

  const std::vector<::DromakBundleRefsData>& DromakBundleRefsData() const { return _dromakBundleRefsData; }
  // An entry has the skin id (ordinal).
  bool Contains(const std::string& bundleLabelId) const;
  // The first entry of the skin id, or null.
  const ::DromakBundleRefsData* FindRef(const std::string& id) const;

 private:
  std::vector<::DromakBundleRefsData> _dromakBundleRefsData;
};
