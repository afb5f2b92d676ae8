// Game state 4 in the program, on both models. The level's door into the
// counter screen is made by the harness: a level in play turned into the
// screen's first frame as the door leaves the level (game state 4 at
// sub-state 0, the level to resume at sub-state 12 with its view restored,
// w_bcd_counter3 at 250 unless a test says otherwise, the level's reward not
// yet won). From it all memory agrees for 300 frames: the fade-out, the
// set-up, the fade-in and the round's first steps, the screen still running
// at the end.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "state/savestate.h"
#include "machine/machine.h"
#include "support/fixtures.h"
#include "support/program_run.h"

namespace {

class CounterScreenProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

// "entry.state" in `dir`. Level 1 in play, 150 frames after its start, the
// player on his entry's ground: the level's return at sub-state 13 sets up
// the entry of the screen 16 pixels above him, which level 1's list holds
// (level 0's holds none for its start's screen, so its return would restart
// the game). The door keeps the scroll for the return and asks it to restore
// the view, as its exit does.
constexpr int kDoorLevel = 1;

void make_card_game_entry_state(const std::string& model, bool colour, const std::filesystem::path& dir,
                                std::initializer_list<uint8_t> counter3 = {0x02, 0x50}) {
  QVContextPtr ctx = context_in_level_start(model, colour, dir, kDoorLevel, 150);
  ASSERT_TRUE(ctx);
  QVContext* c = ctx.get();
  ASSERT_EQ(memory(c, w_game_state), 3) << "in the level";
  memory(c, w_game_state) = 4;
  memory(c, w_game_substate) = 0;
  memory(c, w_return_substate) = 0x12;
  memory(c, w_state4_door) = 1;
  put(c, w_door_saved_scroll, {memory(c, h_scroll_y), memory(c, h_scroll_x)});
  put(c, w_bcd_counter3, counter3);
  memory(c, w_level_bit1_set) = 0;
  ASSERT_TRUE(qv_context_save_state_file(c, (dir / "entry.state").c_str()));
}

TEST_P(CounterScreenProgramRunOnModel, MemoryAgreesThroughTheScreensSetUp) {
  Scratch files;
  make_card_game_entry_state(model(), colour(), files.path);
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "entry.state").string() + "' --differential-frames 300" +
                                     " --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_game_state), 4);
  EXPECT_EQ(dumped_byte(dump, w_screen_mode), 0);
  EXPECT_GE(dumped_byte(dump, w_game_substate), 4) << "past the set-up and the fade-in";
}


// The frames of a run from the choice to play (counted from emulated time),
// and the round's steps of the choice, the wait for the price menu, the
// price menu, the payment and the grid cursor.
constexpr int kRoundFrames = 1400;
constexpr int kChoiceStep = 4, kOfferStep = 9, kPriceStep = 12, kPaymentStep = 15, kCursorStep = 29;

// S0 run on frame by frame, without presses, to the first frame that ends
// at the round's choice to play: "choice.state" in `dir`.
constexpr int kChoiceLatestFrame = 600;

void make_choice_state(bool colour, const std::filesystem::path& dir) {
  QVContextPtr ctx = run_frames_until(colour, dir / "entry.state", "", kChoiceLatestFrame, [](QVContext* c) {
    return memory(c, w_game_state) == 4 && memory(c, w_state4_step) == kChoiceStep;
  });
  ASSERT_TRUE(ctx) << "the choice to play";
  ASSERT_TRUE(qv_context_save_state_file(ctx.get(), (dir / "choice.state").c_str()));
}

// The d-pad buttons from slot 1 to the slot of the target's face in
// w_card_faces.
std::string moves_to_target(QVContext* c) {
  int slot = 0;
  while (slot < 7 && memory(c, uint16_t(w_card_faces + slot)) != memory(c, w_hidden_number)) ++slot;
  std::string moves = slot >= 4 ? "D" : "";
  return moves.append(size_t(slot % 4), 'R');
}

// The frames a press is given to show its effect, and the frames tried for it:
// a frame whose game loop does not run loses a one-frame press.
constexpr int kPressEffectFrames = 4, kPressTries = 8;

// The presses of a won round from the choice, each found by running on from
// it to the step that takes it and then to the first frame whose press the
// round takes, so they follow the figures' real timing: A to play, A to open
// the price menu at once (so the round is back in the level within the run's
// frames on both models), Down and A on the price menu for price 100, A in
// the payment for the rest at once, and from the grid cursor beside slot 1
// the d-pad to the target's card (faces and target follow DIV) and A on it.
// Each press is one frame long. Empty when a step or a press's effect never
// comes.
std::string round_presses(bool colour, const std::filesystem::path& choice) {
  std::string presses;
  int frames = 0;
  QVContextPtr ctx;
  const auto in_round = [](QVContext* c) { return memory(c, w_game_state) == 4; };
  const auto run_to_step = [&](int step) {
    ctx = run_frames_until(
        colour, choice, presses, kRoundFrames,
        [&](QVContext* c) { return in_round(c) && memory(c, w_state4_step) == step; }, &frames);
    return ctx != nullptr;
  };
  const auto press = [&](char button, auto taken) {
    for (int frame = frames; frame < frames + kPressTries; ++frame) {
      const std::string tried = presses + (presses.empty() ? "" : ",") + std::to_string(frame) + ":" + button + ":1";
      if (run_frames_until(colour, choice, tried, frame + kPressEffectFrames, taken)) {
        presses = tried;
        frames = frame + 2;
        return true;
      }
    }
    return false;
  };
  const auto past_step = [&](int step) {
    return [&, step](QVContext* c) { return in_round(c) && memory(c, w_state4_step) > step; };
  };
  const auto at_slot = [](int slot) { return [slot](QVContext* c) { return memory(c, w_chosen_number) == slot; }; };
  if (!run_to_step(kChoiceStep) || !press('A', past_step(kChoiceStep))) return "";
  if (!run_to_step(kOfferStep) || !press('A', past_step(kOfferStep))) return "";
  if (!run_to_step(kPriceStep) || !press('D', [](QVContext* c) { return memory(c, w_price_choice) == 1; }) ||
      !press('A', past_step(kPriceStep))) {
    return "";
  }
  if (!run_to_step(kPaymentStep) || !press('A', past_step(kPaymentStep))) return "";
  if (!run_to_step(kCursorStep)) return "";
  int slot = 1;
  for (char button : moves_to_target(ctx.get())) {
    slot += button == 'D' ? 4 : 1;
    if (!press(button, at_slot(slot))) return "";
  }
  return press('A', past_step(kCursorStep)) ? presses : "";
}

// A won round from the choice: the play, price 100 paid from 250, the pick
// of the target's card, the level's reward bit and back into the level,
// whose steps run on from the return at sub-state 12.
TEST_P(CounterScreenProgramRunOnModel, WonRoundRunsTranslated) {
  Scratch files;
  make_card_game_entry_state(model(), colour(), files.path);
  make_choice_state(colour(), files.path);
  const std::string presses = round_presses(colour(), files.path / "choice.state");
  ASSERT_FALSE(presses.empty()) << "a step of the round never came";
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "choice.state").string() + "' --differential-frames " +
                                     std::to_string(kRoundFrames) + " --differential-no-memory --input \"" + presses +
                                     "\" --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_bytes(dump, w_bcd_counter3, 2), (std::vector<int>{0x01, 0x50})) << presses;
  EXPECT_EQ(dumped_byte(dump, w_level_bit1_set), 1) << presses;
  const int level = dumped_byte(dump, w_level);
  EXPECT_NE(dumped_byte(dump, uint16_t(w_level_bits1 + level / 8)) & 1 << level % 8, 0) << "level " << level;
  EXPECT_EQ(dumped_byte(dump, w_game_state), 3);
  EXPECT_GE(dumped_byte(dump, w_game_substate), 0x10);
  EXPECT_LE(dumped_byte(dump, w_game_substate), 0x44);
}

// With 150 to spend, Start at the choice to play (frame 10): all memory
// agrees for 300 frames through the fade-out, the demonstration's set-up with
// 999 lent and its first caption's fade.
TEST_P(CounterScreenProgramRunOnModel, MemoryAgreesIntoTheDemonstration) {
  Scratch files;
  make_card_game_entry_state(model(), colour(), files.path, {0x01, 0x50});
  make_choice_state(colour(), files.path);
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "choice.state").string() +
                                     "' --differential-frames 300 --input \"10:S:1\" --dump-state '" + dump.string() +
                                     "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_game_state), 4);
  EXPECT_EQ(dumped_byte(dump, w_game_substate), 11) << "the demonstration round";
  EXPECT_EQ(dumped_bytes(dump, w_bcd_counter3, 2), (std::vector<int>{0x09, 0x99}));
  EXPECT_EQ(dumped_bytes(dump, w_counter_backup, 2), (std::vector<int>{0x50, 0x01})) << "150 saved, low byte first";
  EXPECT_EQ(dumped_byte(dump, w_state4_step), 2) << "the first caption's fade";
}

INSTANTIATE_TEST_SUITE_P(Models, CounterScreenProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& model) { return std::string(model.param); });

}  // namespace
