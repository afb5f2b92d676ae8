// The differential runner's quick comparison (memory compared where the write
// records say a step wrote, whole at each frame's end, the frame repeated
// exhaustively after any difference) held to the exhaustive one: runs of one
// program with differences made on the translated side, by each writer of the
// large areas and by one that no record sees, end with the same result and the
// same lines whichever comparison runs.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cpu/dispatcher.h"
#include "cpu/fast_path.h"
#include "cpu/interpreter.h"
#include "cpu/run_loop.h"
#include "differential/differential_runner.h"
#include "memory/bus.h"
#include "ppu/ppu.h"
#include "state/savestate.h"
#include "support/audio_temp_dir.h"
#include "support/rom_context.h"

namespace {

constexpr uint16_t kSpriteTile = 0x8900;  // tile 0x90, which the program never writes

// A PXR5 cartridge with 32 KiB of RAM whose program writes pseudo-random bytes
// (hl = 5 hl + 1) over 8000-8FFF, A000-AFFF and C000-CFFF and, when the high
// byte's low six bits are 0, copies 8 blocks from C000 into VRAM by HDMA.
TestRom scribbling_rom() {
  TestRom rom;
  rom.at(0x147, {0x1A}).at(0x149, {0x03});
  rom.at(0x100, {0xC3, 0x50, 0x01});
  rom.at(0x150, {0x31, 0xFE, 0xFF,         // ld sp,FFFE
                 0x3E, 0x0A, 0xEA, 0x00, 0x00,  // ld a,0A ; ld (0000),a: cartridge RAM on
                 0x21, 0x01, 0x00});       // ld hl,0001
  rom.at(0x15B, {0x54, 0x5D, 0x29, 0x29, 0x19, 0x23,  // hl = 5 hl + 1
                 0x7D, 0xE6, 0x03, 0x5F, 0x16, 0x02, 0x1A, 0x57,  // d = (0200 + (l & 3))
                 0x7C, 0xE6, 0x0F, 0xB2, 0x57, 0x5C, 0x7D, 0x12,  // ld (d | h & 0F, h),l
                 0x7C, 0xE6, 0x3F, 0x20, 0xE5,                    // jr nz to the loop unless h & 3F is 0
                 0x3E, 0xC0, 0xE0, 0x51, 0x3E, 0x00, 0xE0, 0x52,  // HDMA source C000
                 0x7D, 0xE6, 0x0F, 0xE0, 0x53, 0x3E, 0x00, 0xE0, 0x54,  // destination 8000 + (l & 0F) * 100
                 0x3E, 0x07, 0xE0, 0x55,                          // 8 blocks at once
                 0x18, 0xCE});                                    // jr to the loop
  rom.at(0x200, {0x80, 0xA0, 0xC0, 0xC0});
  return rom;
}

// Both sides alike: work RAM bank 7 at D000 (which the program never writes),
// a solid sprite on the screen, and `steps` steps already run.
QVContextPtr make_side(uint32_t steps) {
  QVContextPtr ctx = make_rom_context(scribbling_rom(), QV_TEST_COLOUR);
  qv_write8(ctx.get(), 0xFF70, 7);
  for (uint16_t at = kSpriteTile; at < kSpriteTile + 16; ++at) ctx->vram[at - 0x8000] = 0xFF;
  const uint8_t sprite[4] = {16 + 40, 8 + 40, 0x90, 0x00};
  for (int i = 0; i < 4; ++i) ctx->oam[i] = sprite[i];
  qv_write8(ctx.get(), 0xFF40, static_cast<uint8_t>(ctx->io[QV_IO_LCDC] | 0x02));
  for (uint32_t i = 0; i < steps; ++i) qv_debug_step(ctx.get(), 1);
  return ctx;
}

// A difference made on the translated side after the first of its steps that
// ends `after_cycles` or more CPU cycles into the run and meets the condition.
// It depends on the machine alone, as a fault of translated code does, so that
// a repeat of the steps makes it again at the same step.
struct Fault {
  std::string name;
  uint32_t after_cycles;
  std::function<void(QVContext*)> make;
  std::function<bool(const QVContext*)> when = [](const QVContext*) { return true; };
};

void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

// A fault of the run under way: when it falls due and when it was made.
struct PlannedFault {
  Fault fault;
  uint32_t due;
  bool made = false;
  uint32_t made_before = 0;  // the cycle count before the step that made it
};

std::vector<PlannedFault>* g_faults = nullptr;

// The translated side's page 01: the instruction as the interpreter runs it,
// then the faults due. A step that starts before a fault was made (the run went
// back to a checkpoint) makes it again when it falls due.
void faulty_page(QVContext* ctx, uint16_t address, uint16_t) {
  const uint32_t before = ctx->cycles;
  qv_interpret(ctx, address);
  for (PlannedFault& planned : *g_faults) {
    if (planned.made && before <= planned.made_before) planned.made = false;
    if (planned.made || ctx->cycles < planned.due || !planned.fault.when(ctx)) continue;
    planned.fault.make(ctx);
    planned.made = true;
    planned.made_before = before;
  }
}

struct Outcome {
  bool matched;
  QVDifferentialResult result;
  std::vector<std::string> lines;  // of standard error
};

void expect_same(const Outcome& quick, const Outcome& exhaustive) {
  EXPECT_EQ(quick.matched, exhaustive.matched);
  EXPECT_STREQ(quick.result.message, exhaustive.result.message);
  EXPECT_EQ(quick.result.steps, exhaustive.result.steps);
  EXPECT_EQ(quick.result.frames, exhaustive.result.frames);
  EXPECT_EQ(quick.result.failing_step, exhaustive.result.failing_step);
  EXPECT_EQ(quick.result.pc, exhaustive.result.pc);
  EXPECT_EQ(quick.result.bank, exhaustive.result.bank);
  EXPECT_EQ(quick.lines, exhaustive.lines);
}

// One run of the program with the faults, from `steps_before` steps in.
Outcome run(const std::vector<Fault>& faults, bool exhaustive, uint32_t steps_before, QVDifferentialOptions options) {
  const QVContextPtr translated = make_side(steps_before);
  const QVContextPtr interpreted = make_side(steps_before);
  QVDispatchTable table{};
  table.rom_pages[0x01] = &faulty_page;
  vxrt_install_dispatch_table(&table);
  std::vector<PlannedFault> planned;
  for (const Fault& fault : faults) planned.push_back({fault, translated->cycles + fault.after_cycles});
  g_faults = &planned;
  options.exhaustive_compare = exhaustive ? 1 : 0;
  Outcome outcome{};
  testing::internal::CaptureStdout();  // the state load's lines
  testing::internal::CaptureStderr();
  outcome.matched = qv_run_differential(translated.get(), interpreted.get(), &options, &outcome.result);
  std::istringstream err(testing::internal::GetCapturedStderr());
  testing::internal::GetCapturedStdout();
  for (std::string line; std::getline(err, line);) outcome.lines.push_back(line);
  vxrt_install_dispatch_table(nullptr);
  g_faults = nullptr;
  return outcome;
}

QVDifferentialOptions two_frames() {
  QVDifferentialOptions options;
  options.max_steps = 0;
  options.max_frames = 2;
  options.log_interval = 997;
  return options;
}

uint8_t other_than(QVContext* ctx, uint16_t address) { return static_cast<uint8_t>(qv_peek8(ctx, address) ^ 0xA5); }

void write_other(QVContext* ctx, uint16_t address) { qv_write8(ctx, address, other_than(ctx, address)); }

bool vram_open(const QVContext* ctx) { return ctx->ppu->mode != QV_PPU_DRAWING; }

// A write to the cartridge RAM bank given, the first bank mapped again after it.
void write_cartridge_ram(QVContext* ctx, uint8_t bank, uint16_t address) {
  qv_write8(ctx, 0x4000, bank);
  write_other(ctx, address);
  qv_write8(ctx, 0x4000, 0);
}

// Every byte of the machine rewritten by a state load that holds one changed byte.
void load_state_with_a_changed_byte(QVContext* ctx) {
  ctx->wram[0x7100] ^= 0x42;
  EXPECT_TRUE(qv_context_save_state_file(ctx, "changed.state"));
  ctx->wram[0x7100] ^= 0x42;
  EXPECT_TRUE(qv_context_load_state_file(ctx, "changed.state"));
}

class InjectedDifference : public testing::TestWithParam<Fault> {};

TEST_P(InjectedDifference, EndsAsTheExhaustiveComparisonEnds) {
  const ScopedTempDir dir;
  const Outcome exhaustive = run({GetParam()}, true, 0, two_frames());
  const Outcome quick = run({GetParam()}, false, 0, two_frames());
  expect_same(quick, exhaustive);
  EXPECT_EQ(exhaustive.matched, GetParam().name == "a write of the value already there") << exhaustive.result.message;
}

INSTANTIATE_TEST_SUITE_P(
    Writers, InjectedDifference,
    testing::Values(
        Fault{"work RAM's first byte by the bus", 12000, [](QVContext* c) { write_other(c, 0xC000); }},
        Fault{"work RAM's last byte by the bus", 12000, [](QVContext* c) { write_other(c, 0xDFFF); }},
        Fault{"work RAM by the fast path", 12000,
              [](QVContext* c) { vxrt_fast_write8(c, 0xD123, other_than(c, 0xD123)); }},
        Fault{"VRAM's first byte", 12000,
              [](QVContext* c) {
                qv_write8(c, 0xFF4F, 0);
                write_other(c, 0x8000);
              },
              vram_open},
        Fault{"VRAM's last byte", 12000,
              [](QVContext* c) {
                qv_write8(c, 0xFF4F, 1);
                write_other(c, 0x9FFF);
                qv_write8(c, 0xFF4F, 0);
              },
              vram_open},
        Fault{"cartridge RAM's first byte", 12000, [](QVContext* c) { write_cartridge_ram(c, 0, 0xA000); }},
        Fault{"cartridge RAM's last byte", 12000, [](QVContext* c) { write_cartridge_ram(c, 3, 0xBFFF); }},
        Fault{"two in one step", 12000,
              [](QVContext* c) {
                write_other(c, 0xD200);
                write_other(c, 0xB000);
              }},
        Fault{"an OAM DMA", 12000, [](QVContext* c) { qv_write8(c, 0xFF46, 0xC0); }},
        Fault{"an HDMA", 12000,
              [](QVContext* c) {
                const uint8_t registers[] = {0xD0, 0x00, 0x1F, 0x00, 0x00};  // D000 to 9F00, one block
                for (uint16_t i = 0; i < 5; ++i) qv_write8(c, static_cast<uint16_t>(0xFF51 + i), registers[i]);
              }},
        Fault{"the PPU", 12000, [](QVContext* c) { c->ppu->sprite_x[0] = static_cast<uint8_t>(c->ppu->sprite_x[0] + 4); },
              [](const QVContext* c) {
                return c->ppu->mode == QV_PPU_DRAWING && c->ppu->sprite_count > 0 && c->ppu->pixel_x < 40;
              }},
        Fault{"a state load", 12000, load_state_with_a_changed_byte},
        Fault{"a write that no record sees", 12000, [](QVContext* c) { c->wram[0x7ABC] ^= 0x5A; }},
        Fault{"a write of the value already there", 12000,
              [](QVContext* c) { qv_write8(c, 0xD300, qv_peek8(c, 0xD300)); }}),
    [](const testing::TestParamInfo<Fault>& param_info) {
      std::string name;
      for (const char ch : param_info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// A difference that the translated side makes and undoes some steps later, long
// before the frame ends, is found only through the write records.
TEST(QuickComparison, ADifferenceUndoneWithinTheFrameIsFoundAtItsStep) {
  const std::pair<const char*, uint16_t> writes[] = {{"work RAM", 0xC700}, {"VRAM", 0x9000}, {"cartridge RAM", 0xB100}};
  for (const auto& [area, address] : writes) {
    SCOPED_TRACE(area);
    const auto flip = [address = address](QVContext* c) { qv_write8(c, address, qv_peek8(c, address) ^ 0x3C); };
    const std::vector<Fault> faults = {{"made", 12000, flip, vram_open}, {"undone", 12200, flip, vram_open}};
    const Outcome exhaustive = run(faults, true, 0, two_frames());
    EXPECT_FALSE(exhaustive.matched);
    expect_same(run(faults, false, 0, two_frames()), exhaustive);
  }
}

// Where a random fault writes, and through what.
enum class Writer { bus, fast_path, unrecorded };
struct Target {
  uint16_t base;
  uint16_t span;
  Writer writer;
};

// Work RAM in bank 7 (D000, which the program never writes) takes the writes
// that no record sees, so that they last until a frame's end.
constexpr Target kTargets[] = {
    {0xC000, 0x2000, Writer::bus}, {0xC000, 0x2000, Writer::fast_path}, {0x8000, 0x2000, Writer::bus},
    {0xA000, 0x2000, Writer::bus}, {0xD000, 0x1000, Writer::unrecorded},
};

void write_to(QVContext* ctx, Writer writer, uint16_t address, uint8_t value) {
  switch (writer) {
    case Writer::bus: qv_write8(ctx, address, value); break;
    case Writer::fast_path: vxrt_fast_write8(ctx, address, value); break;
    case Writer::unrecorded: *qv_wram_at(ctx, address) = value; break;
  }
}

// Faults at random steps and places; half of them write the value already there.
std::vector<Fault> random_faults(std::mt19937& random) {
  std::vector<Fault> faults;
  for (int i = 0; i < 4; ++i) {
    const Target target = kTargets[random() % std::size(kTargets)];
    const auto address = static_cast<uint16_t>(target.base + random() % target.span);
    const bool same = random() % 2 == 0;
    const auto value = static_cast<uint8_t>(random());
    faults.push_back({"random", static_cast<uint32_t>(random() % 30000), [target, address, same, value](QVContext* c) {
                        write_to(c, target.writer, address, same ? qv_peek8(c, address) : value);
                      }});
  }
  return faults;
}

TEST(QuickComparison, RandomFaultsEndAsTheExhaustiveComparisonEnds) {
  std::mt19937 random(20261227);
  for (int run_index = 0; run_index < 8; ++run_index) {
    SCOPED_TRACE("run " + std::to_string(run_index));
    const std::vector<Fault> faults = random_faults(random);
    const auto steps_before = static_cast<uint32_t>(random() % 20000);
    QVDifferentialOptions options;
    options.max_steps = 6000;
    options.log_interval = 1000;
    expect_same(run(faults, false, steps_before, options), run(faults, true, steps_before, options));
  }
}

}  // namespace
