// State 0x83, the player attached to an object: the entry 24:41CC and the
// handler 24:41FE, called with bank 24 mapped as the dispatcher runs it.

#include "support/calls.h"

namespace {

constexpr uint16_t kTick = w_player_anim_counter + 1;
constexpr uint16_t kTableLow = w_player_anim_table + 1;

// Attached in a level of kind 0 at Y 0x0150 (band 4) with the view on band 4;
// a free map around him, so the head check finds nothing.
void attached(QVContext* c) {
  map_rom_bank(c, 0x24);
  memory(c, w_player_state) = 0x83;
  memory(c, w_player_attach) = 0x13;
  memory(c, w_level_kind) = 0;
  memory(c, w_view_band) = 4;
  memory(c, w_band_scroll) = 0;
  put(c, w_player_y, {0x01, 0x50});
  put(c, w_player_hitbox, {0xE5, 0xFF, 0xF7, 0x09});
  put(c, h_sfx_request, {0x5A, 0x5A});
}

TEST(AttachedStateEntry, SetsTheStateFromItsFirstFrame) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    const std::vector<ByteAt> written = {{w_player_state, 0x83}, {w_player_anim_counter, 0},  {kTick, 0},
                                              {w_swim_dash_count, 0},
                                         {w_step_sound_timer, 0},   {w_player_frame, 0}, {w_player_anim_table, 0x56},
                                         {kTableLow, 0x11},
                                         {w_player_attr, uint8_t(model == QV_TEST_COLOUR ? 4 : 0)}};
    QVContextPtr ctx = run_on_both_engines(model, enter_attached_state, [&](QVContext* c) {
      attached(c);
      preset_bytes(c, written);
    });
    expect_bytes(ctx.get(), written);
    expect_bytes(ctx.get(), {{w_player_hitbox, 0xE5}, {w_player_hitbox + 3, 0x09}});
  }
}

// From the entry the 60-frame pacer first sounds 0x24 on the 60th run; the
// loop's first step lasts 0x10 runs and shows frame 1 next.
TEST(AttachedState, SoundsOnThe60thRunAndStepsTheLoop) {
  Machines m(QV_TEST_COLOUR);
  call_on_both(m, enter_attached_state, attached, {});
  std::vector<int> sounding;
  for (int run = 1; run <= 120; ++run) {
    call_on_both(m, attached_state, [](QVContext* c) { put(c, h_sfx_request, {0x5A, 0x5A}); }, {});
    if (requested_sound_effect(m.dispatched.get()) == 0x24) sounding.push_back(run);
    if (run == 0x0F) {
      EXPECT_EQ(memory(m.dispatched.get(), w_player_frame), 0);
    }
    if (run == 0x10) {
      EXPECT_EQ(memory(m.dispatched.get(), w_player_frame), 1);
    }
  }
  EXPECT_EQ(sounding, std::vector<int>({60, 120}));
  EXPECT_EQ(memory(m.dispatched.get(), w_player_state), 0x83);
}

// Only a band above the view's starts the upward change, which ends the frame;
// levels of kind 0x10 or more never change it.
TEST(AttachedState, FollowsOnlyAHigherBand) {
  struct Case {
    uint8_t level_kind, view_band;
    uint16_t y;
    bool up;
  };
  for (const Case& t : {Case{0x00, 1, 0x0150, true}, Case{0x0F, 3, 0x00A0, true}, Case{0x00, 4, 0x0150, false},
                        Case{0x00, 5, 0x0150, false}, Case{0x10, 1, 0x0150, false}}) {
    SCOPED_TRACE(testing::Message() << "kind " << int(t.level_kind) << " view " << int(t.view_band) << " y "
                                    << std::hex << t.y);
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, attached_state, [&](QVContext* c) {
      attached(c);
      memory(c, w_level_kind) = t.level_kind;
      memory(c, w_view_band) = t.view_band;
      put(c, w_player_y, {uint8_t(t.y >> 8), uint8_t(t.y)});
    });
    QVContext* c = ctx.get();
    const uint8_t band = t.y == 0x0150 ? 4 : 5;
    EXPECT_EQ(memory(c, w_view_band), t.up ? band : t.view_band);
    EXPECT_EQ(memory(c, w_band_scroll), t.up ? 4 : 0);
    EXPECT_EQ(memory(c, w_player_state), 0x83);
  }
}

// Released: straight into state 0x17 when the form is gone already, else the
// form ends (sound 0x13) through state 0x98 with the routine the mode flag
// chooses.
TEST(AttachedState, EndsWhenTheAttachmentIsCleared) {
  struct Case {
    uint8_t alt_active, alt_mode;
    uint8_t state;
    uint16_t next;
    int sound;
  };
  for (const Case& t : {Case{0, 0, 0x17, 0x5A5A, -1}, Case{0, 1, 0x17, 0x5A5A, -1}, Case{1, 0, 0x98, 0x2A44, 0x13},
                        Case{1, 1, 0x98, 0x2925, 0x13}}) {
    SCOPED_TRACE(testing::Message() << "alt " << int(t.alt_active) << " mode " << int(t.alt_mode));
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, attached_state, [&](QVContext* c) {
      attached(c);
      memory(c, w_player_attach) = 0;
      memory(c, w_shake_count) = 3;
      memory(c, w_alt_tileset_active) = t.alt_active;
      memory(c, w_alt_entry_flag) = t.alt_mode;
      put(c, w_player_next_routine, {0x5A, 0x5A});
    }, {reset_player_conditions});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_player_state), t.state);
    EXPECT_EQ(call.stops[0].reached, t.alt_active != 0) << "the form's reset";
    EXPECT_EQ(uint16_t(memory(c, w_player_next_routine) << 8 | memory(c, w_player_next_routine + 1)), t.next);
    expect_bytes(c, {{w_player_attach, 0}, {w_shake_count, 0}, {w_alt_tileset_active, 0}});
    if (t.sound >= 0) {
      EXPECT_EQ(memory(c, 0xFFAC), t.sound);
    }
  }
}

}  // namespace
