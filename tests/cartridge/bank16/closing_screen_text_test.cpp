// The closing screen's text as a player reads it, on both models, in scene 2
// (the road's, whose final section has no record line) and in scene 6: the
// timelines of the four closing sections and of the final section, read from
// the image, replayed step by step on a 32x32 map of the 9C00 page. Each step
// that writes to the map runs as the program runs it, its routine called once
// a frame with the timer counted on as the timeline's head counts it, and the
// VRAM queue it leaves applied to the map: the tile writers with the tables
// they name, the exits with the glides that blank the map columns, section
// 4's last map steps and the final section's number tables (the other steps
// write nothing to the map). A tile reads as the
// glyph the screens' full tile set draws for it (graphics/full_tile_set.tiles
// against the font, graphics/font.tiles; a tile with nothing drawn is blank).
// After each step that writes, the lines the screen shows (each map row in the
// 20 columns at scroll 0, top to bottom) are the ones written here by hand for
// that moment; and in every frame, a writer puts its tile on a blank cell, so
// that no line is ever written over another and a row shows at every moment
// its line or the part of it written so far.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "support/closing_section_frames.h"
#include "support/code_layout.h"
#include "support/full_tile_set_text.h"

namespace {

constexpr int kBank = 0x16;
constexpr int kColumns = 32, kScreenColumns = 20;

// Map page 9C00-9FFF as the closing screen's steps leave it; the screen's own
// map there (its blank tile) counts as blank.
struct TextMap {
  std::array<uint8_t, 32 * kColumns> tiles;
  TextMap() { tiles.fill(0x1F); }
};

class ClosingScreenReader {
 public:
  ClosingScreenReader() : characters_(characters_of_the_full_tile_set()) {}

  char read(uint8_t tile) const { return tile < 0x80 ? characters_[tile] : '#'; }

  // The lines the map shows, top to bottom, in the screen's 20 columns at
  // scroll 0, joined by " / "; a letter in the map's hidden columns fails.
  std::string lines(const TextMap& map) const {
    std::string shown;
    for (int row = 0; row < 32; ++row) {
      std::string line;
      for (int column = 0; column < kColumns; ++column) {
        const char c = read(map.tiles[size_t(row * kColumns + column)]);
        if (column < kScreenColumns) {
          line += c;
        } else {
          EXPECT_EQ(c, ' ') << "row " << row << ", column " << column << ", outside the screen";
        }
      }
      const size_t first = line.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      if (!shown.empty()) shown += " / ";
      shown += line.substr(first, line.find_last_not_of(' ') - first + 1);
    }
    return shown;
  }

 private:
  std::array<char, 0x80> characters_;
};

// What the replay does with a step.
enum class StepKind { other, writer, exit, map_cells, number, skip };

StepKind kind_of(uint16_t routine) {
  constexpr uint8_t kLoadHl = 0x21, kJump = 0xC3;
  const uint16_t target = rom_word(kBank, routine + 4u);
  if (rom_byte(kBank, routine) == kLoadHl && rom_byte(kBank, routine + 3u) == kJump) {
    for (const uint16_t writer : {write_tiles_rows_0_7, write_tiles_rows_8_15, write_tiles_rows_0_7_with_sound,
                                  write_tiles_rows_8_15_with_sound, write_tiles_rows_16_23_with_sound}) {
      if (target == writer) return StepKind::writer;
    }
  }
  if (routine == timeline_exit_left || routine == timeline_exit_right) return StepKind::exit;
  if (routine == closing4_queue_six_tiles || routine == closing4_blank_nine_cells ||
      routine == closing4_blank_eight_cells) {
    return StepKind::map_cells;
  }
  if (routine == build_first_total || routine == build_second_total || routine == build_third_total ||
      routine == build_record_value) {
    return StepKind::number;
  }
  if (routine == skip_record_line) return StepKind::skip;
  return StepKind::other;
}

// A timeline as its section's frame routine names it: the head is the
// routine's first call, its rst $28 table follows the head's 8 bytes.
struct Timeline {
  const char* name;
  uint16_t frame_routine;
  int steps;
};

std::vector<uint16_t> steps_of(const Timeline& t) {
  EXPECT_EQ(rom_byte(kBank, t.frame_routine), 0xCD) << t.name;
  const uint16_t head = rom_word(kBank, t.frame_routine + 1u);
  EXPECT_EQ(rom_byte(kBank, head + 7u), 0xEF) << t.name << ": the head's rst $28";
  std::vector<uint16_t> steps;
  for (int i = 0; i < t.steps; ++i) steps.push_back(rom_word(kBank, uint32_t(head + 8 + 2 * i)));
  return steps;
}

// The replay of the closing screen on one machine of `model`.
class ClosingScreenReplay {
 public:
  ClosingScreenReplay(int model, const ClosingScreenReader& reader)
      : model_(model), ctx_(started_cartridge(model)), reader_(reader) {
    QVContext* c = ctx_.get();
    in_closing_section(c, 0);
    // The totals 45, 7 and 112 (shown as 100) and the record value 12:34.
    put(c, w_progress_totals, {0x00, 0x45, 0x00, 0x07, 0x01, 0x12});
    put(c, w_record_value, {0x12, 0x34});
    memory(c, w_record_new) = 0;
  }

  TextMap map;

  // The timeline in `scene`, compared after each step that writes with the
  // next of `moments`.
  void replay(const Timeline& timeline, int scene, const std::vector<std::string>& moments) {
    SCOPED_TRACE(testing::Message() << (model_ == QV_TEST_COLOUR ? "KQV " : "NQV ") << "scene " << scene << ", "
                                    << timeline.name);
    QVContext* c = ctx_.get();
    memory(c, w_scene_select) = uint8_t(scene);
    // Every section's band layout or window closing leaves the bands' scroll
    // at 0 before its first exit.
    memory(c, w_raster_upper_scx) = 0;
    memory(c, w_raster_lower_scx) = 0;
    const std::vector<uint16_t> steps = steps_of(timeline);
    size_t moment = 0;
    for (size_t step = 0; step < steps.size();) {
      const StepKind kind = kind_of(steps[step]);
      if (kind == StepKind::other) {
        ++step;
        continue;
      }
      SCOPED_TRACE(testing::Message() << "step " << step << " (" << std::hex << steps[step] << ")");
      const uint8_t next = run_step(steps[step], uint8_t(step), kind == StepKind::writer);
      if (kind == StepKind::skip) {
        step = next;
        continue;
      }
      EXPECT_EQ(next, step + 1);
      step = next;
      if (kind == StepKind::number) continue;
      ASSERT_LT(moment, moments.size()) << "more steps write than moments are listed";
      EXPECT_EQ(reader_.lines(map), moments[moment]) << "moment " << moment;
      ++moment;
    }
    EXPECT_EQ(moment, moments.size()) << "fewer steps write than moments are listed";
  }

 private:
  // Frames of the step until the timeline moves on; returns its new step.
  // A writer's tile lands on a blank cell.
  uint8_t run_step(uint16_t routine, uint8_t step, bool writer) {
    QVContext* c = ctx_.get();
    put(c, w_timeline_step, {step, 0});
    memory(c, w_timeline_index) = 0;
    memory(c, w_timeline_phase) = 0;
    for (int frame = 1; frame <= 600; ++frame) {
      in_closing_section(c, uint8_t(frame));
      ++memory(c, w_timeline_timer);
      memory(c, w_vram_queue) = 0;
      call_stopping(c, routine, Engine::dispatcher, {});
      apply_queue(writer);
      if (memory(c, w_timeline_step) != step) return memory(c, w_timeline_step);
    }
    ADD_FAILURE() << "the step does not end";
    return uint8_t(step + 1);
  }

  // The VBlank handler's work on the map: the queue's writes to 9C00-9FFF.
  void apply_queue(bool writer) {
    QVContext* c = ctx_.get();
    if (memory(c, w_vram_queue) != 1) return;
    for (uint16_t at = w_vram_queue + 1; memory(c, at) != 0x80 && at < w_vram_queue + 62; at = uint16_t(at + 3)) {
      const uint16_t address = uint16_t(memory(c, at) << 8 | memory(c, uint16_t(at + 1)));
      if (address < 0x9C00 || address > 0x9FFF) continue;
      uint8_t& cell = map.tiles[address - 0x9C00];
      if (writer) {
        EXPECT_EQ(reader_.read(cell), ' ') << "a tile written over " << reader_.read(cell) << " at " << std::hex
                                           << address;
      }
      cell = memory(c, uint16_t(at + 2));
    }
  }

  int model_;
  QVContextPtr ctx_;
  const ClosingScreenReader& reader_;
};

const Timeline kSection1 = {"closing section 1", closing_section_1_frame, 27};
const Timeline kSection2 = {"closing section 2", closing_section_2_frame, 49};
const Timeline kSection3 = {"closing section 3", closing_section_3_frame, 51};
const Timeline kSection4 = {"closing section 4", closing_section_4_frame, 68};
const Timeline kFinalSection = {"final section", final_section_timeline, 30};

// What the screen reads after each step that writes, as a player reads it.
// Section 1: a line under the three actors, then two above the two.
const std::vector<std::string> kSection1Moments = {
    "HOME", "HOME LAY", "HOME LAY AHEAD", "",  // the exit to the left
    "OVER THE", "OVER THE / HEATHER", "OVER THE / HEATHER HILLS", "",
};

// Section 2: four groups above the actors, the second and third under the
// same first line.
const std::vector<std::string> kSection2Moments = {
    "BY",
    "BY THE STONES",
    "BY THE STONES / THAT",
    "BY THE STONES / THAT STAND",
    "",
    "ON AND ON",
    "ON AND ON / OVER",
    "ON AND ON / OVER BROOKS",
    "",
    "ON AND ON",
    "ON AND ON / PAST",
    "ON AND ON / PAST FIELDS",
    "",
    "UNDER THE",
    "UNDER THE OLD OAKS",
    "UNDER THE OLD OAKS / AND ASH",
    "UNDER THE OLD OAKS / AND ASH TREES",
    "",
};

const std::vector<std::string> kSection3Moments = {
    "UNTIL AT LAST",
    "UNTIL AT LAST / THE VALE",
    "UNTIL AT LAST / THE VALE LAY",
    "UNTIL AT LAST / THE VALE LAY NEAR",
    "",
    "TOLVERMOOR",
    "TOLVERMOOR / SHINING",
    "TOLVERMOOR / SHINING BRIGHT",
    "",
    "ITS DOORS OPEN",
    "ITS DOORS OPEN / AND FIRES",
    "ITS DOORS OPEN / AND FIRES ALL",
    "ITS DOORS OPEN / AND FIRES ALL LIT",
    "",
    "THE JOURNEY",
    "THE JOURNEY ENDED",
    "THE JOURNEY ENDED / AT",
    "THE JOURNEY ENDED / AT HOME",
    "",
};

// Section 4: four pages under one heading while the actors are hidden, a
// group above the actors shown again, then the last two lines, the second
// finished at once by the six tiles of 16:771D, and both blanked.
const std::vector<std::string> kSection4Moments = {
    "IN TOLVERMOOR",
    "IN TOLVERMOOR / THE LAMPS",
    "IN TOLVERMOOR / THE LAMPS / BURNED IN EVERY",
    "IN TOLVERMOOR / THE LAMPS / BURNED IN EVERY / HOUSE AND HALL",
    "",
    "IN TOLVERMOOR",
    "IN TOLVERMOOR / THE FIDDLES",
    "IN TOLVERMOOR / THE FIDDLES / PLAYED ALL NIGHT",
    "IN TOLVERMOOR / THE FIDDLES / PLAYED ALL NIGHT / FOR DANCING",
    "",
    "IN TOLVERMOOR",
    "IN TOLVERMOOR / THE CHILDREN",
    "IN TOLVERMOOR / THE CHILDREN / LAUGHED AND SANG",
    "",
    "IN TOLVERMOOR",
    "IN TOLVERMOOR / THE ELDERS",
    "IN TOLVERMOOR / THE ELDERS / TOLD OLD TALES",
    "",
    "AND EACH",
    "AND EACH HEART",
    "AND EACH HEART / AT REST",
    "",
    "GOODNIGHT",
    "GOODNIGHT / MY",
    "GOODNIGHT / MY FRIEND",
    "MY FRIEND",
    "",
};

// The final section on a clear screen: each total's line, then its number.
std::vector<std::string> final_section_moments(bool record_line) {
  std::vector<std::string> moments = {
      "TREASURES",
      "TREASURES / 45 %",
      "TREASURES / 45 % / FRIENDS",
      "TREASURES / 45 % / FRIENDS / 7 %",
      "TREASURES / 45 % / FRIENDS / 7 % / HIDDEN DOORS",
      "TREASURES / 45 % / FRIENDS / 7 % / HIDDEN DOORS / 100 %",
  };
  if (record_line) {
    moments.push_back(moments.back() + " / BEST TIME");
    moments.push_back(moments.back() + " 12:34");
  }
  return moments;
}

TEST(ClosingScreenText, EveryLineReadsAtEveryMomentOnBothModels) {
  const ClosingScreenReader reader;
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    ClosingScreenReplay replay(model, reader);
    replay.replay(kSection1, 2, kSection1Moments);
    replay.replay(kSection2, 2, kSection2Moments);
    replay.replay(kSection3, 2, kSection3Moments);
    replay.replay(kSection4, 2, kSection4Moments);
    const TextMap closed = replay.map;
    for (const int scene : {2, 6}) {
      replay.map = closed;
      replay.replay(kFinalSection, scene, final_section_moments(scene == 6));
    }
  }
}

// The tiles that the routines of the closing screen write in place of a
// table's, as the full tile set draws them: the digits 50-59, the blank 1F,
// the word of 16:771D at 5A-5F, the time's separator 77 and the per cent sign
// 7F.
TEST(ClosingScreenText, TheRoutinesOwnTilesReadAsTheirCharacters) {
  const ClosingScreenReader reader;
  for (int digit = 0; digit < 10; ++digit) EXPECT_EQ(reader.read(uint8_t(0x50 + digit)), '0' + digit);
  EXPECT_EQ(reader.read(0x1F), ' ');
  std::string word;
  for (uint8_t tile = 0x5A; tile <= 0x5F; ++tile) word += reader.read(tile);
  EXPECT_EQ(word, "FRIEND");
  EXPECT_EQ(reader.read(0x77), ':');
  EXPECT_EQ(reader.read(0x7F), '%');
}

}  // namespace
