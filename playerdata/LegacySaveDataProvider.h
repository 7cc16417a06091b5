#pragma once

#include <optional>
#include <string>

#include "engine/codec/Bytes.h"
#include "engine/di/Deps.h"
#include "playerdata/ILegacySaveDataProvider.h"

// Reads "data.json", the legacy single-file save: two texts, each a little-endian signed 32-bit byte
// count followed by that many bytes of UTF-8, a JSON header (`SaveFileHeader`) and the body, which holds
// the JSON document as plain text or as Base64. Holds no state: every call reads the file again. The file
// is never changed here.
class LegacySaveDataProvider : public ILegacySaveDataProvider {
 public:
  using Interfaces = engine::di::Implements<ILegacySaveDataProvider>;

  bool IsLegacyDataAvailable() override;
  // The body as a JSON object. InvalidData when the container holds no readable text; JsonReaderError
  // when the text is not a JSON object.
  engine::Json GetJsonData() override;

  // The document text of a legacy container; nothing for no bytes, and nothing with an error line for a
  // header without a format tag or a container that cannot be decoded. Plain text wins over Base64 when
  // the header carries both tags.
  static std::optional<std::string> LoadString(engine::ByteView bytes);
};
