// The player's state table of bank 05 and the bytes around it: a spare state's
// dispatch of the jump to the soft reset, and the translations of their own
// that begin on operand bytes of the states' code.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "differential/differential_runner.h"
#include "support/code_layout.h"
#include "support/entry_trace.h"
#include "support/player_level.h"

namespace {

using namespace player;

// A stream that begins on an operand byte: the bytes from the instruction the
// operand belongs to, the first address of its own translation, and the
// instructions that translation runs up to the RET or RST at `last`.
struct OperandStream {
  uint16_t first;
  std::vector<uint8_t> bytes;
  uint16_t function;
  int instructions;
  uint16_t last;
};

const std::vector<uint8_t> kSurfaceFrame = {0x3E, 0x01, 0xEA, 0x3E, 0xD5, 0x3E, 0x17, 0xEA, 0x4A, 0xC7, 0xC9};

const OperandStream kStreams[] = {
    {0x422F, {0x3E, 0x1A, 0xEA, 0x4A, 0xC7, 0xC9}, 0x4230, 3, 0x4234},
    {0x443D, {0x3E, 0x1A, 0xEA, 0x4A, 0xC7, 0xC9}, 0x443E, 3, 0x4442},
    {0x457C, {0xC6, 0x04, 0xEA, 0x4A, 0xC7, 0xC9}, 0x457D, 3, 0x4581},
    {0x4603, {0x3E, 0x17, 0xEA, 0x4A, 0xC7, 0xC9}, 0x4604, 3, 0x4608},
    {0x4C03, {0x3E, 0x03, 0xEA, 0x4A, 0xC7, 0xC9}, 0x4C04, 3, 0x4C08},
    {0x4E97, {0x3E, 0x17, 0xEA, 0x4A, 0xC7, 0xC9}, 0x4E98, 3, 0x4E9C},
    {0x4F37, kSurfaceFrame, 0x4F38, 5, 0x4F41},
    {0x4F37, kSurfaceFrame, 0x4F3A, 4, 0x4F41},
    {0x4F37, kSurfaceFrame, 0x4F3D, 3, 0x4F41},
    {0x513D, {0x21, 0xEF, 0xC6}, 0x513E, 1, 0x513E},
    {0x4947, {0xE0, 0xAB, 0x3E, 0x04, 0xE0, 0xAC, 0xC9}, 0x4948, 4, 0x494D},
    {0x4947, {0xE0, 0xAB, 0x3E, 0x04, 0xE0, 0xAC, 0xC9}, 0x494A, 3, 0x494D},
};

TEST(StateTableOperandStreams, HoldTheStatedBytesAndEndInARetOrRst) {
  for (const OperandStream& s : kStreams) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < s.bytes.size(); ++i) bytes.push_back(rom_byte(5, uint32_t(s.first + i)));
    EXPECT_EQ(bytes, s.bytes) << std::hex << s.first;
    int before_last = 0;
    EXPECT_EQ(decode_to(5, s.function, s.last, &before_last), s.last) << std::hex << s.function;
    EXPECT_EQ(before_last + 1, s.instructions) << std::hex << s.function;
    EXPECT_TRUE(rom_byte(5, s.last) == 0xC9 || rom_byte(5, s.last) == 0xEF) << std::hex << s.last;
  }
}

// Each translation, dispatched single-stepped from its first address, runs its
// stream to the end as the interpreter runs the same bytes, never falling back;
// the steps after the first resume it at the instruction starts routed to it.
TEST(StateTableOperandStreams, RunAsTheInterpreterRunsTheirBytes) {
  for (const OperandStream& s : kStreams) {
    QVContextPtr translated = started_cartridge(QV_TEST_COLOUR);
    QVContextPtr interpreted = started_cartridge(QV_TEST_COLOUR);
    for (QVContext* c : {translated.get(), interpreted.get()}) {
      map_rom_bank(c, 0x05);
      qv_write8(c, 0xFFFF, 0x00);
      c->pc = s.function;
    }
    QVDifferentialOptions options;
    options.max_steps = uint64_t(s.instructions);
    options.log_interval = 0;
    options.fail_on_fallback = 1;
    QVDifferentialResult result{};
    testing::internal::CaptureStderr();
    const bool matched = qv_run_differential(translated.get(), interpreted.get(), &options, &result);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(matched) << std::hex << s.function << ": " << result.message << "\n" << report;
    EXPECT_EQ(result.steps, uint64_t(s.instructions)) << std::hex << s.function;
  }
}

// The entries of the table's translations and of the soft reset that the trace
// records while the update runs with `state`, not single-stepped, until the
// soft reset has cleared the progress record (a marker at D500).
std::vector<std::string> entries_until_reset(uint8_t state) {
  const QVContextPtr ctx = started_cartridge(QV_TEST_MONOCHROME);
  QVContext* c = ctx.get();
  stand_on_floor(c);
  memory(c, w_player_state) = state;
  memory(c, w_progress) = 0x5A;
  qv_write8(c, 0xFFFF, 0x00);
  push_word(c, kReturnMarker);
  c->pc = update_player;
  const std::vector<std::string> traced = traced_entries(c, [&] {
    for (int frame = 0; frame < 2 && memory(c, w_progress) != 0; ++frame) {
      qv_reset_frame(c);
      c->stopped = 0;
      qv_dispatch(c, c->pc);
    }
  });
  EXPECT_EQ(memory(c, w_progress), 0) << "the soft reset cleared the progress record";
  std::vector<std::string> entries;
  for (const std::string& e : traced) {
    unsigned bank = 0, pc = 0;
    if (!parse_entry(e, &bank, &pc)) continue;
    if ((bank == 5 && pc >= 0x40CB && pc <= 0x4108) || (bank == 0 && pc == 0x015A)) entries.push_back(e);
  }
  return entries;
}

// The state dispatch of a spare state asks the dispatcher for 4108 and for no
// other address of the table's translations; the jump there goes on into the
// soft reset without passing the dispatcher again.
TEST(StateTable, ASpareStateDispatchesOnlyTheJumpToTheSoftReset) {
  EXPECT_EQ(entries_until_reset(0x1B), std::vector<std::string>{"5:4108"});
}

}  // namespace
