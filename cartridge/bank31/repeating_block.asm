; Type 0x13, the repeating falling block (two variants, 0 and 0x80 in
; h_pair_variant, contact kinds 0x0B and 0x0C while it drops): in the window
; it drops, 0 to 5 pixels an update, until the map holds it, lands with
; sound 0x46 and shakes the ground, rests 30 updates, climbs 44 pixels and
; drops again. A player of its variant it comes down on is held 55, 47 and
; 42 pixels below it as his phase goes on, carried down at phase 4 and
; lifted on the climb. On the alternate tile set an idle block only
; animates.

FALLING_BLOCK_DROP    equ $2D
FALLING_BLOCK_REST    equ $2E
FALLING_BLOCK_CLIMB   equ $2F
FALLING_BLOCK_HOLD    equ $5C
FALLING_BLOCK_HOLD_2  equ $5B

; Twenty-one still updates, then 1, 1, 2, 3, 4, 4 and 5 pixels an update for
; good.
  org $4290
falling_block_fall_steps:
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 1, 1, 2, 3, 4, 4, 5, 5, 5, 5, $80

  org $553E
  variant_entries falling_block_init, second_falling_block_init, falling_block_variant_set_up, falling_block
  ld hl, h_obj_box + 1
  ld (hl), $1B
  inc l
  ld (hl), -18 & $FF
  inc l
  ld (hl), $01
  ld a, 6
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  ret

; On the alternate tile set the animation alone; else the drop from the fall
; row's start, its variant's contact kind, the box a pixel narrower on each
; side.
falling_block_idle:
  ld a, (w_alt_tileset_active)
  and a
  jr z, .drop
  call block_frames_step
  ret
.drop:
  ld a, FALLING_BLOCK_DROP
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  contact_kind_by_variant $0B
  ld hl, h_obj_box + 2
  inc (hl)
  inc l
  dec (hl)
  ld l, low(h_obj_frame)
  ld (hl), $12
  ret

; Holding the caught player (HL = h_obj_state): 47 pixels above him at phase
; 2, then 42 at phase 3 and resting; the phase's variant is not looked at.
  org $5590
falling_block_hold:
  ld a, (w_player_grab_phase)
  and $0F
  cp 2
  ret nz
  ld (hl), FALLING_BLOCK_HOLD_2
  object_y_above_player $2F, ld
  ret
falling_block_hold_2:
  ld a, (w_player_grab_phase)
  and $0F
  cp 3
  ret nz
  ld (hl), FALLING_BLOCK_REST
  object_y_above_player $2A, ld
  ret

; Only in the window.
falling_block:
  ld hl, h_obj_flags
  bit OBJ_IN_WINDOW, (hl)
  ret z
  ld l, low(h_obj_state)
  ld a, (hl)
  and a
  jr z, falling_block_idle
  cp FALLING_BLOCK_HOLD
  jr z, falling_block_hold
  cp FALLING_BLOCK_HOLD_2
  jr z, falling_block_hold_2
  sub FALLING_BLOCK_DROP
  jr z, falling_block_drop
  dec a
  jr z, falling_block_rest
  dec a
  jr z, falling_block_climb
  ret

; 30 updates at rest, then the climb with the animation from its first step.
falling_block_rest:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  count_and_state $2D, FALLING_BLOCK_CLIMB
  ret

; A pixel up an update for 44 updates (H = 0xFF), lifting a player of its
; variant; with a phase set it stops once above screen Y 0x15.
falling_block_climb:
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, falling_block_climb_end
  call block_frames_step
  ld hl, h_obj_y
  y_one_up_at_hl
  ld a, (w_player_grab_phase)
  ld c, a
  and $0F
  ret z
  ldh a, (h_obj_screen_y)
  cp $15
  jr c, falling_block_climb_end
  ld a, c
  and $80
  ld hl, h_pair_variant
  cp (hl)
  ret nz
  ld b, 1
  call raise_player_y
  ret
; Idle again; a phase of its variant cleared.
falling_block_climb_end:
  xor a
  ldh (h_obj_state), a
  ld a, (w_player_grab_phase)
  and $80
  ld hl, h_pair_variant
  cp (hl)
  ret nz
  xor a
  ld (w_player_grab_phase), a
  ret

; The drop: phase 1 of its variant catches the player; else the fall row's
; step, which carries a player of its variant at phase 4 down, and the
; landing query 30 pixels below, on every update of the drop.
  org $5635
falling_block_drop:
  ld a, (w_player_grab_phase)
  ld c, a
  and $0F
  cp 1
  jr nz, .fall
  ld a, c
  and $80
  ld hl, h_pair_variant
  cp (hl)
  jp z, .catch
.fall:
  next_row_step falling_block_fall_steps
  fall_step_or .query
  ld a, (w_player_grab_phase)
  ld c, a
  and $0F
  cp 4
  jr nz, .query
  ld a, c
  and $80
  ld l, low(h_pair_variant)
  cp (hl)
  jr nz, .query
  call lower_player_y
.query:
  query_30_below_or_return
  y_30_above_query
  ld a, FALLING_BLOCK_REST
  ldh (h_obj_state), a
  ld a, $46
  ldh (h_sfx_request + 1), a
  ld b, $20
  call start_effect_countdown
  jr .held_or_landed
.catch:
  object_y_above_player $37, ld
  call snap_player_x
  ld a, FALLING_BLOCK_HOLD
  ldh (h_obj_state), a
; Frame 0x13, 30 updates of rest, contact kind 0x0A, the box its full width.
.held_or_landed:
  ld a, $13
  ldh (h_obj_frame), a
  ld a, $1E
  ldh (h_obj_countdown), a
  ld hl, h_obj_props
  set_contact_kind_at_hl $0A
  ld l, low(h_obj_box + 2)
  dec (hl)
  inc l
  inc (hl)
  ret
