; The projectile of object type 0x25, thrown left or right from above the
; thrower's head: 2 pixels an update along the arc (a short rise, then a
; fall up to 4 pixels an update) until a solid block, a block with an event
; or the player's touch (state $18) bursts it in place for 19 updates.
; A solid block that the tile behaviour marks in w_query_flag lets it pass.

PROJECTILE_SPEED equ 2
PROJECTILE_TOUCHED equ $18
PROJECTILE_STRIKES_BIT equ 3    ; h_obj_flags
PROJECTILE_BURST_TIME equ 19
PROJECTILE_BURST_PAIRS equ 6

  org $57E2
projectile_flying_left:
  ld hl, h_obj_x
  ld a, (hl)
  sub PROJECTILE_SPEED
  ld (hl+), a
  jr nc, projectile_flying
  dec (hl)
  jr projectile_flying

projectile_flying_right:
  ld hl, h_obj_x
  ld a, (hl)
  add a, PROJECTILE_SPEED
  ld (hl+), a
  jr nc, projectile_flying
  inc (hl)

; The block at the new X and the old height, then the arc's step.
projectile_flying:
  ld l, low(h_obj_flags)
  set PROJECTILE_STRIKES_BIT, (hl)
  xor a
  ld (w_query_flag), a
  ld l, low(h_obj_y)
  query_from_hl
  call query_block_mode_02
  and a
  jr z, .no_block
  ld a, (w_query_flag)
  and a
  jr z, .burst
.no_block:
  ldh a, (h_obj_state)
  cp PROJECTILE_TOUCHED
  jr z, .burst
  ld a, (w_query_block_event)
  and a
  jr nz, .burst
  motion_table_step projectile_arc
  ld e, a
  rla
  sbc a, a
  ld d, a
  ld hl, h_obj_y
  ld a, (hl)
  add a, e
  ld (hl+), a
  ld a, (hl)
  adc a, d
  ld (hl), a
  ret
.burst:
  set_object_handler projectile_burst
  ld l, low(h_obj_countdown)
  ld (hl), PROJECTILE_BURST_TIME
  dec l
  ld (hl), PROJECTILE_BURST_PAIRS
  dec l
  ld (hl), 1                    ; h_obj_timer: the first pair at once
  ret

; The burst in place: frames $10, $11 and $12 for 5, 6 and 7 updates; the
; slot is freed on the 19th.
  org $585F
projectile_burst:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .gone
  ld de, projectile_burst_pairs
  ld a, PROJECTILE_BURST_PAIRS
  jp step_frame_pairs
.gone:
  xor a
  ldh (h_obj_flags), a
  ret

; The burst's (frame, duration) pairs, played from the last.
projectile_burst_pairs:
  db $12, 8, $11, 6, $10, 5
