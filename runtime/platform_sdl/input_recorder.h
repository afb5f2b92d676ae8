#pragma once
// The live-input recorder: what keyboard and controller press is written in the
// input-script syntax, anchored to emulated cycles ("c1000:RA:500,..."), so that
// the recording given back with --input replays the same presses at the same
// cycles. One segment is open at a time: the manual bytes since it began.

#include <cstdint>

// Called after every poll with the context's total_cycles.
void record_input_step(uint64_t cycles);
// Writes the open segment as one entry (when it pressed anything for a while).
void flush_input_record_segment();
// Writes the open segment and the final newline and closes the file.
void close_input_record_file();
