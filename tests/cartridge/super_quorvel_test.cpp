// The Super Quorvel link on the monochrome model: the packet sender's wire
// form, the two busy waits' cycle counts, the detection without an adapter,
// and the palette commands with and without one.

#include "support/p1_writes.h"

namespace {

constexpr uint16_t kCommandInRam = w_block_table;  // a command written there by the fixture
constexpr uint8_t kCallerC = 0x5C;
constexpr uint16_t kCallerDe = 0x1234, kCallerHl = 0x5678;

// Interrupts off, so that only the routine's own stores reach P1.
void no_interrupts(QVContext* c) { c->ime = 0; }

void put_packets(QVContext* c, const std::vector<XqvPacket>& packets, uint8_t count) {
  uint16_t at = kCommandInRam;
  for (const XqvPacket& packet : packets) {
    for (const uint8_t byte : packet) memory(c, at++) = byte;
  }
  memory(c, kCommandInRam) = uint8_t((memory(c, kCommandInRam) & 0xF8) | count);
}

// Commands of 1, 2 and 0 packets: each packet on the wire, the short delay
// only between two; HL past the last packet, A = $30, B = C = E = 0, Z; with a
// count of 0 nothing is written and HL stays.
TEST(XqvPacketSender, SendsEachPacketOfTheCommandOnTheWire) {
  const XqvPacket first = xqv_packet_of({0x79, 0x5D, 0x08, 0x00, 0x0B, 0xA5, 0xFF, 0x01, 0x80});
  const XqvPacket second = xqv_packet_of({0xC3, 0x0F, 0xF0, 0x5A});
  struct Case {
    uint8_t count;
    std::vector<uint8_t> writes;
    uint64_t delays;  // passes of the short delay between packets
  };
  const Case cases[] = {{1, xqv_wire_form(first), 0},
                        {2, joined({xqv_wire_form(xqv_packet_of({0x7A, 0x5D, 0x08, 0x00, 0x0B, 0xA5, 0xFF, 0x01, 0x80})),
                                    xqv_wire_form(second)}),
                         1},
                        {0, {}, 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(int(t.count));
    Machines m(QV_TEST_MONOCHROME);
    const P1Call call = p1_call_on_both(m, xqv_send_packet, [&](QVContext* c) {
      no_interrupts(c);
      put_packets(c, {first, second}, t.count);
      c->h = kCommandInRam >> 8;
      c->l = kCommandInRam & 0xFF;
    });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.writes, t.writes);
    EXPECT_EQ(qv_hl(c), kCommandInRam + 16 * t.count);
    EXPECT_EQ(c->a, t.count == 0 ? 0x00 : 0x30);
    EXPECT_EQ(c->f_z, 1);
    if (t.count != 0) {
      EXPECT_EQ(bc(c), 0);
      EXPECT_EQ(c->e, 0);
      EXPECT_EQ(c->io[0x00], 0x30) << "both lines high at the end";
    }
    EXPECT_EQ(call.cycles > 280000, t.delays == 1);
  }
}

// 7000 passes of 40 cycles, the last 36, after the 12-cycle load, to the
// 16-cycle return; a unit of the long wait is 1750 such passes and 70,036
// cycles in all, the last unit's loop test 4 cycles shorter.
TEST(XqvDelays, TakeTheirCountedCycles) {
  struct Case {
    uint16_t routine, units;
    uint64_t cycles;
  };
  const Case cases[] = {{xqv_delay, 0, 12 + 7000 * 40 - 4 + 16},
                        {xqv_delay_frames, 1, 70036 - 4 + 16},
                        {xqv_delay_frames, 2, 2 * 70036 - 4 + 16},
                        {xqv_delay_frames, 10, 10 * 70036 - 4 + 16}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.routine << " " << std::dec << t.units);
    Machines m(QV_TEST_MONOCHROME);
    const P1Call call = p1_call_on_both(m, t.routine, [&](QVContext* c) {
      no_interrupts(c);
      c->b = uint8_t(t.units >> 8);
      c->c = uint8_t(t.units);
    });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.cycles, t.cycles);
    EXPECT_TRUE(call.writes.empty());
    EXPECT_EQ(c->a, 0);
    EXPECT_EQ(de(c), 0);
    EXPECT_EQ(c->f_z, 1);
    if (t.units != 0) {
      EXPECT_EQ(bc(c), 0);
    }
  }
}

// No adapter answers: the detection packet with parameter 1, step 3's four
// line writes, the one with parameter 0; carry clear, A = 0.
TEST(XqvDetection, FindsNoAdapter) {
  Machines m(QV_TEST_MONOCHROME);
  const P1Call call = p1_call_on_both(m, xqv_detect, [](QVContext* c) {
    no_interrupts(c);
    c->f_c = 1;
  });
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(call.writes, joined({xqv_wire_form(xqv_packet_of({0x89, 0x01})), {0x20, 0x30, 0x10, 0x30},
                                 xqv_wire_form(xqv_packet_of({0x89, 0x00}))}));
  EXPECT_EQ(c->f_c, 0);
  EXPECT_EQ(c->a, 0);
}

// Entry n of a table as the packet the palette commands send.
XqvPacket palette_select(uint8_t p0, uint8_t p1, uint8_t p2, uint8_t p3, uint8_t control) {
  return xqv_packet_of({0x51, p0, 0, p1, 0, p2, 0, p3, 0, control});
}

// Without an adapter: A = 0, Z, C clear, B = the entry, nothing else changed,
// no bank switched, nothing on P1. With one: bank 17 mapped for the call of its
// routine, the entry's packet on the wire, the caller's bank back in both
// places, A = that bank, Z and C clear, B = C = E = 0, HL past the entry.
TEST(XqvPaletteCommands, SendTheEntryOnlyWithAnAdapter) {
  struct Case {
    uint16_t routine;
    uint8_t entry;
    XqvPacket packet;
    uint16_t after;  // the byte after the entry in bank 17
  };
  const Case cases[] = {
      {xqv_command, 0, palette_select(0x00, 0, 0, 0, 0xC0), 0x435E},
      {xqv_command, 14, palette_select(0x1F, 0, 0, 0, 0x80), 0x443E},
      {xqv_packet, 7, palette_select(0x15, 0x02, 0x04, 0x03, 0x86), 0x41EE},
      {xqv_packet, 29, palette_select(0x0F, 0x10, 0x11, 0x12, 0x9C), 0x434E},
  };
  for (const Case& t : cases) {
    for (const uint8_t adapter : {0, 1}) {
      SCOPED_TRACE(testing::Message() << std::hex << t.routine << " entry " << int(t.entry) << " adapter "
                                      << int(adapter));
      Machines m(QV_TEST_MONOCHROME);
      const P1Call call = p1_call_on_both(m, t.routine, [&](QVContext* c) {
        no_interrupts(c);
        far_call_caller(c);
        memory(c, h_xqv_flag) = adapter;
        c->a = t.entry;
        c->c = kCallerC;
        c->d = kCallerDe >> 8;
        c->e = kCallerDe & 0xFF;
        c->h = kCallerHl >> 8;
        c->l = kCallerHl & 0xFF;
      });
      QVContext* c = m.dispatched.get();
      expect_caller_bank(c);
      EXPECT_EQ(c->f_z, adapter ? 0 : 1);
      EXPECT_EQ(c->f_c, 0);
      if (adapter) {
        EXPECT_EQ(call.writes, xqv_wire_form(t.packet));
        EXPECT_EQ(c->a, kCallerBank);
        EXPECT_EQ(bc(c), 0);
        EXPECT_EQ(c->e, 0);
        EXPECT_EQ(qv_hl(c), t.after);
      } else {
        EXPECT_TRUE(call.writes.empty());
        EXPECT_EQ(c->a, 0);
        EXPECT_EQ(c->b, t.entry);
        EXPECT_EQ(c->c, kCallerC);
        EXPECT_EQ(de(c), kCallerDe);
        EXPECT_EQ(qv_hl(c), kCallerHl);
      }
    }
  }
}

}  // namespace
