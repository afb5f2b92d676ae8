// The palette fades of both models: the fade-out and fade-in steps with their
// frame gates, the colour model's fade starts and VBlank upload hook.

#include <array>
#include <vector>

#include "ppu/ppu.h"
#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

// Runs the fade routines step by step and checks the palettes, the fade's state and the VBlank
// handler after each step. quiet_machine gives the common start and call_repeatedly carries two
// machines through a whole fade, because the step count, the buffer and the hook live in machine
// memory between calls. The colour fades mask the target palettes into a buffer in WRAM bank 3,
// which the hooked handler uploads; the monochrome fades write FF47 to FF49 directly.
// expect_completed tells a finished fade from a running one and relies on the values quiet_machine
// set.
constexpr uint16_t kHandlerBytes = 0xC804;

// What the installer writes over the handler at C804. It has the same length as kHandlerOwnBytes,
// so a restore puts back exactly what was overwritten, and the two differ from the first byte on.
const std::array<uint8_t, 7> kHookPatch = {0x3E, 0x03, 0xE0, 0x70, 0xC3, 0x00, 0xD6};
const std::array<uint8_t, 7> kHandlerOwnBytes = {0xFA, 0x55, 0xC6, 0xA7, 0x20, 0x13, 0x21};

// Words 0 to 31 are the background palettes and 32 to 63 the object palettes, low byte first. Bank
// 3 is read directly, whatever bank the routine left mapped.
uint16_t fade_buffer_word(QVContext* ctx, int word) {
  return uint16_t(wram_byte(ctx, 3, uint16_t(w_kqv_fade_buffer + 2 * word)) |
                  wram_byte(ctx, 3, uint16_t(w_kqv_fade_buffer + 2 * word + 1)) << 8);
}

std::array<uint8_t, 7> bytes_at(QVContext* ctx, uint16_t address) {
  std::array<uint8_t, 7> bytes{};
  for (uint8_t& byte : bytes) byte = memory(ctx, address++);
  return bytes;
}

void put_bytes(QVContext* ctx, uint16_t address, const std::array<uint8_t, 7>& bytes) {
  for (uint8_t byte : bytes) memory(ctx, address++) = byte;
}

// Five bits a field, red lowest. Each argument must stay within 0 to 1F or it spills into the next
// field: colour(0F, 10, 1F) is 000F | 0200 | 7C00 = 7E0F.
uint16_t colour(int red, int green, int blue) { return uint16_t(red | green << 5 | blue << 10); }
int red(uint16_t word) { return word & 0x1F; }
int green(uint16_t word) { return word >> 5 & 0x1F; }
int blue(uint16_t word) { return word >> 10 & 0x1F; }

// Every fixture's common ground: no interrupt can be taken, the LCD is off (no
// palette access is dropped), the frame gates pass, no fade has started, the
// handler holds its four pushes and its own bytes after them.
void quiet_machine(QVContext* ctx) {
  qv_write8(ctx, 0xFFFF, 0x00);
  qv_write8(ctx, 0xFF40, 0x00);
  // Zero passes every gate, as a gate asks for certain low bits of the counter to be clear. The
  // fades can then be called back to back without moving the counter.
  memory(ctx, w_frame_counter) = 0;
  memory(ctx, w_fade_step) = 0;
  // A completed fade moves this on by one, to the 11 that expect_completed looks for.
  memory(ctx, w_game_substate) = 0x10;
  memory(ctx, w_fade_active) = 1;
  put(ctx, w_vblank_handler, {0xF5, 0xC5, 0xD5, 0xE5});
  put_bytes(ctx, kHandlerBytes, kHandlerOwnBytes);
}

// Calls the routine `calls` times on both engines, which must leave one
// machine after every call: `prepare` sets up both before each call (numbered
// from 0), `after_call` sees the dispatcher's machine after it.
void call_repeatedly(int model, uint16_t routine, int calls, const std::function<void(QVContext*, int)>& prepare,
                     const std::function<void(QVContext*, int)>& after_call) {
  // The two machines live through all the calls, so each step starts from what the one before
  // left. `prepare` must change both alike, or the hashes would differ for a reason outside the
  // routine.
  QVContextPtr interpreted = started_cartridge(model);
  QVContextPtr dispatched = started_cartridge(model);
  for (int call = 0; call < calls; ++call) {
    prepare(interpreted.get(), call);
    prepare(dispatched.get(), call);
    call_routine(interpreted.get(), routine, Engine::interpreter);
    call_routine(dispatched.get(), routine, Engine::dispatcher);
    // Compared before `after_call`, so its checks on the dispatcher's machine hold for the
    // interpreter's too. A failure leaves this function at once, as the later steps would only
    // repeat the difference; the calling test goes on.
    ASSERT_EQ(qv_machine_hash(interpreted.get()), qv_machine_hash(dispatched.get()))
        << "translated and interpreted runs differ after call " << call << " of " << std::hex << routine;
    after_call(dispatched.get(), call);
  }
}

void expect_completed(QVContext* ctx, bool completed) {
  EXPECT_EQ(memory(ctx, w_game_substate), completed ? 0x11 : 0x10);
  EXPECT_EQ(memory(ctx, w_fade_active), completed ? 0 : 1);
  // The step count is checked only at the end, where it must be back at 0 for the next fade.
  // During a fade its value depends on the routine, and the callers check it themselves.
  if (completed) {
    EXPECT_EQ(memory(ctx, w_fade_step), 0);
  }
}

TEST(PaletteFades, InstructionsThatOtherCodeReliesOn) {
  // The third value of a row is the byte expected at its second address, such as CD at 1AD4. Many
  // of these addresses are also called by number in the tests below, so a routine that moved would
  // make those tests enter the wrong code.
  expect_fixed_instructions({
      {0x1AD4, 0x1AD4, 0xCD, "the colour step without hook"},
      {0x1AF1, 0x1B06, 0xF0, "the fast fade-out"},
      {0x1AF1, 0x1B13, 0xF0, "the standard fade-out"},
      {0x1B13, 0x1B26, 0xF0, "the common fade-out step"},
      {0x1B26, 0x1B4B, 0xFA, "the colour fade-out step"},
      {0x1B4B, 0x1B65, 0xF3, "the colour fade-out's end: DI"},
      {0x1B85, 0x1BA0, 0x3E, "the BG mask set"},
      {0x1BA0, 0x1BCC, 0x3E, "the OBJ mask set"},
      {0x1BCC, 0x1BF8, 0x06, "BGP one shade lighter"},
      {0x1BF8, 0x1BFE, 0x57, "the lowering loop"},
      {0x1BF8, 0x1C10, 0x06, "OBP0 one shade lighter"},
      {0x1BF8, 0x1C18, 0x06, "OBP1 one shade lighter"},
      {0x1C20, 0x1C20, 0xF0, "the fade-out towards the darkest shade"},
      {0x1C20, 0x1C53, 0xC3, "its jump to the colour step"},
      {0x1C56, 0x1C5C, 0x57, "the raising loop"},
      {0x1C56, 0x1C70, 0x06, "OBP0 one shade darker"},
      {0x1C56, 0x1C78, 0x06, "OBP1 one shade darker"},
      {0x1C78, 0x1C7E, 0x18, "the jump whose operand starts the installer's body"},
      {0x1C80, 0x1C90, 0x21, "return point of the handler bytes' copy"},
      {0x1C80, 0x1C9B, 0x21, "return point of the routine's copy"},
      {0x1C80, 0x1CA6, 0xAF, "return point of the patch's copy"},
      {0x1CB2, 0x1CCD, 0xAF, "the hooked handler's exit"},
      {0x1CCD, 0x1CD5, 0xF3, "the second installer"},
      {0x1D07, 0x1D1E, 0xF0, "the fade start with hook"},
      {0x1D1E, 0x1D40, 0xF0, "the fade start without hook"},
      {0x1D40, 0x1D5F, 0xFA, "the colour fade-in step without restore"},
      {0x1D5F, 0x1D8C, 0xF0, "the slow fade-in"},
      {0x1D8C, 0x1DA1, 0xF0, "the fast fade-in"},
      {0x1DAE, 0x1DB4, 0xF0, "the standard fade-in"},
      {0x1DB4, 0x1DC7, 0xF0, "the common fade-in step"},
      {0x1DC7, 0x1E02, 0xF3, "the hooked colour fade-in's end: DI"},
      {0x1E02, 0x1E2C, 0x3E, "the fade-in masks"},
      {0x1E2C, 0x1E47, 0x3E, "the BG mask set"},
      {0x1E47, 0x1E6A, 0x3E, "the OBJ mask set"},
      {0x1E6A, 0x1E8D, 0x06, "BGP from white"},
      {0x1E8D, 0x1ED3, 0x06, "OBP0 from white"},
      {0x1E8D, 0x1EE7, 0x06, "OBP1 from white"},
      {0x1EE7, 0x1EFB, 0xF0, "the fade-in from black"},
      {0x1EFB, 0x1EFE, 0xC2, "its jump to the standard fade-in"},
      {0x1EFB, 0x1F26, 0x06, "BGP from black"},
      {0x1F26, 0x1F6C, 0x06, "OBP0 from black"},
      {0x1F26, 0x1F80, 0x06, "OBP1 from black"},
      // Operand bytes that decode as instructions of their own.
      {0x1C7F, 0x1C7F, 0xDC, "CALL C,3EF3 with the installer's DI and LD A,3"},
      {0x1C80, 0x1C80, 0xF3, "DI"},
      {0x1C80, 0x1C81, 0x3E, "LD A,3"},
      {0x1B9E, 0x1B9E, 0x70, "LD (HL),B"},
      {0x1B9E, 0x1B9F, 0xC9, "the mask load's RET"},
      {0x1F93, 0x1F93, 0xA4, "AND H, the decoder body's first byte"},
  });
}

TEST(FadeUploadHook, PatchRoutineAndMaskTablesHoldTheirBytes) {
  // The patch's seven bytes end right where the upload routine begins: 1CAB + 7 = 1CB2.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(rom_data[0x1CAB + i], kHookPatch[i]) << i;
  EXPECT_EQ(rom_data[0x1CB2 + 0x18], 0xC3) << "the routine's jump at D618 once copied";
  // The jump is the routine's last instruction: 18 hex is 24, and three more bytes make the 27
  // that are copied. Its target is absolute, 1CCD, the ROM address right after the original
  // routine, so it holds from the copy in WRAM as well.
  EXPECT_EQ(rom_data[0x1CB2 + 0x19] | rom_data[0x1CB2 + 0x1A] << 8, 0x1CCD);
  EXPECT_TRUE(starts_instruction(0x1CB2, 0x1CB2 + 0x18));
  EXPECT_TRUE(starts_instruction(0x1CB2, 0x1CCD)) << "27 bytes";

  const uint16_t fade_out_masks[8] = {0x7FFF, 0x3DEF, 0x3DEF, 0x1CE7, 0x1CE7, 0x0C63, 0x0421, 0x0000};
  for (int n = 0; n < 8; ++n) {
    // The masks lie high byte first, unlike the palette words, which lie low byte first. Reading
    // them the other way round would mix the fields.
    EXPECT_EQ(rom_data[0x2D21 + 2 * n] << 8 | rom_data[0x2D22 + 2 * n], fade_out_masks[n]) << n;
  }
  // One five-bit value for all three fields: times 0421 it is repeated in red, green and blue, so
  // 18 gives 6318 and 1F gives 7FFF.
  const uint8_t kept_bits[16] = {1, 2, 3, 4, 5, 6, 7, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x1F};
  for (int n = 0; n < 16; ++n) {
    EXPECT_EQ(rom_data[0x2D01 + 2 * n] << 8 | rom_data[0x2D02 + 2 * n], kept_bits[n] * 0x0421) << n;
  }
}

TEST(FadeOut, ColourStepsKeepTheBitsOfEachFieldAndEndAfterEight) {
  // Red 0x0F, green 0x10, blue 0x1F; and every bit set.
  const uint16_t target = colour(0x0F, 0x10, 0x1F);
  // Each step takes the target AND that step's mask, not a scaled brightness. Under the masks 1F,
  // 0F, 0F, 07, 07, 03, 01, 0, red 0F holds for three steps, while green 10 has only its top bit
  // and is gone at the second.
  const int red_0f[8] = {0x0F, 0x0F, 0x0F, 0x07, 0x07, 0x03, 0x01, 0};
  const int green_10[8] = {0x10, 0, 0, 0, 0, 0, 0, 0};
  const int blue_1f[8] = {0x1F, 0x0F, 0x0F, 0x07, 0x07, 0x03, 0x01, 0};
  call_repeatedly(
      QV_TEST_COLOUR, 0x1AD4, 8,
      [&](QVContext* c, int call) {
        if (call == 0) {
          quiet_machine(c);
          put_word(c, w_bg_palettes, target);
          // Byte offset 62 is word 31, the last background colour. With bit 15 set as well, it
          // shows that the first mask, 7FFF, drops that bit even though it keeps every colour bit.
          put_word(c, w_bg_palettes + 62, 0xFFFF);
          put_word(c, w_obj_palettes + 62, target);
        }
        // Set before each call, so that the bank 1 found afterwards is the routine's doing and not
        // left over.
        qv_write8(c, 0xFF70, 2);
      },
      [&](QVContext* c, int step) {
        // The first and the last of the 64 words, one background and one object colour, so a loop
        // that starts late or stops early is noticed.
        for (const uint16_t word : {fade_buffer_word(c, 0), fade_buffer_word(c, 63)}) {
          EXPECT_EQ(red(word), red_0f[step]) << "step " << step;
          EXPECT_EQ(green(word), green_10[step]) << "step " << step;
          EXPECT_EQ(blue(word), blue_1f[step]) << "step " << step;
          EXPECT_EQ(word & 0x8000, 0);
        }
        if (step == 0) {
          EXPECT_EQ(fade_buffer_word(c, 31), 0x7FFF) << "bit 15 cleared";
        }
        EXPECT_EQ(c->wram_bank, 1) << "SVBK written with 0";
        // The colour step borrows this byte as its loop counter and leaves it at 0. Whatever it
        // held before the fade is lost.
        EXPECT_EQ(memory(c, w_saved_query_pos), 0) << "the word count";
        EXPECT_EQ(bytes_at(c, kHandlerBytes), kHandlerOwnBytes) << "no hook";
        expect_completed(c, step == 7);
        if (step < 7) {
          EXPECT_EQ(memory(c, w_fade_step), step + 1);
        }
      });
}

TEST(FadeOut, HookedColourFadeInstallsAtItsFirstStepAndRestoresAtItsLast) {
  call_repeatedly(
      QV_TEST_COLOUR, 0x1B13, 8,
      [](QVContext* c, int call) {
        // Preparing again would reset the step count and remove the hook, and the fade would never
        // get past its first step.
        if (call > 0) return;
        quiet_machine(c);
        put_word(c, w_bg_palettes, 0x7FFF);
      },
      [](QVContext* c, int step) {
        // The saved copy is made once, at the first step. A second save during the fade would
        // store the patch here and the last step could not bring the handler back.
        EXPECT_EQ(bytes_at(c, w_vblank_saved_bytes), kHandlerOwnBytes);
        EXPECT_EQ(bytes_at(c, kHandlerBytes), step < 7 ? kHookPatch : kHandlerOwnBytes) << "step " << step;
        // Interrupts are enabled, yet none is taken in these runs, because quiet_machine cleared
        // IE.
        EXPECT_EQ(c->ime, 1) << "enabled by the installer and again by the restore";
        if (step >= 6) {
          // 7FFF under the seventh mask leaves 0421, the darkest grey; the eighth mask is 0.
          EXPECT_EQ(fade_buffer_word(c, 0), step == 6 ? 0x0421 : 0) << "the eighth step stores black";
        }
        expect_completed(c, step == 7);
        if (step == 0) {
          // The handler's patch is only a way in; the routine it leads to must stand in WRAM bank
          // 3 from the first step on, before a VBlank can reach it.
          for (int i = 0; i < 27; ++i)
            EXPECT_EQ(wram_byte(c, 3, uint16_t(w_pal_upload_routine + i)), rom_data[0x1CB2 + i]) << i;
        }
      });
}

// Whether one call of a fade entry did a step: the colour steps count in
// w_fade_step, the monochrome fade-outs change BGP, the fade-ins count too.
struct Gate {
  // The same counter value can pass on one model and be held back on the other, so the model
  // belongs to each case.
  uint16_t routine;
  int model;
  uint8_t frame_counter;
  bool steps;
};

TEST(FadeGates, AStepOnlyOnTheFramesOfTheEntrysPace) {
  // The pairs bracket each gate with the nearest values on both sides. At 1B13 the colour model
  // steps at 04 but not at 02, so it asks for the low two bits to be clear; the monochrome model
  // refuses 04, so it waits for at least one bit more.
  const Gate gates[] = {
      {0x1AF1, QV_TEST_MONOCHROME, 0x10, false}, {0x1AF1, QV_TEST_COLOUR, 0x10, true},
      {0x1AF1, QV_TEST_MONOCHROME, 0x20, true},  {0x1AF1, QV_TEST_COLOUR, 0x08, false},
      {0x1B06, QV_TEST_MONOCHROME, 0x01, false}, {0x1B06, QV_TEST_COLOUR, 0x01, true},
      {0x1B13, QV_TEST_MONOCHROME, 0x04, false}, {0x1B13, QV_TEST_COLOUR, 0x04, true},
      {0x1B13, QV_TEST_COLOUR, 0x02, false},     {0x1C20, QV_TEST_MONOCHROME, 0x04, false},
      {0x1C20, QV_TEST_COLOUR, 0x04, true},      {0x1C20, QV_TEST_MONOCHROME, 0x08, true},
      {0x1D8C, QV_TEST_COLOUR, 0x08, true},      {0x1D8C, QV_TEST_MONOCHROME, 0x08, false},
      {0x1DB4, QV_TEST_COLOUR, 0x08, true},      {0x1DB4, QV_TEST_MONOCHROME, 0x08, true},
      {0x1DB4, QV_TEST_COLOUR, 0x01, false},     {0x1DA1, QV_TEST_COLOUR, 0x01, true},
      {0x1DA1, QV_TEST_MONOCHROME, 0x01, false}, {0x1EFB, QV_TEST_COLOUR, 0x02, true},
      {0x1EFB, QV_TEST_MONOCHROME, 0x04, false}, {0x1D5F, QV_TEST_COLOUR, 0x04, false},
      {0x1D5F, QV_TEST_COLOUR, 0x08, true},
  };
  for (const Gate& g : gates) {
    QVContextPtr ctx = run_on_both_engines(g.model, g.routine, [&](QVContext* c) {
      quiet_machine(c);
      memory(c, w_frame_counter) = g.frame_counter;
      // Needed by the colour fade-ins: with this flag at 0 they end at the first gated call and
      // the step count would not read 1.
      memory(c, w_fade_hook_active) = 1;
      qv_write8(c, 0xFF47, 0xE4);
      // Marks in HL and B. A call the gate holds back must return before it touches them, as
      // checked below.
      qv_set_hl(c, 0x1234);
      c->b = 0x56;
    });
    QVContext* c = ctx.get();
    // The addresses separate the kinds: the fade-outs called here lie below 1C80, the fade-ins
    // from 1D5F up. The monochrome fade-outs keep no step count, so a changed BGP is the only sign
    // that they stepped.
    const bool mono_fade_out = g.model == QV_TEST_MONOCHROME && g.routine < 0x1C80;
    const bool stepped = mono_fade_out ? qv_read8(c, 0xFF47) != 0xE4 : memory(c, w_fade_step) == 1;
    EXPECT_EQ(stepped, g.steps) << std::hex << g.routine << " model " << g.model << " counter " << int(g.frame_counter);
    if (!g.steps) {
      EXPECT_EQ(qv_hl(c), 0x1234) << std::hex << g.routine;
      EXPECT_EQ(c->b, 0x56);
      EXPECT_EQ(qv_read8(c, 0xFF47), 0xE4);
      EXPECT_EQ(bytes_at(c, kHandlerBytes), kHandlerOwnBytes);
      expect_completed(c, false);
    }
  }
}

// The three registers after each monochrome step; BGP, OBP0, OBP1.
using Shades = std::array<uint8_t, 3>;

// One fade from its start to its end. The length of `steps` is also the number of calls, and the
// fade must complete on exactly the last of them.
struct MonochromeFade {
  uint16_t routine;
  Shades start;          // the registers (fade-out) or the targets (fade-in)
  std::vector<Shades> steps;
};

void expect_monochrome_fade(const MonochromeFade& f, uint8_t first_step = 0) {
  // Decided by address, since a fade-in reads its targets from memory while a fade-out works on
  // the registers themselves.
  const bool fade_in = f.routine >= 0x1D5F;
  call_repeatedly(
      QV_TEST_MONOCHROME, f.routine, int(f.steps.size()),
      [&](QVContext* c, int call) {
        if (call > 0) return;
        quiet_machine(c);
        memory(c, w_fade_step) = first_step;
        for (int r = 0; r < 3; ++r) {
          if (fade_in) memory(c, uint16_t(w_fade_bgp + r)) = f.start[r];
          // For a fade-in the registers start at 5A, which is no expected result, so a register
          // that the first step skips is found.
          qv_write8(c, uint16_t(0xFF47 + r), fade_in ? 0x5A : f.start[r]);
        }
      },
      [&](QVContext* c, int step) {
        const Shades shades = {qv_read8(c, 0xFF47), qv_read8(c, 0xFF48), qv_read8(c, 0xFF49)};
        EXPECT_EQ(shades, f.steps[step]) << std::hex << f.routine << " step " << step;
        expect_completed(c, step + 1 == int(f.steps.size()));
      });
}

TEST(MonochromeFades, ShadesStepTowardsTheirEndAndTheLastStepCompletes) {
  // Each register packs four two-bit shades, and a step moves each by one until it stops at 0 or
  // 3. E4 holds 3, 2, 1, 0: lighter gives 2, 1, 0, 0, which is 90, then 40 and 00; darker gives 3,
  // 3, 2, 1, which is F9, then FE and FF. The fade-ins run the same values backwards to the
  // target. A fade-out that starts at its end value completes on its first call.
  const MonochromeFade fades[] = {
      {0x1B13, {0xE4, 0xD2, 0xD2}, {{0x90, 0x81, 0x81}, {0x40, 0x40, 0x40}, {0x00, 0x00, 0x00}}},
      {0x1C20, {0xE4, 0xD2, 0xD2}, {{0xF9, 0xE7, 0xE7}, {0xFE, 0xFB, 0xFB}, {0xFF, 0xFF, 0xFF}}},
      {0x1B13, {0x00, 0x00, 0x00}, {{0x00, 0x00, 0x00}}},
      {0x1C20, {0xFF, 0xFF, 0xFF}, {{0xFF, 0xFF, 0xFF}}},
      {0x1DB4, {0xE4, 0xD2, 0xD2}, {{0x40, 0x40, 0x40}, {0x90, 0x81, 0x81}, {0xE4, 0xD2, 0xD2}}},
      {0x1EFB, {0xE4, 0xD2, 0xD2}, {{0xFE, 0xFB, 0xFB}, {0xF9, 0xE7, 0xE7}, {0xE4, 0xD2, 0xD2}}},
  };
  for (const MonochromeFade& f : fades) expect_monochrome_fade(f);
}

TEST(MonochromeFades, PauseRaisesEveryShadeOfBgpByOne) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, raise_bgp_shades, [](QVContext* c) {
    qv_write8(c, 0xFF47, 0xE4);
    qv_write8(c, 0xFF48, 0xD2);
  });
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF47), 0xF9);
  // The object palette keeps its D2: the routine changes BGP only.
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF48), 0xD2);
  EXPECT_EQ(qv_hl(ctx.get()), 0xFF47);
}

TEST(MonochromeFades, FadeInFromStepFiveRunsTheStepZeroValuesUntilTheCountWraps) {
  // Counts 5 to 0xFF and 0 give the step-0 values; then steps 1 and 2: the
  // equality test for 3 ends the fade after 254 gated calls.
  std::vector<Shades> steps(251, Shades{0x40, 0x40, 0x40});
  steps.push_back({0x40, 0x40, 0x40});
  steps.push_back({0x90, 0x81, 0x81});
  steps.push_back({0xE4, 0xD2, 0xD2});
  ASSERT_EQ(steps.size(), 254u);
  // 5 to FF are 251 counts, and 0, 1 and 2 make 254. The third of those last calls reaches the
  // target and completes the fade.
  expect_monochrome_fade({0x1DB4, {0xE4, 0xD2, 0xD2}, steps}, 5);
}

struct ColourFadeIn {
  uint16_t routine;
  // Whether the last step gives the handler its own bytes back. Both entries store the same
  // colours.
  bool removes_hook;
};

TEST(FadeIn, ColourStepsRaiseEachFieldThroughTheBitsOfItsMask) {
  const uint16_t target = colour(0x07, 0x10, 0x1F);
  // The target AND the masks 1 to 7, then 18 to 1F. Red 07 has none of the bits of 18, so at the
  // eighth step it drops from 7 to 0 and climbs again; green 10 is 0 up to there and complete from
  // then on. The fade is therefore not steadily rising in every field.
  const int red_07[16] = {1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 7};
  const int blue_1f[16] = {1, 2, 3, 4, 5, 6, 7, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x1F};
  for (const ColourFadeIn f : {ColourFadeIn{0x1DA1, true}, ColourFadeIn{0x1D5F, false}}) {
    call_repeatedly(
        QV_TEST_COLOUR, f.routine, 16,
        [&](QVContext* c, int call) {
          if (call > 0) return;
          quiet_machine(c);
          memory(c, w_fade_hook_active) = 1;
          put_bytes(c, w_vblank_saved_bytes, kHandlerOwnBytes);
          // The handler stands patched with its own bytes saved, as a hooked fade start leaves it.
          // Without the saved bytes the last step would restore something else.
          put_bytes(c, kHandlerBytes, kHookPatch);
          put_word(c, w_bg_palettes, target);
          put_word(c, w_bg_palettes + 2, 0x7FFF);
          // 1E has its lowest bit clear, so the first mask, 1, leaves nothing of it: a colour can
          // stay black at a step where its neighbour 7FFF already shows 0421.
          put_word(c, w_bg_palettes + 4, 0x001E);
          put_word(c, w_obj_palettes + 62, target);
          // Chosen so that taking 2 off goes below zero: 01 - 2 wraps to FF in a byte.
          memory(c, h_frame_tick) = 0x01;
          memory(c, h_vblank_tick) = 0x77;
        },
        [&](QVContext* c, int step) {
          for (const uint16_t word : {fade_buffer_word(c, 0), fade_buffer_word(c, 63)}) {
            EXPECT_EQ(red(word), red_07[step]) << std::hex << f.routine << " step " << std::dec << step;
            EXPECT_EQ(green(word), step < 7 ? 0 : 0x10) << "step " << step;
            EXPECT_EQ(blue(word), blue_1f[step]) << "step " << step;
          }
          if (step == 0) {
            EXPECT_EQ(fade_buffer_word(c, 1), 0x0421);
            EXPECT_EQ(fade_buffer_word(c, 2), 0);
          }
          EXPECT_EQ(c->wram_bank, 1);
          const bool done = step == 15;
          expect_completed(c, done);
          // The flag is cleared by both entries, also by the one that leaves the hook in place, so
          // it tells of a pending fade and not of the patch.
          EXPECT_EQ(memory(c, w_fade_hook_active), done ? 0 : 1);
          const bool restored = done && f.removes_hook;
          EXPECT_EQ(bytes_at(c, kHandlerBytes), restored ? kHandlerOwnBytes : kHookPatch) << "step " << step;
          EXPECT_EQ(memory(c, h_vblank_tick), restored ? 0xFF : 0x77) << "the frame tick - 2";
          // Of the two endings, only the restore enables interrupts; every earlier step leaves
          // them off.
          EXPECT_EQ(c->ime, restored ? 1 : 0);
        });
  }
}

TEST(FadeIn, ColourFadeWithoutAPendingColourFadeEndsAtItsFirstGatedCall) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, fade_in, [](QVContext* c) {
    quiet_machine(c);
    memory(c, w_fade_hook_active) = 0;
    // A count in the middle of a fade, which the early end must still bring back to 0.
    memory(c, w_fade_step) = 4;
    put_bytes(c, w_vblank_saved_bytes, kHandlerOwnBytes);
    // The patch stays on purpose of the check: this early end restores nothing, even with saved
    // bytes at hand, and leaves the tick, the buffer and palette memory alone.
    put_bytes(c, kHandlerBytes, kHookPatch);
    memory(c, h_vblank_tick) = 0x77;
    wram_byte(c, 3, w_kqv_fade_buffer) = 0x5A;
    c->ppu->bg_palette_ram[0] = 0x66;
  });
  QVContext* c = ctx.get();
  expect_completed(c, true);
  EXPECT_EQ(bytes_at(c, kHandlerBytes), kHookPatch);
  EXPECT_EQ(memory(c, h_vblank_tick), 0x77);
  EXPECT_EQ(wram_byte(c, 3, w_kqv_fade_buffer), 0x5A);
  EXPECT_EQ(c->ppu->bg_palette_ram[0], 0x66);
}

// Palette memory filled with a pattern of its own, the fade's target.
void preset_palette_memory(QVContext* ctx) {
  // Background bytes run from 80 to BF and object bytes from C0 to FF. No value occurs twice, so
  // swapped palettes or a shifted copy cannot pass.
  for (int i = 0; i < 64; ++i) {
    ctx->ppu->bg_palette_ram[i] = uint8_t(0x80 + i);
    ctx->ppu->obj_palette_ram[i] = uint8_t(0xC0 + i);
  }
}

struct FadeStart {
  uint16_t routine;
  int model;
};

TEST(FadeStart, ColourModelTakesTheTargetBlacksThePalettesAndMarksTheFade) {
  for (const FadeStart s : {FadeStart{0x1D1E, QV_TEST_COLOUR}, FadeStart{0x1D40, QV_TEST_COLOUR},
                            FadeStart{0x1D1E, QV_TEST_MONOCHROME}, FadeStart{0x1D40, QV_TEST_MONOCHROME}}) {
    QVContextPtr ctx = run_on_both_engines(s.model, s.routine, [](QVContext* c) {
      quiet_machine(c);
      memory(c, w_fade_active) = 0;
      // The start does not reset the step count, as the 3 found afterwards shows. The fade-in
      // relies on the count being 0 already, which a completed fade leaves.
      memory(c, w_fade_step) = 3;
      preset_palette_memory(c);
      // The loop runs one byte past the buffer's end on purpose; that byte is a guard, and a clear
      // that went too far would overwrite its 5A.
      for (uint16_t a = w_kqv_fade_buffer; a <= w_kqv_fade_buffer + w_kqv_fade_buffer.size; ++a)
        wram_byte(c, 3, a) = 0x5A;
      for (uint16_t a = w_bg_palettes; a < w_obj_palettes + w_obj_palettes.size; ++a) memory(c, a) = 0x5A;
      qv_write8(c, 0xFF70, 4);
    });
    QVContext* c = ctx.get();
    const bool colour = s.model == QV_TEST_COLOUR;
    const bool hooked = colour && s.routine == 0x1D1E;
    SCOPED_TRACE(testing::Message() << std::hex << s.routine << " model " << s.model);
    EXPECT_EQ(c->a, 1);
    EXPECT_EQ(memory(c, w_fade_active), 1);
    EXPECT_EQ(memory(c, w_fade_step), 3);
    EXPECT_EQ(memory(c, w_fade_hook_active), colour ? 1 : 0);
    for (int i = 0; i < 64; ++i) {
      // The order within the start matters: the colours must be read out to the target palettes
      // before palette memory is blackened, or the target itself would be black. On the monochrome
      // model nothing is read or cleared.
      EXPECT_EQ(c->ppu->bg_palette_ram[i], colour ? 0 : 0x80 + i) << i;
      EXPECT_EQ(c->ppu->obj_palette_ram[i], colour ? 0 : 0xC0 + i) << i;
      EXPECT_EQ(memory(c, uint16_t(w_bg_palettes + i)), colour ? 0x80 + i : 0x5A) << i;
      EXPECT_EQ(memory(c, uint16_t(w_obj_palettes + i)), colour ? 0xC0 + i : 0x5A) << i;
    }
    for (uint16_t a = w_kqv_fade_buffer; a < w_kqv_fade_buffer + w_kqv_fade_buffer.size; ++a)
      EXPECT_EQ(wram_byte(c, 3, a), colour ? 0 : 0x5A) << std::hex << a;
    EXPECT_EQ(wram_byte(c, 3, w_kqv_fade_buffer + w_kqv_fade_buffer.size), 0x5A);
    EXPECT_EQ(bytes_at(c, kHandlerBytes), hooked ? kHookPatch : kHandlerOwnBytes);
    EXPECT_EQ(c->ime, hooked ? 1 : 0);
    EXPECT_EQ(c->wram_bank, 1) << "SVBK 0 on the colour model";
  }
}

TEST(FadeUploadHook, ASecondInstallSavesThePatchSoTheRestoreKeepsTheHook) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, fade_out_colour_done, [](QVContext* c) {
    quiet_machine(c);
    call_routine(c, install_fade_upload_hook, Engine::interpreter);
    // The second install finds the patch at C804 and saves that as the handler's own bytes. The
    // original bytes are then in neither place, and the restore writes the patch over itself.
    // Installs and restores must therefore come in pairs.
    call_routine(c, install_fade_upload_hook, Engine::interpreter);
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(bytes_at(c, w_vblank_saved_bytes), kHookPatch);
  EXPECT_EQ(bytes_at(c, kHandlerBytes), kHookPatch);
  EXPECT_EQ(c->a, 0);
  expect_completed(c, true);
}

TEST(FadeUploadHook, HookedVBlankUploadsTheBufferAndReturnsWithBankOne) {
  // The VBlank interrupt as the vector enters the handler: the interrupted
  // code's address pushed, code in WRAM bank 4 running.
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, w_vblank_handler, [](QVContext* c) {
    // IE is cleared here and the installer's enable cannot let an interrupt in, so the handler
    // runs only through the direct call.
    quiet_machine(c);
    call_routine(c, install_fade_upload_hook, Engine::interpreter);
    // Multiplying by 3 keeps all 128 bytes distinct even though they wrap past FF. Byte 64, the
    // first object byte, is C1.
    for (int i = 0; i < 0x80; ++i) wram_byte(c, 3, uint16_t(w_kqv_fade_buffer + i)) = uint8_t(i * 3 + 1);
    memory(c, h_scroll_y) = 0x12;
    memory(c, h_scroll_x) = 0x34;
    memory(c, w_vblank_done) = 0;
    qv_write8(c, 0xFF70, 4);
    c->a = 0xAA;
    qv_set_hl(c, 0xBEEF);
  });
  QVContext* c = ctx.get();
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(c->ppu->bg_palette_ram[i], uint8_t(i * 3 + 1)) << i;
    EXPECT_EQ(c->ppu->obj_palette_ram[i], uint8_t((i + 64) * 3 + 1)) << i;
  }
  // The interrupted bank 4 is not mapped again: code that runs during a hooked fade cannot count
  // on its WRAM bank after a VBlank.
  EXPECT_EQ(c->wram_bank, 1);
  // The scroll registers and w_vblank_done show that the handler's usual work still follows the
  // upload, and is not replaced by it.
  EXPECT_EQ(qv_read8(c, 0xFF42), 0x12);
  EXPECT_EQ(qv_read8(c, 0xFF43), 0x34);
  EXPECT_EQ(memory(c, w_vblank_done), 1) << "w_vblank_done";
  // A and HL come back through the handler's pushes, which stand before the patched bytes and so
  // still run.
  EXPECT_EQ(c->a, 0xAA);
  EXPECT_EQ(qv_hl(c), 0xBEEF);
  EXPECT_EQ(c->ime, 1) << "RETI";
}

}  // namespace
