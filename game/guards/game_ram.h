#pragma once
// The RAM that the guards read and write, at the addresses the game fixes: they
// hold for a player's own image as for the stand-in, whose names they take (a
// test checks each against the stand-in's variable of that name).

#include <cstdint>

namespace game_ram {

inline constexpr uint16_t w_deferred_sprites = 0xC134;  // two sprites, in reverse byte order
inline constexpr uint16_t w_deferred_sprites_flag = 0xC13C;
inline constexpr uint16_t w_bg_update_count = 0xC320;
inline constexpr uint16_t w_oam_fill_index = 0xC600;
inline constexpr uint16_t w_joy_held = 0xC60B;
inline constexpr uint16_t w_chain_state = 0xC690;
inline constexpr uint16_t w_shadow_oam = 0xCC00;
inline constexpr uint16_t w_level = 0xD510;           // in WRAM bank 1
inline constexpr uint16_t w_player_facing = 0xD53E;  // in WRAM bank 1: 0 left, else right
inline constexpr uint16_t h_frame_tick = 0xFFA9;
inline constexpr uint16_t h_kqv_flag = 0xFFFE;

// The encounter of type 0x36.
inline constexpr uint16_t w_encounter_hud_off = 0xC112;
inline constexpr uint16_t w_encounter_carries = 0xC6F3;
inline constexpr uint16_t h_obj_counter_flags = 0xFF9A;

// The sound driver's sequence player.
inline constexpr uint16_t w_sound_operand = 0xCD1F;
// The object being updated, and the grabber of type 0x3C.
inline constexpr uint16_t h_obj_flags = 0xFF80;
inline constexpr uint16_t h_obj_type = 0xFF87;
inline constexpr uint16_t h_obj_work = 0xFF95;
inline constexpr uint16_t h_obj_handler = 0xFF9E;    // low byte first
inline constexpr uint16_t w_player_attach = 0xC6BD;  // 1 while an object holds the player, 2 lets go
// The dropper of type 0x3E.
inline constexpr uint16_t h_obj_y = 0xFF83;
inline constexpr uint16_t h_obj_x = 0xFF85;
inline constexpr uint16_t h_scroll_y = 0xFFA0;
inline constexpr uint16_t h_scroll_x = 0xFFA2;
// The request queues of game state 16's play screen, eight slots each.
inline constexpr uint16_t w_s16_request_queue = 0xD12F;   // in WRAM bank 1
inline constexpr uint16_t w_s16_priority_queue = 0xD137;  // in WRAM bank 1

}  // namespace game_ram
