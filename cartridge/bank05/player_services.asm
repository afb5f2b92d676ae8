; The player's per-frame services: the screen shake of the effect timer and
; the flashing of the player's palette; and the band of the player's Y.

; The band shown from the start: the band of the player's Y.
  org $77CA
set_band_of_player_y:
  call band_of_player_y
  ld a, c
  ld (w_view_band), a
  ret

; C = the band of the player's Y: 6 at the top of the level down to 1, by 128
; pixels (high bytes other than 1 and 2 count as 0). B, D, E, H and L stay.
  org $77D2
band_of_player_y:
  ld a, (w_player_y)
  ld c, 3
  cp 1
  jr z, .half
  ld c, 1
  cp 2
  jr z, .half
  ld c, 5
.half:
  ld a, (w_player_y + 1)
  cp $80
  ret nc
  inc c
  ret

; The effect timer counts down and shakes the screen by 2 pixels every two
; frames (by bit 1 of the count); while it is $10 or more it first stuns a
; grounded player who is free of every other condition (state 0x22, a short hop
; unless crouched). A shake the player's own landing started stuns nobody.
  org $77ED
step_effect_timer:
  ld a, (w_progress_flags)
  and a
  ret nz
  ld hl, w_effect_timer
  ld a, (hl)
  and a
  ret z
  cp $10
  jr c, .count
  ld a, (w_shake_by_player)
  and a
  jr nz, .count
  ld a, (w_player_action)
  and a
  jr nz, .count
  ld a, (w_player_tile_event)
  and a
  jr nz, .count
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .count
  ld a, (w_player_link_phase)
  and a
  jr nz, .count
  ld a, (w_floor_special_state)
  and a
  jr nz, .count
  ld a, (w_player_on_object)
  and a
  jr nz, .count
  ld a, (w_player_state)
  cp PLAYER_STATE_EXIT
  jr z, .count
  cp PLAYER_STATE_STUNNED
  jr nz, enter_stunned_state
.count:
  ld a, (w_effect_timer)
  dec a
  ld (w_effect_timer), a
  bit 1, a
  jr nz, .offset
  xor a
  ld (w_shake_offset_y), a
  ret
.offset:
  ld a, 2
  ld (w_shake_offset_y), a
  ret

; State 0x22 from its animation table on (the table of the colour model apart).
  org $7847
enter_stunned_state:
  ld bc, ANIM_STAND
  ldh a, (h_kqv_flag)
  and a
  jr z, .table
  ld bc, ANIM_HIT_COLOUR
.table:
  ld a, b
  ld (w_player_anim_table), a
  ld a, c
  ld (w_player_anim_table + 1), a
  ld a, PLAYER_STATE_STUNNED
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_player_forward_timer), a
  ld (w_player_slope_mode), a
  ldh (h_player_submode), a
  ldh a, (h_kqv_flag)
  and a
  jr z, .attribute
  ld a, PLAYER_ATTR_COLOUR
.attribute:
  ld (w_player_attr), a
  ld a, (w_player_facing)
  and a
  jr nz, .facing_right
  ld a, $1B
  ld (w_player_frame), a
  jr .hop
.facing_right:
  ld a, $1D
  ld (w_player_frame), a
.hop:
  ld a, (w_player_crouching)
  and a
  jr nz, .count
  ld a, $0A
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  jr step_effect_timer.count
; The crouching player's way on, placed so that the routine's last jump ends
; it and the flashing routine follows the jump's operand byte.
  ds 12
.count:
  jr step_effect_timer.count

; The flashing of w_flash_counter: from 1 to $0F while the player is hurt
; (states 0x09 and 0x15), then counted up every 8 ticks to $13 and every 4 on
; to $18, where it ends with the palette bits restored. Each count flips the
; palette bits of w_player_attr.
  org $78B0
step_player_blink:
  ld a, (w_flash_counter)
  and a
  ret z
  cp $13
  jr c, .slow
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ld hl, w_flash_counter
  inc (hl)
  ld a, (hl)
  cp $18
  jr c, flip_player_palette
  ld (hl), 0
  jr restore_player_palette
.slow:
  cp $10
  jr nc, .closing
  ld a, (w_player_state)
  cp PLAYER_STATE_HIT
  jr z, .hurt
  cp PLAYER_STATE_RECOVERY
  jr z, .hurt
  ld a, $10
  ld (w_flash_counter), a
.hurt:
  ldh a, (h_frame_tick)
  and 7
  ret nz
  jr flip_player_palette
.closing:
  ldh a, (h_frame_tick)
  and 7
  ret nz
  ld hl, w_flash_counter
  inc (hl)

; Bit 4 on the monochrome model; bit 1, or bit 2 with the alternate tile set,
; on the colour model.
flip_player_palette:
  ld hl, w_player_attr
  ldh a, (h_kqv_flag)
  and a
  ld a, $10
  jr z, .flip
  ld a, (w_alt_tileset_active)
  and a
  ld a, 2
  jr z, .flip
  ld a, 4
.flip:
  xor (hl)
  ld (hl), a
  ret

restore_player_palette:
  ld hl, w_player_attr
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  res 4, (hl)
  ret
.colour:
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .alternate
  res 2, (hl)
  set 1, (hl)
  ret
.alternate:
  res 1, (hl)
  set 2, (hl)
  ret
