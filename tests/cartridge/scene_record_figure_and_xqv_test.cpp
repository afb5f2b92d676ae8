// The record figure of the totals screen after scene 6, set up on its first
// call and animated on the later ones; and the Super Quorvel command that
// belongs to the scene and screen being loaded.

#include <vector>

#include "support/calls.h"
#include "support/fixtures.h"
#include "support/shadow_oam.h"

namespace {

constexpr uint16_t kFrameTable = 0x6D29;  // bank 14: the figure's frames
constexpr uint16_t kLoop = 0x56E2;        // bank 14: its 4 (frame, duration) pairs
constexpr uint8_t kPresetAttr = 0xA7;     // palette bits 0-2 set, bit 4 clear
constexpr uint8_t kScrollY = 0x80;

// Bank 16 mapped, the scene's work area cleared as a screen load leaves it,
// actor 3's attribute preset, the shadow OAM preset and empty.
void totals_screen(QVContext* c, uint8_t scene, uint8_t record_new) {
  map_rom_bank(c, 0x16);
  qv_write8(c, 0xFF70, 1);
  for (uint16_t a = w_scene_request; a < kScreenWorkEnd; ++a) memory(c, a) = 0;
  memory(c, w_scene_select) = scene;
  memory(c, w_record_new) = record_new;
  memory(c, uint16_t(w_scene_actor_3 + 3)) = kPresetAttr;
  memory(c, h_scroll_y) = kScrollY;
  memory(c, h_scroll_x) = 0;
  preset_shadow_oam(c);
  memory(c, w_oam_fill_index) = memory(c, h_kqv_flag) != 0 ? 0xA0 : 0x00;
}

std::vector<uint8_t> actor_3(QVContext* c) { return memory_bytes(c, w_scene_actor_3, w_scene_actor_3 + 7); }

void call_hook(Machines& m, const std::function<void(QVContext*)>& fixture) {
  call_on_both(m, record_figure_hook, fixture, {});
}

// Scenes 1-5, and scene 6 without a new record: no figure, no drawing.
TEST(SceneRecordFigure, NothingBeforeSceneSixOrWithoutANewRecord) {
  const std::pair<uint8_t, uint8_t> cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 0}};
  for (const auto& [scene, record_new] : cases) {
    SCOPED_TRACE(testing::Message() << "scene " << int(scene) << " record " << int(record_new));
    Machines m(QV_TEST_MONOCHROME);
    call_hook(m, [&](QVContext* c) { totals_screen(c, scene, record_new); });
    call_hook(m, [](QVContext*) {});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(actor_3(c), (std::vector<uint8_t>{0, 0, 0, kPresetAttr, 0, 0, 0}));
    EXPECT_EQ(memory(c, w_record_actor_set), 0);
    expect_shadow_oam(c, {}, "untouched");
  }
}

// The first call: state 1 at the loop's end with timer 1, Y below the view's
// top, X 0x11, object palette 1 and on the colour model colour palette 0;
// the set-up flag on; nothing drawn yet.
TEST(SceneRecordFigure, FirstCallSetsTheFigureUp) {
  struct Case {
    int model;
    uint8_t scroll_y, attr;
  };
  for (const Case& t : {Case{QV_TEST_MONOCHROME, kScrollY, 0xB7}, Case{QV_TEST_COLOUR, kScrollY, 0xB0},
                        Case{QV_TEST_MONOCHROME, 0x00, 0xB7}}) {
    SCOPED_TRACE(testing::Message() << "model " << t.model << " scroll " << int(t.scroll_y));
    Machines m(t.model);
    call_hook(m, [&](QVContext* c) {
      totals_screen(c, 6, 1);
      memory(c, h_scroll_y) = t.scroll_y;
    });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(actor_3(c), (std::vector<uint8_t>{uint8_t(t.scroll_y + 0x93), 0x11, 0, t.attr, 1, 8, 1}));
    EXPECT_EQ(memory(c, w_record_actor_set), 1);
    expect_shadow_oam(c, {}, "nothing drawn");
  }
}

// The later calls: the figure follows the view's Y, steps the loop from its
// last pair on, and is drawn at the same place on screen with the rest of the
// page blanked.
TEST(SceneRecordFigure, LaterCallsAnimateAndDrawTheFigure) {
  Machines m(QV_TEST_MONOCHROME);
  call_hook(m, [](QVContext* c) { totals_screen(c, 6, 1); });
  const uint8_t last_frame = rom_byte(0x14, kLoop + 6u), last_hold = rom_byte(0x14, kLoop + 7u);
  const uint8_t next_frame = rom_byte(0x14, kLoop + 4u);
  for (int call = 1; call <= last_hold + 1; ++call) {
    SCOPED_TRACE(testing::Message() << "later call " << call);
    const uint8_t scroll_y = uint8_t(kScrollY + call);
    call_hook(m, [&](QVContext* c) {
      memory(c, h_scroll_y) = scroll_y;
      preset_shadow_oam(c);
    });
    QVContext* c = m.dispatched.get();
    const std::vector<uint8_t> record = actor_3(c);
    EXPECT_EQ(record[0], uint8_t(scroll_y + 0x93));
    EXPECT_EQ(record[1], 0x11);
    const uint8_t frame = call <= last_hold ? last_frame : next_frame;
    ASSERT_EQ(record[2], frame);
    std::vector<std::pair<uint8_t, OamEntry>> drawn;
    uint8_t index = 0;
    for (const OamEntry& e : frame_entries_of(0x14, kFrameTable, frame)) {
      drawn.push_back({index, {uint8_t(e[0] + 0x93), uint8_t(e[1] + 0x11), e[2], uint8_t(e[3] ^ record[3])}});
      index = uint8_t(index + 4);
    }
    for (; index < 0xA0; index = uint8_t(index + 4)) drawn.push_back({index, {0, 0, 0, 0}});
    expect_shadow_oam(c, drawn, "the figure");
  }
  expect_rom_code_translated(m.dispatched.get());
}

// The command of each scene's screens with an adapter: the sender reached and
// the command passed in A; scene 5 sends the same one at every step.
TEST(SceneScreenXqvCommand, OneCommandPerSceneAndScreen) {
  struct Case {
    uint8_t scene, step;
    uint16_t sender;
    uint8_t command;
  };
  const Case cases[] = {
      {1, 0, xqv_command, 0x0B}, {1, 1, xqv_packet, 0x01}, {2, 0, xqv_packet, 0x06}, {2, 1, xqv_packet, 0x0F},
      {3, 0, xqv_command, 0x0A}, {3, 1, xqv_command, 0x03}, {3, 2, xqv_command, 0x0A}, {4, 0, xqv_packet, 0x13},
      {4, 1, xqv_packet, 0x14},  {4, 2, xqv_packet, 0x0F},  {5, 0, xqv_packet, 0x10},  {5, 1, xqv_packet, 0x10},
      {5, 2, xqv_packet, 0x10},  {5, 0xFF, xqv_packet, 0x10}, {6, 0, xqv_packet, 0x15}, {6, 1, xqv_packet, 0x16},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "scene " << int(t.scene) << " screen " << int(t.step));
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(m, send_screen_xqv_command, [&](QVContext* c) {
      map_rom_bank(c, 0x16);
      qv_write8(c, 0xFF70, 1);
      memory(c, h_xqv_flag) = 1;
      memory(c, w_scene_select) = t.scene;
      memory(c, w_screen_step) = t.step;
    }, {xqv_command, xqv_packet});
    for (const Stop& stop : call.stops) {
      EXPECT_EQ(stop.arrivals, stop.address == t.sender ? 1 : 0) << std::hex << stop.address;
      if (stop.reached) {
        EXPECT_EQ(stop.a, t.command);
      }
    }
  }
}

// Without an adapter the screen's command returns at its first test: no
// sender, and nothing but A and the flags changed.
TEST(SceneScreenXqvCommand, NothingWithoutASuperQuorvel) {
  for (uint8_t scene = 1; scene <= 6; ++scene) {
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(m, send_screen_xqv_command, [&](QVContext* c) {
      map_rom_bank(c, 0x16);
      memory(c, h_xqv_flag) = 0;
      memory(c, w_scene_select) = scene;
      memory(c, w_screen_step) = 0;
    }, {xqv_command, xqv_packet, uint16_t(send_screen_xqv_command + 4)});
    for (const Stop& stop : call.stops) EXPECT_FALSE(stop.reached) << int(scene) << " " << std::hex << stop.address;
  }
}

}  // namespace
