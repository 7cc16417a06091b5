#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "config/IBinaryConfigCodec.h"
#include "engine/codec/Bytes.h"

// Binary snapshots of parsed config rows, so that the largest tables skip JSON parsing while their
// payload text is unchanged. A snapshot is: magic "BSCP", format version, type tag, the codec's schema
// version, the payload hash, then the codec's data (little-endian throughout).
//
// Nothing here fails toward the caller: a snapshot that does not validate or cannot be read is simply
// not used, and the caller parses the JSON. The codec map is filled in the constructor and only read
// afterwards, so worker threads may read and write snapshots at the same time.
class BinaryConfigSnapshotStore {
 public:
  static constexpr std::int32_t Magic = 0x50435342;
  static constexpr std::int32_t FormatVersion = 1;
  static constexpr const char* Extension = ".bin";

  // A later codec for the same type replaces an earlier one.
  explicit BinaryConfigSnapshotStore(const std::vector<std::shared_ptr<IBinaryConfigCodec>>& codecs);

  std::shared_ptr<IBinaryConfigCodec> TryGetCodec(std::type_index type) const;

  // 64-bit FNV-1a over the payload's UTF-16 code units.
  static std::int64_t ComputeHash(std::string_view payload);
  static std::string BuildTypeTag(const ConfigDataType& type) { return type.TypeTag; }
  // key + "." + type tag + ".bin".
  static std::string BuildFileName(std::string_view configKey, const ConfigDataType& type);

  // The rows of a valid snapshot file made from the payload with this hash; null otherwise.
  std::shared_ptr<const void> TryRead(const std::string& path, const IBinaryConfigCodec& codec,
                                      std::int64_t payloadHash) const;
  // The same over baked snapshot bytes.
  std::shared_ptr<const void> TryDecode(engine::ByteView bytes, const IBinaryConfigCodec& codec,
                                        std::int64_t payloadHash) const;
  // A complete snapshot of `data` (a `codec.DataType().Type`).
  engine::Bytes Encode(const IBinaryConfigCodec& codec, std::int64_t payloadHash, const void* data) const;
  // Writes through "<path>.tmp", so readers never see a half-written snapshot under the final name.
  void Write(const std::string& path, const IBinaryConfigCodec& codec, std::int64_t payloadHash,
             const void* data) const;
  // Deletes the snapshots of this config and type that other badges left: files directly in `directory`
  // matching "*_" + configTag + "." + typeTag + ".bin", except `keepFileName`.
  void DeleteStale(const std::string& directory, std::string_view configTag, std::string_view typeTag,
                   std::string_view keepFileName) const;

 private:
  std::unordered_map<std::type_index, std::shared_ptr<IBinaryConfigCodec>> _codecs;
};
