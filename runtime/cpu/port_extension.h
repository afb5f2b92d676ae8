#pragma once
// Hooks for an optional port module. Nothing in this system attaches one, so
// every hook takes its no-module path.

#include <cstdint>

struct QVContext;

struct QVPortInput {
  uint32_t code;  // valid codes 0 to 10
  uint32_t value;
};

struct QVPortSnapshot {
  uint64_t words[7];  // byte 48: 1 when a module captures joypad input
};

constexpr uint32_t QV_PORT_STATUS_DELIVERED = 0;
constexpr uint32_t QV_PORT_STATUS_INVALID = 1;
constexpr uint32_t QV_PORT_STATUS_NO_MODULE = 6;

uint32_t vxrt_port_input(QVContext* ctx, const QVPortInput* input);
QVPortSnapshot* vxrt_port_snapshot(QVPortSnapshot* snapshot, QVContext* ctx);
void vxrt_port_detach(QVContext* ctx);
