; The dropper's side hits, states 4 (the player at its left: the column
; drawn right of it) and 5, entered from its main handler with A = 0 and
; HL = h_obj_state: the state cleared, the side kept in bit 7 of the counter
; flags, the strength lowered (never below 1). It hangs still for 40
; updates, then flashes and climbs 2 pixels an update out of view at the
; top, with its 3-sprite column above it, and starts a new cycle there, or
; after the fourth hit its defeat.

  org $6FE6
arena_dropper_hit_right:
  ld (hl), a
  dec l
  set OBJ_FACING_BIT, (hl)
  ld a, DROPPER_HIT_RIGHT_FRAME
  jr arena_dropper_hit
arena_dropper_hit_left:
  ld (hl), a
  dec l
  res OBJ_FACING_BIT, (hl)
  ld a, DROPPER_HIT_LEFT_FRAME
; HL = h_obj_counter_flags, A = the frame.
arena_dropper_hit:
  ldh (h_obj_frame), a
  ld a, (hl)
  and $0F
  dec a
  jr z, .weakest
  dec (hl)
.weakest:
  ld l, low(h_obj_countdown)
  ld (hl), DROPPER_HIT_HANG
  ld l, low(h_obj_substate)
  ld (hl), SUBSTATE_DROPPER_HIT
  ld a, SFX_DROPPER_HIT
  ldh (h_sfx_request + 1), a
  ret

; Substate 4, H = high(h_obj).
arena_dropper_hit_reaction:
  dropper_untouchable
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jr z, .flash
  dec (hl)
  jr .column
.flash:
  ldh a, (h_frame_tick)
  and 3
  jr nz, .climb
  ld l, low(h_obj_attr)
  flash_attribute_at_hl
.climb:
  ldh a, (h_obj_y)
  add $10
  ld l, low(h_scroll_y)
  sub (hl)
  cp DROPPER_TOP_LINE
  jr nc, .up
  jp .out_of_view
.up:
  call y_minus_two
.column:
  ld l, low(h_obj_counter_flags)
  bit OBJ_FACING_BIT, (hl)
  jp nz, arena_dropper_right_hit_column
  jp arena_dropper_left_hit_column
.out_of_view:
  ld l, low(h_obj_attr)
  ld (hl), DROPPER_PALETTE
  ldh a, (h_obj_counter_flags)
  and $0F
  dec a
  jp z, arena_dropper_defeat
  jp arena_dropper_cycle_start
