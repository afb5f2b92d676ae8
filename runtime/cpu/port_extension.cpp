/*
 * Answers port calls by status alone: input is checked for an attached module first and then for
 * its code, and its value is never read or stored.
 */
#include "cpu/port_extension.h"

#include <cstring>

#include "core/context.h"

uint32_t vxrt_port_input(QVContext* ctx, const QVPortInput* input) {
  if (!ctx || !ctx->port_module) return QV_PORT_STATUS_NO_MODULE;
  if (!input || input->code > 10) return QV_PORT_STATUS_INVALID;
  return QV_PORT_STATUS_DELIVERED;
}

QVPortSnapshot* vxrt_port_snapshot(QVPortSnapshot* snapshot, QVContext*) {
  if (snapshot) std::memset(snapshot, 0, sizeof(*snapshot));
  return snapshot;
}

void vxrt_port_detach(QVContext* ctx) {
  if (ctx) ctx->port_module = nullptr;
}
