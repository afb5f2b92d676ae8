#pragma once
// Battery RAM written while the game runs, so that a crash, a kill or a power cut
// loses little of a session: once the cartridge RAM has changed and then stayed
// unchanged for a second, or, while it keeps changing, 30 seconds after its first
// change not yet written. A write that fails is tried again every 30 seconds,
// whether or not the RAM changes again, so that space freed on the disk is used
// before a crash. The times are the player's (wall-clock) milliseconds. The
// clock record goes with it; the exit writes both again only when they changed
// since (qv_context_save_ram_if_changed).

#include <cstddef>
#include <cstdint>
#include <vector>

struct QVContext;

class BatteryAutosave {
 public:
  static constexpr uint64_t kSettledMs = 1000;
  static constexpr uint64_t kLongestUnsavedMs = 30000;
  static constexpr uint64_t kRetryMs = 30000;

  // Starts from the RAM as it stands (as it was loaded).
  BatteryAutosave(const uint8_t* ram, size_t size) : seen_(ram, ram + size) {}

  // Looks at the RAM, of the size given at the start, at `now_ms`; true when it
  // is due to be written.
  bool due(const uint8_t* ram, uint64_t now_ms);
  // After a write at `now_ms`: the RAM as last looked at counts as written when
  // it succeeded; else the write is due again kRetryMs later.
  void attempted(bool saved, uint64_t now_ms);

 private:
  std::vector<uint8_t> seen_;  // the RAM at the last look
  bool unsaved_ = false;
  bool failed_ = false;           // the last write failed
  uint64_t first_change_ms_ = 0;  // of the changes not yet written
  uint64_t last_change_ms_ = 0;
  uint64_t failed_ms_ = 0;  // when the last write failed
};

// Writes the context's battery RAM and clock through the host when they are due;
// never for a cartridge without a battery or after a rejected load, whose file
// must not be overwritten.
void save_battery_ram_when_due(QVContext* ctx, BatteryAutosave* autosave, uint64_t now_ms);
