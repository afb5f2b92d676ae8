#pragma once
// Where battery RAM, clock and savestate files live, the host's persistence
// callbacks, and the transactional writer every persisted save goes through.

#include <cstddef>
#include <cstdint>
#include <string>

struct QVContext;

extern std::string g_persistence_dir;  // absolute and normal; empty: next to the executable

enum QVPersistenceTestTarget : int { QV_PERSIST_BATTERY_RAM = 0, QV_PERSIST_RTC = 1 };

// Takes the advisory lock of the save folder, held for the rest of the run, the
// first time a save file is read or written there. When another instance holds
// it, says so once: both keep saving, each file replaced whole by the last save.
void claim_save_folder();
// Before this instance's first save of a file in the save folder, when it holds
// the folder's lock: removes the stage files that killed writes of that file left
// behind. A second instance that writes the same file at that very moment loses
// that one write, which says so; other files' stages are never touched.
void sweep_leftover_stages(const std::string& path);
// The lexically normal form of a path; empty for a null or empty path.
std::string resolve_writable_path(const char* path);
// One safe file-name component from a save id or title: its last path component,
// with '\', ':' and control bytes replaced by '_'; "game" for an empty id and for
// one that leaves "", "." or "..".
std::string save_file_stem(const std::string& name);
// The file for a stem and extension in the save folder; empty when the joined
// path would lie outside it.
std::string persisted_file_path(const std::string& stem, const char* extension);
std::string sdl_get_persistent_path(const char* save_id, const char* extension);
std::string sdl_get_savestate_path(const QVContext* ctx, int slot);

bool sdl_load_battery_ram(QVContext* ctx, const char* save_id, uint8_t* buffer, size_t length);
bool sdl_save_battery_ram(QVContext* ctx, const char* save_id, const uint8_t* data, size_t length);
bool sdl_load_rtc_data(QVContext* ctx, const char* save_id, uint8_t* buffer, size_t length);
bool sdl_save_rtc_data(QVContext* ctx, const char* save_id, const uint8_t* data, size_t length);

// Stages the data beside the target, flushes it to the disk and replaces the
// target atomically; on any failure the previous file stays and a message says
// which step failed.
bool write_persistence_transaction(const std::string& path, const uint8_t* data, size_t length,
                                   QVPersistenceTestTarget kind);
