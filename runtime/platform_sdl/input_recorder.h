#pragma once
// The live-input recorder: what keyboard and controller press is written in the
// input-script syntax, anchored to emulated cycles ("c1000:RA:500,..."), so that
// the recording given back with --input replays the same presses at the same
// cycles. One segment is open at a time: the manual bytes since it began.

#include <cstdint>

// Called after every poll with the context's total_cycles. A recording stops at
// the most entries a script holds (QV_MAX_INPUT_SCRIPT_ENTRIES), and says so.
void record_input_step(uint64_t cycles);
// A savestate was loaded over the machine at `cycles`: its cycle count jumps, so
// the recording ends there with a message (what was pressed up to then stays).
void end_input_recording_at_state_load(uint64_t cycles);
// Writes the open segment as one entry (when it pressed anything for a while).
void flush_input_record_segment();
// Writes the open segment and the final newline and closes the file.
void close_input_record_file();
