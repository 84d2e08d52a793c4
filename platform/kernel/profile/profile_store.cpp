/*
 * Answers queries from cached snapshots of the profile file and carries out changes as one locked
 * read, edit and replace. A query compares the file's present stamp with that of the snapshot in a
 * process-wide table and reads the file again only when they differ. Snapshots are shared as const
 * and replaced, not edited, so a query in progress keeps the version it began with; what they
 * parse lazily is guarded by their own mutex. The three changing calls differ just in the edit
 * they hand to Update, which stores the written text as the next snapshot. The latest failure to
 * read or write is kept as one message for the process.
 */
#include "platform/kernel/profile/profile_store.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include "platform/kernel/profile/profile_file.h"

namespace vexlor::kernel {

namespace {

std::filesystem::path ConfigHome() { return XdgDirectory("XDG_CONFIG_HOME", ".config"); }

// The cache of parsed profiles, one snapshot per file name: the platform's
// own table, shared by every ProfileStore of the process.
class SnapshotTable {
 public:
  // The entries are held as const void because the snapshot type is private to ProfileStore and
  // not known here. The cast is unchecked: ask for the very type that was stored.
  template <typename Snapshot>
  std::shared_ptr<const Snapshot> Find(const std::filesystem::path& file) {
    std::lock_guard hold(mutex_);
    auto it = table_.find(file.string());
    return it == table_.end() ? nullptr : std::static_pointer_cast<const Snapshot>(it->second);
  }
  void Store(const std::filesystem::path& file, std::shared_ptr<const void> snapshot) {
    std::lock_guard hold(mutex_);
    // The key is the path as spelled, so two spellings of one file have separate entries. The
    // snapshot replaced here lives on while a query still holds it.
    table_[file.string()] = std::move(snapshot);
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<const void>> table_;
};

SnapshotTable& Snapshots() {
  // Made on first use, which the language keeps to one thread at a time.
  static SnapshotTable table;
  return table;
}

// Why the last write of a profile failed, for the user; the platform's own
// record, one per process.
std::mutex failureMutex;
std::string lastWriteFailure;

// Always false, for the failing write to return.
bool NoteWriteFailure(const std::filesystem::path& file, const std::string& reason) {
  // LoadAfresh records failed reads here too. A later success does not clear the message.
  std::lock_guard hold(failureMutex);
  lastWriteFailure = file.string() + ": " + reason;
  return false;
}

}  // namespace

std::string ProfileStore::LastWriteFailure() {
  std::lock_guard hold(failureMutex);
  return lastWriteFailure;
}

ProfileStore ProfileStore::User() { return ProfileStore(ConfigHome() / "vexlor" / "profile.ini"); }

// One version of the file: its text and outline, and each section parsed
// with its key lookup when it is first asked for.
struct ProfileStore::Snapshot {
  using Parsed = IndexedProfileSection;

  std::optional<FileStamp> stamp;  // nothing: there was no file
  bool refused = false;            // not a regular file, or too large: not read
  std::string text;
  // Holds views into text, so text must be declared, and thereby constructed, before it and must
  // not change afterwards.
  ProfileOutline outline;
  mutable std::mutex mutex;
  // Entries are added but never removed, and the map's nodes do not move, so a pointer that
  // Section returns stays good after the mutex is released, as long as the snapshot lives.
  mutable std::unordered_map<std::string, Parsed> parsed;
  mutable std::map<std::pair<std::string, std::string>, std::optional<std::string>> values;  // looked up alone

  Snapshot(std::optional<FileStamp> id, std::string contents)
      : stamp(id), text(std::move(contents)), outline(OutlineProfile(text)) {}
  // The views in a copied outline would still point into the text of the source.
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  // The sound entries of the application, or nothing when it has none.
  const Parsed* Section(std::string_view application) const {
    const std::string name(application);
    auto bodies = outline.bodies.find(name);
    if (bodies == outline.bodies.end()) return nullptr;
    std::lock_guard hold(mutex);
    auto [it, added] = parsed.try_emplace(name);
    // Parsed while the mutex is held, so a second thread asking for the same section waits and
    // then finds it done. A section without a sound entry is cached as well and is not parsed
    // again.
    if (added) it->second = ParseProfileSection(name, bodies->second);
    return it->second.section.entries.empty() ? nullptr : &it->second;
  }
  // The keys; a section not parsed yet is only scanned for them.
  std::vector<std::string> Keys(std::string_view application) const {
    const std::string name(application);
    auto bodies = outline.bodies.find(name);
    if (bodies == outline.bodies.end()) return {};
    {
      std::lock_guard hold(mutex);
      auto it = parsed.find(name);
      if (it != parsed.end()) {
        std::vector<std::string> keys;
        for (const ProfileEntry& entry : it->second.section.entries) keys.push_back(entry.key);
        return keys;
      }
    }
    // Runs without the mutex, as text and outline do not change after construction. The result is
    // not cached.
    return ListProfileKeys(bodies->second);
  }
  const ProfileSection* FindSection(std::string_view application) const {
    const Parsed* found = Section(application);
    return found == nullptr ? nullptr : &found->section;
  }
  // One value; a section not parsed yet is only searched for the key.
  std::optional<std::string> Value(std::string_view application, std::string_view key) const {
    const std::string name(application);
    auto bodies = outline.bodies.find(name);
    if (bodies == outline.bodies.end()) return std::nullopt;
    {
      std::lock_guard hold(mutex);
      auto it = parsed.find(name);
      if (it != parsed.end()) {
        auto e = it->second.keys.find(key);
        if (e == it->second.keys.end()) return std::nullopt;
        // The lookup gives the position of the key in entries, not the value.
        return it->second.section.entries[e->second].value;
      }
      // The outer optional of the map's search is the iterator; the stored optional may itself be
      // empty, so a key known to be absent is also answered from here.
      auto known = values.find({name, std::string(key)});
      if (known != values.end()) return known->second;
    }
    // Searched outside the mutex. Two threads may do this at once for the same key; both get the
    // same value from the same text, and emplace keeps the first.
    std::optional<std::string> value = FindProfileValue(bodies->second, key);
    std::lock_guard hold(mutex);
    values.emplace(std::pair{name, std::string(key)}, value);
    return value;
  }
};

std::shared_ptr<const ProfileStore::Snapshot> ProfileStore::Load() const {
  const std::optional<FileStamp> now = CurrentProfileStamp(file_);
  auto cached = Snapshots().Find<Snapshot>(file_);
  // Two empty stamps are equal, so a file that does not exist is cached too. A refused file is
  // answered here without opening it again until its stamp changes.
  if (cached && cached->stamp == now) return cached->refused ? nullptr : cached;
  return LoadAfresh();
}

std::shared_ptr<const ProfileStore::Snapshot> ProfileStore::LoadAfresh() const {
  ProfileFileText read = ReadProfileFile(file_);
  std::shared_ptr<const Snapshot> snapshot;
  switch (read.state) {
    case ProfileFileState::kUnreadable:
      // Nothing is stored in this case, so the table keeps what it had.
      NoteWriteFailure(file_, "it cannot be read (" + read.reason + ")");
      return nullptr;
    case ProfileFileState::kRefused: {
      // Once for each version of it, however often it is asked.
      auto cached = Snapshots().Find<Snapshot>(file_);
      // Must look before the Store below, which would make the refused version seem already
      // reported.
      if (!cached || !cached->refused || cached->stamp != read.stamp) {
        std::fprintf(stderr, "vexlor: the profile %s is taken as damaged and left alone: %s; the defaults are used\n",
                     file_.c_str(), read.reason.c_str());
      }
      // Not const like the snapshots below, because the flag is set after construction. It is
      // stored so that Load can recognise this version by its stamp.
      auto refused = std::make_shared<Snapshot>(read.stamp, std::string());
      refused->refused = true;
      Snapshots().Store(file_, refused);
      NoteWriteFailure(file_, read.reason);
      return nullptr;
    }
    case ProfileFileState::kMissing:
      // With no stamp and no text, queries find nothing and a first write starts from an empty
      // document.
      snapshot = std::make_shared<const Snapshot>(std::nullopt, std::string());
      break;
    case ProfileFileState::kRead:
      snapshot = std::make_shared<const Snapshot>(read.stamp, std::move(read.text));
      break;
  }
  Snapshots().Store(file_, snapshot);
  return snapshot;
}

std::optional<size_t> ProfileStore::QuerySize(std::string_view application, std::string_view key) const {
  const auto snapshot = Load();
  if (!snapshot) return std::nullopt;
  const std::optional<std::string> value = snapshot->Value(application, key);
  if (!value) return std::nullopt;
  // An empty value gives 0, which differs from the nothing given for an absent entry.
  return value->size();
}

std::optional<std::string> ProfileStore::Read(std::string_view application, std::string_view key) const {
  const auto snapshot = Load();
  if (!snapshot) return std::nullopt;
  return snapshot->Value(application, key);
}

std::vector<std::string> ProfileStore::Keys(std::string_view application) const {
  const auto snapshot = Load();
  return snapshot ? snapshot->Keys(application) : std::vector<std::string>{};
}

std::vector<std::string> ProfileStore::Applications() const {
  const auto snapshot = Load();
  std::vector<std::string> applications;
  if (snapshot) {
    for (const std::string& application : snapshot->outline.applications) {
      // A header followed by no sound entry is in the outline but is not listed. Finding that out
      // parses each section in full, and the result stays in the snapshot.
      if (snapshot->FindSection(application) != nullptr) applications.push_back(application);
    }
  }
  return applications;
}

// The change gets the parsed document and returns whether it altered it. On false nothing is
// written, yet the call succeeds.
template <typename Change>
bool ProfileStore::Update(Change change) {
  // Comes before the lock because the lock file lies in this same directory.
  if (!CreateProfileDirectories(file_.parent_path())) {
    return NoteWriteFailure(file_.parent_path(), std::strerror(errno));
  }
  // Held until the function returns, so reading, replacing and storing the new snapshot form one
  // step for other writers.
  ProfileLock lock(file_);
  if (!lock.locked()) return NoteWriteFailure(file_.string() + ".lock", std::strerror(errno));
  // Read afresh under the lock: the change applies to what the file holds
  // now, and a file that cannot be read now is never replaced.
  const auto current = LoadAfresh();
  // LoadAfresh has already recorded the reason.
  if (!current) return false;
  ProfileDocument document = ParseProfile(current->text);
  if (!change(document)) return true;
  const std::filesystem::path target = ProfileWriteTarget(file_);
  RemoveStaleProfileTemporaries(target);
  if (target != file_) RemoveStaleProfileTemporaries(file_);  // left while it was no link
  // Built from the document alone: comments and damaged lines of the old file are not carried
  // over.
  std::string text = FormatProfile(document);
  const std::optional<FileStamp> written = ReplaceProfileFile(target, text);
  if (!written) return NoteWriteFailure(target, std::strerror(errno));
  // Pairs the stamp of the new file with the text just written, so the next query need not read it
  // back.
  Snapshots().Store(file_, std::make_shared<const Snapshot>(written, std::move(text)));
  return true;
}

bool ProfileStore::Write(std::string_view application, std::string_view key, std::string_view value) {
  return Update([&](ProfileDocument& document) {
    auto section = std::find_if(document.begin(), document.end(),
                                [&](const ProfileSection& s) { return s.application == application; });
    if (section == document.end()) {
      document.push_back({std::string(application), {}});
      // push_back may have moved the sections, so the iterator is taken anew.
      section = std::prev(document.end());
    }
    // The first match is enough, since parsing has merged repeated keys and sections. An equal
    // value still returns true and rewrites the file.
    for (ProfileEntry& entry : section->entries) {
      if (entry.key == key) {
        entry.value = value;
        return true;
      }
    }
    section->entries.push_back({std::string(key), std::string(value)});
    return true;
  });
}

bool ProfileStore::DeleteKey(std::string_view application, std::string_view key) {
  return Update([&](ProfileDocument& document) {
    for (ProfileSection& section : document) {
      if (section.application != application) continue;
      const size_t erased =
          std::erase_if(section.entries, [&](const ProfileEntry& e) { return e.key == key; });
      // A section left without entries stays in the document, but FormatProfile leaves it out, so
      // deleting the last key also removes the header.
      return erased > 0;
    }
    return false;
  });
}

bool ProfileStore::DeleteApplication(std::string_view application) {
  return Update([&](ProfileDocument& document) {
    return std::erase_if(document, [&](const ProfileSection& s) { return s.application == application; }) > 0;
  });
}

}  // namespace vexlor::kernel
