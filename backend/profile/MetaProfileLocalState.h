#pragma once

#include <optional>
#include <string>

#include "engine/di/Deps.h"

// The profile sync's state that outlives the app run, in the preferences: which
// account has unsent local changes, which account the local data was last
// synced with, the last acknowledged save time, the sync stamp at the last sync
// and the stamp of the profile being uploaded. Nothing is kept in memory.
class MetaProfileLocalState {
 public:
  static constexpr const char* DirtyUuidKey = "MetaProfile.DirtyUuid";
  static constexpr const char* SyncedUuidKey = "MetaProfile.SyncedUuid";
  static constexpr const char* LastAckSavedAtKey = "MetaProfile.LastAckSavedAt";
  static constexpr const char* SyncStampKey = "MetaProfile.SyncStamp";
  static constexpr const char* PendingStampKey = "MetaProfile.PendingStamp";

  using Inject = engine::di::Deps<>;

  std::string DirtyUuid() const;
  std::string SyncedUuid() const;
  std::string LastAckSavedAt() const;
  std::string SyncStamp() const;
  std::string PendingStamp() const;

  bool IsDirtyFor(const std::string& uuid) const;
  // The server's stamp is the one of the last sync or of the upload in
  // progress; never for an empty one.
  bool IsServerUnchangedSinceSync(const std::optional<std::string>& serverStamp) const;
  void MarkSending(const std::optional<std::string>& stamp);
  void MarkSynced(const std::string& uuid, const std::optional<std::string>& stamp);
  // Marks the session's account (or, without a session, the last synced one);
  // an account whose server state is not known yet only when the local data was
  // last synced with it.
  void MarkDirty(bool serverStateKnown);
  void MarkSaved(const std::string& uuid, const std::optional<std::string>& savedAt,
                 const std::optional<std::string>& stamp, bool clearDirty);

 private:
  // True when the stored stamp changed.
  bool SetStamp(const std::optional<std::string>& stamp);
};
