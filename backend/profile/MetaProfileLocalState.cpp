/*
 * Keeps the sync marks as text in the preferences, where a missing key and an empty text mean the
 * same. The controller marks a local change dirty, notes the stamp before an upload, and settles
 * the marks after an upload or a sync. On the next load these marks decide whether unsent local
 * data may stand against the server's profile.
 */
#include "backend/profile/MetaProfileLocalState.h"

#include "backend/auth/ServerSession.h"
#include "engine/Prefs.h"

namespace {

std::string ReadKey(const char* key) {
  return engine::Prefs::GetString(key, "");
}

// Deletes a key that holds text; true when it did.
bool DropKey(const char* key) {
  if (ReadKey(key).empty()) return false;
  engine::Prefs::DeleteKey(key);
  return true;
}

}  // namespace

std::string MetaProfileLocalState::DirtyUuid() const {
  return ReadKey(DirtyUuidKey);
}
std::string MetaProfileLocalState::SyncedUuid() const {
  return ReadKey(SyncedUuidKey);
}
std::string MetaProfileLocalState::LastAckSavedAt() const {
  return ReadKey(LastAckSavedAtKey);
}
std::string MetaProfileLocalState::SyncStamp() const {
  return ReadKey(SyncStampKey);
}
std::string MetaProfileLocalState::PendingStamp() const {
  return ReadKey(PendingStampKey);
}

// The empty test matters: without it, no mark and an empty uuid would compare as equal.
bool MetaProfileLocalState::IsDirtyFor(const std::string& uuid) const {
  const std::string dirty = DirtyUuid();
  return !dirty.empty() && dirty == uuid;
}

bool MetaProfileLocalState::IsServerUnchangedSinceSync(const std::optional<std::string>& serverStamp) const {
  if (!serverStamp || serverStamp->empty()) return false;
  // The pending stamp covers an upload that the server took but whose answer was lost. With sync
  // stamp A and pending stamp B, a server at B still counts as unchanged.
  return *serverStamp == SyncStamp() || *serverStamp == PendingStamp();
}

void MetaProfileLocalState::MarkSending(const std::optional<std::string>& stamp) {
  if (!stamp || stamp->empty() || *stamp == PendingStamp()) return;
  engine::Prefs::SetString(PendingStampKey, *stamp);
  engine::Prefs::Save();
}

// Changes the preferences without saving them; MarkSynced and MarkSaved call Save once after their
// whole group of changes.
bool MetaProfileLocalState::SetStamp(const std::optional<std::string>& stamp) {
  const std::string wanted = stamp.value_or("");
  if (SyncStamp() == wanted) return false;
  if (wanted.empty()) {
    engine::Prefs::DeleteKey(SyncStampKey);
  } else {
    engine::Prefs::SetString(SyncStampKey, wanted);
  }
  return true;
}

void MetaProfileLocalState::MarkSynced(const std::string& uuid, const std::optional<std::string>& stamp) {
  if (uuid.empty()) return;
  bool changed = SetStamp(stamp);
  changed |= DropKey(PendingStampKey);
  if (SyncedUuid() != uuid) {
    engine::Prefs::SetString(SyncedUuidKey, uuid);
    changed = true;
  }
  changed |= DropKey(DirtyUuidKey);
  if (changed) engine::Prefs::Save();
}

void MetaProfileLocalState::MarkDirty(bool serverStateKnown) {
  std::string candidate;
  if (ServerSession::IsAuthorized()) {
    candidate = ServerSession::Uuid().value_or("");
    // Before the first answer for an account, local data last synced with another one must not be
    // marked as this account's progress.
    if (!serverStateKnown && SyncedUuid() != candidate) return;
  } else {
    candidate = SyncedUuid();
  }
  if (candidate.empty() || candidate == DirtyUuid()) return;
  engine::Prefs::SetString(DirtyUuidKey, candidate);
  engine::Prefs::Save();
}

void MetaProfileLocalState::MarkSaved(const std::string& uuid, const std::optional<std::string>& savedAt,
                                      const std::optional<std::string>& stamp, bool clearDirty) {
  SetStamp(stamp);
  DropKey(PendingStampKey);
  // Another account's dirty mark stays, and so does this one's when the caller knows of changes
  // made during the upload.
  if (clearDirty && DirtyUuid() == uuid) DropKey(DirtyUuidKey);
  if (!uuid.empty()) engine::Prefs::SetString(SyncedUuidKey, uuid);
  if (savedAt && !savedAt->empty()) engine::Prefs::SetString(LastAckSavedAtKey, *savedAt);
  engine::Prefs::Save();
}
