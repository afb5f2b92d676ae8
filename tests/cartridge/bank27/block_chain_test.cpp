// The block chain: the walk through the level map in immediate mode within one
// call, the neighbours across pages, banks and columns, the paced mode's frames
// with the camera, and the bound of a frame's blocks at the BG update queue's
// capacity in the translated program. The chain blocks are level 0's chain
// breakables (right 0x18, up 0x19, down 0x10), each replaced by the code its
// handler names when it joins.

#include "support/level_state.h"

namespace {

constexpr uint8_t kRight = 0x18, kUp = 0x19, kDown = 0x10;
constexpr uint8_t kRightJoined = 0x79, kDownJoined = 0x78;
constexpr uint8_t kChainSubstate = 0x14, kPlaySubstate = 0x11;

struct Block {
  int bank;
  uint8_t page, column;
};

// The chain started at `first` in `direction`, the level in its chain
// sub-state, the camera inside a 4 x 4-page area with the player far from its
// edges.
void chain_fixture(QVContext* c, Block first, uint8_t direction, bool paced = false) {
  use_tile_table(c, tile_behaviours_5766);
  memory(c, w_chain_state) = uint8_t(direction | (paced ? 0x08 : 0));
  memory(c, w_chain_sram_bank) = uint8_t(first.bank);
  put(c, w_chain_map_addr, {first.page, first.column});
  memory(c, w_object_halt) = 1;
  memory(c, w_game_substate) = kChainSubstate;
  memory(c, w_bg_map_updates) = 0;
  memory(c, w_bg_update_addr_len) = 0;
  put(c, w_level_bottom_page, {4, 0, 0, 4});  // bottom, top, left, right pages
  put(c, w_player_y, {0x01, 0x80, 0x01, 0x80});
  put(c, h_camera_y, {0x01, 0x00, 0x01, 0x00});
  put(c, w_chain_saved_camera, {0x01, 0x00, 0x01, 0x00});
  memory(c, w_stream_request) = 0;
  memory(c, w_block_change_index) = memory(c, w_block_change_read_index) = 0;
  for (int i = 0; i < 16; ++i) memory(c, uint16_t(w_block_change_ring + i)) = 0;
}

void expect_chain_over(QVContext* c) {
  EXPECT_EQ(memory(c, w_chain_state), 0);
  EXPECT_EQ(memory(c, w_object_halt), 0);
  EXPECT_EQ(memory(c, w_game_substate), kPlaySubstate);
}

TEST(BlockChain, NeighbourOutsideTheChainEndsItAtOnce) {
  QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, run_block_chain, [](QVContext* c) {
    chain_fixture(c, {1, 0xA5, 0x10}, 1);
    map_cell(c, 1, 0xA5, 0x11) = kLevelAir;
  });
  QVContext* c = ctx.get();
  expect_chain_over(c);
  EXPECT_EQ(memory(c, w_query_sram_bank), 1);
  expect_bytes(c, {{w_query_map_addr, 0xA5}, {0xC645, 0x11}});
  EXPECT_EQ(memory(c, w_bg_map_updates), 0) << "no block change";
  EXPECT_EQ(memory(c, w_block_change_index), 0);
}

// Each joined block's own direction decides the next neighbour: up from page
// 0xA0 of bank 2 to page 0xBF of bank 1, then right, then down into bank 2
// again; and right from column 0xFF to column 0.
TEST(BlockChain, ImmediateWalkTurnsAndCrossesBanksInOneCall) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_level_routine(model, run_block_chain, [](QVContext* c) {
      chain_fixture(c, {2, 0xA0, 0x05}, 3);
      map_cell(c, 1, 0xBF, 0x05) = 0x80 | kRight;
      map_cell(c, 1, 0xBF, 0x06) = kDown;
      map_cell(c, 2, 0xA0, 0x06) = kLevelAir;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(model_name(model));
    expect_chain_over(c);
    EXPECT_EQ(map_cell(c, 1, 0xBF, 0x05), 0x80 | kRightJoined) << "marker bit kept";
    EXPECT_EQ(map_cell(c, 1, 0xBF, 0x06), kDownJoined);
    EXPECT_EQ(memory(c, w_query_sram_bank), 2);
    expect_bytes(c, {{w_query_map_addr, 0xA0}, {0xC645, 0x06}});
    EXPECT_EQ(memory(c, w_bg_map_updates), 8) << "both blocks in the queue";
    expect_bytes(c, {{w_bg_update_addrs, 0x9B}, {0xC38B, 0xCA}, {0xC392, 0x9B}, {0xC393, 0xCC}});
  }
  QVContextPtr wrap = run_level_routine(QV_TEST_COLOUR, run_block_chain, [](QVContext* c) {
    chain_fixture(c, {1, 0xA2, 0xFF}, 1);
    map_cell(c, 1, 0xA2, 0x00) = kRight;
    map_cell(c, 1, 0xA2, 0x01) = kLevelAir;
  });
  expect_chain_over(wrap.get());
  EXPECT_EQ(map_cell(wrap.get(), 1, 0xA2, 0x00), kRightJoined);
  expect_bytes(wrap.get(), {{w_query_map_addr, 0xA2}, {0xC645, 0x01}});
}

// Paced: the start loads the timer, each block costs 16 one-pixel camera
// moves and a query frame, then the camera comes back, Y first, one pixel a
// frame; the frame in which it is back finishes the chain.
TEST(BlockChain, PacedModeFramesAndCameraReturn) {
  QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, run_block_chain, [](QVContext* c) {
    chain_fixture(c, {1, 0xA0, 0x10}, 4, true);
    map_cell(c, 1, 0xA1, 0x10) = kRight;
    map_cell(c, 1, 0xA1, 0x11) = kLevelAir;
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, w_chain_state), 0x1C) << "step 1, paced, the direction kept";
  EXPECT_EQ(memory(c, w_chain_timer), 16);
  auto frame = [&] { call_routine(c, run_block_chain, Engine::dispatcher); };
  for (int i = 0; i < 16; ++i) frame();
  EXPECT_EQ(memory(c, h_camera_y) << 8 | memory(c, 0xFFAE), 0x0110) << "16 pixels down";
  EXPECT_EQ(memory(c, w_stream_request) & 0x08, 0x08);
  frame();  // the query: the block below joins
  EXPECT_EQ(map_cell(c, 1, 0xA1, 0x10), kRightJoined);
  EXPECT_EQ(memory(c, w_chain_timer), 16);
  for (int i = 0; i < 16; ++i) frame();
  EXPECT_EQ(memory(c, h_camera_x) << 8 | memory(c, 0xFFB0), 0x0110) << "16 pixels right";
  frame();  // the query: the chain is over, the camera comes back
  EXPECT_EQ(memory(c, w_chain_state) & 0xF0, 0x20);
  for (int i = 0; i < 16; ++i) frame();
  EXPECT_EQ(memory(c, h_camera_y) << 8 | memory(c, 0xFFAE), 0x0100) << "Y back first";
  EXPECT_EQ(memory(c, h_camera_x) << 8 | memory(c, 0xFFB0), 0x0110);
  for (int i = 0; i < 16; ++i) frame();
  EXPECT_EQ(memory(c, h_camera_x) << 8 | memory(c, 0xFFB0), 0x0100);
  EXPECT_NE(memory(c, w_chain_state), 0) << "the frame after the camera is back finishes";
  frame();
  expect_chain_over(c);
}

// A chain of 20 blocks: the translated program queues as many blocks as the
// BG update queue holds (13 on the colour model, 14 on the monochrome model),
// writes nothing past the lists' ends, and finishes the picture in the next
// frames. (The interpreter runs the cartridge's code unbounded.)
TEST(BlockChain, LongChainKeepsWithinTheQueuePerFrame) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model_name(model));
    QVContextPtr ctx = run_routine(
        model, chain_frame, Engine::dispatcher,
        [](QVContext* c) {
          map_rom_bank(c, kLevelBank);
          chain_fixture(c, {1, 0xA0, 0x00}, 1);
          for (int column = 1; column <= 20; ++column) map_cell(c, 1, 0xA0, uint8_t(column)) = kRight;
          map_cell(c, 1, 0xA0, 21) = kLevelAir;
          for (uint16_t a = w_bg_update_tiles; a <= 0xC3FF; ++a) memory(c, a) = 0xEE;
          memory(c, w_bg_map_updates) = 0;
          memory(c, w_bg_update_addr_len) = 0;
        });
    QVContext* c = ctx.get();
    const int capacity = is_colour(model) ? 52 : 56;
    EXPECT_EQ(memory(c, w_bg_map_updates), capacity) << "13 or 14 blocks";
    EXPECT_EQ(memory(c, w_bg_update_addr_len), 2 * capacity);
    if (!is_colour(model)) {  // no attribute list follows the tile list
      for (uint16_t a = uint16_t(w_bg_update_tiles + capacity); a < w_bg_update_addr_len; ++a)
        EXPECT_EQ(memory(c, a), 0xEE) << std::hex << a;
    }
    for (uint16_t a = uint16_t(w_bg_update_addrs + 2 * capacity); a <= 0xC3FF; ++a)
      EXPECT_EQ(memory(c, a), 0xEE) << std::hex << a;
    EXPECT_NE(memory(c, w_chain_state), 0) << "the chain goes on";
    EXPECT_EQ(memory(c, w_game_substate), kChainSubstate);

    int cells = capacity;
    for (int frame = 0; frame < 3 && memory(c, w_chain_state) != 0; ++frame) {
      memory(c, w_bg_map_updates) = 0;  // as the VBlank handler's full pass leaves the queue
      memory(c, w_bg_update_addr_len) = 0;
      call_routine(c, chain_frame, Engine::dispatcher);
      EXPECT_LE(memory(c, w_bg_map_updates), capacity);
      cells += memory(c, w_bg_map_updates);
    }
    expect_chain_over(c);
    memory(c, w_bg_map_updates) = 0;
    memory(c, w_bg_update_addr_len) = 0;
    call_routine(c, apply_block_change, Engine::dispatcher);  // the play tail's change of the next frame
    cells += memory(c, w_bg_map_updates);
    EXPECT_EQ(cells, 20 * 4) << "every block reached the screen";
    for (int column = 1; column <= 20; ++column) EXPECT_EQ(map_cell(c, 1, 0xA0, uint8_t(column)), kRightJoined) << column;
  }
}

}  // namespace
