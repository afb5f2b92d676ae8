; The boss's reactions to the player's contacts, entered from its main handler
; with A = the state: pushed aside 2 pixels a frame within its room, a pose
; restarted by a touch from below, a hit that costs one of its hits (a double
; hit two) and shows the hit frame for 17 frames, then a hit pose and a blink,
; or, with one hit left, its collapse: the decoration child, the level's end.

BOSS_PUSHED_RIGHT equ $34
BOSS_PUSHED_LEFT equ $35
BOSS_HIT_FRAME equ $38
BOSS_PUSH_FRAMES equ 6
BOSS_PUSH_AFTER equ $10         ; the countdown a push leaves to the sub-state
BOSS_PUSH_STEP equ 2
BOSS_HIT_FRAMES equ $11
BOSS_BLINK_FRAMES equ $40
BOSS_SFX_FROM_BELOW equ $83
BOSS_SFX_DOUBLE_HIT equ $19
BOSS_SFX_HIT_END equ $81
BOSS_SFX_COLLAPSED equ $46
BOSS_COLLAPSE_SFX_FRAME equ $18
BOSS_LAST_FRAME equ $1B
BOSS_HIT_LOW_FRAME equ $0E      ; the hit frames, the first of the collapse's
BOSS_HIT_MIDDLE_FRAME equ $10   ; rows from the pose the hit found
BOSS_HIT_HIGH_FRAME equ $12
BOSS_LEVEL_ENDED equ 1          ; w_progress_flags

; A push: state PUSHED with its count, then at CONTINUED each update (A =
; PUSHED) the count down; at its end the sub-state's countdown left at 16;
; else, with room on its side, ROOM and OTHER_ROOM moved by a step each way
; and X moved by MOVE (with CARRY into the high byte).
boss_push macro pushed, continued, room, other_room, move, carry
  ld a, BOSS_PUSH_FRAMES
  ldh (h_obj_countdown), a
  ld a, pushed
continued:
  ldh (h_obj_state), a
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, @ + 8
  ld (hl), BOSS_PUSH_AFTER
  xor a
  ldh (h_obj_state), a
  ret
  ld hl, room
  ld a, (hl)
  cp BOSS_PUSH_STEP
  ret c
  sub BOSS_PUSH_STEP
  ld (hl), a
  ld l, low(other_room)
  inc (hl)
  inc (hl)
  ld hl, h_obj_x
  ld a, (hl)
  move BOSS_PUSH_STEP
  ld (hl+), a
  ld a, (hl)
  carry a, 0
  ld (hl), a
  ret
  endm

  org $45EA
boss_push_right:
  boss_push BOSS_PUSHED_RIGHT, boss_pushed_right, h_boss_room_right, h_boss_room_left, add, adc
boss_push_left:
  boss_push BOSS_PUSHED_LEFT, boss_pushed_left, h_boss_room_left, h_boss_room_right, sub, sbc

; State 0x0E: the pose the box top tells set up again.
boss_touched_from_below:
  xor a
  ldh (h_obj_state), a
  ld b, BOSS_LOW_POSE
  ldh a, (h_obj_box)
  cp BOSS_LOW_TOP
  jr z, .pose
  ld b, BOSS_MIDDLE_POSE
  cp BOSS_MIDDLE_TOP
  jr z, .pose
  ld b, BOSS_HIGH_POSE
.pose:
  ld a, b
  ldh (h_obj_substate), a
  ld a, BOSS_SFX_FROM_BELOW
  ldh (h_sfx_request + 1), a
  ret

; State 0x0A: a hit that costs two.
boss_double_hit:
  call boss_lose_a_hit
  ld a, BOSS_SFX_DOUBLE_HIT
  ldh (h_sfx_request + 1), a
; States 0x08 and 0x09: the hit frame of the pose the box top tells, the
; collapse's row (h_obj_work) and the hit pose that follow it.
boss_hit:
  ld a, BOSS_HIT_FRAME
  ldh (h_obj_state), a
  call boss_lose_a_hit
  ldh a, (h_obj_box)
  ld bc, BOSS_HIT_LOW_FRAME << 8 | $30
  ld d, $18
  cp BOSS_LOW_TOP
  jr z, .chosen
  ld bc, BOSS_HIT_MIDDLE_FRAME << 8 | $28
  ld d, $1A
  cp BOSS_MIDDLE_TOP
  jr z, .chosen
  ld bc, BOSS_HIT_HIGH_FRAME << 8 | $20
  ld d, $1C
.chosen:
  ld a, d
  ldh (h_obj_substate), a
  boss_frame_in_b_by_facing
  ldh (h_obj_frame), a
  ld a, BOSS_HIT_FRAMES
  ldh (h_obj_countdown), a
  ld a, c
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
; States 0x38 and 0x39: out of reach until the hit frame ends; then the hit
; pose with a blink, or the collapse.
boss_hit_frame:
  ld a, BOSS_NO_CONTACT
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld a, BOSS_SFX_HIT_END
  ldh (h_sfx_request + 1), a
  xor a
  ldh (h_obj_state), a
  ldh a, (h_obj_counter_flags)
  and BOSS_HITS
  cp 1
  jr z, .defeated
  ld a, BOSS_BLINK_FRAMES
  ldh (h_boss_blink), a
  ldh a, (h_kqv_flag)
  and a
  ret z
  call boss_damaged_colours
  ret
.defeated:
  set_contact_kind BOSS_KNOCK_BACK_KIND
  ld a, BOSS_DEFEATED
  ldh (h_obj_substate), a
  set_object_handler boss_defeat
  ret

; One hit fewer, but never fewer than one. HL changes.
boss_lose_a_hit:
  ld hl, h_obj_counter_flags
  ld a, (hl)
  and BOSS_HITS
  cp 1
  ret z
  dec (hl)
  ret

; The end of a hit pose or of the grab: the fighting contact kind again.
boss_fighting_contact_kind:
  set_contact_kind BOSS_CONTACT_KIND
  ret

; The collapse: the pairs of the collapse table from the hit's row back to
; the last frame, each with its box; then the decoration child above it, the
; level's end and, on the colour model, the defeat colours.
  org $46ED
boss_defeat:
  ldh a, (h_obj_frame)
  and $FF - BOSS_RIGHT_FRAMES      ; frame 4 either way
  cp 4
  ret z
  next_frame_pair
  ld b, 0
  ld hl, boss_collapse_frames
  add hl, bc
  ld a, (hl-)
  ldh (h_obj_timer), a
  ld b, (hl)
  ld a, b
  call boss_box_for_frame
  ld a, b
  cp BOSS_COLLAPSE_SFX_FRAME
  jr nz, .shown
  ld a, BOSS_SFX_HIT_END
  ldh (h_sfx_request + 1), a
.shown:
  boss_frame_in_b_by_facing
  ldh (h_obj_frame), a
  ld a, b
  cp BOSS_LAST_FRAME
  ret nz
  ld bc, boss_decoration_left_record
  ldh a, (h_obj_frame)
  cp BOSS_LAST_FRAME
  jr z, .facing_left
  ld bc, boss_decoration_right_record
.facing_left:
  set_object_handler boss_collapsed
  ld a, BOSS_LEVEL_ENDED
  ld (w_progress_flags), a
  ld a, BOSS_SFX_COLLAPSED
  ldh (h_sfx_request + 1), a
  call spawn_child_object_at_offset
  ldh a, (h_kqv_flag)
  and a
  ret z
  call boss_defeat_colours
  ret

  org $4753
; After the collapse: on its last frame for good, out of the player's reach.
boss_collapsed:
  ld a, BOSS_NO_CONTACT
  ldh (h_obj_prestep), a
  ret

; The box of the frame in A: the low, middle and high poses' boxes for their
; hit frames and the collapse's frames 0x1A and 0x1B; other frames keep the
; box. B and C are kept.
  org $4758
boss_box_for_frame:
  cp BOSS_HIT_LOW_FRAME
  jr z, .low
  cp BOSS_LAST_FRAME
  jr z, .low
  cp BOSS_HIT_MIDDLE_FRAME
  jr z, .middle
  cp $1A
  jr z, .middle
  cp BOSS_HIT_HIGH_FRAME
  ret nz
  boss_box_sides $07, $19, $E6, $F8
  boss_box_bottom_and_top $EF, $DA
  ret
.middle:
  boss_box_sides $FF, $11, $EE, $00
  boss_box_bottom_and_top $01, BOSS_MIDDLE_TOP
  ret
.low:
  boss_box_sides $F7, $09, $F5, $07
  boss_box_bottom_and_top $0E, BOSS_LOW_TOP
  ret

; The collapse's pairs (frame, frames), read from a row's end back; the pair
; (0xFF, 0xFF) before the last frame is never reached. Rows: a hit in the
; high pose from 0x20, in the middle pose from 0x28, in the low pose from 0x30.
  org $47BE
boss_collapse_frames:
  db $FF, $FF, $1B, $FF, $1A, 6, $19, 21, $19, 12, $18, 12
  db $19, 12, $18, 12, $19, 12, $18, 12, $19, 12, $18, 12
  db $14, 12, $12, 12, $14, 12, $12, 12, $15, 12, $10, 12
  db $15, 12, $10, 12, $16, 12, $0E, 12, $16, 12, $0E, 12
