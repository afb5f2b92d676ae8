// Save-file names and folders, the battery RAM callbacks and the transaction.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "core/context.h"
#include "machine/cartridge.h"
#include "platform_sdl/input_bindings.h"
#include "platform_sdl/input_recorder.h"
#include "platform_sdl/presentation.h"
#include "platform_sdl/save_files.h"
#include "platform_sdl/savestate_slots.h"
#include "platform_support.h"
#include "runtime/support/file_bytes.h"
#include "runtime/support/file_size_limit.h"
#include "runtime/support/socket_file.h"
#include "runtime/support/test_context.h"

namespace {

// Battery RAM, clock data and savestate slots are written to and read from real files here, and
// the cases check the files left in the folder, the messages and the context's
// persistence_rejected flag. SaveFolder points the save code at its own scratch folder before each
// case and takes the setting back afterwards, since it is global. A second running instance is
// played by a descriptor that holds the lock on a folder. Such a case takes the lock before it
// hands the folder to the save code, which then finds it taken.
struct SaveFolder : testing::Test {
  ScratchDir folder;
  void SetUp() override { ASSERT_TRUE(qv_platform_set_persistence_dir(folder.path.c_str())); }
  void TearDown() override { qv_platform_set_persistence_dir(nullptr); }
};

// Only the part after the last slash is kept, so an id cannot lead out of the save folder.
// Backslash, colon and the control character become underscores, while a space stays. Where
// nothing usable is left, as with "saves/" or "..", the name is "game".
TEST(SaveFileNames, OneSafeComponentFromTheSaveId) {
  // The literal with \x01 is split in two because "d" is a hex digit too and would otherwise
  // become part of the escape.
  const struct {
    const char* id;
    const char* stem;
  } cases[] = {
      {"Tolvermoor__USA__Rodevu_", "Tolvermoor__USA__Rodevu_"},
      {"saves/x", "x"},
      {"/etc/passwd", "passwd"},
      {"../../x", "x"},
      {"saves/", "game"},
      {"..", "game"},
      {".", "game"},
      {"", "game"},
      {"a\\b:c\x01" "d", "a_b_c_d"},
      {"POKE ME", "POKE ME"},
  };
  for (const auto& c : cases) EXPECT_EQ(save_file_stem(c.id), c.stem) << c.id;
}

TEST_F(SaveFolder, FilesLieInTheSaveFolder) {
  EXPECT_EQ(sdl_get_persistent_path("Tolvermoor__USA__Rodevu_", ".sav"),
            path_in(folder, "Tolvermoor__USA__Rodevu_.sav"));
  EXPECT_EQ(sdl_get_persistent_path("saves/../x", ".rtc"), path_in(folder, "x.rtc"));
  // Without an extension the path is that of the battery RAM file.
  EXPECT_EQ(sdl_get_persistent_path("x", nullptr), path_in(folder, "x.sav"));
}

// Slots count from 0 in the code and from 1 in file names and messages. A slot outside 0 to 9 is
// moved to the nearer end, so -4 gives state1 and 12 gives state10.
TEST_F(SaveFolder, SlotFilesAreNumberedFromOne) {
  const QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  qv_context_set_save_id(ctx.get(), "Game");
  EXPECT_EQ(sdl_get_savestate_path(ctx.get(), 0), path_in(folder, "Game.state1"));
  EXPECT_EQ(sdl_get_savestate_path(ctx.get(), 9), path_in(folder, "Game.state10"));
  EXPECT_EQ(sdl_get_savestate_path(ctx.get(), -4), path_in(folder, "Game.state1"));
  EXPECT_EQ(sdl_get_savestate_path(ctx.get(), 12), path_in(folder, "Game.state10"));
  // Without a context there is no save id, and the name falls back to "game".
  EXPECT_EQ(sdl_get_savestate_path(nullptr, 2), path_in(folder, "game.state3"));
}

TEST_F(SaveFolder, TheSaveDirectoryMustBeAnExistingFolder) {
  write_text(path_in(folder, "plain"), "x");
  EXPECT_FALSE(qv_platform_set_persistence_dir(path_in(folder, "plain").c_str()));
  EXPECT_FALSE(qv_platform_set_persistence_dir(path_in(folder, "missing").c_str()));
  // A refused folder changes nothing: the one set before stays in use.
  EXPECT_EQ(g_persistence_dir, folder.path.string());
}

TEST_F(SaveFolder, BatteryRamOfTheWrongSizeIsRejectedAndProtected) {
  const QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  uint8_t buffer[16] = {};
  // A missing file is the normal state before the first save. The load fails, but the flag stays
  // 0, so saving is not held back.
  EXPECT_FALSE(sdl_load_battery_ram(ctx.get(), "game", buffer, sizeof(buffer)));  // no file: silent
  EXPECT_EQ(ctx->persistence_rejected, 0);
  // One byte too few and one too many: the size has to match exactly.
  for (const size_t size : {15, 17}) {
    SCOPED_TRACE(size);
    // Cleared in each pass, or the second would be satisfied by the flag that the first one set.
    ctx->persistence_rejected = 0;
    write_text(path_in(folder, "game.sav"), std::string(size, 'x'));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sdl_load_battery_ram(ctx.get(), "game", buffer, sizeof(buffer)));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("expected exactly 16 bytes"), std::string::npos);
    EXPECT_EQ(ctx->persistence_rejected, 1);
    // The file is full of 'x', so a 0 here shows that the rejected content did not reach the
    // caller's buffer.
    EXPECT_EQ(buffer[0], 0);
  }
  // The flag is still 1 from the last pass; it holds back overwriting and does not stop a file of
  // the right size from loading.
  write_text(path_in(folder, "game.sav"), std::string(16, 'y'));
  EXPECT_TRUE(sdl_load_battery_ram(ctx.get(), "game", buffer, sizeof(buffer)));
  EXPECT_EQ(buffer[15], 'y');
}

// A save goes to a stage file beside the target first and replaces the target only once the stage
// is complete. The case breaks this at two points: the stage cannot be written in full, and then
// it cannot be created at all.
TEST_F(SaveFolder, AFailedSaveKeepsThePreviousFile) {
  const std::string target = path_in(folder, "game.sav");
  write_text(target, "previous");
  const std::vector<uint8_t> big(8192, 0x5A);
  testing::internal::CaptureStderr();
  {
    // The limit is half of the 8192 bytes to be written. It has a block of its own so that it is
    // gone before the saves further down.
    FileSizeLimit limit(4096);  // the stage comes up short, as on a full disk
    EXPECT_FALSE(sdl_save_battery_ram(nullptr, "game", big.data(), big.size()));
  }
  // The stage's name ends in characters that differ from run to run, so the comparison stops at
  // ".tmp-".
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[VXRT] battery RAM transaction v1 rejected staged write '" +
                                                         target + ".tmp-"),
            std::string::npos);
  EXPECT_EQ(read_text(target), "previous");
  const uint8_t data[4] = {1, 2, 3, 4};
  // A save right after the failed one works, so the failure leaves nothing behind that blocks the
  // next.
  EXPECT_TRUE(sdl_save_rtc_data(nullptr, "game", data, sizeof(data)));
  EXPECT_EQ(read_text(path_in(folder, "game.rtc")), std::string("\x01\x02\x03\x04"));
  EXPECT_EQ(file_names_in(folder.path), (std::vector<std::string>{"game.rtc", "game.sav"}))
      << "no stage file stays behind";

  // With the folder gone no stage can be created, which has a message of its own, different from
  // that for a stage cut short.
  std::filesystem::remove_all(folder.path);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(sdl_save_battery_ram(nullptr, "game", data, sizeof(data)));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[VXRT] battery RAM transaction v1 could not stage '" + target +
                                                         ".tmp-"),
            std::string::npos);
}

// A FIFO, a socket or a folder in place of a save file is refused at once, with
// what it is, and protected like a file of the wrong size; so is a file that
// cannot be read, which is no missing file either.
TEST_F(SaveFolder, SomethingOtherThanAFileIsRejectedWithoutWaiting) {
  const QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  ASSERT_EQ(mkfifo(path_in(folder, "game.sav").c_str(), 0600), 0);
  ASSERT_TRUE(make_socket_file(path_in(folder, "socket.sav")));
  std::filesystem::create_directory(path_in(folder, "game.rtc"));
  // The link names itself, so opening it fails whoever asks; taking away the read permission would
  // not keep root out.
  std::filesystem::create_symlink("loop.sav", path_in(folder, "loop.sav"));  // unreadable, also for root
  const struct {
    bool (*load)(QVContext*, const char*, uint8_t*, size_t);
    const char* id;
    std::string message;
  } cases[] = {
      {sdl_load_battery_ram, "game", "battery RAM '" + path_in(folder, "game.sav") + "': a FIFO, not a file"},
      {sdl_load_battery_ram, "socket", "battery RAM '" + path_in(folder, "socket.sav") + "': a socket, not a file"},
      {sdl_load_rtc_data, "game", "RTC data '" + path_in(folder, "game.rtc") + "': a folder, not a file"},
      {sdl_load_battery_ram, "loop", "battery RAM '" + path_in(folder, "loop.sav") + "': Too many levels of symbolic links"},
  };
  alarm(10);  // a load that waits on the FIFO ends the test here
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Each row has to set the flag anew, so what the row before left is cleared.
    ctx->persistence_rejected = 0;
    uint8_t buffer[16] = {};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(c.load(ctx.get(), c.id, buffer, sizeof(buffer)));
    // The whole output is compared, so a second message or a different wording fails as well.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[VXRT] Rejected " + c.message + "; automatic persistence overwrite suppressed\n");
    EXPECT_EQ(ctx->persistence_rejected, 1);
  }
  alarm(0);
}

// The first instance on a save folder holds its lock quietly; a second one is
// told once that the folder is in use, and still saves.
TEST_F(SaveFolder, ASecondInstanceIsToldOnceThatTheFolderIsInUse) {
  const uint8_t data[4] = {1, 2, 3, 4};
  testing::internal::CaptureStderr();
  EXPECT_TRUE(sdl_save_battery_ram(nullptr, "game", data, sizeof(data)));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // A flock belongs to the open file and not to the process. A second open of the folder in this
  // same process therefore meets the lock just as another program would.
  const int first_folder = open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // LOCK_NB makes a taken lock an error at once, where a plain request would wait for ever for a
  // lock this process holds itself.
  EXPECT_NE(flock(first_folder, LOCK_EX | LOCK_NB), 0) << "the folder is not locked";
  close(first_folder);

  const ScratchDir shared;
  const int other_instance = open(shared.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The lock is taken before the folder is set below, so the save code comes second.
  ASSERT_EQ(flock(other_instance, LOCK_EX | LOCK_NB), 0);
  ASSERT_TRUE(qv_platform_set_persistence_dir(shared.path.c_str()));
  uint8_t buffer[4] = {};
  testing::internal::CaptureStderr();
  EXPECT_FALSE(sdl_load_battery_ram(nullptr, "game", buffer, sizeof(buffer)));
  EXPECT_TRUE(sdl_save_battery_ram(nullptr, "game", data, sizeof(data)));
  EXPECT_TRUE(sdl_save_battery_ram(nullptr, "game", data, sizeof(data)));
  // One load and two saves ran since the capture began, and the output holds the notice once. The
  // load's missing file adds nothing to it.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[VXRT] The save folder '" + shared.path.string() +
                "' is in use by another instance: whichever saves last replaces the other's files, each of them "
                "whole\n");
  EXPECT_EQ(read_text(path_in(shared, "game.sav")), std::string("\x01\x02\x03\x04"));
  close(other_instance);
}

// The instance that holds the folder's lock removes what killed writes of its own
// files left behind, at its first save of each; another file's stages stay, so
// does a stage written a moment ago (a second instance's save in progress), and
// a second instance on the folder removes none.
TEST_F(SaveFolder, TheLockHolderRemovesTheLeftoverStagesOfWhatItSaves) {
  for (const char* name : {"game.sav.tmp-Ab3xZ9", "game.sav.tmp-Cd4yW8", "Game.state2.tmp-Qr7tU1",
                           "other.sav.tmp-Ab3xZ9"}) {
    // The stages are made to look old, since age is what tells a leftover from a save in progress.
    // Live01 below keeps its fresh time and has to survive.
    write_text(path_in(folder, name), "killed");
    date_back(path_in(folder, name));
  }
  write_text(path_in(folder, "game.sav.tmp-Live01"), "in progress");
  const uint8_t data[4] = {1, 2, 3, 4};
  // This save removes the two old stages of game.sav and no others.
  EXPECT_TRUE(sdl_save_battery_ram(nullptr, "game", data, sizeof(data)));
  const QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  qv_context_set_save_id(ctx.get(), "Game");
  // The slot save needs a machine that has been started, and a blank 32 KB image is enough for
  // that.
  std::vector<uint8_t> image(0x8000, 0x00);
  ASSERT_TRUE(qv_context_start_rom(ctx.get(), image.data(), image.size()));
  testing::internal::CaptureStdout();
  // Slot 1 is the file Game.state2, so this save clears that file's old stage. "Game" and "game"
  // are different names here.
  save_savestate_slot(ctx.get(), 1);
  testing::internal::GetCapturedStdout();
  // Of the five stages two are left: the fresh one, and that of other.sav, which nothing here has
  // saved.
  EXPECT_EQ(file_names_in(folder.path),
            (std::vector<std::string>{"Game.state2", "game.sav", "game.sav.tmp-Live01", "other.sav.tmp-Ab3xZ9"}));

  const ScratchDir shared;
  write_text(path_in(shared, "game.sav.tmp-Ab3xZ9"), "the other instance's");
  date_back(path_in(shared, "game.sav.tmp-Ab3xZ9"));
  const int other_instance = open(shared.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(flock(other_instance, LOCK_EX | LOCK_NB), 0);
  ASSERT_TRUE(qv_platform_set_persistence_dir(shared.path.c_str()));
  testing::internal::CaptureStderr();
  EXPECT_TRUE(sdl_save_battery_ram(nullptr, "game", data, sizeof(data)));
  testing::internal::GetCapturedStderr();
  // The old stage is one the lock holder would remove. It stays because the lock belongs to the
  // other descriptor, while the save itself goes through.
  EXPECT_EQ(file_names_in(shared.path), (std::vector<std::string>{"game.sav", "game.sav.tmp-Ab3xZ9"}));
  close(other_instance);
}

// A name longer than the file system takes fails the save with a message; it is
// never cut short into some other file's name.
TEST_F(SaveFolder, AnOverLongNameFailsTheSave) {
  // Common file systems take names of up to 255 bytes, and this one is longer even before the
  // extension and the stage's suffix are added.
  const std::string id(300, 'n');
  const uint8_t data[1] = {7};
  testing::internal::CaptureStderr();
  EXPECT_FALSE(sdl_save_battery_ram(nullptr, id.c_str(), data, sizeof(data)));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("previous file retained"), std::string::npos);
  // An empty folder rules out both a leftover stage and a file under a shortened name.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path));
}

// A slot saved and loaded again restores the machine and restarts the
// presentation's re-showing from the loaded state.
TEST_F(SaveFolder, SlotsSaveAndLoadTheMachine) {
  const QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  qv_context_set_save_id(ctx.get(), "Game");
  std::vector<uint8_t> image(0x8000, 0x00);  // NOPs from 0150 on
  ASSERT_TRUE(qv_context_start_rom(ctx.get(), image.data(), image.size()));
  // These two values go into the slot. The byte is wiped after the save, so finding 0x5A again
  // proves that the load brought it back, and the 42 comes back as the presentation count.
  ctx->wram[0x10] = 0x5A;
  ctx->completed_frames = 42;
  save_savestate_slot(ctx.get(), 3);
  const std::string path = path_in(folder, "Game.state4");
  EXPECT_EQ(g_savestate_status, "Save slot 4 succeeded: " + path);
  ctx->wram[0x10] = 0;
  // Set by hand so that the load has something to clear: a picture from before the load must not
  // be shown again over the restored machine.
  g_last_guest_framebuffer_valid = true;
  load_savestate_slot(ctx.get(), 3);
  EXPECT_EQ(g_savestate_status, "Load slot 4 succeeded: " + path);
  EXPECT_EQ(ctx->wram[0x10], 0x5A);
  EXPECT_FALSE(g_last_guest_framebuffer_valid);
  EXPECT_EQ(g_present_count, 42u);
  // Nothing was saved in this slot, so the load fails and the status names the file it looked for.
  load_savestate_slot(ctx.get(), 2);
  EXPECT_EQ(g_savestate_status, "Load slot 3 failed: " + path_in(folder, "Game.state3"));
}

// A slot loaded while recording ends the recording at the load, since the cycle
// count jumps there: what was pressed before stays, nothing after is written.
TEST_F(SaveFolder, LoadingASlotEndsTheRecordingThere) {
  const QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  std::vector<uint8_t> image(0x8000, 0x00);
  ASSERT_TRUE(qv_context_start_rom(ctx.get(), image.data(), image.size()));
  // Saved before the recording starts, so that the load is the only slot action that falls within
  // it.
  save_savestate_slot(ctx.get(), 0);
  const std::string recording = path_in(folder, "input.txt");
  testing::internal::CaptureStderr();
  qv_platform_set_input_record_file(recording.c_str());
  // A pressed direction is a 0 bit, and bit 0 is Right; 0xFF further down means that nothing is
  // pressed.
  g_manual_joypad_dpad = 0xFE;  // Right
  record_input_step(5000);
  // Right has been held since cycle 5000 and the load comes at 5600, so the recording closes the
  // press with a length of 600: "c5000:R:600".
  ctx->total_cycles = 5600;
  load_savestate_slot(ctx.get(), 0);
  // The load has replaced the cycle count, so these steps run on a different time line. Neither
  // the held key nor its release may reach the file.
  record_input_step(ctx->total_cycles + 100);
  g_manual_joypad_dpad = 0xFF;
  record_input_step(ctx->total_cycles + 200);
  qv_platform_set_input_record_file(nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[AUTO] Input recording stopped at a state load, which a "
                                                        "script cannot replay; " + recording +
                                                        " holds what was pressed before\n"),
            std::string::npos);
  EXPECT_EQ(read_text(recording), "c5000:R:600\n");
}

TEST_F(SaveFolder, SlotStatusTexts) {
  const QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  qv_context_set_save_id(ctx.get(), "Game");
  // Without a context the load gives up before it touches a file, but still leaves a status text
  // that the user can read.
  load_savestate_slot(nullptr, 2);
  EXPECT_EQ(g_savestate_status, "Load slot 3 failed: No active game context");
  set_savestate_status("Save", 0, true, "/x/Game.state1");
  EXPECT_EQ(g_savestate_status, "Save slot 1 succeeded: /x/Game.state1");
  // Without a verb the text begins with "Savestate".
  set_savestate_status(nullptr, 4, false, "");
  EXPECT_EQ(g_savestate_status, "Savestate slot 5 failed");
}

}  // namespace
