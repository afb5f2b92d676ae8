// The program on its embedded image, on both models, with the buttons of a
// script that plays the intro, skips it and leaves the title menu with Start,
// of the way into level 0 (tests/helpers/way_into_level.h: the intro skipped,
// Start at once and the new game's opening, whose end the level's set-up
// follows in a frame that a check asserts), and of level 0's scripts (pause
// and Select; walks with jumps and a turn; dash, crouch, crawl and jumps; a
// walk past objects), their frames counted from that set-up:
// only the code in RAM, the zero bytes between the vectors and, on the colour
// model, the attribute strips' first instructions, which have no translation,
// fall back to the interpreter; translated code and the interpreter agree in a
// differential run of 1000 frames, in the first 300, which hold the intro's
// screen changes, with all memory compared, with all memory from 300 frames
// before level 0's set-up into level play, and in level 0's scripts from there
// to their ends and,
// all memory compared, for 300 frames from a savestate made before their
// presses; after the walk past level 0's objects, they stand in their slots.
// Walking level 0 from its start to its liftable block spawns the block and
// lifts it. From a savestate with a liftable block beside the player: the
// block lifted, carried and thrown, translated and interpreted runs agreeing,
// only code in RAM falling back, and the lives of the block and of other
// objects in lock-step. From a savestate with a walker of bank 30 beside the
// player: the walker landed on, lifted, carried and thrown, translated and
// interpreted runs agreeing, only code in RAM falling back. From a savestate
// with a reacting statue of bank 30 beside him: the statue releases its
// walker, translated and interpreted runs agreeing, only code in RAM falling
// back. From a savestate with bank 32's charger, hovering charger, dropping
// spawner and projectile thrower beside him: translated and interpreted runs
// agree, falling back only where the level's own code does. From a savestate
// with a lever struck beside him: its swing ends the level, translated and
// interpreted runs agreeing, only code in RAM falling back. From level 11's
// start, made from level 0's state: a walk to where its camera stops, where
// the encounter of type 0x36 plays its entrance and its phases, translated
// and interpreted runs agreeing; and bank 32's walkers with bank 33's lift and
// stationary thrower beside the player there, all memory agreeing. From
// level 12's start: a walk to its camera stop, where the lifting flyer of
// type 0x38 enters and fights, translated and interpreted runs agreeing; with
// a hovering diver beside its arena, all memory agreeing. From level 13 after
// its camera has locked: the player's dash strikes the level-end trigger, all
// memory agreeing, and its child ends the level in its 36th run. From
// level 17 as its camera locks: the rising column waits, shows itself, sinks,
// steps aside and rises again, translated and interpreted runs agreeing.
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/savestate.h"
#include "machine/machine.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/lockstep.h"
#include "support/object_kind_updates.h"
#include "support/program_run.h"
#include "support/sound_writes.h"

namespace {

// The intro unskipped for 700 frames, then Start skips it; Down on the title
// menu's first panel, where it does nothing; Start at 900 plays (frames from
// power-on as from_power_on moves them).
std::string intro_buttons(bool colour) {
  return " --input \"" + presses_from_power_on(colour, {{700, "S"}, {800, "D"}, {900, "S"}}) + "\"";
}
// Level 0 after the way in (way_into_level.h), every frame below counted
// from the level's set-up frame. Pause at 303, resume at 363, Select at 423
// opens the pause menu and B at 455 leaves it for the level; or right from
// 303 for 600 frames with a jump at 503 and one with Up at 703, then left for
// 150 frames from 1003; or right for 200 frames from 303 and left for 150 from
// 603, past the objects of the level's first screens; or right for 400 frames
// from 303, which takes the start screen's objects out of the outer window,
// and left for 400 from 753, back to them. Each runs to `end`; its savestate
// is made at `state_frame`, before its presses, on the monochrome model 23
// frames later (where the level's objects stood when the savestates were
// first made).
struct LevelScript {
  const char* name;  // of the test case
  const char* buttons;
  int end;
  PerModelFrames state_frame;
  bool walks_right;
  bool ends_standing;  // w_player_state 0 at the end
  bool shows_objects;  // still sprite objects in their slots at the end
  int away_frame;      // when not 0: the start screen's objects are released by then and back at the end
};
const LevelScript kLevelScripts[] = {
    {"pause_and_select", "303:S:2,363:S:2,423:T:2,455:B:2", 603, {276, 253}, false, false, false, 0},
    {"walk_and_jumps", "303:R:600,503:RA:20,703:UA:30,1003:L:150", 1155, {306, 283}, true, false, false, 0},
    {"walk_turn_and_jump", "303:R:120,443:L:40,503:UA:20,583:U:60", 903, {306, 283}, true, true, false, 0},
    {"dash_crouch_crawl_and_jumps", "303:RB:60,403:D:40,503:DR:60,603:DA:10,703:RB:20,723:A:10", 903, {306, 283}, false,
     true, false, 0},
    {"walk_past_objects", "303:R:200,603:L:150", 803, {306, 283}, false, false, true, 0},
    {"past_the_outer_window_and_back", "303:R:400,753:L:400", 1155, {306, 283}, false, false, true, 753},
};

// The way into level 0 and a level script's presses, from power-on.
std::string script_presses(bool colour, const LevelScript& script) {
  return presses_into_level(colour, script.buttons);
}

// The way into level 0 alone: into level play, 148 frames after the set-up.
constexpr int kIntoLevelPlay = 148;

// The option of an input script's presses; none for an empty script.
std::string input(const std::string& script) { return script.empty() ? "" : " --input \"" + script + "\""; }

// The presses of a script from `frame` on, counted from that frame: a run
// started from a savestate made there counts its frames from the state.
std::string counted_from(const std::string& script, int frame) {
  std::string later;
  std::istringstream entries(script);
  for (std::string entry; std::getline(entries, entry, ',');) {
    const size_t colon = entry.find(':');
    const int start = std::stoi(entry.substr(0, colon));
    if (start < frame) continue;
    if (!later.empty()) later += ',';
    later += std::to_string(start - frame) + entry.substr(colon);
  }
  return later;
}

class ProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

// The object slots in use (bit 0 of byte 0) in a state dump: w_object_slots,
// 32 bytes each.
std::vector<std::vector<int>> slots_in_use(const std::filesystem::path& dump) {
  const std::vector<int> table = dumped_bytes(dump, w_object_slots, w_object_slots.size);
  std::vector<std::vector<int>> slots;
  for (auto slot = table.begin(); slot != table.end(); slot += 32) {
    if (*slot > 0 && (*slot & 1)) slots.emplace_back(slot, slot + 32);
  }
  return slots;
}

// The identifiers (bytes 1-2, low byte first) of the slots in use.
std::vector<int> identifiers(const std::vector<std::vector<int>>& slots) {
  std::vector<int> ids;
  for (const std::vector<int>& slot : slots) ids.push_back(slot[1] | slot[2] << 8);
  return ids;
}

// The slot of the level object `identifier` in the dump; empty without one.
std::vector<int> slot_of_level_object(const std::filesystem::path& dump, int identifier) {
  for (const std::vector<int>& slot : slots_in_use(dump)) {
    if ((slot[1] | slot[2] << 8) == identifier && !(slot[0] & 0x40)) return slot;
  }
  return {};
}

// The handler of the level object `identifier` in the dump's slots; -1
// without one.
int handler_of_level_object(const std::filesystem::path& dump, int identifier) {
  const std::vector<int> slot = slot_of_level_object(dump, identifier);
  return slot.empty() ? -1 : slot[30] | slot[31] << 8;
}

// A headless run of `frames` frames from `state` (a quoted path), its state
// dumped as `name`.
std::filesystem::path dump_after(const std::string& model, const std::string& state, int frames,
                                 const std::filesystem::path& name) {
  const ProgramRun run = run_program(model + " --headless --load-state-file" + state + " --limit-frames " +
                                     std::to_string(frames) + " --dump-state '" + name.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  return name;
}

// The object-map references of the still sprite objects on level 0's start
// screen: row 29, columns 8 and 14.
const std::vector<int> kStartScreenObjects = {0xBDB4, 0xBDB7};

bool holds_all(const std::vector<int>& ids, const std::vector<int>& wanted) {
  return std::all_of(wanted.begin(), wanted.end(),
                     [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
}

bool holds_none(const std::vector<int>& ids, const std::vector<int>& unwanted) {
  return std::none_of(unwanted.begin(), unwanted.end(),
                      [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
}

// w_game_state in a state dump.
int game_state(const std::filesystem::path& dump) { return dumped_byte(dump, w_game_state); }

// The play sub-state of a level's group, 0xN1, by w_level_kind: group 1
// below 0x10, 2 and 3 for 0x10-0x2F, 4 from 0x30 on.
int play_substate(int level_kind) { return 0x11 + 0x10 * std::min(level_kind >> 4, 3); }

// w_player_x, high byte first.
int player_x(const std::filesystem::path& dump) {
  return dumped_byte(dump, w_player_x) << 8 | dumped_byte(dump, w_player_x + 1);
}

// The headless program from power-on with `presses` to `frame`: its
// savestate `name`.state and its state dump `name`.json in `dir`.
void make_state_at(const std::string& model, const std::string& presses, int frame, const std::filesystem::path& dir,
                   const std::string& name) {
  const ProgramRun run = run_program_to_state(model + input(presses) + " --limit-frames " + std::to_string(frame),
                                              dir / (name + ".state"), dir / (name + ".json"));
  ASSERT_EQ(run.exit_code, 0) << run.log;
}

// The headless program along the way into level 0 to a level script's state
// frame: its savestate and its state dump in `dir`.
void make_level_state(const std::string& model, const LevelScript& script, const std::filesystem::path& dir) {
  const bool colour = model.find("kqv") != std::string::npos;
  make_state_at(model, way_in_presses(colour), frame_after_level_set_up(colour, script.state_frame.of(colour)), dir, "start");
}

// The headless program along the way into level 0 to 300 frames before the
// level's set-up frame, where the differential run into play starts: its
// savestate "way_in.state" in `dir`.
std::filesystem::path make_way_in_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  make_state_at(model, way_in_presses(colour), frame_after_level_set_up(colour, -300), dir, "way_in");
  return dir / "way_in.state";
}

// The headless program along the way into level 0 into level play,
// kIntoLevelPlay frames after the level's set-up, where the runs into play
// end and level 0's scripts, whose presses all come later, go on: its
// savestate "play.state" in `dir`.
std::filesystem::path make_play_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  make_state_at(model, way_in_presses(colour), frame_after_level_set_up(colour, kIntoLevelPlay), dir, "play");
  return dir / "play.state";
}

// A level script's presses from level play on (make_play_state), counted
// from there.
std::string script_presses_in_play(bool colour, const LevelScript& script) {
  return input(counted_from(script_presses(colour, script), frame_after_level_set_up(colour, kIntoLevelPlay)));
}

TEST_P(ProgramRunOnModel, FallsBackOnlyForCodeInRam) {
  const int into_play = frame_after_level_set_up(colour(), kIntoLevelPlay);
  std::vector<std::pair<std::string, std::string>> runs = {
      {std::to_string(from_power_on(colour(), 1000)), intro_buttons(colour())},
      {std::to_string(into_play), input(presses_into_level(colour()))}};
  // The scripts from level play on, where the run into it ends.
  Scratch files;
  const std::filesystem::path play = make_play_state(model(), colour(), files.path);
  for (const LevelScript& script : kLevelScripts) {
    runs.push_back({std::to_string(script.end - kIntoLevelPlay),
                    " --load-state-file '" + play.string() + "'" + script_presses_in_play(colour(), script)});
  }
  for (const auto& [frames, buttons] : runs) {
    SCOPED_TRACE(buttons);
    const ProgramRun run =
        run_program(model() + " --headless --limit-frames " + frames + buttons + " --report-interpreter-hotspots");
    expect_fallbacks_only_at(run, [&](unsigned bank, unsigned address) { return interpreted_code(colour(), bank, address); });
  }
}

// Start on the title menu at 900 starts the new game: its opening plays in
// game state 2 at frame 1000.
TEST_P(ProgramRunOnModel, TranslatedAndInterpretedRunsAgreeUntilStartLeavesTheTitleMenu) {
  Scratch dumps;
  const std::filesystem::path dump = dumps.path / "state.json";
  const ProgramRun run = run_program(model() + " --differential --differential-frames " +
                                     std::to_string(from_power_on(colour(), 1000)) + " --differential-no-memory" +
                                     intro_buttons(colour()) + " --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(game_state(dump), 2);
}

// The way into level 0 first arrives at the level's set-up in the frame that
// the program checks count from.
TEST_P(ProgramRunOnModel, WayIntoLevelReachesTheLevelSetUpAtItsFrame) {
  Scratch files;
  EXPECT_EQ(first_level_set_up_frame(model(), colour(), files.path, 8000), level_set_up_frame(colour()));
}

// From 300 frames before the level's set-up into level play, all memory
// compared.
TEST_P(ProgramRunOnModel, TranslatedAndInterpretedMemoryAgreesFromStartIntoLevelPlay) {
  Scratch dumps;
  const std::filesystem::path dump = dumps.path / "state.json";
  const std::filesystem::path state = make_way_in_state(model(), colour(), dumps.path);
  const ProgramRun run = run_program(model() + " --differential --differential-frames " +
                                     std::to_string(300 + kIntoLevelPlay) + " --differential-state '" + state.string() +
                                     "'" + input(counted_from(way_in_presses(colour()), frame_after_level_set_up(colour(), -300))) +
                                     " --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(game_state(dump), 3);
}

TEST_P(ProgramRunOnModel, TranslatedAndInterpretedMemoryAgreesThroughAScreenChange) {
  const ProgramRun run = run_program(model() + " --differential --differential-frames 300" + intro_buttons(colour()));
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

// The player in a door block of level 0 (code 0x73) presses Up: the level
// ends (w_progress_flags 1, marked with bit 7) and the level-end sub-states
// follow. The savestate is the program's in level play, loaded into a context
// of the same model with an APU, the door put at the player's body point (4
// pixels above the feet) and saved again.
TEST_P(ProgramRunOnModel, DoorBlockEndsTheLevel) {
  Scratch files;
  make_level_state(model(), kLevelScripts[0], files.path);
  const std::filesystem::path door_state = files.path / "door.state";
  {
    QVContextPtr ctx = context_in_state(colour(), files.path / "start.state");
    ASSERT_TRUE(ctx);
    const int feet = memory(ctx.get(), w_player_y) << 8 | memory(ctx.get(), w_player_y + 1);
    const int row = (feet - 4) / 16, column = (memory(ctx.get(), w_player_x) << 8 | memory(ctx.get(), w_player_x + 1)) / 16;
    cartridge_ram(ctx.get(), 1 + row / 32, uint16_t((0xA0 + row % 32) << 8 | (column & 0xFF))) = 0x73;
    ASSERT_TRUE(qv_context_save_state_file(ctx.get(), door_state.c_str()));
  }
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" + door_state.string() +
                                     "' --differential-frames 400 --differential-no-memory" + input("10:U:2") +
                                     " --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_progress_flags) & 0x81, 0x81) << "w_progress_flags";
  EXPECT_GE(dumped_byte(dump, w_game_substate), 0x50) << "w_game_substate";
}

// w_object_slots' byte 0 of slot 7, the slot that the states of an object
// beside the player put it in; the identifiers of the liftable block and of
// the walker, those of their entries in level 0's object map (row 29, column
// 150: page BD, offset FB; column 104: offset E4).
constexpr uint16_t kObjectSlot = w_object_slots + 7 * 32;
constexpr int kBlockIdentifier = 0xBDFB, kWalkerIdentifier = 0xBDE4, kStatueIdentifier = 0xBDEB;

// An object placed in slot `slot` of a level state: its slot's 32 bytes, its
// Y and X those of the player moved by `dx` (right) and `dy` (down).
// With `near_view_top`, Y is instead the one nearest his at which the
// object's screen Y is 0x18 (the top of the view at 0x10).
struct PlacedObject {
  int slot;
  std::vector<uint8_t> bytes;
  int dx, dy;
  bool near_view_top = false;
};

// Objects beside the player in the savestate `base` of level play (the
// player standing where the level put him, facing right): loaded into a
// context of the same model with an APU, the objects put in their free slots
// (with `free_slots` other slots left free when given), and saved again as
// `name` in `base`'s folder.
void place_objects(bool colour, const std::filesystem::path& base, const std::vector<PlacedObject>& objects,
                   std::optional<int> free_slots, const char* name,
                   const std::vector<std::pair<uint16_t, uint8_t>>& ram = {}) {
  QVContextPtr ctx = context_in_state(colour, base);
  ASSERT_TRUE(ctx);
  ASSERT_EQ(memory(ctx.get(), w_player_facing), 1) << "w_player_facing";
  int free = 0;
  for (int slot = 0; slot < 8; ++slot) free += (memory(ctx.get(), uint16_t(w_object_slots + slot * 32)) & 1) == 0;
  if (free_slots) {
    ASSERT_EQ(free, int(objects.size()) + *free_slots) << "free slots";
  }
  const int player_y = memory(ctx.get(), w_player_y) << 8 | memory(ctx.get(), w_player_y + 1);
  const int player_x = memory(ctx.get(), w_player_x) << 8 | memory(ctx.get(), w_player_x + 1);
  for (const PlacedObject& placed : objects) {
    const uint16_t slot = uint16_t(w_object_slots + placed.slot * 32);
    ASSERT_EQ(memory(ctx.get(), slot) & 1, 0) << "slot " << placed.slot << " in use";
    std::vector<uint8_t> object = placed.bytes;
    const int to_top = int8_t(uint8_t(memory(ctx.get(), h_scroll_y) + 0x18 - 0x10 - player_y));
    const int y = player_y + (placed.near_view_top ? to_top : placed.dy), x = player_x + placed.dx;
    object[3] = uint8_t(y);
    object[4] = uint8_t(y >> 8);
    object[5] = uint8_t(x);
    object[6] = uint8_t(x >> 8);
    for (size_t i = 0; i < object.size(); ++i) memory(ctx.get(), uint16_t(slot + i)) = object[i];
  }
  for (const auto& [address, value] : ram) memory(ctx.get(), address) = value;
  ASSERT_TRUE(qv_context_save_state_file(ctx.get(), (base.parent_path() / name).c_str()));
}

// The savestate of objects beside the player in the program's level 0.
// `level` names the level state's frame.
void make_objects_state(const std::string& model, bool colour, const std::filesystem::path& dir,
                        const std::vector<PlacedObject>& objects, std::optional<int> free_slots, const char* name,
                        const std::vector<std::pair<uint16_t, uint8_t>>& ram = {},
                        const LevelScript& level = kLevelScripts[0]) {
  make_level_state(model, level, dir);
  place_objects(colour, dir / "start.state", objects, free_slots, name, ram);
}

// The savestate of an object beside the player, `dx` pixels to his right, in
// slot 7.
void make_object_state(const std::string& model, bool colour, const std::filesystem::path& dir,
                       std::vector<uint8_t> object, int dx, const char* name) {
  make_objects_state(model, colour, dir, {{7, std::move(object), dx, 0}}, std::nullopt, name);
}

// A liftable block beside the player: a level-placed block after its first
// update (idle in state 49, handler 08:7B19, template 3E:42A5's fields) on
// the ground 24 pixels right of him, as "block.state".
void make_block_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  make_object_state(model, colour, dir,
                    {0x83, kBlockIdentifier & 0xFF, kBlockIdentifier >> 8, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0xF1, 0x00, 0xF9,
                     0x06, 0x00, 0x00, 0x00, 0x03, 0xDB, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 49, 0x00, 0x00,
                     0x19, 0x7B},
                    24, "block.state");
}

// A walker beside the player: as the level spawns one from template 3E:42B9
// (its map identifier, the initialiser 30:419D as its handler, state 0, the
// slot's other bytes 0), 40 pixels right of him, as "walker.state".
void make_walker_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  make_object_state(model, colour, dir,
                    {0x81, kWalkerIdentifier & 0xFF, kWalkerIdentifier >> 8, 0, 0, 0, 0, 0x01, 0x00, 0x10, 0xF2, 0x00,
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF1, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                     0x00, 0x9D, 0x41},
                    40, "walker.state");
}

// A reacting statue beside the player: as the level spawns one from template
// 3E:42FF (its map identifier, the handler 30:5E76), 40 pixels right of him,
// with the state the pre-step makes of a contact's code 2 (0x04: the flipped
// reaction), as "statue.state".
void make_statue_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  make_object_state(model, colour, dir,
                    {0x81, kStatueIdentifier & 0xFF, kStatueIdentifier >> 8, 0, 0, 0, 0, 0x07, 0x00, 0x03, 0xF0, 0x00,
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x48, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x04, 0x00,
                     0x00, 0x76, 0x5E},
                    40, "statue.state");
}

// `address` of HRAM (FF80-FFFE) in a state dump; -1 without one.
int dumped_hram_byte(const std::filesystem::path& dump, uint16_t address) {
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  if (state.is_discarded() || !state.contains("hram_ff80_fffe")) return -1;
  return state["hram_ff80_fffe"][address - 0xFF80].get<int>();
}

// An object beside the player, from its savestate `state` with `presses`:
// `hold_frame` frames in, the player carries it above his head (carry phase
// 2) in `held_state`; translated and interpreted runs agree over `frames`
// frames, at whose end the throw is over (h_player_submode 0), and with all
// memory compared over the first 300. Returns the dump of the end.
std::filesystem::path expect_lifted_carried_and_thrown(const std::string& model, const std::filesystem::path& state,
                                                       const std::string& presses, int hold_frame, int held_state,
                                                       int frames) {
  const std::filesystem::path holding = state.parent_path() / "holding.json", end = state.parent_path() / "end.json";
  ProgramRun run = run_program(model + " --headless --load-state-file '" + state.string() + "' --limit-frames " +
                               std::to_string(hold_frame) + input(presses) + " --dump-state '" + holding.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_EQ(dumped_hram_byte(holding, h_player_submode) & 0x0F, 2) << "h_player_submode";
  EXPECT_EQ(dumped_byte(holding, kObjectSlot + 27), held_state) << "the object's state";
  run = run_program(model + " --differential --differential-state '" + state.string() + "' --differential-frames " +
                    std::to_string(frames) + " --differential-no-memory --differential-log 0" + input(presses) +
                    " --dump-state '" + end.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_hram_byte(end, h_player_submode), 0) << "h_player_submode";
  run = run_program(model + " --differential --differential-state '" + state.string() +
                    "' --differential-frames 300 --differential-log 0" + input(presses));
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  return end;
}

// The same presses from the object's state, the state loaded before the first
// frame, for `frames` frames: only the code in RAM and the scenery objects'
// untranslated 08:7AF1 fall back to the interpreter.
void expect_only_code_in_ram_falls_back(const std::string& model, bool colour, const std::filesystem::path& state,
                                        const std::string& presses, int frames) {
  const ProgramRun run = run_program(model + " --headless --load-state-file '" + state.string() + "' --limit-frames " +
                                     std::to_string(frames) + (presses.empty() ? "" : input(presses)) +
                                     " --report-interpreter-hotspots");
  expect_fallbacks_only_at(run, [&](unsigned bank, unsigned address) {
    return interpreted_code(colour, bank, address) || (bank == 0x08 && address == still_sprite_object_start);
  });
}

// Right for 20 frames walks into the block, which the player lifts; B held
// from frame 70 for 40 frames winds up a charged throw, let go at frame 110.
const char kLiftAndThrow[] = "10:R:20,70:B:40";

// From the block's state: 60 frames in, the player holds the block facing
// right (state 73); at the end of 600 the thrown block was destroyed where it
// landed (no slot holds its identifier).
TEST_P(ProgramRunOnModel, LiftableBlockIsLiftedCarriedAndThrown) {
  Scratch files;
  make_block_state(model(), colour(), files.path);
  const std::filesystem::path end =
      expect_lifted_carried_and_thrown(model(), files.path / "block.state", kLiftAndThrow, 60, 73, 600);
  for (const std::vector<int>& slot : slots_in_use(end)) EXPECT_NE(slot[1] | slot[2] << 8, kBlockIdentifier);
}

TEST_P(ProgramRunOnModel, LiftableBlockFallsBackOnlyForCodeInRam) {
  Scratch files;
  make_block_state(model(), colour(), files.path);
  expect_only_code_in_ram_falls_back(model(), colour(), files.path / "block.state", kLiftAndThrow, 600);
}

// From the walker's state: a jump right lands on the walker, which hops away
// turned over (contact kind 0) and lies stunned; a walk right lifts it, and B
// at frame 110 throws it.
const char kJumpLiftAndThrow[] = "5:RA:12,17:R:10,55:R:30,110:B:4";

// 106 frames in, the player holds the walker facing right (state 0x49; the
// monochrome model, whose frames the sound driver's work makes late now and
// then, lifts it from frame 104); at the end of 900 no object is held or
// thrown (states 0x48-0x4F).
TEST_P(ProgramRunOnModel, WalkerIsJumpedOnLiftedAndThrown) {
  Scratch files;
  make_walker_state(model(), colour(), files.path);
  const std::filesystem::path end =
      expect_lifted_carried_and_thrown(model(), files.path / "walker.state", kJumpLiftAndThrow, 106, 0x49, 900);
  for (const std::vector<int>& slot : slots_in_use(end)) {
    EXPECT_FALSE(slot[27] >= 0x48 && slot[27] <= 0x4F) << "a slot in state " << slot[27];
  }
}

TEST_P(ProgramRunOnModel, WalkerFallsBackOnlyForCodeInRam) {
  Scratch files;
  make_walker_state(model(), colour(), files.path);
  expect_only_code_in_ram_falls_back(model(), colour(), files.path / "walker.state", kJumpLiftAndThrow, 900);
}

// From the statue's state, without a press: its flipped reaction ends on
// its 88th update with the walker released 16 pixels above it, and the
// statue's slot is freed on the next; at the end of 120 frames no slot holds
// a type 0x07 object and one holds the statue's identifier: the walker, a
// spawned child, not yet at the player. Full memory agrees over 300 frames.
TEST_P(ProgramRunOnModel, StatueReleasesItsWalker) {
  Scratch files;
  make_statue_state(model(), colour(), files.path);
  const std::filesystem::path state = files.path / "statue.state", end = files.path / "end.json";
  ProgramRun run = run_program(model() + " --differential --differential-state '" + state.string() +
                               "' --differential-frames 120 --differential-no-memory --dump-state '" + end.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  std::vector<std::vector<int>> holding;
  for (const std::vector<int>& slot : slots_in_use(end)) {
    EXPECT_NE(slot[7], 0x07) << "a type 0x07 object is left";
    if ((slot[1] | slot[2] << 8) == kStatueIdentifier) holding.push_back(slot);
  }
  ASSERT_EQ(holding.size(), 1u);
  EXPECT_EQ(holding[0][7], 0x01);
  EXPECT_EQ(holding[0][0] & 0x40, 0x40) << "a spawned child";
  EXPECT_EQ(dumped_hram_byte(end, h_player_submode) & 0x0F, 0) << "the player is left alone";
  run = run_program(model() + " --differential --differential-state '" + state.string() +
                    "' --differential-frames 300 --differential-log 0");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

// A level object before its first update as the level spawn writes it from
// its template (type, contact kind, box top, frame, attribute, frame table,
// counter flags, handler) with its identifier in the object map.
std::vector<uint8_t> spawned_level_object(int identifier, Label level_template) {
  uint8_t t[10];
  for (int i = 0; i < 10; ++i) t[i] = rom_data[level_template.bank * 0x4000 + (level_template.address - 0x4000) + i];
  return {0x81, uint8_t(identifier), uint8_t(identifier >> 8), 0, 0, 0, 0, t[0], 0x00, t[1], t[2], 0x00, 0x00, 0x00,
          0x00, 0x00, t[3], t[4], t[5], t[6], 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, t[7], 0x00, 0x00, 0x00, t[8], t[9]};
}

// Bank 32's objects beside the player, with identifiers of level 0's unused
// object-map bytes beyond every script's view (row 31, columns 152-158): a
// charger 48 pixels right of him, a hovering charger 56 left and 20 above, a
// projectile thrower 40 left on the ground, a dropping spawner near the top
// of the view; two slots free; as "bank32.state".
constexpr int kChargerIdentifier = 0xBFFC, kHoveringIdentifier = 0xBFFD, kSpawnerIdentifier = 0xBFFE,
              kThrowerIdentifier = 0xBFFF;

// On the monochrome model from the level state one frame later: from the
// state frame itself the spawner's first drop is not in a slot by the run's
// 50th frame.
void make_bank32_objects_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  LevelScript level = kLevelScripts[0];
  level.state_frame.nqv += 1;
  make_objects_state(model, colour, dir,
                     {{7, spawned_level_object(kChargerIdentifier, charger_template), 48, 0},
                      {6, spawned_level_object(kHoveringIdentifier, hovering_charger_template), -56, -20},
                      {5, spawned_level_object(kSpawnerIdentifier, spawner_template), 0, 0, true},
                      {4, spawned_level_object(kThrowerIdentifier, projectile_thrower_template), -40, 0}},
                     2, "bank32.state", {}, level);
}

// From that state for 1400 frames the translated run matches the
// interpreted one, falling back only where the level's own code does. 50
// frames in (before the link child it dropped has taken the player away from
// it) the spawner's handler is still its update, which stores no other, and
// its first drop is in a slot.
// A differential run of 1400 frames from `state` (a quoted path) without
// memory comparison: matched, every fallback it logs at a site that
// `allowed` names.
void expect_differential_falls_back_only_at(const std::string& model, const std::string& state,
                                            const std::function<bool(unsigned, unsigned)>& allowed) {
  const ProgramRun run = run_program(model + " --differential --differential-state" + state +
                                     " --differential-frames 1400 --differential-no-memory --differential-log 0"
                                     " --differential-log-fallbacks");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  expect_generated_fallbacks_only_at(run, allowed);
}

// A differential run of 300 frames from the state at `state` with all memory
// compared, with the presses of `buttons` when given: matched.
void expect_full_memory_agrees(const std::string& model, const std::filesystem::path& state,
                               const std::string& buttons = "") {
  const ProgramRun run = run_program(model + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames 300 --differential-log 0" +
                                     (buttons.empty() ? "" : input(buttons)));
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

TEST_P(ProgramRunOnModel, Bank32ObjectsRunTranslated) {
  Scratch files;
  make_bank32_objects_state(model(), colour(), files.path);
  const std::string state = " '" + (files.path / "bank32.state").string() + "'";
  expect_differential_falls_back_only_at(
      model(), state, [&](unsigned bank, unsigned address) { return interpreted_code(colour(), bank, address); });
  const std::filesystem::path early = dump_after(model(), state, 50, files.path / "early.json");
  EXPECT_EQ(handler_of_level_object(early, kSpawnerIdentifier), int(uint16_t(spawner)));
  const std::vector<std::vector<int>> slots = slots_in_use(early);
  EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [](const std::vector<int>& slot) {
    const int handler = slot[30] | slot[31] << 8;
    return slot[7] == 0x23 && (handler == link_child || handler == dropped_child);
  })) << "a dropped child";
}

// The same state with all memory compared over 300 frames.
TEST_P(ProgramRunOnModel, Bank32ObjectsAgreeInFullMemory) {
  Scratch files;
  make_bank32_objects_state(model(), colour(), files.path);
  expect_full_memory_agrees(model(), files.path / "bank32.state");
}

TEST_P(ProgramRunOnModel, StatueFallsBackOnlyForCodeInRam) {
  Scratch files;
  make_statue_state(model(), colour(), files.path);
  expect_only_code_in_ram_falls_back(model(), colour(), files.path / "statue.state", "", 400);
}

// Level 0 after the way in: Right held from before the level's set-up frame
// (all frames here counted from it) walks
// the player to the liftable block that the level arms in its area's last
// section (row 29, column 150). On the way he jumps over the walker of column
// 104 as it comes towards him, unhurt and without touching it, then runs (B)
// and jumps over the lever of column 132, which stops a walk, without
// striking it. The object scans of the walk spawn the block into a slot, and
// by the run's end the player has walked into it: he lifts or carries it
// (carry phase 1 or 2), and the block has left its idle state. The monochrome
// model, whose frames the sound driver's work makes late now and then, jumps
// over the walker 5 frames earlier, runs 1 frame later and needs 60 frames
// more; its level is set up 23 frames sooner after the title, so its frames
// from the set-up are 23 later. The walk runs from a savestate made as Right
// is first held.
TEST_P(ProgramRunOnModel, WalkingToTheLiftableBlockSpawnsAndLiftsIt) {
  Scratch files;
  const std::filesystem::path end = files.path / "end.json";
  const std::string presses = presses_into_level(colour(), colour() ? "-87:R:1310,818:RA:25,1003:RB:45,1048:RAB:25"
                                                                    : "-64:R:1370,836:RA:25,1027:RB:45,1072:RAB:25");
  const int kWalkFrame = frame_after_level_set_up(colour(), colour() ? -87 : -64);
  const int frames = frame_after_level_set_up(colour(), colour() ? 1223 : 1306) - kWalkFrame;
  make_state_at(model(), presses, kWalkFrame, files.path, "walk");
  const ProgramRun run = run_program(model() + " --headless --load-state-file '" + (files.path / "walk.state").string() +
                                     "' --limit-frames " + std::to_string(frames) +
                                     input(counted_from(presses, kWalkFrame)) + " --dump-state '" + end.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  const std::vector<std::vector<int>> slots = slots_in_use(end);
  const auto block = std::find_if(slots.begin(), slots.end(), [](const std::vector<int>& slot) {
    return (slot[1] | slot[2] << 8) == kBlockIdentifier;
  });
  ASSERT_NE(block, slots.end()) << "no slot holds the block";
  EXPECT_NE((*block)[27], 49) << "the block is still idle";
  const int carry_phase = dumped_hram_byte(end, h_player_submode) & 0x0F;
  EXPECT_TRUE(carry_phase == 1 || carry_phase == 2) << "h_player_submode " << carry_phase;
}

// An object's life from the block's state, 300 frames in lock-step through
// the differential engine, memory compared: the block itself with the presses
// of a lift and what follows it, or slot 7 turned into another object. A
// child of type 0 whose handler is a far jump into the shared behaviours
// (the handler jump of bank 08 jumps to it) runs that behaviour on every
// update.
struct ObjectLife {
  const char* name;
  std::function<void(QVContext*)> object;
  const char* input;
};

void shared_behaviour_child(QVContext* c, uint16_t far_jump, int rise, std::initializer_list<uint8_t> work) {
  uint8_t* slot = &memory(c, kObjectSlot);
  slot[0] = 0x43;
  slot[1] = slot[2] = 0x00;
  const int y = (slot[3] | slot[4] << 8) - rise;
  slot[3] = uint8_t(y);
  slot[4] = uint8_t(y >> 8);
  put(c, kObjectSlot + 21, work);
  slot[26] = 0x00;
  slot[30] = uint8_t(far_jump);
  slot[31] = uint8_t(far_jump >> 8);
}

const ObjectLife kObjectLives[] = {
    {"lift_hold_and_turns", [](QVContext*) {}, "F10:R:20,F60:L:3,F80:R:3,F100:L:3"},
    {"normal_throw", [](QVContext*) {}, "F10:R:20,F60:B:4"},
    {"charged_throw", [](QVContext*) {}, "F10:R:20,F60:B:40"},
    {"up_throw", [](QVContext*) {}, "F10:R:20,F60:B:6,F62:U:8"},
    {"let_go", [](QVContext*) {}, "F10:R:20,F60:D:4"},
    {"puff", [](QVContext* c) { memory(c, kObjectSlot + 27) = 10; }, nullptr},
    {"plain_fall", [](QVContext* c) { shared_behaviour_child(c, fall_straight, 48, {0, 0, 0, 0, 0}); }, nullptr},
    {"slide_right", [](QVContext* c) { shared_behaviour_child(c, slide_right, 0, {0, 0, 0, 3, 0}); }, nullptr},
    {"small_hop_left", [](QVContext* c) { shared_behaviour_child(c, knock_back_left_weak_step, 0, {0, 0, 0, 1, 0}); }, nullptr},
    {"bounce", [](QVContext* c) { shared_behaviour_child(c, set_up_rise, 0, {0, 2, 0, 0, 0}); }, nullptr},
    {"knock_away_right", [](QVContext* c) { shared_behaviour_child(c, spawn_then_drift_right, 0, {0, 0, 2, 2, 0}); }, nullptr},
    {"knock_away_left", [](QVContext* c) { shared_behaviour_child(c, spawn_then_drift_left, 0, {0, 0, 2, 2, 0}); }, nullptr},
    {"pickup", [](QVContext* c) {
       // The dropped pickup's child template 3E:4B67 in the slot, 16 pixels up.
       put(c, kObjectSlot + 7, {0x00, 0x00, 0x02, 0xF4, 0x00, 0xFC, 0x03});
       put(c, kObjectSlot + 16, {0x00, 0x01, 0x03, 0x40, 0x03, 0x04, 0x04, 0x00, 0x02, 0x00, 0x00, 0x19});
       shared_behaviour_child(c, start_pickup, 16, {0x04, 0x04, 0x00, 0x02, 0x00});
     }, nullptr},
};

// An object's life on a model: each its own test case, so that the lock-step
// runs share out among CTest's processes. Named *ProgramRunOnModel for the
// long-run label.
class ObjectLifeProgramRunOnModel : public testing::TestWithParam<std::pair<const char*, const ObjectLife*>> {};

TEST_P(ObjectLifeProgramRunOnModel, AgreesInLockstepFromTheBlocksState) {
  const bool colour = std::string(GetParam().first) == "kqv";
  const ObjectLife& life = *GetParam().second;
  Scratch files;
  make_block_state(std::string(" --model ") + GetParam().first, colour, files.path);
  const QVConfig config = test_config(colour ? QV_TEST_COLOUR : QV_TEST_MONOCHROME, 0, 1);
  QVContextPtr translated(qv_context_create(&config)), interpreted(qv_context_create(&config));
  for (QVContext* c : {translated.get(), interpreted.get()}) {
    qv_context_start_rom(c, rom_data, rom_size);
    ASSERT_TRUE(qv_context_load_state_file(c, (files.path / "block.state").c_str()));
    life.object(c);
  }
  expect_lockstep_frames(translated.get(), interpreted.get(), 300, life.input);
}

std::vector<std::pair<const char*, const ObjectLife*>> object_lives() {
  std::vector<std::pair<const char*, const ObjectLife*>> lives;
  for (const char* model : {"kqv", "nqv"}) {
    for (const ObjectLife& life : kObjectLives) lives.push_back({model, &life});
  }
  return lives;
}

// A model and an object life or a level script, "kqv_walk_past_objects": the
// test's name and its value in test listings, which CTest's names carry.
template <typename Case>
std::string model_and_name(const std::pair<const char*, const Case*>& param) {
  return std::string(param.first) + "_" + param.second->name;
}

void PrintTo(const std::pair<const char*, const ObjectLife*>& param, std::ostream* out) {
  *out << model_and_name(param);
}

void PrintTo(const std::pair<const char*, const LevelScript*>& param, std::ostream* out) {
  *out << model_and_name(param);
}

INSTANTIATE_TEST_SUITE_P(Lives, ObjectLifeProgramRunOnModel, testing::ValuesIn(object_lives()),
                         [](const auto& param) { return model_and_name(param.param); });

// A level script on a model: each its own test case, so that the long runs
// share out among CTest's processes.
class LevelProgramRunOnModel : public testing::TestWithParam<std::pair<const char*, const LevelScript*>> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam().first; }
  bool colour() const { return std::string(GetParam().first) == "kqv"; }
  const LevelScript& script() const { return *GetParam().second; }
};

// Level 0's script to its end, memory not compared: the level is in play
// again (after the menu, the fade-in leads back to the play step of its
// group), the walk ends right of where it began.
TEST_P(LevelProgramRunOnModel, TranslatedAndInterpretedRunsAgreeToTheEnd) {
  Scratch files;
  if (script().walks_right) make_level_state(model(), script(), files.path);
  const std::filesystem::path dump = files.path / "end.json";
  // From level play on: the way there agrees in all memory
  // (TranslatedAndInterpretedMemoryAgreesFromStartIntoLevelPlay).
  const std::filesystem::path state = make_play_state(model(), colour(), files.path);
  const ProgramRun run = run_program(model() + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames " + std::to_string(script().end - kIntoLevelPlay) +
                                     " --differential-no-memory --differential-log 0" +
                                     script_presses_in_play(colour(), script()) + " --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(game_state(dump), 3);
  EXPECT_EQ(dumped_byte(dump, w_game_substate), play_substate(dumped_byte(dump, w_level_kind)));
  if (script().walks_right) {
    EXPECT_GT(player_x(dump), player_x(files.path / "start.json"));
  }
  if (script().ends_standing) {
    EXPECT_EQ(dumped_byte(dump, w_player_state), 0) << "w_player_state";
  }
  if (script().shows_objects) {
    // Type 0, handler 08:7AFE, the pre-step held at 0x81, in use and never
    // struck: the still sprite objects after their first update.
    const std::vector<std::vector<int>> slots = slots_in_use(dump);
    EXPECT_FALSE(slots.empty()) << "no object in its slot";
    for (const std::vector<int>& slot : slots) {
      EXPECT_EQ(slot[7], 0) << "type";
      EXPECT_EQ(slot[30] | slot[31] << 8, still_sprite_object) << "handler";
      EXPECT_EQ(slot[28], 0x81) << "pre-step";
      EXPECT_EQ(slot[0] & 0x09, 0x09) << "flags";
    }
  }
  if (script().away_frame) {
    // Level objects (bit 6 clear) have one slot each; the start screen's
    // objects, released while the player was away, came back.
    std::vector<std::vector<int>> level_objects = slots_in_use(dump);
    std::erase_if(level_objects, [](const std::vector<int>& slot) { return slot[0] & 0x40; });
    std::vector<int> ids = identifiers(level_objects);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "two slots with one identifier";
    EXPECT_TRUE(holds_all(ids, kStartScreenObjects));
    const std::filesystem::path away = files.path / "away.json";
    const ProgramRun run_away =
        run_program(model() + " --headless --limit-frames " +
                    std::to_string(frame_after_level_set_up(colour(), script().away_frame)) +
                    input(script_presses(colour(), script())) + " --dump-state '" + away.string() + "'");
    ASSERT_EQ(run_away.exit_code, 0) << run_away.log;
    EXPECT_TRUE(holds_none(identifiers(slots_in_use(away)), kStartScreenObjects)) << "released on the way";
  }
}

// Level 0's script with all memory compared, for 300 frames from a savestate
// of the program made before its presses, the presses counted from the state.
TEST_P(LevelProgramRunOnModel, TranslatedAndInterpretedMemoryAgreesFromASavestate) {
  Scratch files;
  make_level_state(model(), script(), files.path);
  const ProgramRun run = run_program(model() + " --differential --differential-frames 300 --differential-log 0" +
                                     " --differential-state '" + (files.path / "start.state").string() + "'" +
                                     input(counted_from(script_presses(colour(), script()),
                                                        frame_after_level_set_up(colour(), script().state_frame.of(colour())))));
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Loaded comparison state"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

std::vector<std::pair<const char*, const LevelScript*>> level_runs() {
  std::vector<std::pair<const char*, const LevelScript*>> runs;
  for (const char* model : {"kqv", "nqv"}) {
    for (const LevelScript& script : kLevelScripts) runs.push_back({model, &script});
  }
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Scripts, LevelProgramRunOnModel, testing::ValuesIn(level_runs()),
                         [](const auto& param) { return model_and_name(param.param); });

INSTANTIATE_TEST_SUITE_P(Models, ProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

// The boss of bank 31 (type 0x10) and its decoration (type 0x11).

// The boss beside the player: level 0's state with the camera stopped
// (w_scroll_locked 1), the boss as the level spawns it from 3E:438B with
// identifier 0 (its counter flags 0x97 keep it in its slot) 64 pixels right
// of him, as "boss.state".
void make_boss_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  make_objects_state(model, colour, dir, {{7, spawned_level_object(0, boss_template), 64, 0}}, std::nullopt,
                     "boss.state", {{uint16_t(w_scroll_locked), 1}});
}

// Its first frame holds the player and requests its song (still pending at
// the frame's VBlank, after which the sound service starts it); 900 frames
// later the fight runs under its main handler and the player is free,
// translated and interpreted runs agreeing, only code in RAM falling back.
TEST_P(ProgramRunOnModel, BossEntranceHoldsThePlayerThenItFights) {
  Scratch files;
  make_boss_state(model(), colour(), files.path);
  const std::string state = " '" + (files.path / "boss.state").string() + "'";
  const std::filesystem::path first = files.path / "first.json", end = files.path / "end.json";
  ProgramRun run = run_program(model() + " --headless --load-state-file" + state + " --limit-frames 1 --dump-state '" +
                               first.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(dumped_byte(first, w_player_hold), 0) << "w_player_hold";
  EXPECT_EQ(dumped_byte(first, w_music_request) << 8 | dumped_byte(first, w_music_request + 1), 0x0116);
  run = run_program(model() + " --differential --differential-state" + state +
                    " --differential-frames 900 --differential-no-memory --differential-log 0 --dump-state '" +
                    end.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  const std::vector<std::vector<int>> slots = slots_in_use(end);
  EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [](const std::vector<int>& slot) {
    return slot[7] == 0x10 && (slot[30] | slot[31] << 8) == boss_fight;
  })) << "the boss under its main handler";
  EXPECT_EQ(dumped_byte(end, w_player_hold), 0) << "w_player_hold";
  expect_only_code_in_ram_falls_back(model(), colour(), files.path / "boss.state", "", 900);
}

// The same state with all memory compared over 300 frames.
TEST_P(ProgramRunOnModel, BossAgreesInFullMemory) {
  Scratch files;
  make_boss_state(model(), colour(), files.path);
  expect_full_memory_agrees(model(), files.path / "boss.state");
}

// The swooper of bank 32 (type 0x26).

// Identifiers of level 0's unused object-map bytes (row 31, columns 142-148)
// for the objects of types 0x26 and 0x28-0x2A that the checks write into free
// slots.
constexpr int kSwooperIdentifier = 0xBFF7, kAttackerIdentifier = 0xBFF8, kChildThrowerIdentifier = 0xBFF9,
              kHopperIdentifier = 0xBFFA;

// The swooper 64 pixels right of the standing player and 48 above, before its
// first update, the camera stopped as a kind-1 level's stop point sets it, as
// "swooper.state". (Alone: its introduction holds the player, and a touch of
// another object while he is held stops the objects for good, since the
// player's transition that the touch starts never runs while he is held.)
void make_swooper_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  make_objects_state(model, colour, dir, {{4, spawned_level_object(kSwooperIdentifier, object_type_26_template), 64, -48}},
                     5, "swooper.state", {{uint16_t(w_camera_stop_flag), 1}});
}

// From that state for 1400 frames the translated run matches the
// interpreted one, falling back only where the level's own code does. 150
// frames in its introduction holds the player; at the end (the introduction
// took 572 updates) he is free and it hovers or swoops.
TEST_P(ProgramRunOnModel, SwooperRunTranslated) {
  Scratch files;
  make_swooper_state(model(), colour(), files.path);
  const std::string state = " '" + (files.path / "swooper.state").string() + "'";
  expect_differential_falls_back_only_at(
      model(), state, [&](unsigned bank, unsigned address) { return interpreted_code(colour(), bank, address); });
  const std::filesystem::path early = dump_after(model(), state, 150, files.path / "early.json");
  EXPECT_EQ(handler_of_level_object(early, kSwooperIdentifier), int(uint16_t(swooper_introduction)));
  EXPECT_EQ(dumped_byte(early, w_player_hold), 1);
  const std::filesystem::path end = dump_after(model(), state, 1400, files.path / "end.json");
  const int handler = handler_of_level_object(end, kSwooperIdentifier);
  EXPECT_TRUE(handler == 0x5969 || handler == 0x5B00) << "handler " << std::hex << handler;
  EXPECT_EQ(dumped_byte(end, w_player_hold), 0);
}

// The same state with all memory compared over 300 frames.
TEST_P(ProgramRunOnModel, SwooperAgreesInFullMemory) {
  Scratch files;
  make_swooper_state(model(), colour(), files.path);
  expect_full_memory_agrees(model(), files.path / "swooper.state");
}

// The attacker, the hopper and the child thrower of bank 32 (types 0x28-0x2A).

// The three beside the player: an attacker 40 pixels right of him, a hopper
// 56 and a child thrower 24 left of him on the ground; three slots free; as
// "types_28_2a.state".
void make_types_28_2a_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  make_objects_state(model, colour, dir,
                     {{7, spawned_level_object(kAttackerIdentifier, object_type_28_template), 40, 0},
                      {6, spawned_level_object(kHopperIdentifier, object_type_29_template), -56, 0},
                      {5, spawned_level_object(kChildThrowerIdentifier, object_type_2a_template), -24, 0}},
                     3, "types_28_2a.state");
}

// From that state for 1400 frames the translated run matches the
// interpreted one, falling back only where the level's own code does and in
// the first instructions of the child count (08:6F9B-6FAF). 40 frames in,
// each runs its main handler and the child thrower's first child flies at
// the player; by frame 150 its touch has turned him into the running form
// (player action states 0xD4-0xD7).
TEST_P(ProgramRunOnModel, Types28To2ARunTranslated) {
  Scratch files;
  make_types_28_2a_state(model(), colour(), files.path);
  const std::string state = " '" + (files.path / "types_28_2a.state").string() + "'";
  expect_differential_falls_back_only_at(model(), state, [&](unsigned bank, unsigned address) {
    return interpreted_code(colour(), bank, address) || in_untranslated_child_count(int(bank), int(address));
  });
  const std::filesystem::path early = dump_after(model(), state, 40, files.path / "early.json");
  EXPECT_EQ(handler_of_level_object(early, kAttackerIdentifier), int(uint16_t(attacker)));
  EXPECT_EQ(handler_of_level_object(early, kHopperIdentifier), int(uint16_t(hopper)));
  EXPECT_EQ(handler_of_level_object(early, kChildThrowerIdentifier), int(uint16_t(child_thrower)));
  const std::vector<std::vector<int>> slots = slots_in_use(early);
  EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [](const std::vector<int>& slot) {
    return slot[7] == 0x2A && (slot[30] | slot[31] << 8) == int(uint16_t(child_flight_right));
  })) << "the child thrower's child in flight";
  const int form = dumped_byte(dump_after(model(), state, 150, files.path / "later.json"), w_player_state);
  EXPECT_TRUE(form >= 0xD4 && form <= 0xD7) << "player action state " << form;
}

// The same state with all memory compared over 300 frames.
TEST_P(ProgramRunOnModel, Types28To2AAgreeInFullMemory) {
  Scratch files;
  make_types_28_2a_state(model(), colour(), files.path);
  expect_full_memory_agrees(model(), files.path / "types_28_2a.state");
}

// The walkers of types 0x2B-0x2D of bank 32 and their projectiles.

// The three walkers beside the player before their first update, with
// identifiers of level 0's unused object-map bytes (row 31, columns 120-124):
// the rusher 48 pixels right of him, the lobber 40 left, the tosser 56
// right, all within their windows once they face him; three slots free for
// the projectiles; as "walkers.state".
constexpr int kRusherIdentifier = 0xBFEC, kLobberIdentifier = 0xBFED, kTosserIdentifier = 0xBFEE;

void make_patrol_walkers_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  make_objects_state(model, colour, dir,
                     {{7, spawned_level_object(kRusherIdentifier, object_type_2b_template), 48, 0},
                      {6, spawned_level_object(kLobberIdentifier, object_type_2c_template), -40, 0},
                      {5, spawned_level_object(kTosserIdentifier, object_type_2d_template), 56, 0}},
                     3, "walkers.state");
}

// From that state for 600 frames the translated run matches the interpreted
// one, falling back only where the level's own code does, at the lobbed
// projectile's left handler (32:77BA) and in the child count's set-up
// (08:6F9B-6FAF).
TEST_P(ProgramRunOnModel, PatrolWalkersRunTranslated) {
  Scratch files;
  make_patrol_walkers_state(model(), colour(), files.path);
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "walkers.state").string() +
                                     "' --differential-frames 600 --differential-no-memory --differential-log 0"
                                     " --differential-log-fallbacks");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  expect_generated_fallbacks_only_at(run, [&](unsigned bank, unsigned address) {
    const bool walkers_own =
        (bank == 0x32 && address == 0x77BA) || in_untranslated_child_count(int(bank), int(address));
    return walkers_own || interpreted_code(colour(), bank, address);
  });
}

// The same state with all memory compared over 300 frames.
TEST_P(ProgramRunOnModel, PatrolWalkersAgreeInFullMemory) {
  Scratch files;
  make_patrol_walkers_state(model(), colour(), files.path);
  expect_full_memory_agrees(model(), files.path / "walkers.state");
}

// The later kinds of bank 30: the lever that ends the level.

// A lever beside the player: the level's lever after its init (its map
// identifier, row 29, column 132: offset F2; its rest box at frame 0, never
// struck, the handler 30:78CA) on the ground 24 pixels right of him, in the
// state the pre-step makes of a strike from its left (0x04), as
// "lever.state".
constexpr int kLeverIdentifier = 0xBDF2;

void make_lever_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  make_object_state(model, colour, dir,
                    {0x89, kLeverIdentifier & 0xFF, kLeverIdentifier >> 8, 0, 0, 0, 0, 0x0E, 0x00, 0x31, 0xEB, 0xFB,
                     0xE9, 0xF2, 0x00, 0x00, 0x00, 0x00, 0x66, 0x70, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x04, 0x00,
                     0x00, 0xCA, 0x78},
                    24, "lever.state");
}

// From the lever's state, without a press: its swing to the right ends the
// level (w_progress_flags 0x11, marked with the play state's bit 7) and its
// own wait keeps the level end waiting (sub-state 0x50 near frame 380), the
// translated and interpreted runs agreeing over 450 frames; all memory agrees
// over 300.
TEST_P(ProgramRunOnModel, LeverEndsTheLevel) {
  Scratch files;
  make_lever_state(model(), colour(), files.path);
  const std::filesystem::path state = files.path / "lever.state", dump = files.path / "end.json";
  ProgramRun run = run_program(model() + " --differential --differential-state '" + state.string() +
                               "' --differential-frames 450 --differential-no-memory --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_progress_flags) & 0x91, 0x91) << "w_progress_flags";
  EXPECT_GE(dumped_byte(dump, w_game_substate), 0x50) << "w_game_substate";
  expect_full_memory_agrees(model(), state);
}

TEST_P(ProgramRunOnModel, LeverFallsBackOnlyForCodeInRam) {
  Scratch files;
  make_lever_state(model(), colour(), files.path);
  expect_only_code_in_ram_falls_back(model(), colour(), files.path / "lever.state", "", 400);
}

// Bank 31's kinds from type 0x15 on: the lobbing thrower, the leapers' spawner, the rising grabber, a pacer.

// Identifiers of level 0's unused object-map bytes (row 31, columns 134-140)
// for the objects that the checks write into free slots.
constexpr int kLobbingThrowerIdentifier = 0xBFF3, kLeapingSpawnerIdentifier = 0xBFF4, kGrabberIdentifier = 0xBFF5,
              kPacerIdentifier = 0xBFF6;

// The lobbing thrower 40 pixels right of the standing player, the high
// variant's spawner of leapers right of him, the grabber of type 0x18 40
// left of him at his height and a pacer 72 left, each before its first
// update; two slots free; as "bank31.state".
void make_bank31_kinds_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  make_objects_state(model, colour, dir,
                     {{7, spawned_level_object(kLobbingThrowerIdentifier, lobbing_thrower_template), 40, 0},
                      {6, spawned_level_object(kLeapingSpawnerIdentifier, high_leaping_spawner_template), 64, 0},
                      {5, spawned_level_object(kGrabberIdentifier, rising_grabber_template), -40, 0},
                      {4, spawned_level_object(kPacerIdentifier, pacer_template), -72, 0}},
                     2, "bank31.state");
}

// From that state for 1400 frames the translated run matches the
// interpreted one, falling back only at the starts that have no translation
// (31:6432 with 6434, 31:67AF) and where the level's own code does. At the
// end the grabber has turned to him and never risen (40 pixels off), and the
// spawner keeps its update with its variant.
TEST_P(ProgramRunOnModel, Bank31KindsRunTranslated) {
  Scratch files;
  make_bank31_kinds_state(model(), colour(), files.path);
  const std::filesystem::path state = files.path / "bank31.state", end = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames 1400 --differential-no-memory"
                                     " --differential-log-fallbacks --dump-state '" + end.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  const auto untranslated_start = [](unsigned bank, unsigned address) {
    return bank == 0x31 && (address == 0x6432 || address == 0x6434 || address == 0x67AF);
  };
  std::set<std::pair<unsigned, unsigned>> sites;
  expect_generated_fallbacks_only_at(run, [&](unsigned bank, unsigned address) {
    sites.insert({bank, address});
    return untranslated_start(bank, address) || interpreted_code(colour(), bank, address);
  });
  EXPECT_TRUE(sites.count({0x31, 0x6432})) << "the spawner's start";
  EXPECT_TRUE(sites.count({0x31, 0x67AF})) << "the grabber's start";
  const std::vector<int> grabber = slot_of_level_object(end, kGrabberIdentifier);
  ASSERT_FALSE(grabber.empty());
  EXPECT_EQ(grabber[30] | grabber[31] << 8, int(uint16_t(rising_grabber)));
  EXPECT_EQ(grabber[26] & 0x80, 0x80) << "turned to him";
  const std::vector<int> spawner = slot_of_level_object(end, kLeapingSpawnerIdentifier);
  ASSERT_FALSE(spawner.empty());
  EXPECT_EQ(spawner[30] | spawner[31] << 8, int(uint16_t(leaping_spawner)));
  EXPECT_EQ(spawner[23], 1) << "the high variant";
}

// The same state with all memory compared over 300 frames.
TEST_P(ProgramRunOnModel, Bank31KindsAgreeInFullMemory) {
  Scratch files;
  make_bank31_kinds_state(model(), colour(), files.path);
  expect_full_memory_agrees(model(), files.path / "bank31.state");
}

// The encounter of type 0x36 (bank 33) in level 11, where the camera stops.

// A level's start from the program's level-0 state (level_start_state_file),
// that state loaded into a context of the same model with an APU. Returns the
// state's path.
std::filesystem::path make_level_start_state(const std::string& model, bool colour, const std::filesystem::path& dir,
                                             int level, int frames, const char* name) {
  make_level_state(model, kLevelScripts[0], dir);
  QVContextPtr ctx = context_in_state(colour, dir / "start.state");
  EXPECT_TRUE(ctx);
  return ctx ? level_start_state_file(model, ctx.get(), dir, level, frames, name) : dir / name;
}

// Level 11 in play, 150 frames after its start, the player standing where
// its entry put him, before the camera has reached its stop: "encounter.state".
constexpr int kEncounterLevel = 11;

std::filesystem::path make_encounter_level_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  return make_level_start_state(model, colour, dir, kEncounterLevel, 150, "encounter.state");
}

// The encounter's identifier: its entry in level 11's object map, row 37,
// column 30 (page A0 + 37, offset B0 + 15).
constexpr int kEncounterIdentifier = 0xC5BF;

// A differential run of `frames` frames from `state` with the presses of
// `buttons`, memory not compared, each fallback logged and the end dumped as
// `end`: it matched. Returns the run, for its exit code and fallbacks.
ProgramRun differential_run_to_dump(const std::string& model, const std::filesystem::path& state, int frames,
                                    const std::string& buttons, const std::filesystem::path& end) {
  const ProgramRun run = run_program(model + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames " + std::to_string(frames) +
                                     " --differential-no-memory --differential-log-fallbacks" + input(buttons) +
                                     " --dump-state '" + end.string() + "'");
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  return run;
}

// From that state, Right held for 120 frames walks the player to where the
// camera stops; over 1000 frames the translated run matches the interpreted
// one, falling back in banks 32 and 33 only at the encounter's and the lift's
// untranslated entries, elsewhere only where the level's own code does. At
// the end the encounter has played its entrance and runs its phases or its
// reactions, and it has kept the level's song for its end, low byte first.
TEST_P(ProgramRunOnModel, EncounterLevelRunTranslated) {
  Scratch files;
  const std::filesystem::path end = files.path / "end.json";
  const ProgramRun run =
      differential_run_to_dump(model(), make_encounter_level_state(model(), colour(), files.path), 1000, "10:R:120", end);
  ASSERT_EQ(run.exit_code, 0) << run.log;
  expect_generated_fallbacks_only_at(run, [&](unsigned bank, unsigned address) {
    return (bank == 0x33 && in_untranslated_kind_code(int(bank), int(address))) ||
           interpreted_code(colour(), bank, address);
  });
  EXPECT_EQ(dumped_byte(end, w_scroll_stop_reached), 1) << "the camera stopped";
  const std::vector<int> encounter = slot_of_level_object(end, kEncounterIdentifier);
  ASSERT_FALSE(encounter.empty()) << "no slot holds the encounter";
  EXPECT_EQ(encounter[7], 0x36);
  const int handler = encounter[30] | encounter[31] << 8;
  EXPECT_TRUE(handler == int(uint16_t(encounter_main)) || handler == int(uint16_t(encounter_reaction)))
      << "handler " << std::hex << handler;
  const uint16_t song = rom_word(level_songs.bank, level_songs + 2 * kEncounterLevel);
  EXPECT_EQ(dumped_byte(end, w_saved_level_music), song & 0xFF);
  EXPECT_EQ(dumped_byte(end, w_saved_level_music + 1), song >> 8);
}

// Bank 32's walkers with bank 33's lift and stationary thrower in slots 1-5
// of level 11's state, the slots around them free: the walkers of types
// 0x2B-0x2D placed as in "walkers.state"; a lift 16 pixels left of the
// player and 88 above him; a stationary thrower 24 right and 40 above, with
// him in its toss window; identifiers of unused object-map bytes far from
// the level's views (row 31, columns 120-128); all memory compared over 300
// frames.
constexpr int kLiftIdentifier = 0xBFEF, kStationaryThrowerIdentifier = 0xBFF0;

TEST_P(ProgramRunOnModel, Bank32And33KindsAgreeInFullMemory) {
  Scratch files;
  place_objects(colour(), make_encounter_level_state(model(), colour(), files.path),
                {{1, spawned_level_object(kRusherIdentifier, object_type_2b_template), 48, 0},
                 {2, spawned_level_object(kLobberIdentifier, object_type_2c_template), -40, 0},
                 {3, spawned_level_object(kTosserIdentifier, object_type_2d_template), 56, 0},
                 {4, spawned_level_object(kLiftIdentifier, lift_template), -16, -0x58},
                 {5, spawned_level_object(kStationaryThrowerIdentifier, stationary_thrower_template), 24, -40}},
                3, "kinds.state");
  expect_full_memory_agrees(model(), files.path / "kinds.state");
}

// Music and sound effects: the sound interface of the home bank and the driver of bank 18.

// Each second of the trace's summaries from `first_second` on (whole seconds
// of level play) counts samples of all four channels: level 0's song sounds
// every channel each second.
void expect_every_channel_sounds_each_second(const std::filesystem::path& trace, unsigned first_second) {
  std::ifstream in(trace);
  int seconds = 0;
  for (std::string line; std::getline(in, line);) {
    unsigned long long second = 0;
    unsigned cycles = 0, nonzero = 0, samples = 0, channel[4] = {};
    int peak = 0;
    if (std::sscanf(line.c_str(), "[SECOND %llu] cyc=%u nonzero=%u/%u peak=%d ch1=%u ch2=%u ch3=%u ch4=%u", &second,
                    &cycles, &nonzero, &samples, &peak, &channel[0], &channel[1], &channel[2], &channel[3]) != 9 ||
        second < first_second) {
      continue;
    }
    ++seconds;
    for (int n = 0; n < 4; ++n) EXPECT_GT(channel[n], 0u) << "second " << second << ", channel " << n + 1;
  }
  EXPECT_GE(seconds, 8) << "the seconds of level play";
}

// Along the way into level 0 and on with a jump 503 frames after the level's
// set-up, to 803 frames after it: the driver runs natively
// every frame, its start-up writes the sound unit first, and at the end level
// 0's song is the current one with a music track active, the sound not
// stopped and no channel held by an effect.
TEST_P(ProgramRunOnModel, SoundDriverRunsTranslated) {
  Scratch files;
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --headless --limit-frames " +
                                     std::to_string(frame_after_level_set_up(colour(), 803)) +
                                     input(presses_into_level(colour(), "503:A:2")) + " --debug-audio-trace --report-interpreter-hotspots --dump-state '" +
                                     dump.string() + "'", files.path);
  expect_fallbacks_only_at(run, [](unsigned bank, unsigned address) {
    const bool driver = bank == 0x18 || (bank == 0 && ((address >= 0x122E && address <= 0x12AB) ||
                                                        (address >= 0x3F00 && address <= 0x3FC2)));
    return !driver;
  });
  std::vector<SoundWrite> writes = trace_sound_writes(files.path / "debug_audio_trace.log");
  const std::vector<SoundWrite> start_up = {
      {0xFF26, 0x80}, {0xFF25, 0x00}, {0xFF12, 0x08}, {0xFF17, 0x08}, {0xFF21, 0x08}, {0xFF14, 0x80},
      {0xFF19, 0x80}, {0xFF23, 0x80}, {0xFF1A, 0x00}, {0xFF25, 0xFF}, {0xFF24, 0x77}};
  writes.resize(std::min(writes.size(), start_up.size()));
  EXPECT_EQ(writes, start_up);
  const std::vector<int> song = dumped_bytes(dump, w_sound_music_id, 2);
  EXPECT_EQ(song[0] | song[1] << 8, 0x0100) << "w_sound_music_id";
  EXPECT_NE(dumped_byte(dump, w_sound_status) & 0xF0, 0) << "w_sound_status: a music track";
  EXPECT_EQ(dumped_byte(dump, w_sound_status) & 0x0F, 0) << "w_sound_status: no effect track";
  EXPECT_EQ(dumped_byte(dump, w_sound_stopped), 0);
  const std::vector<int> channels = dumped_bytes(dump, w_sound_channels, 4 * 0x18);
  for (int n = 0; n < 4; ++n) {
    const bool effect_holds = (channels[size_t(n * 0x18)] & 0x80) && (channels[size_t(n * 0x18 + 2)] & 0x80);
    EXPECT_FALSE(effect_holds) << "channel " << n + 1;
  }
  // The seconds from 175 frames after the set-up on, 60 frames each.
  expect_every_channel_sounds_each_second(files.path / "debug_audio_trace.log",
                                          unsigned(frame_after_level_set_up(colour(), 175) + 59) / 60);
}

// The lifting flyer's arena (level 12): the flyer of type 0x38 and the rising swaying objects of type 0x39 of bank 33, and the hovering diver of type 0x35.

// Level 12 in play, 150 frames after its start, the player standing where
// its entry put him, before the camera has reached its stop: "arena.state".
constexpr int kArenaLevel = 12;

std::filesystem::path make_arena_level_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  return make_level_start_state(model, colour, dir, kArenaLevel, 150, "arena.state");
}

// The flyer's identifier: its entry in level 12's object map, row 43, column
// 31 (page A0 + 43, offset B0 + 15).
constexpr int kLiftingFlyerIdentifier = 0xCBBF;

// Right held for 120 frames: the walk to where the camera stops.
constexpr const char* kWalkToTheStop = "10:R:120";

// From that state the walk to the stop; over 1200 frames the translated run
// matches the interpreted one, nothing of bank 33 falling back and elsewhere
// only where the level's own code does. At the end the flyer is past its
// entrance (fighting, sinking away after a lift, or in its defeat) and the
// player is not held.
TEST_P(ProgramRunOnModel, LiftingFlyerArenaRunTranslated) {
  Scratch files;
  const std::filesystem::path end = files.path / "end.json";
  const ProgramRun run =
      differential_run_to_dump(model(), make_arena_level_state(model(), colour(), files.path), 1200, kWalkToTheStop, end);
  ASSERT_EQ(run.exit_code, 0) << run.log;
  expect_generated_fallbacks_only_at(run, [&](unsigned bank, unsigned address) {
    return bank != 0x33 && interpreted_code(colour(), bank, address);
  });
  const std::vector<int> flyer = slot_of_level_object(end, kLiftingFlyerIdentifier);
  ASSERT_FALSE(flyer.empty()) << "no slot holds the lifting flyer";
  EXPECT_EQ(flyer[7], 0x38);
  const int handler = flyer[30] | flyer[31] << 8;
  EXPECT_TRUE(handler == int(uint16_t(lifting_flyer_fight)) || handler == int(uint16_t(lifting_flyer_sinking)) ||
              handler == int(uint16_t(lifting_flyer_defeat)))
      << "handler " << std::hex << handler;
  EXPECT_EQ(dumped_byte(end, w_player_hold), 0) << "w_player_hold";
}

// The arena's state with the arena opponent of type 0x39 in slot 4 (32
// pixels right of the player and 72 above him, to sink into its fight), a
// flyer spawner in slot 5, the grabber of type 0x3C in slot 6 (48 pixels
// right of the player, on his ground) and a hovering diver in slot 7 (40
// pixels left of the player and 48 above him), their identifiers unused bytes
// of level 12's object map (row 31, columns 120-126); the same walk, all
// memory compared over 300 frames.
constexpr int kArenaDiverIdentifier = 0xBFEC;
constexpr int kArenaOpponentIdentifier = 0xBFED;
constexpr int kArenaSpawnerIdentifier = 0xBFEE;
constexpr int kArenaGrabberIdentifier = 0xBFEF;

TEST_P(ProgramRunOnModel, Bank33ArenaKindsAgreeInFullMemory) {
  Scratch files;
  place_objects(colour(), make_arena_level_state(model(), colour(), files.path),
                {{4, spawned_level_object(kArenaOpponentIdentifier, arena_opponent_template), 32, -72},
                 {5, spawned_level_object(kArenaSpawnerIdentifier, flyer_spawner_right_template), -24, -56},
                 {6, spawned_level_object(kArenaGrabberIdentifier, arena_grabber_template), 48, 0},
                 {7, spawned_level_object(kArenaDiverIdentifier, hovering_diver_template), -40, -48}},
                std::nullopt, "arena_kinds.state");
  expect_full_memory_agrees(model(), files.path / "arena_kinds.state", kWalkToTheStop);
}

// The level-end trigger's level (13): the heavy walker of type 0x40 and the level-end trigger of type 0x4A of bank 34 with its child.

// The savestate of a headless run of `frames` frames from the savestate
// `from` with the presses of `buttons`, saved as `name` in its folder.
std::filesystem::path run_to_state(const std::string& model, const std::filesystem::path& from, const char* buttons,
                                   int frames, const char* name) {
  const std::filesystem::path state = from.parent_path() / name;
  const ProgramRun run = run_program(model + " --headless --load-state-file '" + from.string() + "'" + input(buttons) +
                                     " --limit-frames " + std::to_string(frames) + " --save-state-file '" +
                                     state.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  return state;
}

// Level 13 after its camera has locked: from its start (150 frames in), Right
// held for 150 frames walks the player past the stop to the trigger idle on
// the ground at row 40, column 30, which stops him; 30 frames later: "trigger.state".
constexpr int kLevelEndTriggerLevel = 13;

std::filesystem::path make_level_end_trigger_state(const std::string& model, bool colour,
                                                   const std::filesystem::path& dir) {
  const std::filesystem::path start =
      make_level_start_state(model, colour, dir, kLevelEndTriggerLevel, 150, "walker_level.state");
  return run_to_state(model, start, "10:R:150", 180, "trigger.state");
}

// The two machines in lock-step for `steps` steps (instructions), all memory
// compared, no buttons held; the frames they completed, or -1 after a
// mismatch.
int lockstep_steps(QVContext* translated, QVContext* interpreted, uint64_t steps) {
  QVDifferentialOptions options;
  options.max_steps = steps;
  const QVDifferentialResult result = expect_lockstep(translated, interpreted, options);
  return result.matched ? int(result.frames) : -1;
}

// The level-end child in `ctx`'s slots: the bytes of the slot of type 0x40
// that runs the child's handler; empty without one.
std::vector<int> level_end_child_slot(QVContext* ctx) {
  for (int n = 0; n < 8; ++n) {
    std::vector<int> slot;
    for (int i = 0; i < 32; ++i) slot.push_back(memory(ctx, uint16_t(w_object_slots + n * 32 + i)));
    if ((slot[0] & 0x41) == 0x41 && slot[7] == 0x40 && (slot[30] | slot[31] << 8) == int(uint16_t(level_end_child))) {
      return slot;
    }
  }
  return {};
}

// From that state, B pressed in frames 5 and 6: the player's dash strikes the
// trigger from the side; the translated and interpreted machines agree with
// all memory compared for 300 frames. The frame whose updates hold the
// child's 36th run is stepped through in small steps: w_progress_flags is
// first non-zero there, 1, with the child's countdown (its work byte 1, from
// 0x24) at 0 and its frame 0x11, before the level play turns the flags into
// the level's end.
TEST_P(ProgramRunOnModel, LevelEndTriggerEndsTheLevelInFullMemory) {
  Scratch files;
  const std::filesystem::path state = make_level_end_trigger_state(model(), colour(), files.path);
  QVContextPtr translated = make_cartridge_context(colour() ? QV_TEST_COLOUR : QV_TEST_MONOCHROME, 1);
  QVContextPtr interpreted = make_cartridge_context(colour() ? QV_TEST_COLOUR : QV_TEST_MONOCHROME, 1);
  ASSERT_TRUE(qv_context_load_state_file(translated.get(), state.c_str()));
  ASSERT_TRUE(qv_context_load_state_file(interpreted.get(), state.c_str(), false));
  ASSERT_EQ(memory(translated.get(), w_scroll_locked), 1) << "the camera locked";
  std::optional<int> first_flags;
  std::vector<int> child_then;  // its type, countdown and frame at that point
  for (int frame = 0; frame < 300;) {
    const std::vector<int> child = level_end_child_slot(translated.get());
    if (!first_flags && !child.empty() && child[22] == 1) {
      const int frames = lockstep_steps(translated.get(), interpreted.get(), 16);
      ASSERT_GE(frames, 0);
      frame += frames;
      const int flags = memory(translated.get(), w_progress_flags);
      if (flags == 0) continue;
      first_flags = flags;
      // Before the slot pass copies the child's run back, h_obj holds it.
      const std::vector<int> now = level_end_child_slot(translated.get());
      child_then = now[22] == 1 ? std::vector<int>{memory(translated.get(), h_obj_type),
                                                   memory(translated.get(), h_obj_work + 1),
                                                   memory(translated.get(), h_obj_frame)}
                                : std::vector<int>{now[7], now[22], now[16]};
      continue;
    }
    if (!first_flags) {
      ASSERT_EQ(memory(translated.get(), w_progress_flags), 0) << "frame " << frame;
    }
    ASSERT_TRUE(lockstep_frame(translated.get(), interpreted.get(), frame == 5 || frame == 6 ? "B" : "")) << frame;
    ++frame;
  }
  ASSERT_TRUE(first_flags) << "w_progress_flags never written by the child";
  EXPECT_EQ(*first_flags, 1) << "w_progress_flags";
  EXPECT_EQ(child_then, (std::vector<int>{0x40, 0x00, 0x11})) << "the child's type, countdown and frame";
}

// The group's level (14): the group leader of type 0x42 of bank 34, its walker of type 0x41 and their children.

// A kind-1 level as its camera locks: from its start (150 frames in), Right
// held walks the player to the stop; the state `frames_after` frames after
// the first frame with w_scroll_locked set, saved as `name`. The lock is
// looked for frame by frame (the level's start passes its entry screen, whose
// late frames on the monochrome model shift it by a frame from level to
// level); the headless run that saves the state counts one frame more than
// the harness for the same point.
std::filesystem::path make_locked_level_state(const std::string& model, bool colour, const std::filesystem::path& dir,
                                              int level, int frames_after, const char* name) {
  const std::filesystem::path start = make_level_start_state(model, colour, dir, level, 150, "level_start.state");
  int frames = -1;
  run_frames_until(colour, start, kWalkToTheStop, 400, [](QVContext* c) { return memory(c, w_scroll_locked) == 1; },
                   &frames);
  EXPECT_GT(frames, 0) << "the camera locks";
  return run_to_state(model, start, kWalkToTheStop, frames + 1 + frames_after, name);
}

// Level 14 as its camera locks, where the leader, spawned 0x30 pixels above
// the ground at screen X 0xA2, waits for the lock; the state of the first
// locked frame, the leader still in its init: "group.state".
constexpr int kGroupLevel = 14;

std::filesystem::path make_group_level_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  return make_locked_level_state(model, colour, dir, kGroupLevel, 0, "group.state");
}

// The leader's identifier: its entry in level 14's object map, row 37,
// column 31 (page A0 + 37, offset B0 + 15).
constexpr int kGroupLeaderIdentifier = 0xC5BF;

// From that state, no button held, over 1400 frames the translated run
// matches the interpreted one with nothing of bank 34 falling back: the
// leader walks in and summons its walker, which grabs the player and throws
// him up out of the view; the objects leave the window while he is up there
// and come back when he lands. 400 frames in, after the first throw, the
// leader stands in its main handler, the player is not held, and the walker
// of type 0x41 stays in its carry.
TEST_P(ProgramRunOnModel, GroupLevelRunTranslated) {
  Scratch files;
  const std::filesystem::path state = make_group_level_state(model(), colour(), files.path);
  const ProgramRun run = differential_run_to_dump(model(), state, 1400, "", files.path / "end.json");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  expect_generated_fallbacks_only_at(run, [&](unsigned bank, unsigned address) {
    return bank != 0x34 && interpreted_code(colour(), bank, address);
  });
  const std::filesystem::path thrown = dump_after(model(), " '" + state.string() + "'", 400, files.path / "thrown.json");
  const std::vector<int> leader = slot_of_level_object(thrown, kGroupLeaderIdentifier);
  ASSERT_FALSE(leader.empty()) << "no slot holds the group leader";
  EXPECT_EQ(leader[30] | leader[31] << 8, int(uint16_t(group_leader))) << "the leader's handler";
  EXPECT_EQ(dumped_byte(thrown, w_player_hold), 0) << "w_player_hold";
  EXPECT_EQ(dumped_byte(thrown, w_player_attach), 2) << "the player thrown";
  const std::vector<int> walker_handlers = {int(uint16_t(group_walker)), int(uint16_t(group_walker_carry)),
                                            int(uint16_t(group_walker_stunned)), int(uint16_t(group_walker_fall))};
  std::ostringstream seen;
  bool walker = false;
  for (const std::vector<int>& slot : slots_in_use(thrown)) {
    const int handler = slot[30] | slot[31] << 8;
    seen << " " << std::hex << slot[7] << ":" << handler;
    walker |= slot[7] == 0x41 &&
              std::find(walker_handlers.begin(), walker_handlers.end(), handler) != walker_handlers.end();
  }
  EXPECT_TRUE(walker) << "no group walker of type 0x41 in its fight; types and handlers:" << seen.str();
}

// The closing arenas' level (15): the opponents of types 0x3D, 0x3E and 0x3F of bank 33 and the bomb child of 0x3F.

// Level 15 in play, 150 frames after its start, the player standing where
// its entry put him, before the camera has reached its stop: "closing_arena.state".
constexpr int kClosingArenaLevel = 15;

std::filesystem::path make_closing_arena_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  return make_level_start_state(model, colour, dir, kClosingArenaLevel, 150, "closing_arena.state");
}

// The opponent of type 0x3F's identifier: its entry in level 15's object
// map, row 37, column 31 (page A0 + 37, offset B0 + 15).
constexpr int kBomberIdentifier = 0xC5BF;

// From that state the walk to the stop; over 1000 frames the translated run
// matches the interpreted one, bank 33 falling back only at the init of type
// 0x3D and elsewhere only where the level's own code does. At the end the
// opponent of type 0x3F has walked in, let the player go and fights its
// first phase (sinking, patrolling or knocked back), not hit yet.
TEST_P(ProgramRunOnModel, ClosingArenaRunTranslated) {
  Scratch files;
  const std::filesystem::path end = files.path / "end.json";
  const ProgramRun run = differential_run_to_dump(model(), make_closing_arena_state(model(), colour(), files.path),
                                                  1000, kWalkToTheStop, end);
  ASSERT_EQ(run.exit_code, 0) << run.log;
  expect_generated_fallbacks_only_at(run, [&](unsigned bank, unsigned address) {
    return (bank == 0x33 && in_untranslated_kind_code(int(bank), int(address))) ||
           (bank != 0x33 && interpreted_code(colour(), bank, address));
  });
  const std::vector<int> bomber = slot_of_level_object(end, kBomberIdentifier);
  ASSERT_FALSE(bomber.empty()) << "no slot holds the opponent of type 0x3F";
  EXPECT_EQ(bomber[7], 0x3F);
  const int handler = bomber[30] | bomber[31] << 8;
  EXPECT_TRUE(handler == int(uint16_t(bomber_first_phase)) || handler == int(uint16_t(bomber_way_to_the_middle)) ||
              handler == int(uint16_t(bomber_second_phase)))
      << "handler " << std::hex << handler;
  EXPECT_EQ(dumped_byte(end, w_player_hold), 0) << "w_player_hold";
  EXPECT_EQ(dumped_byte(end, w_hits_left), 0x17) << "w_hits_left";
}

// A child object as the spawn at an offset writes it from a 23-byte record
// (dy, dx, then type, substate, contact kind, box, frame, attribute, frame
// table, timer, work bytes, counter flags, state, handler) with its parent's
// identifier.
std::vector<uint8_t> spawned_child_object(int identifier, Label record) {
  const uint8_t* r = &rom_data[record.bank * 0x4000 + (record.address - 0x4000) + 2];
  kinds::Obj slot = kinds::child_from_record(std::vector<uint8_t>(r, r + 21), 0, 0);
  slot[kinds::kMapRef] = uint8_t(identifier);
  slot[kinds::kMapRef + 1] = uint8_t(identifier >> 8);
  return {slot.begin(), slot.end()};
}

// The level's state with the opponent of type 0x3D in slot 5 (64 pixels right
// of the player, on his ground), that of type 0x3E in slot 6 (40 left of him
// and 64 above) and a bomb child in slot 7 (48 right and 72 above, the 0x3F's
// identifier its parent's), the opponents' identifiers unused bytes of level
// 15's object map (row 31, columns 120-122); the same walk, all memory
// compared over 300 frames.
constexpr int kClosingChargerIdentifier = 0xBFEC, kClosingDropperIdentifier = 0xBFED;

TEST_P(ProgramRunOnModel, ClosingArenaKindsAgreeInFullMemory) {
  Scratch files;
  place_objects(colour(), make_closing_arena_state(model(), colour(), files.path),
                {{5, spawned_level_object(kClosingChargerIdentifier, arena_charger_template), 64, 0},
                 {6, spawned_level_object(kClosingDropperIdentifier, arena_dropper_template), -40, -64},
                 {7, spawned_child_object(kBomberIdentifier, bomber_bomb_right_record), 48, -72}},
                std::nullopt, "closing_arena_kinds.state");
  expect_full_memory_agrees(model(), files.path / "closing_arena_kinds.state", kWalkToTheStop);
}

// The stager's level (16): the stager of type 0x44 of bank 34, its thrown children and what it releases.

// Level 16 as its camera locks, where the stager spawns right of the view;
// the state a frame after the first locked one, the stager past its start
// step at screen X 0xC8, before it has seen the lock: "stager.state".
constexpr int kStagerLevel = 16;

std::filesystem::path make_stager_level_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  return make_locked_level_state(model, colour, dir, kStagerLevel, 1, "stager.state");
}

// The stager's identifier: its entry in level 16's object map, row 40,
// column 33 (page A0 + 40, offset B0 + 16).
constexpr int kStagerIdentifier = 0xC8C0;

// From that state, no button held, over 1400 frames the translated run
// matches the interpreted one with nothing of bank 34 falling back: the
// stager walks in, shows itself, lets the player go and fights its first
// phase, throwing its children. At the end the player is not held, the
// stager fights (a phase or the show between them) and w_hits_left holds
// its hits left.
TEST_P(ProgramRunOnModel, StagerLevelRunTranslated) {
  Scratch files;
  const std::filesystem::path state = make_stager_level_state(model(), colour(), files.path);
  {
    QVContextPtr ctx = make_cartridge_context(colour() ? QV_TEST_COLOUR : QV_TEST_MONOCHROME, 1);
    ASSERT_TRUE(qv_context_load_state_file(ctx.get(), state.c_str()));
    EXPECT_EQ(memory(ctx.get(), w_scroll_locked), 1) << "the camera locked";
    const std::vector<uint8_t> stager(&memory(ctx.get(), w_object_slots), &memory(ctx.get(), w_object_slots) + 32);
    EXPECT_EQ(stager[kinds::kType], 0x44) << "the stager in the first slot";
    EXPECT_EQ(stager[30] | stager[31] << 8, int(uint16_t(stager_wait))) << "past its start step";
  }
  const std::filesystem::path end = files.path / "end.json";
  const ProgramRun run = differential_run_to_dump(model(), state, 1400, "", end);
  ASSERT_EQ(run.exit_code, 0) << run.log;
  expect_generated_fallbacks_only_at(run, [&](unsigned bank, unsigned address) {
    return bank != 0x34 && interpreted_code(colour(), bank, address);
  });
  EXPECT_EQ(dumped_byte(end, w_player_hold), 0) << "w_player_hold";
  const std::vector<int> stager = slot_of_level_object(end, kStagerIdentifier);
  ASSERT_FALSE(stager.empty()) << "no slot holds the stager";
  const int handler = stager[30] | stager[31] << 8;
  EXPECT_TRUE(handler == int(uint16_t(stager_phase_one)) || handler == int(uint16_t(stager_show_at_change)) ||
              handler == int(uint16_t(stager_phase_two)))
      << "handler " << std::hex << handler;
  EXPECT_EQ(dumped_byte(end, w_hits_left), stager[kinds::kCounterFlags] & 0x0F) << "w_hits_left";
}

// The rising column's level (17): the column of type 0x45 of bank 34.

// Level 17 as its camera locks, the column still hidden in its first wait:
// "column.state", the first locked frame.
constexpr int kRisingColumnLevel = 17;

// The column's identifier: its entry in level 17's object map, row 43,
// column 31 (page A0 + 43, offset B0 + 15).
constexpr int kRisingColumnIdentifier = 0xCBBF;

// The column's slot after each frame of a frame-by-frame run.
struct ColumnFrame {
  int handler, substate, flags, screen_y, x;
};

// From that state, no button held, over 1400 frames the translated run
// matches the interpreted one with nothing of bank 34 falling back. Frame by
// frame on the translated side, until it has risen a second time: the column
// keeps hidden through its two waits and shows itself in its main handler,
// at the top of its rise (screen Y 0x70); it sinks (slowly, w_hits_left being
// below 4) to screen Y 0xA0, stands 16 pixels to one side and rises to 0x70
// again.
TEST_P(ProgramRunOnModel, RisingColumnLevelRunTranslated) {
  Scratch files;
  const std::filesystem::path state = make_locked_level_state(model(), colour(), files.path, kRisingColumnLevel, 0,
                                                              "column.state");
  const ProgramRun run = differential_run_to_dump(model(), state, 1400, "", files.path / "end.json");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  expect_generated_fallbacks_only_at(run, [&](unsigned bank, unsigned address) {
    return bank != 0x34 && interpreted_code(colour(), bank, address);
  });
  std::vector<ColumnFrame> frames;
  const auto column = [&](QVContext* c) {
    for (int n = 0; n < 8; ++n) {
      const uint8_t* slot = &memory(c, uint16_t(w_object_slots + 32 * n));
      const int identifier = slot[kinds::kMapRef] | slot[kinds::kMapRef + 1] << 8;
      if ((slot[kinds::kFlags] & 1) && identifier == kRisingColumnIdentifier) {
        frames.push_back({slot[kinds::kHandler] | slot[kinds::kHandler + 1] << 8, slot[kinds::kSubstate],
                          slot[kinds::kFlags], slot[kinds::kScreenY], slot[kinds::kX] | slot[kinds::kX + 1] << 8});
      }
    }
    return frames.size() > 1 && frames.back().substate == 6 && frames[frames.size() - 2].substate == 0 &&
           std::any_of(frames.begin(), frames.end(), [](const ColumnFrame& frame) { return frame.substate == 2; });
  };
  ASSERT_TRUE(run_frames_until(colour(), state, "", 1400, column)) << "the column rises a second time";
  const int main_handler = int(uint16_t(rising_column));
  std::vector<int> handlers;
  for (const ColumnFrame& frame : frames) {
    if (handlers.empty() || handlers.back() != frame.handler) handlers.push_back(frame.handler);
    EXPECT_EQ((frame.flags & 0x10) != 0, frame.handler != main_handler) << "drawn only by its main handler";
  }
  EXPECT_EQ(handlers, (std::vector<int>{int(uint16_t(rising_column_first_wait)),
                                        int(uint16_t(rising_column_second_wait)), main_handler}));
  // The phase changes of the main handler, each with the screen Y that the
  // run which made it read (the one the frame before left).
  std::set<std::pair<int, int>> changes;
  for (size_t i = 1; i < frames.size(); ++i) {
    const ColumnFrame &before = frames[i - 1], &after = frames[i];
    if (after.handler != main_handler || before.substate == after.substate) continue;
    changes.insert({before.substate, after.substate});
    if (after.substate == 6) {
      EXPECT_EQ(before.screen_y, 0x70) << "risen";
    } else if (after.substate == 2) {
      EXPECT_EQ(before.screen_y, 0xA0) << "sunk";
    } else if (before.substate == 2) {
      EXPECT_EQ(std::abs(after.x - before.x), 16) << "a step aside";
    }
  }
  EXPECT_EQ(changes, (std::set<std::pair<int, int>>{{0, 6}, {6, 2}, {2, 0}}));
}

// Bank 34's objects beside the heavy walker in its level (13).

// Level 13 at its first locked frame: "walker_lock.state".
std::filesystem::path make_walker_lock_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  return make_locked_level_state(model, colour, dir, kLevelEndTriggerLevel, 0, "walker_lock.state");
}

// Identifiers of unused bytes of level 13's object map (row 31, columns
// 120-123) for the objects the check writes into free slots.
constexpr int kThrownChildIdentifier = 0xBFEC, kBobbingObjectIdentifier = 0xBFED,
              kSteppedExtenderIdentifier = 0xBFEE, kSwitchFollowerIdentifier = 0xBFEF;

// A thrown child in its flight toward increasing X (state 0x2E) 40 pixels
// right of the player and 40 above, over flat ground; the up-and-down object
// of 3E:466F 40 left of him and 48 above; the stepped object of 3E:452F 24
// right of him on the ground, inside the window; the switch follower of
// 3E:465B 32 left of him with the switch state 0. All memory compared over
// 300 frames. 90 frames in, before a floor walker that the burst left
// carries the player up out of the view, the child has burst and its slot
// and its burst's are free, and the stepped object shows a step of its
// table.
TEST_P(ProgramRunOnModel, Bank34ObjectsAgreeInFullMemory) {
  Scratch files;
  std::vector<uint8_t> child = spawned_child_object(kThrownChildIdentifier, thrown_child_right_template);
  child[kinds::kState] = 0x2E;
  place_objects(colour(), make_walker_lock_state(model(), colour(), files.path),
                {{4, child, 40, -40},
                 {5, spawned_level_object(kBobbingObjectIdentifier, bobbing_object_down_template), -40, -48},
                 {6, spawned_level_object(kSteppedExtenderIdentifier, stepped_extender_down_template), 24, 0},
                 {7, spawned_level_object(kSwitchFollowerIdentifier, switch_follower_template), -32, 0}},
                std::nullopt, "bank34_kinds.state", {{uint16_t(w_switch_state), 0}});
  const std::filesystem::path state = files.path / "bank34_kinds.state";
  expect_full_memory_agrees(model(), state);
  const std::filesystem::path end = dump_after(model(), " '" + state.string() + "'", 90, files.path / "end.json");
  for (const std::vector<int>& slot : slots_in_use(end)) {
    const int handler = slot[30] | slot[31] << 8;
    EXPECT_FALSE(handler >= thrown_child.address && handler < hopping_effect.address)
        << "the child or its burst still holds a slot: handler " << std::hex << handler;
  }
  const std::vector<int> stepped = slot_of_level_object(end, kSteppedExtenderIdentifier);
  ASSERT_FALSE(stepped.empty()) << "no slot holds the stepped object";
  bool a_step = false;
  for (int step = 0; step < 8; ++step) {
    const uint16_t at = uint16_t(stepped_extender_down_steps.address + 4 * step);
    a_step |= stepped[kinds::kFrame] == rom_byte(0x34, at) && stepped[kinds::kBoxTop] == rom_byte(0x34, at + 2u) &&
              stepped[kinds::kBoxBottom] == rom_byte(0x34, at + 3u);
  }
  EXPECT_TRUE(a_step) << "frame " << stepped[kinds::kFrame] << ", box " << stepped[kinds::kBoxTop] << "-"
                      << stepped[kinds::kBoxBottom];
}

}  // namespace
