// The colour model's attribute strips of bank 01: the attribute bytes of a new
// background column or row, block by block, into the map-update queue; their
// first instructions have no translation, so every call begins in the
// interpreter and translated code takes over where a run of it ends.

#include <vector>

#include "support/code_layout.h"
#include "support/counted_runs.h"
#include "support/fixtures.h"

namespace {

enum class Axis { column, row };

struct Strip {
  const char* name;
  uint16_t stub, entry;
  Axis axis;
  int first, second;              // the entry bytes of a whole block, in cell order
  int pointer_even, pointer_odd;  // the write pointer on return, past 55 + n
};

const Strip kLeft = {"left column", 0x05B9, 0x63F0, Axis::column, 0, 2, 22, 21};
const Strip kRight = {"right column", 0x05CD, 0x68AE, Axis::column, 1, 3, 22, 21};
const Strip kTop = {"top row", 0x05E1, 0x6D84, Axis::row, 0, 1, 24, 25};
const Strip kBottom = {"bottom row", 0x05F5, 0x7114, Axis::row, 2, 3, 24, 23};

int cells(const Strip& s) { return s.axis == Axis::column ? 23 : 25; }
int blocks(const Strip& s) { return s.axis == Axis::column ? 12 : 13; }

TEST(AttributeStrips, TheTranslatedStretchesHoldTheirInstructions) {
  struct Stretch {
    uint16_t first, last;
    int instructions;
  };
  // Untranslated entries, then the bodies (from their first instruction).
  for (const Stretch& s : {Stretch{0x63F0, 0x63F9, 5}, Stretch{0x68AE, 0x68C1, 9}, Stretch{0x6D84, 0x6E9E, 169},
                           Stretch{0x6F55, 0x6F68, 12}, Stretch{0x7114, 0x711F, 6}, Stretch{0x63FB, 0x68AD, 731},
                           Stretch{0x68C2, 0x6D83, 751}, Stretch{0x6E9F, 0x6F54, 114}, Stretch{0x6F69, 0x7113, 264},
                           Stretch{0x7120, 0x74D2, 603}}) {
    EXPECT_EQ(instructions_in(1, s.first, s.last), s.instructions) << std::hex << s.first;
  }
  expect_fixed_instructions(
      {
          {0x63F0, 0x6404, 0xC2, "bit-3 jump"},
          {0x63F0, 0x6432, 0x20, "first page jump"},
          {0x63F0, 0x643E, 0x7E, "second block"},
          {0x63F0, 0x6465, 0x20, "second page jump"},
          {0x63F0, 0x6471, 0x7E, "third block"},
          {0x63F0, 0x6659, 0xC9, "even return"},
          {0x63F0, 0x665A, 0x3E, "odd start"},
          {0x63F0, 0x68AD, 0xC9, "odd return"},
          {0x63F0, 0x663F, 0xE5, "even tail"},
          {0x63F0, 0x6640, 0x26, "even tail"},
          {0x63F0, 0x6642, 0xCB, "even tail"},
          {0x63F0, 0x6644, 0xCB, "even tail"},
          {0x63F0, 0x6653, 0x7E, "even tail resumption"},
          {0x68AE, 0x68C2, 0xC2, "bit-3 jump"},
          {0x68AE, 0x68F1, 0x20, "first page jump"},
          {0x68AE, 0x68FD, 0x7E, "second block"},
          {0x68AE, 0x6925, 0x20, "second page jump"},
          {0x68AE, 0x6931, 0x7E, "third block"},
          {0x68AE, 0x6B23, 0xC9, "even return"},
          {0x68AE, 0x6D83, 0xC9, "odd return"},
          {0x6D84, 0x6D98, 0xC2, "bit-3 jump"},
          {0x6D84, 0x6F54, 0xC9, "even return"},
          {0x6D84, 0x7113, 0xC9, "odd return"},
          {0x7114, 0x7123, 0xFA, "even start"},
          {0x7114, 0x7128, 0xC2, "bit-3 jump"},
          {0x7114, 0x72FE, 0xC9, "even return"},
          {0x7114, 0x74D2, 0xC9, "odd return"},
      },
      1);
  // The names of the bodies and tails lie on operand bytes.
  for (const uint16_t address : {0x63FA, 0x663E, 0x6643}) EXPECT_FALSE(starts_instruction(0x63F0, address, 1));
  EXPECT_FALSE(starts_instruction(0x68AE, 0x6D82, 1));
  EXPECT_FALSE(starts_instruction(0x6D84, 0x6E9E, 1));
  EXPECT_FALSE(starts_instruction(0x6D84, 0x6F66, 1));
}

// A strip's fixture: the colour model, a queue of n cells, the attribute of
// entry e's byte k = 4e + k for e < 64, twelve or thirteen block codes (some
// with bit 7 set) from the map address HL on, the strip's start half chosen by
// bit 3 of its Y (columns) or X (rows), WRAM bank 3 selected before the call.
struct StripRun {
  const Strip& strip;
  bool odd_start;
  uint8_t n;
  uint16_t map;  // the first block's map address
  uint8_t bank;  // its cartridge-RAM bank
};

constexpr uint8_t kCaller = 0x07;

uint8_t block_code(int i) { return uint8_t((i * 5 + 3) % 64 | (i % 2 ? 0x80 : 0)); }

// The map address and bank of block i of the strip (a column steps a page,
// from BF on to A0 of the next bank; a row steps the 16-bit address).
void block_at(const StripRun& r, int i, uint16_t* address, int* bank) {
  *bank = r.bank;
  if (r.strip.axis == Axis::row) {
    *address = uint16_t(r.map + i);
    return;
  }
  int page = (r.map >> 8) + i;
  if (page >= 0xC0) {
    page -= 0x20;
    ++*bank;
  }
  *address = uint16_t(page << 8 | (r.map & 0xFF));
}

void strip_fixture(QVContext* c, const StripRun& r) {
  for (int e = 0; e < 128; ++e) {
    for (int k = 0; k < 4; ++k) wram_byte(c, 4, uint16_t(w_block_attr_table + 4 * e + k)) = uint8_t(4 * e + k);
  }
  for (int i = 0; i < blocks(r.strip); ++i) {
    uint16_t address;
    int bank;
    block_at(r, i, &address, &bank);
    cartridge_ram(c, bank, address) = block_code(i);
  }
  for (int i = 0; i < 0x34; ++i) memory(c, uint16_t(w_bg_update_attrs + i)) = 0xEE;
  memory(c, w_bg_map_updates) = r.n;
  put(c, w_stream_cam_y, {0x01, uint8_t(r.strip.axis == Axis::column && r.odd_start ? 0x48 : 0x40)});
  put(c, w_stream_cam_x, {0x02, uint8_t(r.strip.axis == Axis::row && r.odd_start ? 0x18 : 0x10)});
  memory(c, h_sram_bank) = r.bank;
  qv_write8(c, 0x4100, r.bank);
  qv_write8(c, 0xFF70, 3);
  map_rom_bank(c, kCaller);
  qv_set_hl(c, r.map);
}

// The strip's bytes as the cells expect them: whole blocks give their two
// bytes, the half block at the start or end of the strip one.
std::vector<uint8_t> expected_strip(const StripRun& r) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < blocks(r.strip); ++i) {
    const uint8_t entry = block_code(i) & 0x7F;
    const bool first = !(r.odd_start && i == 0);
    const bool second = !(!r.odd_start && i == blocks(r.strip) - 1);
    if (first) bytes.push_back(uint8_t(4 * entry + r.strip.first));
    if (second) bytes.push_back(uint8_t(4 * entry + r.strip.second));
  }
  return bytes;
}

TEST(AttributeStrips, EachCellGetsItsBlocksAttributeInQueueOrder) {
  std::vector<StripRun> runs;
  for (const Strip* s : {&kLeft, &kRight, &kTop, &kBottom}) {
    for (const bool odd : {false, true}) {
      for (const uint8_t n : {0, 23}) {
        runs.push_back({*s, odd, n, uint16_t(s->axis == Axis::column ? 0xA53C : 0xA710), 2});
      }
    }
  }
  for (const StripRun& r : runs) {
    SCOPED_TRACE(testing::Message() << r.strip.name << (r.odd_start ? " odd" : " even") << " n " << int(r.n));
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, r.strip.stub, [&](QVContext* c) { strip_fixture(c, r); });
    QVContext* c = ctx.get();
    const std::vector<uint8_t> bytes = expected_strip(r);
    ASSERT_EQ(int(bytes.size()), cells(r.strip));
    for (size_t j = 0; j < bytes.size(); ++j) {
      EXPECT_EQ(memory(c, uint16_t(w_bg_update_attrs + r.n + j)), bytes[j]) << "byte " << j;
    }
    // Nothing else of the attribute list, nor the count.
    if (r.n) {
      EXPECT_EQ(memory(c, uint16_t(w_bg_update_attrs + r.n - 1)), 0xEE);
    }
    if (r.n + bytes.size() < 0x34) {
      EXPECT_EQ(memory(c, uint16_t(w_bg_update_attrs + r.n + bytes.size())), 0xEE);
    }
    EXPECT_EQ(memory(c, w_bg_map_updates), r.n);
    EXPECT_EQ(memory(c, w_strip_ptr), 0xC3);
    EXPECT_EQ(memory(c, w_strip_ptr + 1), 0x55 + r.n + (r.odd_start ? r.strip.pointer_odd : r.strip.pointer_even));
    // SVBK 0: WRAM bank 1, whatever was selected before.
    EXPECT_EQ(c->wram_bank, 1);
    // The stub hands back the strip's B = n, DE = the last byte written, HL =
    // the last block read (columns) or one past it (rows).
    EXPECT_EQ(c->b, r.n);
    EXPECT_EQ(de(c), w_bg_update_attrs + r.n + cells(r.strip) - 1);
    uint16_t last;
    int bank;
    block_at(r, r.strip.axis == Axis::column ? blocks(r.strip) - 1 : blocks(r.strip), &last, &bank);
    EXPECT_EQ(qv_hl(c), last);
  }
}

// A column whose first block lies on page BF steps to page A0 of the next
// cartridge-RAM bank after it and leaves that bank selected; one whose last
// block lies on page BF makes no step after it. A row whose first block lies
// at offset F5 reads on into the next page (HL counts as 16 bits).
TEST(AttributeStrips, AColumnCrossesIntoTheNextBankAndARowIntoTheNextPage) {
  struct Case {
    const Strip& strip;
    bool odd_start;
    uint16_t map;
    uint8_t bank, bank_after;
  };
  for (const Case& t :
       {Case{kLeft, false, 0xBF3C, 1, 2}, Case{kRight, true, 0xBF3D, 2, 3}, Case{kLeft, true, 0xB43C, 1, 1},
        Case{kTop, false, 0xA7F5, 3, 3}, Case{kBottom, true, 0xA7F4, 1, 1}}) {
    const StripRun r{t.strip, t.odd_start, 0, t.map, t.bank};
    SCOPED_TRACE(testing::Message() << r.strip.name << " from " << std::hex << t.map);
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, r.strip.stub, [&](QVContext* c) { strip_fixture(c, r); });
    QVContext* c = ctx.get();
    const std::vector<uint8_t> bytes = expected_strip(r);
    for (size_t j = 0; j < bytes.size(); ++j) EXPECT_EQ(memory(c, uint16_t(w_bg_update_attrs + j)),
                                                        bytes[j]) << "byte " << j;
    EXPECT_EQ(memory(c, h_sram_bank), t.bank_after);
    EXPECT_EQ(c->ram_bank, t.bank_after);
  }
}

// Called through its home-bank stub and run by the dispatcher without stops,
// a strip's entry runs in one interpreter run up to the first jump it takes,
// and translated code from there; the odd top row's second half also has no
// translation and runs in a second run to the return.
TEST(AttributeStrips, EachCallBeginsWithOneInterpreterRun) {
  struct Case {
    const Strip& strip;
    bool odd_start;
    uint16_t map;
    int entry_instructions;
    int second_run_instructions;  // at 01:6F55, 0 when there is none
  };
  for (const Case& t :
       {Case{kLeft, false, 0xA53C, 38, 0}, Case{kLeft, false, 0xBF3C, 69, 0}, Case{kLeft, true, 0xA53C, 10, 0},
        Case{kRight, false, 0xA53C, 39, 0}, Case{kRight, false, 0xBF3C, 71, 0}, Case{kRight, true, 0xA53C, 10, 0},
        Case{kTop, false, 0xA710, 283, 0}, Case{kTop, true, 0xA710, 10, 276}, Case{kBottom, false, 0xA710, 309, 0},
        Case{kBottom, true, 0xA710, 10, 0}}) {
    const StripRun r{t.strip, t.odd_start, 0, t.map, 1};
    SCOPED_TRACE(testing::Message() << r.strip.name << (r.odd_start ? " odd" : " even") << " from " << std::hex
                                    << t.map);
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    strip_fixture(c, r);
    qv_write8(c, 0xFF40, 0);  // the LCD off: no frame ends inside the call
    const DispatchedRun run = run_dispatched(c, r.strip.stub);
    EXPECT_TRUE(run.resumed_at.empty());
    std::vector<std::pair<uint16_t, uint64_t>> sites;
    for (const QVFallbackSite& site : c->fallback_sites) {
      if (site.in_use && site.address < 0x8000) sites.push_back({site.address, site.instructions});
    }
    std::vector<std::pair<uint16_t, uint64_t>> expected = {{r.strip.entry, t.entry_instructions}};
    if (t.second_run_instructions) expected.push_back({0x6F55, t.second_run_instructions});
    EXPECT_EQ(sites, expected);
    const std::vector<uint8_t> bytes = expected_strip(r);
    for (size_t j = 0; j < bytes.size(); ++j) EXPECT_EQ(memory(c, uint16_t(w_bg_update_attrs + j)),
                                                        bytes[j]) << "byte " << j;
  }
}

// A run ended by a yield inside a strip resumes through the dispatcher at the
// interrupted address: in the translated function that holds it, which
// finishes the strip as the interpreter would, or, inside an untranslated
// stretch, in a new interpreter run there.
TEST(AttributeStrips, AYieldInsideAStripResumesWhereItStopped) {
  struct Case {
    const Strip& strip;
    bool odd_start;
    uint16_t resume;
    bool interpreted;  // the resumption is a new interpreter run
  };
  for (const Case& t :
       {Case{kLeft, false, 0x63FB, false}, Case{kLeft, false, 0x6640, false}, Case{kLeft, false, 0x6653, false},
        Case{kRight, true, 0x6D83, false}, Case{kTop, false, 0x6EA0, false}, Case{kTop, false, 0x6D98, true}}) {
    const StripRun r{t.strip, t.odd_start, 23, uint16_t(t.strip.axis == Axis::column ? 0xA53C : 0xA710), 1};
    SCOPED_TRACE(testing::Message() << r.strip.name << " resumed at " << std::hex << t.resume);
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    strip_fixture(c, r);
    qv_write8(c, 0xFF40, 0);
    qv_write8(c, 0xFFFF, 0x00);
    memory(c, kTraceReturn) = 0x76;  // HALT: the strip's return ends the run
    push_word(c, kTraceReturn);
    c->pc = r.strip.stub;
    for (int step = 0; c->pc != t.resume || c->rom_bank != 1; ++step) {
      ASSERT_LT(step, 1000) << "never at the resumption point";
      qv_debug_step(c, 1);
    }
    while (!c->halted) {
      qv_reset_frame(c);
      c->stopped = 0;
      qv_dispatch(c, c->pc);
    }
    std::vector<uint16_t> sites;
    for (const QVFallbackSite& site : c->fallback_sites) {
      if (site.in_use && site.address < 0x8000) sites.push_back(site.address);
    }
    EXPECT_EQ(sites, t.interpreted ? std::vector<uint16_t>{t.resume} : std::vector<uint16_t>{});
    const std::vector<uint8_t> bytes = expected_strip(r);
    for (size_t j = 0; j < bytes.size(); ++j) {
      EXPECT_EQ(memory(c, uint16_t(w_bg_update_attrs + r.n + j)), bytes[j]) << "byte " << j;
    }
    EXPECT_EQ(memory(c, w_strip_ptr + 1), 0x55 + r.n + (r.odd_start ? r.strip.pointer_odd : r.strip.pointer_even));
    EXPECT_EQ(c->wram_bank, 1);
  }
}

}  // namespace
