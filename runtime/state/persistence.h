#pragma once
// Battery RAM and clock persistence through the host callbacks. Battery RAM is
// stored raw under the save id; the clock as a 40-byte record (state/rtc_record.h)
// for the cartridge types with a clock. A record that is refused marks the
// context's persisted data as rejected, which suppresses the save at exit.

#include <cstddef>
#include <cstdint>

struct QVContext;

constexpr size_t QV_SAVE_ID_SIZE = 64;

// The save id, or the header title when the save id is empty.
void qv_context_get_save_id(const QVContext* ctx, char out[QV_SAVE_ID_SIZE]);

// Each loads under the save id and, when nothing loads and the save id is set and
// differs from the header title, under the title. True when something loaded.
bool qv_context_try_load_battery_ram(QVContext* ctx);
bool qv_context_try_load_rtc(QVContext* ctx);

// Whether the context keeps its cartridge RAM: a battery cartridge with RAM and
// a host callback to store it. Only such cartridges load their RAM, so saving
// any other's would overwrite the save file of the same id.
bool qv_context_has_battery_save(const QVContext* ctx);
// Stores battery RAM through the host; refused after a rejected load.
bool qv_context_save_battery_snapshot(QVContext* ctx, const uint8_t* data, size_t length);
// Saves battery RAM and, for cartridges with a clock, the clock record; true
// when everything that had to be saved was saved.
bool qv_context_save_ram(QVContext* ctx);

// What was last loaded or written, which tells whether the RAM and the clock
// carry a change of this context's own: each load of a cartridge notes them as
// the load leaves them (without a file, the RAM as created and the clock as
// started), each successful write notes what it wrote. The clock counts as its
// record would be written, less the save time that every write stamps anew;
// its registers and the cycles toward its next second are its own, also when
// they advanced by themselves while it ran.
//
// Loads the battery RAM and the clock (each as its loader above) and notes
// them, or forgets what was noted when the context has no cartridge RAM.
void qv_context_load_persisted(QVContext* ctx);
void qv_context_forget_persisted(QVContext* ctx);
// Whether the battery RAM (byte for byte) or, on a cartridge with a clock, the
// clock record differs from what was last loaded or written; true when that is
// not known.
bool qv_context_persisted_changed(const QVContext* ctx);
// The save at exit: saves as qv_context_save_ram when something changed, else
// writes nothing, so that a file another instance wrote meanwhile is kept, and
// says so; true when nothing failed.
bool qv_context_save_ram_if_changed(QVContext* ctx);
