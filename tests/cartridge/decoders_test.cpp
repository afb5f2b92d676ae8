// The run-length decoders: the two-plane tile decoders with their windows,
// and the byte decoders with and without their bank switch.

#include "support/code_layout.h"
#include "support/counted_runs.h"
#include "support/drawn_tiles.h"
#include "support/fixtures.h"

namespace {

// Feeds small run-length streams to the cartridge's decoders and checks the bytes written, the
// registers left behind and the instruction addresses relied on. A control byte of 01-7F repeats
// the next value that many times, one with bit 7 set copies literal bytes, and 00 ends the stream.
// put_stream places the stream at kStream and points HL at it, while preset fills the target with
// kUntouched so that skipped or stray bytes show. The two-plane decoders fill the even addresses
// of a window before the odd ones; the byte decoders write straight on from BC.
constexpr uint16_t kStream = 0xC000;
constexpr uint8_t kUntouched = 0x5A;

// A stream of runs: each pair is (count 1-127, value).
std::vector<uint8_t> repeat_runs(int count, uint8_t value) {
  std::vector<uint8_t> stream;
  for (; count > 0; count -= 127) {
    // A control byte holds at most 127 copies, so longer counts are split: 0x210 (528) becomes
    // four runs of 127 and one of 20. No end byte is added; callers append 00 where the stream
    // needs one.
    stream.push_back(uint8_t(count < 127 ? count : 127));
    stream.push_back(value);
  }
  return stream;
}

std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void put_stream(QVContext* ctx, const std::vector<uint8_t>& stream) {
  uint16_t at = kStream;
  for (uint8_t byte : stream) memory(ctx, at++) = byte;
  qv_set_hl(ctx, kStream);
}

// The end is exclusive: 0x8000 to 0x8010 fills sixteen bytes and leaves 0x8010 alone.
void preset(QVContext* ctx, uint16_t first, uint16_t end) {
  for (uint32_t a = first; a < end; ++a) memory(ctx, uint16_t(a)) = kUntouched;
}

// The end page is the one after the window: pages 0x80 and 0x84 stand for 8000-83FF.
struct Member {
  uint16_t entry;
  uint8_t start_page, end_page;
};

// Keep these in address order, since the layout test works out each entry from its index: the
// eleventh is 0x1783 + 10 * 0x3A = 0x19C7.
const Member kMembers[] = {
    {0x1783, 0x80, 0x98}, {0x17BD, 0x8C, 0x8E}, {0x17F7, 0x80, 0x8A}, {0x1831, 0x80, 0x84},
    {0x186B, 0xDC, 0xE0}, {0x18A5, 0x8A, 0x8C}, {0x18DF, 0x8A, 0x90}, {0x1919, 0x8E, 0x90},
    {0x1953, 0x90, 0x98}, {0x198D, 0x90, 0x95}, {0x19C7, 0x95, 0x98},
};

TEST(TwoPlaneDecoders, ElevenMembersDifferOnlyInTheirPages) {
  for (const Member& m : kMembers) {
    EXPECT_EQ(m.entry, 0x1783 + 0x3A * (&m - kMembers));
    for (int offset = 0; offset < 0x3A; ++offset) {
      // The first member is the template. Only three operands holding the start page and two
      // holding the end page may differ from it.
      uint8_t expected = rom_data[0x1783 + offset];
      if (offset == 0x02 || offset == 0x1C || offset == 0x34) expected = m.start_page;
      if (offset == 0x13 || offset == 0x2B) expected = m.end_page;
      EXPECT_EQ(rom_data[m.entry + offset], expected) << std::hex << m.entry << " + " << offset;
    }
  }
  expect_fixed_instructions({
      {0x1783, 0x17BD, 0x01, "the next member"},
      {0x19C7, 0x1A01, 0x3E, "the map fills after the last member"},
  });
}

TEST(TwoPlaneDecoders, EvenBytesFirstThenTheOddOnes) {
  struct Case {
    const char* name;
    std::vector<uint8_t> stream;
    std::vector<ByteAt> written;
    uint16_t hl_after;  // offset into the stream
  };
  const Case cases[] = {
      {"repeat run", {0x03, 0xAA, 0x00}, {{0x8000, 0xAA}, {0x8002, 0xAA}, {0x8004, 0xAA}}, 3},
      {"literal run", {0x82, 0x11, 0x22, 0x00}, {{0x8000, 0x11}, {0x8002, 0x22}}, 4},
      {"zero bytes do not end it", {0x02, 0x00, 0x01, 0x33, 0x00}, {{0x8000, 0}, {0x8002, 0}, {0x8004, 0x33}}, 5},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, decode_tiles_8000_97ff, [&](QVContext* c) {
      // Turns the LCD off, as video memory does not accept writes at every moment while it is on.
      qv_write8(c, 0xFF40, 0x00);
      preset(c, 0x8000, 0x8010);
      put_stream(c, t.stream);
    });
    QVContext* c = ctx.get();
    std::vector<ByteAt> expected;
    // Starts with all sixteen bytes untouched and lays the case's writes over them, so a write to
    // an odd address fails too. Addresses in written must stay below 0x8010.
    for (uint16_t a = 0x8000; a < 0x8010; ++a) expected.push_back({a, kUntouched});
    for (const ByteAt& byte : t.written) expected[byte.address - 0x8000].value = byte.value;
    expect_bytes(c, expected);
    EXPECT_EQ(qv_hl(c), kStream + t.hl_after) << t.name;
    // A zero control byte leaves A at 0 with Z set, and HL just past it; a stop at the window's
    // end leaves other values.
    EXPECT_EQ(c->a, 0) << t.name;
    EXPECT_EQ(c->f_z, 1) << t.name;
  }
}

TEST(TwoPlaneDecoders, ARunGoesOnFromTheLastEvenByteToTheFirstOddOnes) {
  // 0xBFF even bytes reach 97FC; the run of 5 writes 97FE, 8001, 8003, 8005, 8007.
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, decode_tiles_8000_97ff, [](QVContext* c) {
    qv_write8(c, 0xFF40, 0x00);
    preset(c, 0x8000, 0x8010);
    preset(c, 0x97F0, 0x9800);
    put_stream(c, repeat_runs(0xBFF, 0x11) + std::vector<uint8_t>{0x05, 0x77, 0x00});
  });
  expect_bytes(ctx.get(), {{0x97FC, 0x11}, {0x97FD, kUntouched}, {0x97FE, 0x77}, {0x97FF, kUntouched},
                           {0x8000, 0x11}, {0x8001, 0x77}, {0x8003, 0x77}, {0x8005, 0x77}, {0x8007, 0x77},
                           {0x8009, kUntouched}});
}

TEST(TwoPlaneDecoders, StopsAtTheWindowsLastOddByteInsideTheStream) {
  // 8000-83FF: 0x200 even bytes, then a run of 0x210 that only 0x200 odd bytes take.
  const std::vector<uint8_t> stream = repeat_runs(0x200, 0x21) + repeat_runs(0x210, 0x43);
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, decode_tiles_8000_83ff, [&](QVContext* c) {
    qv_write8(c, 0xFF40, 0x00);
    preset(c, 0x83F0, 0x8410);
    put_stream(c, stream);
  });
  QVContext* c = ctx.get();
  expect_bytes(c, {{0x83FE, 0x21}, {0x83FF, 0x43}, {0x8400, kUntouched}, {0x8401, kUntouched}});
  // The pointer moves by two, so it stands at 83FF + 2 after the last odd byte.
  EXPECT_EQ(bc(c), 0x8401);
  EXPECT_EQ(c->a, 0x01);
  EXPECT_EQ(c->f_z, 0);
  // Past the value of the run that wrote 83FF: the rest of that run stays unread.
  EXPECT_EQ(qv_hl(c), kStream + stream.size());
}

TEST(TwoPlaneDecoders, AStreamEndingInTheEvenPassLeavesTheOddBytes) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, decode_tiles_9000_94ff, [](QVContext* c) {
    qv_write8(c, 0xFF40, 0x00);
    preset(c, 0x9000, 0x9500);
    // 0x280 bytes are exactly the even half of this 0x500-byte window, so the end byte arrives
    // before any odd address is written.
    put_stream(c, repeat_runs(0x280, 0x66) + std::vector<uint8_t>{0x00});
  });
  QVContext* c = ctx.get();
  for (uint16_t a = 0x9000; a < 0x9500; ++a) {
    ASSERT_EQ(memory(c, a), a % 2 == 0 ? 0x66 : kUntouched) << std::hex << a;
  }
}

TEST(TwoPlaneDecoders, LiteralControlByte0x80CopiesAcrossThePassChange) {
  // 8C00-8DFF takes 0x100 bytes a pass: 0x40 repeated, then 256 literal bytes.
  std::vector<uint8_t> stream = repeat_runs(0x40, 0xEE) + std::vector<uint8_t>{0x80};
  for (int i = 0; i < 256; ++i) stream.push_back(uint8_t(i));
  stream.push_back(0x00);
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, decode_tiles_8c00_8dff, [&](QVContext* c) {
    qv_write8(c, 0xFF40, 0x00);
    preset(c, 0x8C00, 0x8E00);
    put_stream(c, stream);
  });
  QVContext* c = ctx.get();
  for (int i = 0; i < 256; ++i) {
    const int even = 0x40 + i;  // index into the passes' bytes
    // The first 192 literals finish the even pass; number 192 lands on 8C01 and number 255 on
    // 8C7F, which makes 8C81 the first odd byte left alone.
    const uint16_t at = even < 0x100 ? uint16_t(0x8C00 + 2 * even) : uint16_t(0x8C01 + 2 * (even - 0x100));
    ASSERT_EQ(memory(c, at), uint8_t(i)) << i;
  }
  EXPECT_EQ(memory(c, 0x8C81), kUntouched);
  EXPECT_EQ(qv_hl(c), kStream + stream.size());
}

TEST(TwoPlaneDecoders, WriteIntoTheSelectedBanks) {
  QVContextPtr wram = run_on_both_engines(QV_TEST_COLOUR, decode_alt_tileset, [](QVContext* c) {
    c->wram[1 * 0x1000 + 0xC00] = kUntouched;
    // Selects work RAM bank 3 for D000-DFFF. The stream at C000 lies in the fixed bank, so the
    // switch does not move it.
    qv_write8(c, 0xFF70, 3);
    put_stream(c, {0x02, 0x99, 0x00});
  });
  EXPECT_EQ(wram->wram[3 * 0x1000 + 0xC00], 0x99);
  EXPECT_EQ(wram->wram[3 * 0x1000 + 0xC02], 0x99);
  EXPECT_EQ(wram->wram[1 * 0x1000 + 0xC00], kUntouched);

  QVContextPtr vram = run_on_both_engines(QV_TEST_COLOUR, decode_tiles_8000_89ff, [](QVContext* c) {
    qv_write8(c, 0xFF40, 0x00);
    c->vram[0x0000] = kUntouched;
    // Selects video bank 1, whose first byte is vram[0x2000]; the marker in bank 0 must survive.
    qv_write8(c, 0xFF4F, 1);
    put_stream(c, {0x01, 0x98, 0x00});
  });
  EXPECT_EQ(vram->vram[0x2000], 0x98);
  EXPECT_EQ(vram->vram[0x0000], kUntouched);
}

TEST(RunLengthDecoders, RecordsOfEachKind) {
  struct Case {
    const char* name;
    std::vector<uint8_t> stream;
    std::vector<uint8_t> output;
    uint8_t e_after;  // 0x42: kept
  };
  // The control byte comes first in these vectors, so the expected output below starts at begin()
  // + 1.
  std::vector<uint8_t> literal_256 = {0x80};
  std::vector<uint8_t> literal_127 = {0xFF};
  for (int i = 0; i < 256; ++i) literal_256.push_back(uint8_t(i + 3));
  for (int i = 0; i < 127; ++i) literal_127.push_back(uint8_t(i + 9));
  const Case cases[] = {
      {"end byte only", {0x00}, {}, 0x42},
      {"runs and a literal block", {0x02, 0xAA, 0x82, 0x11, 0x22, 0x00}, {0xAA, 0xAA, 0x11, 0x22}, 0xAA},
      {"zero value", {0x03, 0x00, 0x01, 0x07, 0x00}, {0x00, 0x00, 0x00, 0x07}, 0x07},
      {"127 copies", {0x7F, 0x5E, 0x00}, std::vector<uint8_t>(127, 0x5E), 0x5E},
      {"127 literal bytes", literal_127 + std::vector<uint8_t>{0x00}, {literal_127.begin() + 1, literal_127.end()}, 0x42},
      {"0x80: 256 literal bytes", literal_256 + std::vector<uint8_t>{0x00}, {literal_256.begin() + 1, literal_256.end()},
       0x42},
  };
  for (const uint16_t routine : {0x1F94, 0x2BCC}) {
    for (const Case& t : cases) {
      QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, routine, [&](QVContext* c) {
        // 0x110 bytes cover the longest output, 256 bytes, and the one after it.
        preset(c, 0xD000, 0xD000 + 0x110);
        put_stream(c, t.stream);
        c->b = 0xD0;
        c->c = 0x00;
        c->d = 0x42;
        c->e = 0x42;
        memory(c, w_load_bank) = 0x21;
      });
      QVContext* c = ctx.get();
      // Runs one index past the output on purpose, to check that the next byte was not written.
      for (size_t i = 0; i <= t.output.size(); ++i) {
        const uint8_t expected = i < t.output.size() ? t.output[i] : kUntouched;
        ASSERT_EQ(memory(c, uint16_t(0xD000 + i)), expected) << t.name << " at " << i;
      }
      EXPECT_EQ(qv_hl(c), kStream + t.stream.size()) << t.name;
      EXPECT_EQ(bc(c), 0xD000 + t.output.size()) << t.name;
      // D counts down to 0 in any record, and keeps its 0x42 only if the stream is empty.
      EXPECT_EQ(c->d, t.output.empty() ? 0x42 : 0) << t.name;
      // E holds the value of the last repeat run. Literal blocks leave it alone, so the second
      // case still ends with 0xAA.
      EXPECT_EQ(c->e, t.e_after) << t.name;
      if (routine == 0x1F94) {
        EXPECT_EQ(c->a, 0) << t.name;
        EXPECT_EQ(flags(c), 0x80) << t.name;
      }
    }
  }
}

TEST(RunLengthDecoders, BankedDecodeReadsItsBankAndRestoresTheCallers) {
  // The tile stream at 23:4000, read as bytes: the even bytes of the player's
  // 160 tiles, then their odd bytes.
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, decode_run_length_from_bank, [](QVContext* c) {
    memory(c, w_load_bank) = 0x23;
    // The caller's bank is set both in its memory copy and in the cartridge's bank register, and
    // both must read 0x14 again afterwards.
    memory(c, h_rom_bank) = 0x14;
    qv_write8(c, 0x2100, 0x14);
    qv_set_hl(c, 0x4000);
    c->b = 0xD0;
    c->c = 0x00;
    // A does not survive: it comes back as the restored bank 0x14. The flags set below must
    // survive.
    c->a = 0x99;
    set_flags(c, 0x30);
  });
  QVContext* c = ctx.get();
  const std::vector<uint8_t> tiles = drawn_tiles("player.tiles", {160, 0x00});
  for (size_t i = 0; i < tiles.size(); ++i) {
    const size_t half = tiles.size() / 2;
    // Output index 0 to 1279 maps to the even tile bytes 0, 2, 4 and so on; index 1280 maps to
    // byte 1 and continues with the odd ones.
    ASSERT_EQ(memory(c, uint16_t(0xD000 + i)), tiles[i < half ? 2 * i : 2 * (i - half) + 1]) << i;
  }
  EXPECT_EQ(bc(c), 0xDA00);
  EXPECT_EQ(c->a, 0x14);
  EXPECT_EQ(flags(c), 0x30);
  EXPECT_EQ(memory(c, h_rom_bank), 0x14);
  EXPECT_EQ(c->rom_bank, 0x14);
}

TEST(RunLengthDecoders, TheBankedDecodersCopyLoopsPassTheDispatcher) {
  struct Case {
    uint16_t routine;
    std::vector<uint8_t> stream;
    // One less than the copies in the run, as only the jump back to the loop's start passes the
    // dispatcher: 4 copies give 3 and a single copy gives 0. The decoder at 0x1F94 gives none.
    int passes;
  };
  const Case cases[] = {
      {0x2BCC, {0x04, 0x01, 0x00}, 3},
      {0x2BCC, {0x01, 0x01, 0x00}, 0},
      {0x2BCC, {0x83, 0x01, 0x02, 0x03, 0x00}, 2},
      {0x1F94, {0x04, 0x01, 0x83, 0x01, 0x02, 0x03, 0x00}, 0},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    put_stream(c, t.stream);
    c->b = 0xD0;
    c->c = 0x00;
    EXPECT_EQ(dispatcher_passes(c, t.routine), t.passes) << std::hex << t.routine << " " << int(t.stream[0]);
  }
}

TEST(RunLengthDecoders, InstructionsThatTheDispatcherResumesAt) {
  // Each entry names a routine, an address in or after it and the opcode that must start there,
  // such as 0x20 at 2BE6 for the run loop's jump.
  expect_fixed_instructions({
      {0x1F94, 0x1F97, 0xCB, "after the end test"},
      {0x1F94, 0x1FB1, 0xF0, "the LCD switch-off after the decoder"},
      {0x2BCC, 0x2BD9, 0x28, "jr z to the end"},
      {0x2BCC, 0x2BDD, 0x20, "jr nz to the literal block"},
      {0x2BCC, 0x2BE2, 0x7B, "the run loop"},
      {0x2BCC, 0x2BE6, 0x20, "the run loop's jump"},
      {0x2BCC, 0x2BE8, 0x18, "back to the control byte"},
      {0x2BCC, 0x2BED, 0x2A, "the literal loop"},
      {0x2BCC, 0x2BF1, 0x20, "the literal loop's jump"},
      {0x2BCC, 0x2BF3, 0x18, "back to the control byte"},
      {0x2BCC, 0x2BFB, 0xC9, "the return"},
  });
}

}  // namespace
