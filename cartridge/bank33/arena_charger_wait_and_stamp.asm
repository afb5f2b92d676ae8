; The arena charger's moves between two charges. The wait stands (its frames
; toggling every 16 updates) and then turns toward a player behind it and
; starts its cycle again, or stamps at a player in front of it. The jump goes
; straight up and down, 40 pixels. The stamp hops 15 pixels in place with its
; sides solid for the player and lands with a thud and a 2-pixel lurch
; forward. Both end in the wait, which then decides at once.

; The wait (substate 3), while the fight is on: the countdown, then the
; decision on both screen X + $2A: the player is behind when it faces left
; and stands level or right of it, or faces right and stands left of it.
  org $6BBB
arena_charger_wait:
  ld a, (w_level_kind)
  and a
  ret z
  ld a, ARENA_CHARGER_WAIT_TOGGLE
  call two_frame_toggle
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jr z, .decide
  dec (hl)
  ret
.decide:
  player_x_against_facing
  jr nz, .facing_right
  jr nc, .turn
  jr arena_charger_stamp_start
.facing_right:
  jr nc, arena_charger_stamp_start
.turn:
  ld a, (hl)
  xor 1 << OBJ_FACING_BIT
  ld (hl), a
  jp arena_charger_restart

; The stamp's start, H = $FF: its motion and frame pairs from their start,
; the solid sides.
  org $6BED
arena_charger_stamp_start:
  xor a
  ldh (h_obj_motion_index), a
  ld l, low(h_obj_countdown)
  ld (hl), ARENA_CHARGER_STAMP_TIME
  dec l
  ld (hl), 4
  ld a, 1
  ldh (h_obj_timer), a
  set_contact_kind ARENA_CHARGER_SOLID_KIND
  ld a, ARENA_CHARGER_STAMP
  ldh (h_obj_substate), a
  ld a, SFX_ARENA_CHARGER_STAMP
  ld (h_sfx_request + 1), a     ; long form
  ret

; The jump (substate 4), whether the fight is on or not: 51 updates of its
; countdown, moving while it is $10 or more, then the wait.
  org $6C0D
arena_charger_jump:
  arena_charger_frame_pairs arena_charger_jump_left_pairs, arena_charger_jump_right_pairs
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr nz, .running
  jp arena_charger_start_wait
.running:
  dec (hl)
  cp ARENA_CHARGER_JUMP_STILL
  jr nc, .move
  ret
.move:
  ld bc, arena_charger_jump_steps
  jp y_table_step

; The stamp (substate 7), whether the fight is on or not: the hop on every
; update of its 30, the thud and lurch on the 19th, then the contact kind of
; the fight again and the wait.
  org $6C36
arena_charger_stamp:
  call arena_charger_prestep_clear
  arena_charger_frame_pairs arena_charger_stamp_left_pairs, arena_charger_stamp_right_pairs
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr nz, .running
  set_contact_kind ARENA_CHARGER_KIND
  jp arena_charger_start_wait
.running:
  dec (hl)
  cp ARENA_CHARGER_THUD_AT
  jr nz, .hop
  ld a, SFX_ARENA_CHARGER_THUD
  ld (h_sfx_request + 1), a     ; long form
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  ld l, low(h_obj_screen_x)
  ld a, (hl)
  jr nz, .lurch_right
  cp ARENA_CHARGER_LURCH_LEFT_LIMIT
  jr c, .hop
  call x_minus_two
  jr .hop
.lurch_right:
  cp ARENA_CHARGER_LURCH_RIGHT_LIMIT
  jr nc, .hop
  call x_plus_two
.hop:
  ld bc, arena_charger_stamp_steps
  jp y_table_step
