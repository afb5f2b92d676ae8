// The guards' RAM addresses, which the game fixes, are the stand-in's
// addresses of the variables whose names they take.

#include <gtest/gtest.h>

#include "cartridge_symbols.h"
#include "game/guards/game_ram.h"

namespace {

TEST(GuardRam, EachAddressIsTheStandInVariableOfItsName) {
  struct Case {
    const char* name;
    uint16_t guard;
    cartridge::RamVariable stand_in;
  } const cases[] = {
      {"w_deferred_sprites", game_ram::w_deferred_sprites, cartridge::w_deferred_sprites},
      {"w_deferred_sprites_flag", game_ram::w_deferred_sprites_flag, cartridge::w_deferred_sprites_flag},
      {"w_bg_update_count", game_ram::w_bg_update_count, cartridge::w_bg_update_count},
      {"w_oam_fill_index", game_ram::w_oam_fill_index, cartridge::w_oam_fill_index},
      {"w_joy_held", game_ram::w_joy_held, cartridge::w_joy_held},
      {"w_chain_state", game_ram::w_chain_state, cartridge::w_chain_state},
      {"w_shadow_oam", game_ram::w_shadow_oam, cartridge::w_shadow_oam},
      {"w_level", game_ram::w_level, cartridge::w_level},
      {"w_player_facing", game_ram::w_player_facing, cartridge::w_player_facing},
      {"h_frame_tick", game_ram::h_frame_tick, cartridge::h_frame_tick},
      {"h_kqv_flag", game_ram::h_kqv_flag, cartridge::h_kqv_flag},
      {"w_encounter_hud_off", game_ram::w_encounter_hud_off, cartridge::w_encounter_hud_off},
      {"w_encounter_carries", game_ram::w_encounter_carries, cartridge::w_encounter_carries},
      {"h_obj_counter_flags", game_ram::h_obj_counter_flags, cartridge::h_obj_counter_flags},
      {"w_sound_operand", game_ram::w_sound_operand, cartridge::w_sound_operand},
      {"w_player_attach", game_ram::w_player_attach, cartridge::w_player_attach},
      {"h_obj_flags", game_ram::h_obj_flags, cartridge::h_obj_flags},
      {"h_obj_type", game_ram::h_obj_type, cartridge::h_obj_type},
      {"h_obj_work", game_ram::h_obj_work, cartridge::h_obj_work},
      {"h_obj_handler", game_ram::h_obj_handler, cartridge::h_obj_handler},
      {"h_obj_y", game_ram::h_obj_y, cartridge::h_obj_y},
      {"h_obj_x", game_ram::h_obj_x, cartridge::h_obj_x},
      {"h_scroll_y", game_ram::h_scroll_y, cartridge::h_scroll_y},
      {"h_scroll_x", game_ram::h_scroll_x, cartridge::h_scroll_x},
      {"w_s16_request_queue", game_ram::w_s16_request_queue, cartridge::w_s16_request_queue},
      {"w_s16_priority_queue", game_ram::w_s16_priority_queue, cartridge::w_s16_priority_queue},
  };
  for (const Case& t : cases) {
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every row
    // that differs, each by its name.
    EXPECT_EQ(t.guard, t.stand_in.address) << t.name;
    // The guards read WRAM D000-DFFF through the bank the game keeps mapped.
    if (t.guard >= 0xD000 && t.guard < 0xE000) {
      EXPECT_EQ(t.stand_in.bank, 1) << t.name;
    }
  }
}

}  // namespace
