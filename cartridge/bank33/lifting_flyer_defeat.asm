; The lifting flyer's defeat, after its last hurt: it marks the fight won
; for the level, flies round the screen for 255 frames at 1 to 4 pixels a
; frame, plays its spin (43 frames) and its last frames (60), and falls
; away through bank 08, toward the screen's nearer side. Never in the
; contact pass again.

LIFTING_FLYER_WON equ $32
LIFTING_FLYER_WON_TIMER equ $030C
LIFTING_FLYER_SPIN_TIME equ $2B
LIFTING_FLYER_SPIN_FRAME equ $24
LIFTING_FLYER_SPIN_STEP equ $0B
LIFTING_FLYER_LAST_TIME equ $3C
LIFTING_FLYER_LAST_FRAME equ $16
LIFTING_FLYER_FALL_FRAME equ $14
LIFTING_FLYER_FALL_SPEED equ 3
LIFTING_FLYER_MIDDLE_X equ $58
LIFTING_FLYER_FRANTIC_TOGGLE equ 6
SFX_LIFTING_FLYER_SPIN equ $2D
SFX_LIFTING_FLYER_FALL equ $D0
; its frames by the way it flies
FRANTIC_LEFT_UP equ $1C
FRANTIC_RIGHT_UP equ $1E
FRANTIC_LEFT_DOWN equ $20
FRANTIC_RIGHT_DOWN equ $22

; The end of the last hurt (the sound of its end just requested).
  org $59C0
lifting_flyer_defeat_start:
  ld a, low(lifting_flyer_defeat)
  ldh (h_obj_handler), a
  ld a, high(lifting_flyer_defeat)
  ldh (h_obj_handler + 1), a
  ld hl, h_obj_counter_flags
  ld a, FRANTIC_LEFT_UP
  bit OBJ_FACING_BIT, (hl)
  jr z, .frame
  ld a, FRANTIC_RIGHT_UP
.frame:
  ldh (h_obj_frame), a
  res FLYER_DOWN, (hl)
  ld l, low(h_obj_speed)
  ld (hl), 1
  ld l, low(h_obj_timer)
  ld (hl), 1
  ld a, LIFTING_FLYER_WON
  ld (w_progress_flags), a
  ld a, low(LIFTING_FLYER_WON_TIMER)
  ld (w_step_timer), a
  ld a, high(LIFTING_FLYER_WON_TIMER)
  ld (w_step_timer + 1), a
  ld l, low(h_obj_substate)
  ld (hl), 0
  ret

; A bounce of the frantic flight off the far or near edge of the coordinate
; COORD (on the screen): the direction bit DIRECTION forced inward and the
; frame of the new way by the other direction bit OTHER, the toggle
; restarted and the sound; then Z clear when the object moves toward larger
; COORD, HL = h_obj_counter_flags. NEAR, BOUNCED and ACROSS name its labels.
frantic_bounce macro coord, far_edge, near_edge, direction, other, far_frame, far_other_frame, near_frame, near_other_frame, near, bounced, across
  ld hl, h_obj_counter_flags
  ldh a, (coord)
  cp far_edge
  jr c, near
  res direction, (hl)
  ld a, far_frame
  bit other, (hl)
  jr z, bounced
  ld a, far_other_frame
  jr bounced
near:
  cp near_edge
  jr nc, across
  set direction, (hl)
  ld a, near_frame
  bit other, (hl)
  jr z, bounced
  ld a, near_other_frame
bounced:
  ldh (h_obj_frame), a
  ld a, LIFTING_FLYER_FRANTIC_TOGGLE
  ldh (h_obj_timer), a
  ld a, SFX_LIFTING_FLYER_HURT_OVER
  ldh (h_sfx_request + 1), a
across:
  ld hl, h_obj_counter_flags
  bit direction, (hl)
  endm

  org $5B79
lifting_flyer_defeat:
  ld a, $81
  ldh (h_obj_prestep), a
  ldh a, (h_obj_substate)
  and a
  jr nz, .after_flight
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .frantic
  ld (hl), LIFTING_FLYER_SPIN_TIME
  dec l
  ld (hl), 4
  dec l
  ld (hl), LIFTING_FLYER_SPIN_STEP
  ld l, low(h_obj_frame)
  ld (hl), LIFTING_FLYER_SPIN_FRAME
  ld l, low(h_obj_substate)
  ld (hl), 1
  ld hl, h_sfx_request + 1
  ld (hl), SFX_LIFTING_FLYER_SPIN
  ret
.after_flight:
  cp 1
  jr nz, .last_frames
  ld a, LIFTING_FLYER_SPIN_STEP
  call four_frame_step
  ld l, low(h_obj_countdown)
  dec (hl)
  ret nz
  ld (hl), LIFTING_FLYER_LAST_TIME
  ld l, low(h_obj_timer)
  ld (hl), 8
  ld l, low(h_obj_frame)
  ld (hl), LIFTING_FLYER_LAST_FRAME
  xor a
  ldh (h_lifting_flyer_base_frame), a
  ld l, low(h_obj_substate)
  ld (hl), 2
  ret
.last_frames:
  ld a, LIFTING_FLYER_FRANTIC_TOGGLE
  call two_frame_toggle
  ld l, low(h_obj_countdown)
  dec (hl)
  ret nz
  ld a, SFX_LIFTING_FLYER_FALL
  ldh (h_sfx_request + 1), a
  ld l, low(h_obj_frame)
  ld (hl), LIFTING_FLYER_FALL_FRAME
  ld l, low(h_obj_motion_index)
  ld (hl), 0
  ld l, low(h_obj_speed)
  ld (hl), LIFTING_FLYER_FALL_SPEED
  ldh a, (h_obj_screen_x)
  cp LIFTING_FLYER_MIDDLE_X
  jr c, .left_half
  set_object_handler drift_left
  ret
.left_half:
  set_object_handler drift_right
  ret
.frantic:
  ldh a, (h_obj_countdown)
  and $3F
  jr nz, .toggle
  ld hl, h_obj_speed
  inc (hl)
.toggle:
  ld a, LIFTING_FLYER_FRANTIC_TOGGLE
  call two_frame_toggle
  frantic_bounce h_obj_screen_x, LIFTING_FLYER_RIGHT_EDGE, LIFTING_FLYER_LEFT_EDGE, OBJ_FACING_BIT, FLYER_DOWN, FRANTIC_LEFT_UP, FRANTIC_LEFT_DOWN, FRANTIC_RIGHT_UP, FRANTIC_RIGHT_DOWN, .left_edge, .side_bounce, .across
  step_x_by_facing
  frantic_bounce h_obj_screen_y, LIFTING_FLYER_BOTTOM_EDGE, LIFTING_FLYER_TOP_EDGE, FLYER_DOWN, OBJ_FACING_BIT, FRANTIC_LEFT_UP, FRANTIC_RIGHT_UP, FRANTIC_LEFT_DOWN, FRANTIC_RIGHT_DOWN, .top_edge, .end_bounce, .up_or_down
  jp nz, y_plus_speed
  jp y_minus_speed
