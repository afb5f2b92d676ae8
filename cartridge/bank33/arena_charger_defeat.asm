; The arena charger's defeat, from the bottom of the fall after its third
; crash: hidden below the wall it hit for 60 updates, it rises 64 pixels in
; 24, hovers 60, stands 30 more and hops out of the view, which frees its
; slot. Drawn all the while outside the window (state $48); the level's end
; keeps the contact pass off.

; The defeat's set-up, below the wall it faces.
  org $6DA1
arena_charger_defeat:
  set_object_handler arena_charger_hidden
  xor a
  ldh (h_obj_motion_index), a
  ld a, ARENA_CHARGER_DEFEAT_WAIT
  ldh (h_obj_countdown), a
  ld a, ARENA_CHARGER_COME_BACK_TOGGLE
  ldh (h_obj_timer), a
  ld hl, h_obj_y
  arena_charger_below_the_floor
  ld a, ARENA_CHARGER_DEFEAT_STATE
  ldh (h_obj_state), a
  ldh a, (h_obj_counter_flags)
  bit OBJ_FACING_BIT, a
  jr nz, .facing_right
  arena_charger_place_x ARENA_CHARGER_LEFT_PLACE
  ld a, ARENA_CHARGER_BACK_LEFT
  ld (h_obj_frame), a           ; long form
  ret
.facing_right:
  arena_charger_place_x ARENA_CHARGER_RIGHT_PLACE
  ld a, ARENA_CHARGER_BACK_RIGHT
  ldh (h_obj_frame), a
  ret

; Hidden and untouchable, then shown.
  org $6DDC
arena_charger_hidden:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  arena_charger_next_phase ARENA_CHARGER_DEFEAT_RISE, arena_charger_rise
  ldh a, (h_obj_flags)
  res OBJ_HIDDEN, a
  ldh (h_obj_flags), a
  ret

  org $6DF5
arena_charger_rise:
  ld a, ARENA_CHARGER_COME_BACK_TOGGLE
  call two_frame_toggle
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, .risen
  ld bc, arena_charger_rise_steps
  jp y_table_step
.risen:
  ld (hl), ARENA_CHARGER_DEFEAT_HOVER
  set_object_handler arena_charger_hover
  ld l, low(h_obj_motion_index)
  ld (hl), 0
  ld a, SFX_ARENA_CHARGER_RISEN
  ldh (h_sfx_request + 1), a
  ret

  org $6E18
arena_charger_hover:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .hovered
  ld a, ARENA_CHARGER_COME_BACK_TOGGLE
  jp two_frame_toggle
.hovered:
  arena_charger_next_phase ARENA_CHARGER_DEFEAT_PAUSE, arena_charger_hop
  ldh a, (h_obj_counter_flags)
  bit OBJ_FACING_BIT, a
  jr nz, .facing_right
  ld a, ARENA_CHARGER_HOP_LEFT
  ld (h_obj_frame), a           ; long form
  ret
.facing_right:
  ld a, ARENA_CHARGER_HOP_RIGHT
  ldh (h_obj_frame), a
  ret

; The pause and its sound, then the hop until the screen's line $D0.
  org $6E3D
arena_charger_hop:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .hop
  dec (hl)
  ret nz
  ld a, SFX_ARENA_CHARGER_HOP
  ldh (h_sfx_request + 1), a
  ret
.hop:
  ldh a, (h_obj_screen_y)
  cp ARENA_CHARGER_HOP_GONE_BELOW
  jr nc, .gone
  ld bc, arena_charger_hop_steps
  jp y_table_step
.gone:
  xor a
  ldh (h_obj_flags), a
  ret

; From its second crash on, on the colour model: colours 1 and 2 of object
; palette 5 red and white.
  org $6E5B
arena_charger_palette_change:
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 2
  ret nz
  object_palette_5_colours_at_hblank $001F, $7FFF
