// Save-file names and folders, the battery RAM and clock callbacks, and the
// transaction that replaces a persisted file.

#include "save_files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "core/context.h"
#include "memory/cartridge_header.h"
#include "sdl_text.h"
#include "state/persistence.h"
#include "state/regular_file.h"
#include "state/staged_file.h"

namespace fs = std::filesystem;

// Holds an absolute path once set, so a later change of the working directory does not move the
// saves.
std::string g_persistence_dir;

namespace {

constexpr char kFallbackStem[] = "game";

// The save folder whose advisory lock this process holds or asked for, and the
// descriptor that holds it (-1: none).
bool g_save_folder_claimed = false;
fs::path g_claimed_save_folder;
int g_save_folder_lock = -1;
// The files of the claimed folder whose leftover stage files are gone.
std::set<std::string> g_swept_save_files;

// The save directory, else the executable's folder; empty: the working directory.
fs::path save_folder() {
  if (!g_persistence_dir.empty()) return g_persistence_dir;
  return take_sdl_text(SDL_GetBasePath());
}

const char* kind_name(QVPersistenceTestTarget kind) { return kind == QV_PERSIST_RTC ? "RTC data" : "battery RAM"; }

// Reads exactly `length` bytes and the end of the file; any other size,
// something other than a file in its place or a file that cannot be read is
// rejected.
bool load_persisted_file(QVContext* ctx, const char* save_id, uint8_t* buffer, size_t length, const char* extension,
                         QVPersistenceTestTarget kind) {
  // Loading claims the folder as well, so a second instance is reported before anything has been
  // saved.
  claim_save_folder();
  const std::string path = sdl_get_persistent_path(save_id, extension);
  if (path.empty()) return false;
  std::string problem;
  const QVFile file = open_regular_file(path, &problem);
  if (file) {
    // The bytes go through a temporary, so a rejected file leaves the caller's buffer untouched.
    std::vector<uint8_t> data(length);
    // The read alone would accept a longer file, so one more byte is tried and must give the end
    // of the file.
    if (std::fread(data.data(), 1, length, file.get()) == length && std::fgetc(file.get()) == EOF) {
      std::memcpy(buffer, data.data(), length);
      return true;
    }
    problem = "expected exactly " + std::to_string(length) + " bytes";
  } else if (problem.empty()) {
    return false;  // no save yet
  }
  // A save that does not exist yet has returned above without setting this.
  if (ctx) ctx->persistence_rejected = 1;
  std::fprintf(stderr, "[VXRT] Rejected %s '%s': %s; automatic persistence overwrite suppressed\n", kind_name(kind),
               path.c_str(), problem.c_str());
  return false;
}

bool save_persisted_file(const char* save_id, const uint8_t* data, size_t length, const char* extension,
                         QVPersistenceTestTarget kind) {
  claim_save_folder();
  const std::string path = sdl_get_persistent_path(save_id, extension);
  if (path.empty()) {
    std::fprintf(stderr, "[VXRT] %s transaction v1 has no file name inside the save folder; previous file retained\n",
                 kind_name(kind));
    return false;
  }
  // Comes after the claim, whose lock it depends on, and before the write creates a stage file of
  // its own.
  sweep_leftover_stages(path);
  return write_persistence_transaction(path, data, length, kind);
}

}  // namespace

void claim_save_folder() {
  fs::path folder = save_folder().lexically_normal();
  // An empty path stands for the working directory but cannot be opened, so it needs a name.
  if (folder.empty()) folder = ".";
  // Also returns when the lock was not obtained for this folder, so the warning below appears once
  // and not at every save.
  if (g_save_folder_claimed && folder == g_claimed_save_folder) return;
  // Closing the descriptor gives up the lock on the former folder.
  if (g_save_folder_lock >= 0) ::close(g_save_folder_lock);
  g_save_folder_claimed = true;
  g_claimed_save_folder = folder;
  // The set covers one claimed folder only; a new claim starts its sweeps afresh.
  g_swept_save_files.clear();
  g_save_folder_lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (g_save_folder_lock < 0) return;  // no folder: the saves themselves report it
  // LOCK_NB makes the call return at once instead of waiting for the other instance. On success
  // the descriptor stays open, because the lock lasts only as long as it does.
  if (::flock(g_save_folder_lock, LOCK_EX | LOCK_NB) == 0) return;
  // Other errors, such as a file system without locks, pass silently: saving still works, and only
  // the sweep is left out.
  if (errno == EWOULDBLOCK) {
    std::fprintf(stderr,
                 "[VXRT] The save folder '%s' is in use by another instance: whichever saves last replaces the "
                 "other's files, each of them whole\n",
                 folder.c_str());
  }
  ::close(g_save_folder_lock);
  g_save_folder_lock = -1;
}

void sweep_leftover_stages(const std::string& path) {
  // Without the lock, a stage file found here could belong to another instance in the middle of a
  // save, so nothing is removed. The insert succeeds once for each path, which limits the sweep to
  // the first save of each file.
  if (g_save_folder_lock < 0 || !g_swept_save_files.insert(path).second) return;
  qv_remove_leftover_stage_files(path);
}

std::string resolve_writable_path(const char* path) {
  if (!path || !path[0]) return {};
  return fs::path(path).lexically_normal().string();
}

std::string save_file_stem(const std::string& name) {
  // Without a slash, find_last_of returns npos, and npos + 1 wraps to 0, which keeps the whole
  // name. "a/b" gives "b".
  std::string stem = name.substr(name.find_last_of('/') + 1);
  for (char& c : stem) {
    const auto byte = static_cast<unsigned char>(c);
    // "a:b" becomes "a_b". Bytes from 0x80 up are kept, so UTF-8 names survive.
    if (c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F) c = '_';
  }
  // Tested after the cut, so a name that ends in a slash also gets the fallback. The dot names
  // would mean a folder.
  if (stem.empty() || stem == "." || stem == "..") return kFallbackStem;
  return stem;
}

std::string persisted_file_path(const std::string& stem, const char* extension) {
  fs::path folder = save_folder().lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();  // "dir/" names "dir"
  const fs::path file = (folder / (save_file_stem(stem) + extension)).lexically_normal();
  // The stem has no slash left, but an extension with path parts could still lead elsewhere; the
  // empty result tells the callers that there is no usable name. For the working directory both
  // sides are empty and match.
  if (file.parent_path() != folder) return {};
  return file.string();
}

std::string sdl_get_persistent_path(const char* save_id, const char* extension) {
  // A null name becomes the fallback stem, so the result is then "game.sav" for a null extension
  // too.
  return persisted_file_path(save_id ? save_id : "", extension ? extension : ".sav");
}

std::string sdl_get_savestate_path(const QVContext* ctx, int slot) {
  // Slots are clamped to 0-9 and numbered from 1 in the file name: slot 0 gives ".state1", slot 9
  // gives ".state10", and so does slot 12.
  const int number = (slot < 0 ? 0 : slot > 9 ? 9 : slot) + 1;
  std::string stem = ctx ? ctx->save_id : "";
  // The title stands in only when there is no save id, and the size check makes sure that the ROM
  // reaches to the end of the title field.
  if (ctx && stem.empty() && ctx->rom && ctx->rom_size >= QV_HEADER_TITLE_END) {
    char title[QV_ROM_TITLE_SIZE];
    qv_context_get_rom_title(ctx, title);
    stem = title;
  }
  return persisted_file_path(stem, (".state" + std::to_string(number)).c_str());
}

bool sdl_load_battery_ram(QVContext* ctx, const char* save_id, uint8_t* buffer, size_t length) {
  return load_persisted_file(ctx, save_id, buffer, length, ".sav", QV_PERSIST_BATTERY_RAM);
}

bool sdl_save_battery_ram(QVContext*, const char* save_id, const uint8_t* data, size_t length) {
  return save_persisted_file(save_id, data, length, ".sav", QV_PERSIST_BATTERY_RAM);
}

bool sdl_load_rtc_data(QVContext* ctx, const char* save_id, uint8_t* buffer, size_t length) {
  return load_persisted_file(ctx, save_id, buffer, length, ".rtc", QV_PERSIST_RTC);
}

bool sdl_save_rtc_data(QVContext*, const char* save_id, const uint8_t* data, size_t length) {
  return save_persisted_file(save_id, data, length, ".rtc", QV_PERSIST_RTC);
}

bool write_persistence_transaction(const std::string& path, const uint8_t* data, size_t length,
                                   QVPersistenceTestTarget kind) {
  const QVStagedWriteResult result = qv_write_staged_file(path, data, length);
  const char* name = kind_name(kind);
  const char* stage = result.stage_path.c_str();
  switch (result.failed_step) {
    case QVStagedStep::none:
      return true;
    case QVStagedStep::open_stage:
      std::fprintf(stderr, "[VXRT] %s transaction v1 could not stage '%s': %s; previous file retained\n", name, stage,
                   std::strerror(result.error));
      return false;
    // These three steps come before the rename, so the target still holds the previous data, and
    // they share one message with the byte counts.
    case QVStagedStep::write:
    case QVStagedStep::sync:
    case QVStagedStep::close:
      std::fprintf(stderr,
                   "[VXRT] %s transaction v1 rejected staged write '%s' (expected %zu bytes, wrote %zu): %s; "
                   "previous file retained\n",
                   name, stage, length, result.bytes_written, std::strerror(result.error));
      return false;
    case QVStagedStep::rename:
      std::fprintf(stderr, "[VXRT] %s transaction v1 could not atomically replace '%s': %s; previous file retained\n",
                   name, path.c_str(), std::strerror(result.error));
      return false;
    case QVStagedStep::sync_folder:
      // The target holds the new data; only the rename's durability is in doubt.
      std::fprintf(stderr, "[VXRT] %s transaction v1 replaced '%s' but could not flush its folder: %s\n", name,
                   path.c_str(), std::strerror(result.error));
      return true;
  }
  // Reached only if the step is none of the values above; it counts as a failure.
  return false;
}

bool qv_platform_check_save_folder(const QVContext* ctx) {
  char save_id[QV_SAVE_ID_SIZE];
  qv_context_get_save_id(ctx, save_id);
  // Built the same way as for a battery save, so the folder probed is the one the save will use.
  const std::string path = sdl_get_persistent_path(save_id, ".sav");
  if (path.empty()) return true;  // no file there: the save itself says so
  const int error = qv_probe_stage_file(path);
  if (error == 0) return true;
  std::fprintf(stderr, "[VXRT] The save folder '%s' cannot be written (%s): battery RAM is not saved until it can be\n",
               fs::path(path).parent_path().c_str(), std::strerror(error));
  return false;
}

bool qv_platform_set_persistence_dir(const char* path) {
  if (!path || !path[0]) {
    g_persistence_dir.clear();
    return true;
  }
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error).lexically_normal();
  // A refused path leaves the former directory in force.
  if (error || !fs::is_directory(absolute, error)) return false;
  // No lock is taken here; the next load or save notices the changed folder and claims it.
  g_persistence_dir = absolute.string();
  return true;
}
