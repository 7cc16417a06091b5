/*
 * Stores parsed config rows as binary snapshots and gives them back only when they still belong to
 * the current payload. Encode puts a header in front of the codec's data, and ReadValidated checks
 * that header in the same order for both files and baked bytes. A mismatch yields null silently,
 * while an exception during reading is logged as a warning and also yields null. File names carry
 * the config key and type tag, which is what lets DeleteStale find the leftovers of one config.
 */
#include "config/BinaryConfigSnapshotStore.h"

#include <exception>

#include "engine/Log.h"
#include "engine/codec/Fnv1a.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"

namespace {

// Each read consumes its bytes, so the sequence must mirror Encode exactly. The rows are decoded
// only after the whole header matches; a snapshot with schema version 2 read by a codec at version
// 3 stops before its hash is looked at.
std::shared_ptr<const void> ReadValidated(engine::BinaryReader& reader, const IBinaryConfigCodec& codec,
                                          std::int64_t payloadHash) {
  if (reader.ReadInt32() != BinaryConfigSnapshotStore::Magic) return nullptr;
  if (reader.ReadInt32() != BinaryConfigSnapshotStore::FormatVersion) return nullptr;
  if (reader.ReadString() != codec.DataType().TypeTag) return nullptr;
  if (reader.ReadInt32() != codec.SchemaVersion()) return nullptr;
  // This ties the rows to the text they were parsed from: once the payload text changes, its hash
  // differs and the old rows are refused.
  if (reader.ReadInt64() != payloadHash) return nullptr;
  return codec.Read(reader);
}

}  // namespace

BinaryConfigSnapshotStore::BinaryConfigSnapshotStore(
    const std::vector<std::shared_ptr<IBinaryConfigCodec>>& codecs) {
  for (const auto& codec : codecs)
    if (codec) _codecs[codec->DataType().Type] = codec;
}

std::shared_ptr<IBinaryConfigCodec> BinaryConfigSnapshotStore::TryGetCodec(std::type_index type) const {
  // Null means the type has no codec, so its tables have no snapshot form.
  const auto found = _codecs.find(type);
  return found == _codecs.end() ? nullptr : found->second;
}

std::int64_t BinaryConfigSnapshotStore::ComputeHash(std::string_view payload) {
  return engine::Fnv1a64().AddUtf16(payload).SignedValue();
}

std::string BinaryConfigSnapshotStore::BuildFileName(std::string_view configKey, const ConfigDataType& type) {
  // The key "b1_Quests" with type tag "Q" gives "b1_Quests.Q.bin". DeleteStale's pattern relies on
  // this shape, so the two must change together.
  return std::string(configKey) + "." + type.TypeTag + Extension;
}

std::shared_ptr<const void> BinaryConfigSnapshotStore::TryRead(const std::string& path,
                                                               const IBinaryConfigCodec& codec,
                                                               std::int64_t payloadHash) const {
  if (!engine::fs::FileExists(path)) return nullptr;
  try {
    engine::BinaryReader reader = engine::BinaryReader::FromFile(path);
    return ReadValidated(reader, codec, payloadHash);
  } catch (const std::exception& e) {
    engine::Log::Warning("[ConfigSnapshot] Unreadable snapshot " + engine::fs::GetFileName(path) + " (" +
                         e.what() + "); reparsing.");
    return nullptr;
  }
}

std::shared_ptr<const void> BinaryConfigSnapshotStore::TryDecode(engine::ByteView bytes,
                                                                 const IBinaryConfigCodec& codec,
                                                                 std::int64_t payloadHash) const {
  // No bytes count as no snapshot, which keeps an absent one from being logged as unreadable.
  if (bytes.empty()) return nullptr;
  try {
    engine::BinaryReader reader(bytes);
    return ReadValidated(reader, codec, payloadHash);
  } catch (const std::exception& e) {
    engine::Log::Warning("[ConfigSnapshot] Unreadable baked snapshot for " + codec.DataType().ShortName +
                         " (" + e.what() + "); reparsing.");
    return nullptr;
  }
}

// `data` is untyped, so the caller must pass rows of exactly the type the codec handles; nothing
// here can check it.
engine::Bytes BinaryConfigSnapshotStore::Encode(const IBinaryConfigCodec& codec, std::int64_t payloadHash,
                                                const void* data) const {
  engine::BinaryWriter writer;
  writer.WriteInt32(Magic);
  writer.WriteInt32(FormatVersion);
  writer.WriteString(codec.DataType().TypeTag);
  writer.WriteInt32(codec.SchemaVersion());
  writer.WriteInt64(payloadHash);
  codec.Write(writer, data);
  return writer.Take();
}

void BinaryConfigSnapshotStore::Write(const std::string& path, const IBinaryConfigCodec& codec,
                                      std::int64_t payloadHash, const void* data) const {
  try {
    // Encoding happens inside the try as well, so a codec that throws is reported like a failed
    // disk write and the file at `path` is left alone.
    engine::fs::ReplaceAtomically(path, Encode(codec, payloadHash, data));
  } catch (const std::exception& e) {
    engine::Log::Warning("[ConfigSnapshot] Failed to write " + engine::fs::GetFileName(path) + " (" +
                         e.what() + ").");
    // Removes what a failed replace may have left behind. The failure is already logged, so an
    // error in this cleanup is dropped.
    try {
      engine::fs::DeleteFile(path + ".tmp");
    } catch (...) {
    }
  }
}

void BinaryConfigSnapshotStore::DeleteStale(const std::string& directory, std::string_view configTag,
                                            std::string_view typeTag, std::string_view keepFileName) const {
  try {
    if (directory.empty() || !engine::fs::DirectoryExists(directory)) return;
    // Config tag "Quests" and type tag "Q" give "*_Quests.Q.bin", which matches "b1_Quests.Q.bin"
    // and "b2_Quests.Q.bin" whatever badge comes before the underscore.
    const std::string pattern = "*_" + std::string(configTag) + "." + std::string(typeTag) + Extension;
    for (const std::string& path : engine::fs::GetFiles(directory, pattern)) {
      // The comparison uses the bare file name, so `keepFileName` must come without a directory.
      if (engine::fs::GetFileName(path) != keepFileName) engine::fs::DeleteFile(path);
    }
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[ConfigSnapshot] Stale cleanup failed (") + e.what() + ").");
  }
}
