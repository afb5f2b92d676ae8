#pragma once
// The values a routine stores into the joypad register P1, in order, and what
// the Super Quorvel wire form of a packet puts there.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "calls.h"
#include "memory/bus.h"

constexpr uint16_t kP1 = 0xFF00;

// True when the instruction at PC stores A into P1: LDH (n),A, LDH (C),A or
// LD (nn),A.
inline bool stores_a_into_p1(QVContext* ctx) {
  const uint16_t pc = ctx->pc;
  switch (qv_peek8(ctx, pc)) {
    case 0xE0: return qv_peek8(ctx, uint16_t(pc + 1)) == 0x00;
    case 0xE2: return ctx->c == 0x00;
    case 0xEA: return qv_peek8(ctx, uint16_t(pc + 1)) == 0x00 && qv_peek8(ctx, uint16_t(pc + 2)) == 0xFF;
    default: return false;
  }
}

// A call run to its return: its P1 stores and its CPU cycles.
struct P1Call {
  std::vector<uint8_t> writes;
  uint64_t cycles = 0;
};

inline P1Call call_noting_p1(QVContext* ctx, uint16_t address, Engine engine) {
  P1Call call;
  call.cycles = call_stopping(ctx, address, engine, {}, [&call](QVContext* c) {
                  if (stores_a_into_p1(c)) call.writes.push_back(c->a);
                }, 4000000).cycles;
  return call;
}

// The fixture and the call on both machines, which must end alike and store
// the same into P1; returns the dispatched call.
inline P1Call p1_call_on_both(Machines& m, uint16_t address, const std::function<void(QVContext*)>& fixture) {
  P1Call interpreted, dispatched;
  fixture(m.interpreted.get());
  interpreted = call_noting_p1(m.interpreted.get(), address, Engine::interpreter);
  fixture(m.dispatched.get());
  dispatched = call_noting_p1(m.dispatched.get(), address, Engine::dispatcher);
  EXPECT_EQ(qv_machine_hash(m.interpreted.get()), qv_machine_hash(m.dispatched.get()))
      << "translated and interpreted runs differ";
  EXPECT_EQ(interpreted.writes, dispatched.writes);
  EXPECT_EQ(interpreted.cycles, dispatched.cycles);
  return dispatched;
}

using XqvPacket = std::array<uint8_t, 16>;

// A packet on the wire: the reset pulse, 128 bits from byte 0 on, lowest bit
// first (P15 low for a 1, P14 low for a 0), the stop bit, both lines high
// after each: 260 stores.
inline std::vector<uint8_t> xqv_wire_form(const XqvPacket& packet) {
  std::vector<uint8_t> writes = {0x00, 0x30};
  for (const uint8_t byte : packet) {
    for (int bit = 0; bit < 8; ++bit) {
      writes.push_back(byte >> bit & 1 ? 0x10 : 0x20);
      writes.push_back(0x30);
    }
  }
  writes.push_back(0x20);
  writes.push_back(0x30);
  return writes;
}

// A one-packet command: the first bytes given, the rest 0.
inline XqvPacket xqv_packet_of(std::initializer_list<uint8_t> first) {
  XqvPacket packet{};
  std::copy(first.begin(), first.end(), packet.begin());
  return packet;
}

// A one-packet command as the bytes the cartridge stores.
inline std::vector<uint8_t> xqv_packet_bytes(std::initializer_list<uint8_t> first) {
  const XqvPacket packet = xqv_packet_of(first);
  return {packet.begin(), packet.end()};
}

// Store sequences one after another.
inline std::vector<uint8_t> joined(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (const std::vector<uint8_t>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
