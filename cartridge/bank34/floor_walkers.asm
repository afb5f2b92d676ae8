; The floor walkers of type 0x46 that the thrown child's burst leaves: each
; walks away from the burst a pixel a run through four frames (its sound
; with the first) until the screen's edge frees it. The walker that the
; player boards (substate 0x10) turns into the rising column's carrier; once
; the player rides one, the other frees its slot.

WALKER_FRAME_RUNS equ 4

; The first run: never a target of the other objects' strikes.
  org $5EB5
floor_walker_start:
  ld hl, h_obj_handler
  ld a, low(floor_walker)
  ld (hl+), a
  ld a, high(floor_walker)
  ld (hl), a
  ld l, low(h_obj_flags)
  set OBJ_NO_TARGET, (hl)
  ret

; Boarded: the column's carrying phase from the next run, its frames from a
; full period, 14 pixels higher with the player on it.
floor_walker_boarding:
  ld a, COLUMN_CARRYING
  ldh (h_obj_substate), a
  set_object_handler rising_column
  xor a
  ldh (h_obj_state), a
  ld a, 5
  ldh (h_obj_timer), a
  ld l, low(h_obj_y)
  ld a, (hl)
  sub $0E
  ld (hl+), a
  jr nc, .raised
  dec (hl)
.raised:
  jp rising_column_place_player

; The walking handler, every run: boarded, or gone once the player rides
; another object; otherwise the next frame every four runs and a pixel on,
; freed at screen X 0x0F walking left or 0xA1 walking right (the screen X of
; the last run, an equality test).
floor_walker:
  ld hl, h_obj_substate
  ld a, (hl)
  cp COLUMN_BOARDED
  jr z, floor_walker_boarding
  ld a, (w_player_attach)
  and a
  jr nz, .free
  ld l, low(h_obj_timer)
  dec (hl)
  jr nz, .walk
  ld a, WALKER_FRAME_RUNS
  ld (hl+), a
  dec (hl)
  jr nz, .next_frame
  ld (hl), a
  ld l, low(h_obj_frame)
  dec (hl)
  dec (hl)
  dec (hl)
  ld a, COLUMN_SFX
  ldh (h_sfx_request + 1), a
  jr .walk
.next_frame:
  ldh a, (h_obj_frame)
  inc a
  ld (h_obj_frame), a           ; long form
.walk:
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  ldh a, (h_obj_screen_x)
  jr nz, .rightward
  cp $0F
  jp nz, move_x_minus_1
  jr .free
.rightward:
  cp $A1
  jp nz, move_x_plus_1
.free:
  xor a
  ldh (h_obj_flags), a
  ret
