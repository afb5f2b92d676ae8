// Game state 10 in the program, on both models. The screen's door is made by
// the harness from level play: frame 498 of a run into level 0 turned into
// the screen's first frame as the level end leaves for it (game state 10 at
// sub-state 0, the level to resume at sub-state 55, progress mode 0, the
// level's grid bit clear), with w_bcd_counter6 at 500 and no demonstration
// pending: S0. S1 is S0 run on to the first arrival at the round's choice.
// Frames are counted from emulated time, as the differential mode counts
// them.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/fixtures.h"
#include "support/program_run.h"

namespace {

class NumberGridProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

// The level's bit of the second progress field.
bool level_bit2(const std::vector<int>& bits, int level) { return bits[size_t(level / 8)] >> level % 8 & 1; }

// The screen's door from level 0's play 253 frames after its set-up (276 on
// the monochrome model), with the counter and the demonstration byte given:
// "s0.state" in `dir`.
constexpr PerModelFrames kLevelPlayFrame = {276, 253};

void make_door_state(const std::string& model, bool colour, const std::filesystem::path& dir,
                     std::initializer_list<uint8_t> counter6, uint8_t demo_pending) {
  const std::filesystem::path play = dir / "play.state";
  const ProgramRun run = run_program_to_state(
      model + " --input \"" + way_in_presses(colour) + "\" --limit-frames " +
          std::to_string(frame_after_level_set_up(colour, kLevelPlayFrame.of(colour))),
      play);
  ASSERT_EQ(run.exit_code, 0) << run.log;
  QVContextPtr ctx = context_in_state(colour, play);
  ASSERT_TRUE(ctx);
  QVContext* c = ctx.get();
  qv_write8(c, 0xFF70, 1);
  ASSERT_EQ(memory(c, w_game_state), 3) << "level play";
  memory(c, w_game_state) = 10;
  memory(c, w_game_substate) = 0;
  memory(c, w_return_substate) = 0x55;
  put(c, w_bcd_counter6, counter6);
  memory(c, w_demo_pending) = demo_pending;
  memory(c, w_progress_mode) = 0;
  const uint8_t level = memory(c, w_level);
  memory(c, uint16_t(w_level_bits2 + level / 8)) &= uint8_t(~(1 << level % 8));
  qv_write8(c, 0xFF04, 0);  // DIV from 0: the cells' draws do not follow the way in's timing
  ASSERT_TRUE(qv_context_save_state_file(c, (dir / "s0.state").c_str()));
}

void make_s0(const std::string& model, bool colour, const std::filesystem::path& dir) {
  make_door_state(model, colour, dir, {0x00, 0x05, 0x00}, 0);
}

constexpr int kChoiceStep = 2, kOfferStep = 9, kOfferSubstep = 8, kGuessStep = 11, kClosingButtonStep = 31;
constexpr int kLeftClosingButtonStep = 35;  // the closing button after B at the choice

// "s1.state" in `dir`: S0 to the first frame that ends at the choice; the
// frames it took.
int make_s1(bool colour, const std::filesystem::path& dir) {
  int frames = 0;
  QVContextPtr ctx = run_frames_until(
      colour, dir / "s0.state", "", 600,
      [](QVContext* c) { return memory(c, w_game_state) == 10 && memory(c, w_state10_step) == kChoiceStep; }, &frames);
  EXPECT_TRUE(ctx) << "the choice";
  if (ctx) {
    EXPECT_TRUE(qv_context_save_state_file(ctx.get(), (dir / "s1.state").c_str()));
  }
  return frames;
}

// The presses of a round from S1, each found by running on from S1 to the
// moment it is due: A to play, A to stop the covering, A at the first offer
// of a cell, B at the second, Right to the hidden digit and A, A once the
// result screen waits for its button. Empty when a moment never comes.
std::string round_presses(bool colour, const std::filesystem::path& s1) {
  std::string presses = "0:A:1";
  int frames = 0;
  const auto press = [&](auto arrived, const std::string& button) {
    return press_when(colour, s1, presses, frames, arrived, button);
  };
  const auto at_step = [](int step) { return [step](QVContext* c) { return memory(c, w_state10_step) == step; }; };
  const auto at_offer = [](QVContext* c) {
    return memory(c, w_state10_step) == kOfferStep && memory(c, w_state10_substep) == kOfferSubstep;
  };
  if (!press(at_step(4), "A") || !press(at_offer, "A")) return "";
  // The second offer: the second cell paid, 400 left.
  const auto at_second_offer = [&](QVContext* c) {
    return at_offer(c) && memory(c, w_bcd_counter6 + 1) == 0x04 && memory(c, w_bcd_counter6 + 2) == 0x00;
  };
  if (!press(at_second_offer, "B")) return "";
  QVContextPtr guess = run_frames_until(colour, s1, presses, 1400, at_step(kGuessStep), &frames);
  if (!guess) return "";
  // Each press held two frames, two apart: a frame that the main loop
  // overruns never reads a one-frame press, and which frames it overruns
  // follows the screen's timing.
  for (int right = memory(guess.get(), w_hidden_number); right > 0; --right, frames += 4) {
    presses += ',' + std::to_string(frames) + ":R:2";
  }
  presses += ',' + std::to_string(frames) + ":A:2";
  const auto result_waits = [](QVContext* c) {
    return memory(c, w_state10_step) == kClosingButtonStep && memory(c, w_scroll_slide) == 0;
  };
  return press(result_waits, "A") ? presses : "";
}

// A won round from the choice: two cells paid (100 of 500), the right digit,
// the played level's grid bit set and back in the level at its return or the
// steps after it.
TEST_P(NumberGridProgramRunOnModel, WonRoundRunsTranslated) {
  Scratch files;
  make_s0(model(), colour(), files.path);
  make_s1(colour(), files.path);
  const std::string presses = round_presses(colour(), files.path / "s1.state");
  ASSERT_FALSE(presses.empty()) << "a step of the round never came";
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "s1.state").string() +
                                     "' --differential-frames 1400 --differential-no-memory --input \"" + presses +
                                     "\" --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_bytes(dump, w_bcd_counter6, 3), (std::vector<int>{0x00, 0x04, 0x00})) << presses;
  EXPECT_EQ(dumped_byte(dump, w_level_bit2_set), 1) << presses;
  // The return goes on to the next level: the bit is the played level's.
  QVContextPtr s1 = context_in_state(colour(), files.path / "s1.state");
  ASSERT_TRUE(s1);
  const int level = memory(s1.get(), w_level);
  EXPECT_TRUE(level_bit2(dumped_bytes(dump, w_level_bits2, 7), level)) << "level " << level;
  EXPECT_EQ(dumped_byte(dump, w_game_state), 3);
  EXPECT_GE(dumped_byte(dump, w_game_substate), 0x55);
  EXPECT_LE(dumped_byte(dump, w_game_substate), 0x5C);
}

// From S0, all memory agrees for 300 frames with A at the choice: the
// fade-out, the set-up, the fade-in, the round's start and the covering
// cycle under the shuffle.
TEST_P(NumberGridProgramRunOnModel, MemoryAgreesThroughTheCovering) {
  Scratch files;
  make_s0(model(), colour(), files.path);
  const int choice = make_s1(colour(), files.path);
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "s0.state").string() + "' --differential-frames 300 --input \"" +
                                     std::to_string(choice) + ":A:1\" --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_game_state), 10);
  EXPECT_GT(dumped_byte(dump, w_state10_step), kChoiceStep) << "past the choice";
}

// The demonstration's sub-state, the script's entries that run the caption
// fade machine, its scripted guess (entry 13), and the machine's wait for A or
// B.
constexpr int kDemonstrationSubstate = 15, kScriptedGuessEntry = 13, kCaptionWait = 2;
constexpr int kCaptionEntries[] = {2, 4, 8, 12};

// At `entry` of the demonstration's script.
auto at_demonstration_entry(int entry) {
  return [entry](QVContext* c) {
    return memory(c, w_game_state) == 10 && memory(c, w_game_substate) == kDemonstrationSubstate &&
           memory(c, w_state10_step) == entry;
  };
}

// "s.state" in `dir`: a door with 120 to spend and the demonstration pending,
// run on with A at each caption's wait to the first arrival at the scripted
// guess (the whole demonstration with the normal screen after it takes more
// frames than a run has).
void make_scripted_guess_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  make_door_state(model, colour, dir, {0x00, 0x01, 0x20}, 1);
  std::string presses;
  int frames = 0;
  for (const int entry : kCaptionEntries) {
    const auto waits = [entry](QVContext* c) {
      return at_demonstration_entry(entry)(c) && memory(c, w_demo_fade_step) == kCaptionWait;
    };
    ASSERT_TRUE(press_when(colour, dir / "s0.state", presses, frames, waits, "A")) << "caption of entry " << entry;
  }
  QVContextPtr ctx = run_frames_until(colour, dir / "s0.state", presses, 1400, at_demonstration_entry(kScriptedGuessEntry));
  ASSERT_TRUE(ctx) << "the scripted guess";
  ASSERT_TRUE(qv_context_save_state_file(ctx.get(), (dir / "s.state").c_str()));
}

// The presses of the normal screen after the demonstration, from S: B at the
// choice and A at the closing button that follows. Empty when one never comes.
std::string presses_after_demonstration(bool colour, const std::filesystem::path& s) {
  std::string presses;
  int frames = 0;
  const auto in_normal_round = [](int step) {
    return [step](QVContext* c) {
      return memory(c, w_game_state) == 10 && memory(c, w_game_substate) == 4 && memory(c, w_state10_step) == step;
    };
  };
  const auto closing_waits = [&](QVContext* c) {
    return in_normal_round(kLeftClosingButtonStep)(c) && memory(c, w_scroll_slide) == 0;
  };
  if (!press_when(colour, s, presses, frames, in_normal_round(kChoiceStep), "B")) return "";
  return press_when(colour, s, presses, frames, closing_waits, "A") ? presses : "";
}

// From S the demonstration's guess and result, the counter given back, then
// the normal screen left with B: back in the level with the demonstration no
// longer pending, 120 kept and no grid bit won.
TEST_P(NumberGridProgramRunOnModel, DemonstrationThenLeaveRunsTranslated) {
  Scratch files;
  make_scripted_guess_state(model(), colour(), files.path);
  const std::filesystem::path s = files.path / "s.state";
  const std::string presses = presses_after_demonstration(colour(), s);
  ASSERT_FALSE(presses.empty()) << "the choice or the closing button never came";
  QVContextPtr before = context_in_state(colour(), s);
  ASSERT_TRUE(before);
  std::vector<int> bits_before;
  for (int i = 0; i < 7; ++i) bits_before.push_back(memory(before.get(), uint16_t(w_level_bits2 + i)));
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" + s.string() +
                                     "' --differential-frames 1400 --differential-no-memory --input \"" + presses +
                                     "\" --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_demo_pending), 0);
  EXPECT_EQ(dumped_bytes(dump, w_bcd_counter6, 3), (std::vector<int>{0x00, 0x01, 0x20})) << presses;
  EXPECT_EQ(dumped_bytes(dump, w_level_bits2, 7), bits_before);
  EXPECT_EQ(dumped_byte(dump, w_game_state), 3);
  EXPECT_GE(dumped_byte(dump, w_game_substate), 0x55);
  EXPECT_LE(dumped_byte(dump, w_game_substate), 0x5C);
}

INSTANTIATE_TEST_SUITE_P(Models, NumberGridProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& model) { return std::string(model.param); });

}  // namespace
