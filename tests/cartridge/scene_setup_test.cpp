// The set-up of a scene page through its far call: the screen work area
// cleared, the two handlers installed, the band defaults, the page's band
// layout and LYC interrupt (first pages closed with it off, later pages open
// with it on), its animated tiles, its song (none on scene 1's first page
// outside the title's demonstration, 0x0133 during it, 0x011C on the others),
// the LCD on and the step list one step further; on the colour model the
// bank-12 copy routine at D340 and the player's palette 2, on the monochrome
// model neither.

#include "support/scene_screens.h"

namespace {

struct Page {
  uint8_t scene, page, alt_scene_flag;
};

// The page requested from a caller in bank 07, with the work area and the
// song's bytes holding what no set-up writes.
StoppedCall set_up_page(Machines& m, const Page& page) {
  return call_on_both(m, set_up_bank_14_screen, [&](QVContext* c) {
    far_call_caller(c);
    memory(c, w_screen_state) = page.scene;
    memory(c, w_screen_step) = page.page;
    memory(c, w_alt_scene_flag) = page.alt_scene_flag;
    memory(c, w_game_substate) = 3;
    memory(c, w_scene_timer) = 9;
    memory(c, w_sound_stopped) = 1;
    memory(c, w_player_attr) = 0x5A;
    for (uint16_t a = w_screen_family; a < kScreenWorkEnd; ++a) memory(c, a) = 0x5A;
    put(c, w_level_music, {0x12, 0x34});
    put(c, h_sfx_request, {0x5A, 0x5A});
  }, {});
}

uint16_t level_music(QVContext* c) { return uint16_t(memory(c, w_level_music) << 8 | memory(c, w_level_music + 1)); }

TEST(SceneSetUp, EveryPageLeavesTheDefaultsAndTheNextStep) {
  Machines m(QV_TEST_COLOUR);
  set_up_page(m, {2, 1, 0});
  QVContext* c = m.dispatched.get();
  expect_bytes(c, {{w_band_steps, 0x28}, {w_band_speed, 1}, {w_band_speed_shift, 0}, {w_bands_on, 1},
                   {w_scene_tasks, 1}, {w_split_request, 0}, {w_band_state, 0}, {w_game_substate, 4},
                   {w_scene_timer, 0}, {w_screen_family, 0}, {w_fade_active, 1}, {w_fade_obp0, 0xD2},
                   {w_stat_call_target, 0xCC}, {w_stat_call_target + 1, 0x50}, {0xD3FF, 0},
                   {w_player_attr, 2}});
  EXPECT_EQ(c->io[0x40], 0x8F);
  EXPECT_EQ(memory(c, w_vblank_handler), 0xF5);
  EXPECT_EQ(memory(c, w_stat_handler + 0x0E), 0xCD);
  for (int i = 0; i < 23; ++i) {
    EXPECT_EQ(memory(c, uint16_t(w_bank12_copy_routine + i)), rom_data[0x14 * 0x4000 + 0x1005 + i]) << i;
  }
  expect_caller_bank(c);
}

// A first page closes the bands with the LYC interrupt off, a later page
// opens them with it on and LYC at the top edge.
TEST(SceneSetUp, FirstPagesClosedLaterPagesOpen) {
  struct Case {
    Page page;
    bool open;
    uint8_t mid_scx, mid_scy;
  };
  const Case cases[] = {{{3, 0, 0}, false, 0x00, 0xE0}, {{3, 1, 0}, true, 0x00, 0xE0},
                        {{5, 1, 0}, true, 0x00, 0x90}, {{8, 1, 0}, true, 0x60, 0xE0},
                        {{7, 1, 0}, true, 0x10, 0xE0}, {{9, 0, 0}, false, 0x00, 0xE0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.page.scene) << "/" << int(t.page.page));
    Machines m(QV_TEST_MONOCHROME);
    set_up_page(m, t.page);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(c->io[0x41] & 0x40, t.open ? 0x40 : 0);
    EXPECT_EQ(c->io[QV_IO_IE] & 0x02, t.open ? 0x02 : 0);
    EXPECT_EQ(memory(c, w_band_top_end), t.open ? 0x1F : 0x46);
    EXPECT_EQ(memory(c, w_band_bottom_start), t.open ? 0x6F : 0x48);
    EXPECT_EQ(memory(c, w_band_opened), t.open ? 0x80 : 0);
    if (t.open) {
      EXPECT_EQ(c->io[0x45], 0x1F);
    }
    expect_bytes(c, {{w_band_mid_scx, t.mid_scx}, {w_band_mid_scy, t.mid_scy}, {w_band_steps_saved, 0x28}});
  }
}

// Scene 1's first page asks for no song outside the demonstration; its last
// page and scene 6's first ask for 0xFF00; the others for 0x011C, or 0x0133
// during the demonstration, with the effects stopped and the song resumed.
TEST(SceneSetUp, SongsOfThePages) {
  struct Case {
    Page page;
    uint16_t song;
    bool resumed;
  };
  const Case cases[] = {{{1, 0, 0}, 0xFF00, false}, {{1, 0, 1}, 0x0133, true}, {{1, 6, 0}, 0xFF00, true},
                        {{6, 0, 0}, 0xFF00, true},  {{6, 0, 1}, 0x0133, true}, {{4, 0, 0}, 0x011C, true},
                        {{11, 2, 1}, 0x0133, true}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.page.scene) << "/" << int(t.page.page) << " " << int(t.page.alt_scene_flag));
    Machines m(QV_TEST_COLOUR);
    set_up_page(m, t.page);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(level_music(c), t.song);
    EXPECT_EQ(memory(c, w_sound_stopped), t.resumed ? 0 : 1);
    EXPECT_EQ(memory(c, h_sfx_request), t.resumed ? 0 : 0x5A) << "cleared again by the resume";
  }
}

// The pages with animated tiles: delay and tile page, the first frame loaded.
TEST(SceneSetUp, AnimatedTilesOfThePages) {
  struct Case {
    Page page;
    uint8_t delay, tile_page;
  };
  const Case cases[] = {{{1, 1, 0}, 6, 3}, {{2, 0, 0}, 6, 3}, {{7, 0, 0}, 6, 3}, {{3, 1, 0}, 8, 2},
                        {{7, 1, 0}, 6, 3}, {{8, 1, 0}, 6, 2}, {{10, 0, 0}, 6, 0x0D}, {{4, 0, 0}, 0x5A, 0x5A}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.page.scene) << "/" << int(t.page.page));
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, set_up_bank_14_screen, [&](QVContext* c) {
      far_call_caller(c);
      memory(c, w_screen_state) = t.page.scene;
      memory(c, w_screen_step) = t.page.page;
      put(c, w_anim_tiles_delay, {0x5A, 0x5A, 0x5A, 0x5A});
    }, {load_anim_tiles});
    QVContext* c = m.dispatched.get();
    const bool animated = t.delay != 0x5A;
    EXPECT_EQ(call.stops[0].reached, animated);
    expect_bytes(c, {{w_anim_tiles_delay, t.delay}, {w_anim_tiles_page, t.tile_page}});
    EXPECT_EQ(memory(c, w_anim_tiles_frame), animated ? 0 : 0x5A);
  }
}

// The extra writes of scene 1's first page and of scene 6's last.
TEST(SceneSetUp, FadeTargetsOfSomePages) {
  struct Case {
    Page page;
    uint8_t bgp, obp1;
  };
  for (const Case& t : {Case{{1, 0, 0}, 0xFB, 0x2E}, Case{{6, 2, 0}, 0xD2, 0x92}, Case{{6, 1, 0}, 0xD2, 0x2E}}) {
    Machines m(QV_TEST_MONOCHROME);
    set_up_page(m, t.page);
    expect_bytes(m.dispatched.get(), {{w_fade_bgp, t.bgp}, {w_fade_obp1, t.obp1}});
  }
}

TEST(SceneSetUp, MonochromeModelCopiesNoRoutineToD340NorSetsThePlayersPalette) {
  Machines m(QV_TEST_MONOCHROME);
  set_up_page(m, {2, 1, 0});
  for (int i = 0; i < 23; ++i) EXPECT_EQ(memory(m.dispatched.get(), uint16_t(w_bank12_copy_routine + i)), 0) << i;
  EXPECT_EQ(memory(m.dispatched.get(), w_player_attr), 0x5A);
}

}  // namespace
