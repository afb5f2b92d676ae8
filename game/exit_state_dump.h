#pragma once
// The JSON state dump asked for at exit (--dump-state), of a normal run or of a
// differential run's translated side.

struct QVContext;

// Writes the dump when a path is given. False, after a line that names the file
// and why the write failed, when it could not be written.
bool write_state_dump_at_exit(QVContext* ctx, const char* path);
