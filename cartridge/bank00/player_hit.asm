; The hit reaction (state 9): the counter loss of bank 01 first (which keeps
; h_query_y/h_query_x in w_saved_query_pos), then the flash and the hit's
; frames. A player held low stands up only where the tall box meets no block;
; the query position is put back in every case.

HIT_ACTION_TIMER equ 6

  org $2535
hit_player:
  call lose_counter_units
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_HIT
  ld (h_sfx_request + 1), a
  ld a, 1
  ld (w_player_flash_phase), a
  ld a, PLAYER_STATE_HIT
  ld (w_player_state), a
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_table
  ld a, high(ANIM_STAND)
  ld (w_player_anim_table), a
  ld a, low(ANIM_STAND)
  ld (w_player_anim_table + 1), a
  jr .cleared
.colour_table:
  ld a, high(ANIM_HIT_COLOUR)
  ld (w_player_anim_table), a
  ld a, low(ANIM_HIT_COLOUR)
  ld (w_player_anim_table + 1), a
.cleared:
  xor a
  ldh (h_player_submode), a
  ld (w_player_charge_timer), a
  ld (w_player_low_mode), a
  ld (w_fall_attack), a
  ld (w_player_bumped), a
  ldh a, (h_kqv_flag)
  and a
  jr z, .attr
  ld a, PLAYER_ATTR_COLOUR
.attr:
  ld (w_player_attr), a
  ld a, HIT_ACTION_TIMER
  ld (w_player_action_timer), a
  ld a, BOX_BOTTOM
  ld (w_player_hitbox + HITBOX_BOTTOM), a
  ld a, BOX_LEFT
  ld (w_player_hitbox + HITBOX_LEFT), a
  ld a, BOX_RIGHT
  ld (w_player_hitbox + HITBOX_RIGHT), a
  ld a, (w_player_low_hold)
  and a
  jr nz, .held_low
  ld a, BOX_TOP_TALL
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, 1
  ld (w_player_action), a
  jr .query_position_back
.held_low:
  ld a, BOX_TOP_TALL
  ld (w_player_hitbox + HITBOX_TOP), a
  ld hl, h_query_y
  ld de, w_saved_query_pos
  ld b, 4
.save_query_position:
  ld a, (hl+)
  ld (de), a
  inc de
  dec b
  jr nz, .save_query_position
  call check_player_contact
  and a
  jr z, .stands_up
  ld a, BOX_TOP_LOW
  ld (w_player_hitbox + HITBOX_TOP), a
  xor a
  ld (w_player_action), a
  jr .query_position_back
.stands_up:
  xor a
  ld (w_player_low_hold), a
  ld a, BOX_TOP_TALL
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, 1
  ld (w_player_action), a
.query_position_back:
  ld hl, w_saved_query_pos
  ld de, h_query_y
  ld b, 4
.restore_query_position:
  ld a, (hl+)
  ld (de), a
  inc de
  dec b
  jr nz, .restore_query_position
; Frame 0x1B facing right (1), else 0x1D.
  ld a, (w_player_facing)
  cp 1
  ld a, $1B
  jr z, .frame
  ld a, $1D
.frame:
  ld (w_player_frame), a
  ret
