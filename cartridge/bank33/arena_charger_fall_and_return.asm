; The arena charger after a crash into the wall: it keeps its crash frame a
; moment and drops out of the view. At the bottom the screen shakes and the
; charger, hidden, is put below the floor on the side away from the player,
; facing the player; after 119 updates it leaps up into view, blinking and
; drifting 14 pixels inward, lands with a thud, stands 60 updates and starts
; its cycle again. After the third crash the bottom leads to the defeat.

; The fall (substate 5).
  org $6CB1
arena_charger_fall:
  ldh a, (h_obj_screen_y)
  cp ARENA_CHARGER_GONE_BELOW
  jr nc, .bottom
  ld bc, arena_charger_fall_steps
  jp y_table_step
.bottom:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, SFX_ARENA_CHARGER_LANDING
  ldh (h_sfx_request + 1), a
  ld b, ARENA_CHARGER_SHAKE_TIME
  call start_effect_countdown
  ld hl, h_obj_flags
  set OBJ_HIDDEN, (hl)
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 1
  jp z, arena_charger_defeat
  ldh a, (h_kqv_flag)
  and a
  call nz, arena_charger_palette_change
  ld a, ARENA_CHARGER_RETURN
  ldh (h_obj_substate), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, ARENA_CHARGER_RETURN_TIME
  ldh (h_obj_countdown), a
  ld a, ARENA_CHARGER_COME_BACK_TOGGLE
  ldh (h_obj_timer), a
  ld hl, h_obj_y
  arena_charger_below_the_floor
  ld a, (w_player_screen_x)
  cp ARENA_CHARGER_PLAYER_MIDDLE
  jr c, .right_side
  arena_charger_place_x ARENA_CHARGER_LEFT_PLACE
  ld hl, h_obj_counter_flags
  set OBJ_FACING_BIT, (hl)
  ld l, low(h_obj_frame)
  ld (hl), ARENA_CHARGER_BACK_RIGHT
  ret
.right_side:
  arena_charger_place_x ARENA_CHARGER_RIGHT_PLACE
  ld hl, h_obj_counter_flags
  res OBJ_FACING_BIT, (hl)
  ld l, low(h_obj_frame)
  ld (hl), ARENA_CHARGER_BACK_LEFT
  ret

; The return from below (substate 6), by the countdown v of its 210
; updates: hidden and untouchable from $D1 to $5B, shown at $5A (or gone for
; good when the fight was called off), blinking to $4B, drifting inward
; to $3E, landing at $3D, standing to 1; the restart at 0.
  org $6D1B
arena_charger_return:
  ld a, ARENA_CHARGER_COME_BACK_TOGGLE
  call two_frame_toggle
  ld l, low(h_obj_countdown)
  dec (hl)
  jp z, arena_charger_restart
  ld a, (hl)
  cp ARENA_CHARGER_HIDDEN_UNTIL
  jr c, .shown
  ld a, $81
  ldh (h_obj_prestep), a
  ret
.shown:
  cp ARENA_CHARGER_SHOWS_AT
  jr nz, .after_showing
  ld a, (w_level_kind)
  and a
  jp z, .gone
  ld l, low(h_obj_flags)
  res OBJ_HIDDEN, (hl)
  ld a, SFX_ARENA_CHARGER_SHOWS
  ldh (h_sfx_request + 1), a
  jr .blink
.after_showing:
  cp ARENA_CHARGER_BLINK_UNTIL
  jr nc, .blink
  cp ARENA_CHARGER_DRIFT_UNTIL
  jr nc, .drift
  cp ARENA_CHARGER_LANDS_AT
  ret nz
  ld l, low(h_obj_flags)
  bit OBJ_IN_WINDOW, (hl)
  jr z, .drift
  ld a, SFX_ARENA_CHARGER_LANDING
  ldh (h_sfx_request + 1), a
  ld b, ARENA_CHARGER_SHAKE_TIME
  call start_effect_countdown
  ld hl, h_obj_attr
  ld (hl), 0
.drift:
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  jr nz, .drift_right
  call x_minus_one_pixel
  jr .motion
.drift_right:
  call x_plus_one
  jr .motion
; Every fourth frame tick the attribute flashes: on the colour model between
; 0 and ARENA_CHARGER_FLASH_ATTR, on the monochrome model bit 4 flips.
.blink:
  ldh a, (h_frame_tick)
  and 3
  jr nz, .motion
  ld hl, h_obj_attr
  ld a, (h_kqv_flag)            ; long form
  and a
  jr z, .monochrome
  ld a, (hl)
  and a
  ld a, ARENA_CHARGER_FLASH_ATTR
  jr z, .colour
  xor a
.colour:
  ld (hl), a
  jr .motion
.monochrome:
  ld a, (hl)
  xor ARENA_CHARGER_FLASH_ATTR
  ld (hl), a
.motion:
  ld a, $81
  ldh (h_obj_prestep), a
  ld bc, arena_charger_return_steps
  jp y_table_step
.gone:
  ld a, $10
  ldh (h_obj_flags), a
  ret
