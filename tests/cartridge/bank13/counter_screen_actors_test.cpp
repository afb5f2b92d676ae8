// The counter screens' figures run from fixture records on both engines: the
// still frame and palette of each state, the states that draw nothing, the
// setters, the frame sounds; and the set-up's permutations, the grid's 5 and
// the demonstration route.

#include <algorithm>

#include "support/card_game.h"
#include "support/code_layout.h"
#include "support/level_state.h"

namespace {

constexpr uint8_t kAttr = 0xA8;  // palette bits 0, the others marked

// A record at `record`: Y 50, X 40, frame 7F, attribute A8, then timer,
// counter and state.
void put_record(QVContext* c, uint16_t record, uint8_t state, uint8_t timer = 5, uint8_t counter = 4) {
  put(c, record, {0x50, 0x40, 0x7F, kAttr, timer, counter, state});
}

struct StillFrame {
  const char* what;
  uint16_t runner, record;
  uint8_t state;
  uint8_t frame;
  int palette;  // -1: the runner sets none
  std::function<void(QVContext*)> more;
};

// Each state shows its frame; on the colour model the state's palette reaches
// the record's attribute bits 0-2 (bits 3-7 kept), on the monochrome model the
// attribute byte is never changed.
TEST(CounterScreenActors, StillFramesAndPalettesByState) {
  const auto none = [](QVContext*) {};
  const std::vector<StillFrame> cases = {
      {"card back", run_card_actor1, w_scene_actor1, 1, 0x00, 3, none},
      {"card face", run_card_actor1, w_scene_actor1, 3, 0x08, 3,
       [](QVContext* c) {
         memory(c, w_cnt_draw_index) = 2;
         put(c, w_cnt_cells, {1, 5, 2});
       }},
      {"presenter standing", run_card_actor2, w_scene_actor2, 2, 0x14, 2, none},
      {"presenter's card", run_card_actor2, w_scene_actor2, 4, 0x00, 3, none},
      {"presenter's chosen face", run_card_actor2, w_scene_actor2, 7, 0x06, 3,
       [](QVContext* c) {
         memory(c, w_cnt_cursor) = 1;
         memory(c, w_cnt_cell_value) = 6;
       }},
      {"presenter holding", run_card_actor2, w_scene_actor2, 11, 0x0C, 2, none},
      {"target", run_card_actor3, w_scene_actor3, 1, 0x0B, 3, [](QVContext* c) { memory(c, w_cnt_target) = 3; }},
      {"prize", run_card_actor3, w_scene_actor3, 5, 0x13, 7, none},
      {"state-4 caption", run_card_actor5, w_scene_actor5, 2, 0x1E, 2, none},
      {"price marker", run_card_actor4, w_scene_actor4, 2, 0x1B, 3, none},
      {"state-10 presenter", run_grid_actor1, w_scene_actor1, 2, 0x09, 2, none},
      {"digit figure", run_grid_actor1, w_scene_actor1, 11, 0x1A, 2, none},
      {"single cover", run_grid_actor3, w_scene_actor3, 1, 0x00, -1, none},
      {"light", run_grid_actor4, w_scene_actor4, 1, 0x0C, 3, none},
      {"light, card frames", run_grid_actor4, w_scene_actor4, 3, 0x08, 1, none},
      {"light on the mark", run_grid_actor4, w_scene_actor4, 5, 0x0D, 4, none},
      {"state-10 caption", run_grid_actor5, w_scene_actor5, 4, 0x1F, 2, none},
      {"open cell's mark", draw_grid_actor6, w_scene_actor6, 1, 0x00, -1, none},
  };
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    for (const StillFrame& t : cases) {
      SCOPED_TRACE(testing::Message() << model_name(model) << ": " << t.what);
      QVContextPtr ctx = run_card_game_routine(model, t.runner, [&](QVContext* c) {
        put_record(c, t.record, t.state);
        t.more(c);
      });
      const bool coloured = is_colour(model) && t.palette >= 0;
      expect_bytes(ctx.get(), {{uint16_t(t.record + 2), t.frame},
                               {uint16_t(t.record + 3), uint8_t(coloured ? (kAttr | t.palette) : kAttr)},
                               {uint16_t(t.record + 6), t.state}});
    }
  }
}

// State 0, the chosen face without a cursor and the target without a number
// draw nothing and leave the record as it was, palette and frame included; the
// covers' run without a cell only puts frame 0 in the record.
TEST(CounterScreenActors, StatesThatDrawNothingLeaveTheRecord) {
  struct Case {
    const char* what;
    uint16_t runner, record;
    uint8_t state;
  };
  for (const Case& t : {Case{"idle card", run_card_actor1, w_scene_actor1, 0},
                        Case{"chosen face, no cursor", run_card_actor2, w_scene_actor2, 7},
                        Case{"no target", run_card_actor3, w_scene_actor3, 1},
                        Case{"idle figure on the mark", run_actor7_figure, w_scene_actor9, 0}}) {
    SCOPED_TRACE(t.what);
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, t.runner, [&](QVContext* c) {
      put_record(c, t.record, t.state);
      memory(c, w_oam_fill_index) = 0;
    });
    EXPECT_EQ(memory_bytes(ctx.get(), t.record, uint16_t(t.record + 7)),
              (std::vector<uint8_t>{0x50, 0x40, 0x7F, kAttr, 5, 4, t.state}));
    EXPECT_EQ(memory(ctx.get(), w_oam_fill_index), 0) << "nothing drawn";
  }
  QVContextPtr covers = run_card_game_routine(QV_TEST_COLOUR, run_grid_actor2, [](QVContext* c) {
    put_record(c, w_scene_actor2, 1);
    memory(c, w_cnt_draw_index) = 0;
    memory(c, w_oam_fill_index) = 0;
  });
  EXPECT_EQ(memory_bytes(covers.get(), w_scene_actor2, w_scene_actor2 + 7),
            (std::vector<uint8_t>{0x50, 0x40, 0x00, kAttr, 5, 4, 1}));
  EXPECT_EQ(memory(covers.get(), w_oam_fill_index), 0);
}

// Every setter writes state B and counter C, the timer 1 only with a counter;
// the reward figure's states 2 and 4 queue the model's blanking list; the
// figure of a complete total starts at frame 1E whatever it showed.
TEST(CounterScreenActors, SettersStartAState) {
  struct Case {
    uint16_t setter, record;
  };
  const std::vector<Case> setters = {
      {set_actor1_state, w_scene_actor1},     {set_grid_actor1_state, w_scene_actor1},
      {set_card_actor2_state, w_scene_actor2}, {set_grid_actor2_state, w_scene_actor2},
      {set_grid_actor3_state, w_scene_actor3}, {set_card_actor3_state, w_scene_actor3},
      {set_card_actor4_state, w_scene_actor4}, {set_grid_actor4_state, w_scene_actor4},
      {set_card_actor5_state, w_scene_actor5}, {set_grid_actor5_state, w_scene_actor5},
      {set_actor6_state, w_scene_actor6},     {set_actor7_state, w_scene_actor9},
      {set_actor8_state, w_scene_actor8}};
  for (const Case& t : setters) {
    for (const uint8_t counter : {0, 6}) {
      SCOPED_TRACE(testing::Message() << std::hex << t.setter << " counter " << int(counter));
      QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, t.setter, [&](QVContext* c) {
        put_record(c, t.record, 9, 7, 7);
        memory(c, w_vram_queue) = 0;
        c->b = 3;
        c->c = counter;
      });
      const uint8_t frame = t.setter == set_actor8_state ? 0x1E : 0x7F;
      EXPECT_EQ(memory_bytes(ctx.get(), t.record, uint16_t(t.record + 7)),
                (std::vector<uint8_t>{0x50, 0x40, frame, kAttr, uint8_t(counter ? 1 : 0), counter, 3}));
      EXPECT_EQ(memory(ctx.get(), w_vram_queue), 0) << "state 3 queues nothing";
    }
  }
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    for (const uint8_t state : {2, 4}) {
      QVContextPtr ctx = run_card_game_routine(model, set_card_actor3_state, [&](QVContext* c) {
        memory(c, w_vram_queue) = 0;
        c->b = state;
        c->c = 6;
      });
      const uint16_t list = is_colour(model) ? 0x64DB : 0x64CF;
      EXPECT_EQ(memory(ctx.get(), w_vram_queue), 1) << model_name(model) << " state " << int(state);
      EXPECT_EQ(memory_bytes(ctx.get(), w_vram_queue + 1, w_vram_queue + 4), rom_bytes_of(0x13, list, 3));
    }
  }
}

// The frame sounds: 6032 in the last frame of frame C or B; the payment's
// sound as a pair ends (DA at index 2); the figure on the mark at the end of
// its frame 3 and the complete total's figure when counter + timer - 1 is 10,
// each unless silenced.
TEST(CounterScreenActors, FrameSoundsAndTheirSilencing) {
  struct Case {
    const char* what;
    uint16_t entry;
    int effect;
    std::function<void(QVContext*)> fixture;
  };
  const std::vector<Case> cases = {
      {"frame C ending", request_figure_frame_sound, 0xD8,
       [](QVContext* c) { put(c, w_actor_frame, {3, 0, 1}); }},
      {"frame B ending", request_figure_frame_sound, 0xD8,
       [](QVContext* c) { put(c, w_actor_frame, {0xFF, 0, 1}); }},
      {"frame C, timer 2", request_figure_frame_sound, -1, [](QVContext* c) { put(c, w_actor_frame, {3, 0, 2}); }},
      {"other frame", request_figure_frame_sound, -1, [](QVContext* c) { put(c, w_actor_frame, {4, 0, 1}); }},
      {"payment, index 2", request_payment_sound, 0xDA, [](QVContext* c) { memory(c, w_actor_index) = 2; }},
      {"payment, index 4", request_payment_sound, 0xD9, [](QVContext* c) { memory(c, w_actor_index) = 4; }},
      {"mark figure", run_actor7_figure, 0xD8,
       [](QVContext* c) {
         put(c, w_scene_actor9, {0x50, 0x40, 3, 0, 1, 8, 1});
         memory(c, w_cnt_quiet_1) = 0;
       }},
      {"mark figure silenced", run_actor7_figure, -1,
       [](QVContext* c) {
         put(c, w_scene_actor9, {0x50, 0x40, 3, 0, 1, 8, 1});
         memory(c, w_cnt_quiet_1) = 1;
       }},
      {"total figure", run_actor8_figure, 0xD8,
       [](QVContext* c) {
         put(c, w_scene_actor8, {0x50, 0x40, 0x1E, 0, 3, 0x0E, 1});
         memory(c, w_cnt_quiet_2) = 0;
       }},
      {"total figure off its moment", run_actor8_figure, -1,
       [](QVContext* c) {
         put(c, w_scene_actor8, {0x50, 0x40, 0x1E, 0, 4, 0x0E, 1});
         memory(c, w_cnt_quiet_2) = 0;
       }},
      {"total figure silenced", run_actor8_figure, -1,
       [](QVContext* c) {
         put(c, w_scene_actor8, {0x50, 0x40, 0x1E, 0, 3, 0x0E, 1});
         memory(c, w_cnt_quiet_2) = 1;
       }},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, t.entry, [&](QVContext* c) {
      c->b = 0xFF;
      c->c = 3;
      c->d = 0x00;
      c->e = 0xD8;
      t.fixture(c);
    });
    EXPECT_EQ(requested_sound_effect(ctx.get()), t.effect);
  }
}

// The permutation of 1..N in the first N of the nine bytes: with N = 8 the
// ninth stays 0; with 9 all are filled.
TEST(CounterScreenServices, PermutationsOfOneToN) {
  for (const uint8_t n : {8, 9}) {
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, build_permutation, [&](QVContext* c) {
      memory(c, w_cnt_count) = n;
      put(c, w_cnt_order, {0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x77});
      qv_set_hl(c, w_cnt_order);
    });
    std::vector<uint8_t> order = memory_bytes(ctx.get(), w_cnt_order, w_cnt_order + 9);
    EXPECT_EQ(order[8], n == 8 ? 0 : order[8]) << "the ninth byte";
    order.resize(n);
    std::sort(order.begin(), order.end());
    std::vector<uint8_t> one_to_n(n);
    for (int i = 0; i < n; ++i) one_to_n[i] = uint8_t(i + 1);
    EXPECT_EQ(order, one_to_n) << "N " << int(n);
    EXPECT_EQ(memory(ctx.get(), w_cnt_order + 9), 0x77) << "past the area";
    for (uint16_t a = w_cnt_random_pool; a < w_cnt_random_pool + 48; ++a) {
      EXPECT_TRUE(memory(ctx.get(), a) >= 1 && memory(ctx.get(), a) <= n) << std::hex << a;
    }
  }
}

// The 5 already third stays; an order without a 5 resets the game.
TEST(CounterScreenServices, GridFiveInPlaceOrMissing) {
  QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, centre_grid_five, [](QVContext* c) {
    memory(c, w_progress_mode) = 0;
    put(c, w_cnt_order, {9, 8, 5, 6, 7, 4, 3, 2, 1});
  });
  EXPECT_EQ(memory_bytes(ctx.get(), w_cnt_order, w_cnt_order + 9), (std::vector<uint8_t>{9, 8, 5, 6, 7, 4, 3, 2, 1}));
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContextPtr run = started_cartridge(QV_TEST_MONOCHROME);
    card_game_fixture([](QVContext* c) {
      memory(c, w_progress_mode) = 0;
      put(c, w_cnt_order, {9, 8, 7, 6, 4, 4, 3, 2, 1});
    })(run.get());
    run_until(run.get(), centre_grid_five, soft_reset, engine, 200);
  }
}

// The demonstration route needs the request, the level's bit clear and 50 in
// the counter: 000049 keeps the route, 000050 and 010000 set 1.
TEST(CounterScreenServices, DemonstrationRouteFromFifty) {
  struct Case {
    uint8_t pending;
    std::vector<uint8_t> counter;
    uint8_t route;
  };
  for (const Case& t : {Case{1, {0x00, 0x00, 0x49}, 0}, Case{1, {0x00, 0x00, 0x50}, 1},
                        Case{1, {0x01, 0x00, 0x00}, 1}, Case{0, {0x00, 0x00, 0x50}, 0}}) {
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, choose_grid_demo, [&](QVContext* c) {
      memory(c, w_demo_pending) = t.pending;
      for (int i = 0; i < 3; ++i) memory(c, uint16_t(w_bcd_counter6 + i)) = t.counter[i];
      memory(c, w_screen_alt_tiles) = 0;
      for (uint16_t a = w_level_bits2; a < w_level_bits2 + 7; ++a) memory(c, a) = 0;
    });
    EXPECT_EQ(memory(ctx.get(), w_screen_alt_tiles), t.route)
        << "pending " << int(t.pending) << " counter " << std::hex << int(t.counter[2]);
  }
}

}  // namespace
