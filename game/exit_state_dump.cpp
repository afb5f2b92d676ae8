/*
 * Writes a context's state as JSON, counting no path as success and wording a failure from its
 * error number.
 */
#include "exit_state_dump.h"

#include <cstdio>
#include <cstring>

#include "state/json_dump.h"

bool write_state_dump_at_exit(QVContext* ctx, const char* path) {
  int error = 0;
  if (!path || qv_context_write_state_json(ctx, path, &error)) return true;
  std::fprintf(stderr, "Failed to write state snapshot: %s: %s\n", path, std::strerror(error));
  return false;
}
