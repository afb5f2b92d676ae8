/*
 * Saves running machines to files, loads the files back and judges the outcome by machine hash, by
 * file bytes and by the exact text printed. A small looping program keeps memory changing between
 * frames, so a state that is restored wrongly or only in part shows up as a difference. The
 * refusal cases damage a good file at fixed offsets, which ties them to the sizes and offsets that
 * the layout test pins down: a change of format has to be carried through both. The save and load
 * helpers capture stdout themselves and must be called outside a test's own stdout capture, since
 * captures do not nest.
 */
#include "state/savestate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cpu/run_loop.h"
#include "machine/cartridge.h"
#include "machine/machine.h"
#include "state/machine_hash.h"
#include "support/audio_temp_dir.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/rom_context.h"
#include "support/socket_file.h"
#include "tools/conformance/image_file.h"

namespace {

// Magic 4, version 4 and image hash 8 bytes, then ten 32-bit sizes: 16 + 40 = 56.
constexpr size_t kHeader = 56;
// The last field checked in the core record is the 64-bit frame count at 1248, which ends at 1256.
constexpr size_t kCore = 1256;
// The PPU record of busy_battery_rom's states: after 32 KiB each of cartridge RAM and WRAM,
// VRAM, OAM, HRAM and the I/O page.
constexpr size_t kPpuAt = kHeader + kCore + 0x8000 + 0x8000 + 0x4000 + 0xA0 + 0x7F + 0x81;

// A loop that keeps changing registers, work RAM, cartridge RAM and the timer,
// on a PXR5 cartridge with 32 KiB of battery RAM.
TestRom busy_battery_rom() {
  TestRom rom;
  // The header bytes that choose the cartridge: 0x147 holds its type and 0x149 the size code of
  // its RAM.
  rom.at(0x147, {0x1B}).at(0x149, {0x03});
  rom.at(0x100, {0xC3, 0x50, 0x01});
  // One round takes 4 + 8 + 12 = 24 cycles, so a frame of 70224 cycles holds 2926 stores. The
  // first store puts 06 at A000. HL is never reset: after 8192 rounds, a little under three
  // frames, it leaves the cartridge RAM window and goes on into work RAM at C000.
  rom.at(0x150, {0x3E, 0x0A, 0xEA, 0x00, 0x00,  // ld a,0A ; ld (0000),a: cartridge RAM on
                 0x3E, 0x05, 0xE0, 0x07,        // ld a,5 ; ldh (TAC),a
                 0x21, 0x00, 0xA0,              // ld hl,A000
                 0x3C, 0x22, 0x18, 0xFC});      // inc a ; ld (hl+),a ; jr -4
  return rom;
}

// Sound is on unless audio is 0; without it the context's states carry no APU record, which makes
// their files 192 bytes shorter.
QVContextPtr make_context(const std::vector<uint8_t>& image, int model = QV_TEST_COLOUR, uint8_t audio = 1) {
  const QVConfig config = test_config(model, 0, audio);
  QVContextPtr ctx(qv_context_create(&config));
  qv_context_start_rom(ctx.get(), image.data(), image.size());
  return ctx;
}

void run_frames(QVContext* ctx, int frames) {
  for (int i = 0; i < frames; ++i) {
    // The frame must be reset first: while the last one is still marked done, qv_run_cycles
    // returns at once. The budget of 0 sets no cycle limit, so the call runs to the end of the
    // frame.
    qv_reset_frame(ctx);
    qv_run_cycles(ctx, 0);
  }
}

// Saves quietly; the bytes of the file written.
std::vector<uint8_t> save_bytes(QVContext* ctx, const std::string& path) {
  // The whole output has to match, so an extra line fails the check just as a missing one does.
  testing::internal::CaptureStdout();
  EXPECT_TRUE(qv_context_save_state_file(ctx, path.c_str()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[VXRT] Saved state to " + path + "\n");
  return read_file_bytes(path);
}

// Expects the one line of a plain load. A state of the other model prints a second line, so such a
// load needs its own capture.
void load_quietly(QVContext* ctx, const std::string& path) {
  testing::internal::CaptureStdout();
  EXPECT_TRUE(qv_context_load_state_file(ctx, path.c_str()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[VXRT] Loaded state from " + path + "\n");
}

template <typename T>
T field_at(const std::vector<uint8_t>& bytes, size_t offset) {
  // Copied rather than read through a cast pointer, since an offset in the file need not suit the
  // alignment of T. The bytes are taken in the host's order. The whole field has to lie inside the
  // file; at() checks its first byte.
  T value;
  std::memcpy(&value, &bytes.at(offset), sizeof(T));
  return value;
}

// A save, a load and N frames change nothing: the machine goes on exactly as
// one that ran without them, whether the state is loaded back into the context
// that saved it (after running on) or into a fresh one.
TEST(SavestateRoundTrip, ContinuesExactlyAsAnUninterruptedRun) {
  const char* cartridges[] = {"cpu/02-interrupts.rom", "cpu/06-ld_r_r.rom", "timing/instr_timing.rom"};
  // Relative names such as mid.state land in this folder, so it has to outlive each save and load
  // of the test.
  ScopedTempDir dir;
  for (const char* name : cartridges) {
    std::vector<uint8_t> image;
    if (!qv_read_image_file((std::string(QV_CONFORMANCE_DIR) + "/" + name).c_str(), &image)) {
      // Ends the whole test, not just this round: one absent cartridge also skips those after it.
      GTEST_SKIP() << "conformance cartridge " << name << " not found in " << QV_CONFORMANCE_DIR;
    }
    for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
      SCOPED_TRACE(testing::Message() << name << " model " << model);
      QVContextPtr reference = make_context(image, model);
      QVContextPtr saved = make_context(image, model);
      // Has run no frame when it loads, so what it needs to go on has to come from the file or
      // from the start of the image.
      QVContextPtr fresh = make_context(image, model);
      run_frames(reference.get(), 20);
      run_frames(saved.get(), 20);
      save_bytes(saved.get(), "mid.state");
      // Without these frames the load would put back what is already there and prove nothing.
      run_frames(saved.get(), 3);  // runs on, then goes back
      load_quietly(saved.get(), "mid.state");
      load_quietly(fresh.get(), "mid.state");
      for (int frame = 0; frame < 30; ++frame) {
        run_frames(reference.get(), 1);
        run_frames(saved.get(), 1);
        run_frames(fresh.get(), 1);
        // Compared after each frame, so that a failure names the first frame that differs; ASSERT
        // stops there, as later frames would differ too.
        ASSERT_EQ(qv_machine_hash(saved.get()), qv_machine_hash(reference.get())) << "frame " << frame;
        ASSERT_EQ(qv_machine_hash(fresh.get()), qv_machine_hash(reference.get())) << "frame " << frame;
      }
      // The reference is saved only now, after its last frame, so its run stayed free of saves and
      // loads.
      const std::vector<uint8_t> expected = save_bytes(reference.get(), "reference.state");
      EXPECT_EQ(save_bytes(saved.get(), "saved.state"), expected);
      EXPECT_EQ(save_bytes(fresh.get(), "fresh.state"), expected);
    }
  }
}

TEST(Savestate, FileLayout) {
  ScopedTempDir dir;
  QVContextPtr ctx = make_context(busy_battery_rom().bytes);
  qv_context_set_save_id(ctx.get(), "Tolvermoor__USA__Rodevu_");
  run_frames(ctx.get(), 3);
  const std::vector<uint8_t> file = save_bytes(ctx.get(), "layout.state");
  // 56 + 1256 for the two fixed records, 82336 for the memories, 161520 for the PPU and 192 for
  // the APU.
  ASSERT_EQ(file.size(), 245360u);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "QVSV");
  EXPECT_EQ(field_at<uint32_t>(file, 4), 9u);
  // Worked out here independently of the code under test: xor each byte in, then multiply by the
  // FNV prime. Another start value or another order of the two steps gives another hash, and
  // states already on disk would then be refused as belonging to a different image.
  uint64_t hash = 0x14650FB0739D0383ull;
  for (uint8_t byte : busy_battery_rom().bytes) hash = (hash ^ byte) * 0x100000001B3ull;
  EXPECT_EQ(field_at<uint64_t>(file, 8), hash);
  // In file order: image, cartridge RAM, WRAM, VRAM, OAM, HRAM, I/O, PPU and APU, with a 0 in the
  // tenth place. Entry i lies at 16 + 4 * i, so the APU size is at 48, where the refusal table
  // changes it.
  const uint32_t sizes[] = {0x8000, 0x8000, 0x8000, 0x4000, 0xA0, 0x7F, 0x81, 161520, 192, 0};
  for (size_t i = 0; i < std::size(sizes); ++i) EXPECT_EQ(field_at<uint32_t>(file, 16 + 4 * i), sizes[i]) << i;

  EXPECT_EQ(field_at<uint16_t>(file, kHeader + 10), ctx->pc);
  EXPECT_EQ(file[kHeader + 1], ctx->a);
  // Read up to its terminator; the field has 64 bytes, and the refusal test fills them all to
  // leave none.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[kHeader + 288])), "Tolvermoor__USA__Rodevu_");
  EXPECT_EQ(field_at<uint64_t>(file, kHeader + 464), ctx->total_cycles);
  EXPECT_EQ(field_at<uint64_t>(file, kHeader + 1248), ctx->completed_frames);
  EXPECT_EQ(file[kHeader + kCore + 5], ctx->eram[5]) << "cartridge RAM follows the core record";
  // The APU record closes the file, so the last byte is number 191 of its 192.
  EXPECT_EQ(file.back(), static_cast<uint8_t>(reinterpret_cast<const uint8_t*>(ctx->apu)[191]));

  QVContextPtr silent = make_context(busy_battery_rom().bytes, QV_TEST_COLOUR, 0);
  // 245360 - 192: the file without its APU record.
  EXPECT_EQ(save_bytes(silent.get(), "silent.state").size(), 245168u);
}

struct Refusal {
  const char* name;
  // Edits a copy of a good file in place, by changing bytes or by cutting it short.
  std::function<void(std::vector<uint8_t>&)> change;
  // An empty message means that the load has to fail without printing anything.
  std::string message;  // PATH stands for the file's path
};

// The offset counts from the start of the core record, so the file must still reach that far.
void set_core_byte(std::vector<uint8_t>& file, size_t offset, uint8_t value) { file[kHeader + offset] = value; }

// Every refused file leaves the context exactly as it was.
TEST(Savestate, RefusesWithItsMessageAndChangesNothing) {
  // Many values lie just past what is accepted: OAM DMA progress 161 where OAM has 160 bytes, or
  // ROM bank 2 in a 32 KiB image, which has banks 0 and 1. For the sizes, f[17] is the second byte
  // of the image size at 16, so flipping its lowest bit turns 0x8000 into 0x8100. Damage in the
  // header is reported by its own check, before the records are looked at.
  const Refusal refusals[] = {
      {"short header", [](auto& f) { f.resize(10); }, "[VXRT] Failed to read savestate header: PATH\n"},
      {"magic", [](auto& f) { f[0] = 'X'; }, "[VXRT] Savestate has invalid magic: PATH\n"},
      {"version", [](auto& f) { f[4] = 8; }, "[VXRT] Savestate version mismatch for PATH (got 8, expected 9)\n"},
      {"image hash", [](auto& f) { f[8] ^= 1; }, "[VXRT] Savestate ROM mismatch for PATH\n"},
      {"image size", [](auto& f) { f[17] ^= 1; }, "[VXRT] Savestate ROM mismatch for PATH\n"},
      {"cartridge RAM size", [](auto& f) { f[21] ^= 1; }, "[VXRT] Savestate memory layout mismatch for PATH\n"},
      {"I/O size", [](auto& f) { f[40] = 0x80; }, "[VXRT] Savestate memory layout mismatch for PATH\n"},
      {"PPU size", [](auto& f) { f[44] ^= 1; }, "[VXRT] Savestate PPU layout mismatch for PATH\n"},
      {"APU size", [](auto& f) { f[48] = 0; }, "[VXRT] Savestate APU layout mismatch for PATH\n"},
      {"no core record", [](auto& f) { f.resize(kHeader); }, ""},
      {"cut in the core record", [](auto& f) { f.resize(kHeader + 100); }, ""},
      {"cut in cartridge RAM", [](auto& f) { f.resize(kHeader + kCore + 10); },
       "[VXRT] Failed to load savestate data: PATH\n"},
      {"cut in the APU record", [](auto& f) { f.pop_back(); }, "[VXRT] Failed to load savestate data: PATH\n"},
      {"ime", [](auto& f) { set_core_byte(f, 16, 2); }, "[VXRT] Savestate ime out of range in PATH\n"},
      {"model", [](auto& f) { set_core_byte(f, 32, 2); }, "[VXRT] Savestate config.model out of range in PATH\n"},
      {"save id without terminator", [](auto& f) { std::memset(&f[kHeader + 288], 'x', 64); },
       "[VXRT] Savestate save_id out of range in PATH\n"},
      {"WRAM bank 0", [](auto& f) { set_core_byte(f, 355, 0); },
       "[VXRT] Savestate OAM DMA, HDMA or memory bank out of range in PATH\n"},
      {"WRAM bank 8", [](auto& f) { set_core_byte(f, 355, 8); },
       "[VXRT] Savestate OAM DMA, HDMA or memory bank out of range in PATH\n"},
      {"VRAM bank 2", [](auto& f) { set_core_byte(f, 356, 2); },
       "[VXRT] Savestate OAM DMA, HDMA or memory bank out of range in PATH\n"},
      {"another controller", [](auto& f) { set_core_byte(f, 357, 0x13); },
       "[VXRT] Savestate pxr_type out of range in PATH\n"},
      {"RAM bank 16", [](auto& f) { set_core_byte(f, 354, 16); },
       "[VXRT] Savestate bank registers out of range in PATH\n"},
      {"ROM bank beyond the image", [](auto& f) { set_core_byte(f, 352, 2); },
       "[VXRT] Savestate bank registers out of range in PATH\n"},
      {"clock register 5", [](auto& f) { set_core_byte(f, 364, 5); },
       "[VXRT] Savestate rtc_reg out of range in PATH\n"},
      {"timer reload delay", [](auto& f) { set_core_byte(f, 386, 0x10); },
       "[VXRT] Savestate tima_reload_delay out of range in PATH\n"},
      {"OAM DMA progress", [](auto& f) { set_core_byte(f, 392, 161); },
       "[VXRT] Savestate OAM DMA, HDMA or memory bank out of range in PATH\n"},
      {"HDMA blocks", [](auto& f) { set_core_byte(f, 402, 0x81); },
       "[VXRT] Savestate OAM DMA, HDMA or memory bank out of range in PATH\n"},
      {"PPU sprite count", [](auto& f) { f[kPpuAt + 48] = 11; }, "[VXRT] Savestate PPU record out of range in PATH\n"},
      {"APU volume", [](auto& f) { f[f.size() - 192 + 16] = 16; }, "[VXRT] Savestate APU record out of range in PATH\n"},
  };
  ScopedTempDir dir;
  QVContextPtr ctx = make_context(busy_battery_rom().bytes);
  run_frames(ctx.get(), 2);
  const std::vector<uint8_t> good = save_bytes(ctx.get(), "good.state");
  // Moves the context on from the good state, so that a load which applied part of the file before
  // refusing it would change the hash.
  run_frames(ctx.get(), 1);
  const std::vector<uint8_t> state_before = save_bytes(ctx.get(), "before.state");
  const uint64_t before = qv_machine_hash(ctx.get());
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    // A fresh copy for each case, so that damage does not add up and each message belongs to one
    // change.
    std::vector<uint8_t> file = good;
    refusal.change(file);
    const std::string path = (dir.path / "bad.state").string();
    write_file_bytes(path, file);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(qv_context_load_state_file(ctx.get(), path.c_str()));
    std::string expected = refusal.message;
    // A silent refusal has no PATH to replace; find then gives npos, and replace would throw on
    // it.
    if (const size_t at = expected.find("PATH"); at != std::string::npos) expected.replace(at, 4, path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
    EXPECT_EQ(qv_machine_hash(ctx.get()), before);
  }
  // After all the refusals the context still saves the same bytes as before the first one.
  EXPECT_EQ(save_bytes(ctx.get(), "after.state"), state_before);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(qv_context_load_state_file(ctx.get(), "missing.state"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[VXRT] Failed to open savestate for reading: missing.state\n");
}

// A FIFO, a socket or a folder in place of a savestate is refused at once: a
// load that waited on the FIFO would freeze the window.
TEST(Savestate, SomethingOtherThanAFileIsRefusedWithoutWaiting) {
  ScopedTempDir dir;
  QVContextPtr ctx = make_context(busy_battery_rom().bytes);
  ASSERT_EQ(mkfifo("fifo.state", 0600), 0);
  ASSERT_TRUE(make_socket_file("socket.state"));
  std::filesystem::create_directory("folder.state");
  const uint64_t before = qv_machine_hash(ctx.get());
  // Opening a FIFO to read normally blocks until someone opens it to write, and nobody does here.
  // SIGALRM then ends the process by default instead of letting the test hang.
  alarm(10);  // a load that waits on the FIFO ends the test here
  for (const char* kind : {"fifo", "socket", "folder"}) {
    const std::string path = std::string(kind) + ".state";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(qv_context_load_state_file(ctx.get(), path.c_str()));
    const std::string shown = std::string(kind) == "fifo" ? "a FIFO" : std::string("a ") + kind;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[VXRT] Failed to open savestate for reading: " + path + ": " + shown + ", not a file\n");
  }
  // Cancelled, or the alarm would go off in a later test of the same process.
  alarm(0);
  EXPECT_EQ(qv_machine_hash(ctx.get()), before);
}

TEST(Savestate, ContextsWithAndWithoutSoundRefuseEachOthersStates) {
  ScopedTempDir dir;
  QVContextPtr with_apu = make_context(busy_battery_rom().bytes, QV_TEST_COLOUR, 1);
  QVContextPtr without_apu = make_context(busy_battery_rom().bytes, QV_TEST_COLOUR, 0);
  save_bytes(with_apu.get(), "with.state");
  save_bytes(without_apu.get(), "without.state");
  // Crossed over: each context gets the file that the other one saved. The sizes disagree both
  // ways, 192 against 0 and 0 against 192.
  for (auto [ctx, path] : {std::pair{with_apu.get(), "without.state"}, std::pair{without_apu.get(), "with.state"}}) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(qv_context_load_state_file(ctx, path));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("[VXRT] Savestate APU layout mismatch for ") + path + "\n");
  }
}

TEST(Savestate, ContextWithoutAnImageRefusesSilently) {
  ScopedTempDir dir;
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  // Both streams are captured, since a success would print to stdout and a failure to stderr.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(qv_context_save_state_file(ctx.get(), "none.state"));
  EXPECT_FALSE(qv_context_load_state_file(ctx.get(), "none.state"));
  EXPECT_FALSE(qv_context_save_state_file(ctx.get(), ""));
  EXPECT_FALSE(qv_context_save_state_file(nullptr, "none.state"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The refused save must not leave an empty file behind either.
  EXPECT_FALSE(std::filesystem::exists("none.state"));
}

TEST(Savestate, FailedSaveKeepsThePreviousFile) {
  ScopedTempDir dir;
  QVContextPtr ctx = make_context(busy_battery_rom().bytes);
  const std::vector<uint8_t> previous = save_bytes(ctx.get(), "slot.state");
  // Makes the new state differ from the saved one; otherwise a file that had been overwritten
  // could look like one that was kept.
  run_frames(ctx.get(), 1);
  testing::internal::CaptureStderr();
  {
    // Far below the 245360 bytes of a state, so the write fails partway. The inner scope lifts the
    // limit again before the files are checked.
    FileSizeLimit limit(4096);
    EXPECT_FALSE(qv_context_save_state_file(ctx.get(), "slot.state"));
  }
  // Fails on opening already, since the folder does not exist; the save does not create it.
  EXPECT_FALSE(qv_context_save_state_file(ctx.get(), "missing/slot.state"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[VXRT] Failed to write savestate: slot.state: File too large\n"
            "[VXRT] Failed to open savestate for writing: missing/slot.state: No such file or directory\n");
  EXPECT_EQ(read_file_bytes("slot.state"), previous);
  // Nothing else may remain in the folder, such as a partly written stage.
  EXPECT_EQ(file_names_in(dir.path), std::vector<std::string>{"slot.state"});
}

// A name of the longest length a folder allows still saves (its stage's name is
// cut to fit); a longer one is refused with a message that says why.
TEST(Savestate, NamesUpToTheFileNameLimitSave) {
  ScopedTempDir dir;
  QVContextPtr ctx = make_context(busy_battery_rom().bytes);
  // NAME_MAX counts the bytes of a name without its terminator, so this is the last length that
  // fits and one more letter is too long.
  const std::string longest(NAME_MAX, 's');
  testing::internal::CaptureStdout();
  EXPECT_TRUE(qv_context_save_state_file(ctx.get(), longest.c_str()));
  testing::internal::GetCapturedStdout();
  // The stage is gone and the file carries its full name, not the shortened one.
  EXPECT_EQ(file_names_in(dir.path), std::vector<std::string>{longest});

  const std::string too_long = longest + "s";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(qv_context_save_state_file(ctx.get(), too_long.c_str()));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[VXRT] Failed to write savestate: " + too_long + ": File name too long\n");
  EXPECT_EQ(file_names_in(dir.path), std::vector<std::string>{longest});
}

// The configuration and the save id come from the file; a state of the other
// model says once that the run goes on as that model.
TEST(Savestate, CarriesTheConfigurationAndTheSaveId) {
  ScopedTempDir dir;
  QVContextPtr monochrome = make_context(busy_battery_rom().bytes, QV_TEST_MONOCHROME);
  qv_context_set_save_id(monochrome.get(), "other id");
  save_bytes(monochrome.get(), "mono.state");
  QVContextPtr colour = make_context(busy_battery_rom().bytes, QV_TEST_COLOUR);
  // Captured here and not through load_quietly, because this load prints two lines.
  testing::internal::CaptureStdout();
  EXPECT_TRUE(qv_context_load_state_file(colour.get(), "mono.state"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[VXRT] Loaded state from mono.state\n"
            "[VXRT] The state was saved on the monochrome model: the run goes on as that model\n");
  EXPECT_EQ(colour->config.model, 0);
  EXPECT_STREQ(colour->save_id, "other id");
  // Both machines start from the moment of the save, as the monochrome one has not run since, so
  // equal frame counts must give equal hashes.
  run_frames(monochrome.get(), 2);
  run_frames(colour.get(), 2);
  EXPECT_EQ(qv_machine_hash(colour.get()), qv_machine_hash(monochrome.get())) << "runs on as the monochrome model";
}

}  // namespace
