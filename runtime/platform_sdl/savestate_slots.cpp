/*
 * Saves, loads and deletes savestate files by zero-based slot and leaves the outcome of each
 * attempt as text in the shared g_savestate_status. Each operation gets its file from
 * sdl_get_savestate_path, treats an empty path as a failure without trying the file operation, and
 * ends in set_savestate_status. A successful load also brings the host's recording, sound and
 * picture state into line.
 */
#include "savestate_slots.h"

#include <cstdio>
#include <filesystem>

#include "audio_output.h"
#include "core/context.h"
#include "input_recorder.h"
#include "presentation.h"
#include "save_files.h"
#include "state/savestate.h"

int g_savestate_slot = 0;
std::string g_savestate_status;

void save_savestate_slot(QVContext* ctx, int slot) {
  if (!ctx) {
    set_savestate_status("Save", slot, false, "No active game context");
    return;
  }
  // The lock is claimed first because the sweep removes leftover stages only for the instance that
  // holds it.
  claim_save_folder();
  const std::string path = sdl_get_savestate_path(ctx, slot);
  if (!path.empty()) sweep_leftover_stages(path);
  set_savestate_status("Save", slot, !path.empty() && qv_context_save_state_file(ctx, path.c_str()), path);
}

void load_savestate_slot(QVContext* ctx, int slot) {
  if (!ctx) {
    set_savestate_status("Load", slot, false, "No active game context");
    return;
  }
  const std::string path = sdl_get_savestate_path(ctx, slot);
  const uint64_t cycles_before = ctx->total_cycles;
  const bool loaded = !path.empty() && qv_context_load_state_file(ctx, path.c_str());
  if (loaded) {
    end_input_recording_at_state_load(cycles_before);
    reset_audio_output_buffer(true);
    g_last_guest_framebuffer_valid = false;
    g_present_count = ctx->completed_frames;
  }
  set_savestate_status("Load", slot, loaded, path);
}

void delete_savestate_slot(QVContext* ctx, int slot) {
  if (!ctx) {
    set_savestate_status("Delete", slot, false, "No active game context");
    return;
  }
  const std::string path = sdl_get_savestate_path(ctx, slot);
  std::error_code error;
  if (!path.empty() && std::filesystem::remove(path, error)) {
    set_savestate_status("Delete", slot, true, path);
  } else {
    // remove also returns false for a missing file, but sets the code only on a real error; a
    // clear code means there was nothing to delete.
    set_savestate_status("Delete", slot, false, error ? path : "Slot file does not exist");
  }
}

void set_savestate_status(const char* operation, int slot, bool success, const std::string& detail) {
  char text[512];
  std::snprintf(text, sizeof(text), "%s slot %d %s%s%s", operation ? operation : "Savestate", slot + 1,
                success ? "succeeded" : "failed", detail.empty() ? "" : ": ", detail.c_str());
  g_savestate_status = text;
}
