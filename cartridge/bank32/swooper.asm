; The swooper, object type 0x26: the opponent that waits for the camera to
; stop, holds the player through an introduction of 256 + 60 frames, rises
; for 256 more and then swoops at him in a cycle of three states in
; h_obj_state: swoops left and back right along the swoop tables of its
; health, a hover that waits for him, and a hover that lifts him while its
; effect is drawn. It turns to face him whenever he crosses to its other
; side. Outside a swoop it stays out of the contact pass.

SWOOPER_SWOOP_LEFT equ 0
SWOOPER_SWOOP_RIGHT equ 1
SWOOPER_HOVERING equ $31
SWOOPER_LIFTING equ $2D
SWOOPER_HEAVY_HIT equ $0A
SWOOPER_HIT equ $08             ; and $09
SWOOPER_INTRO_PAIRS equ $2C
SWOOPER_HOVER_PAIRS equ 8       ; every hover table: four pairs
SWOOPER_SWOOP_PAIRS equ $20
SWOOPER_PAUSE_TIME equ $3C
SWOOPER_SWOOP_TIME equ $71      ; 112 steps, then the end in the 113th
SWOOPER_RISE_TOP equ $40        ; the screen Y at which the rise stops
SWOOPER_LIFT_TIME equ $5A       ; at health SWOOPER_STRONG_LIFT and more
SWOOPER_LIFT_TIME_WEAK equ $B4
SWOOPER_STRONG_LIFT equ 5
SWOOPER_STRONG equ 6            ; the swoop tables' health bands
SWOOPER_HURT equ 4
SWOOPER_TURN_PAUSE equ 7
SWOOPER_TURN_FRAME equ 9
SWOOPER_SFX_INTRO_1 equ $86
SWOOPER_SFX_INTRO_2 equ $88
SWOOPER_SFX_FLAP equ $4F
SWOOPER_SFX_SWOOP equ $89
SWOOPER_SONG equ $0116
SWOOP_SIDEWAYS equ swoop_sideways_strong - swoop_drop_strong

h_swooper_offset    hram h_obj_work + 2, 1  ; pixels left of its home X: up with each leftward step, 0 at home
h_swooper_direction hram h_obj_work + 3, 1  ; SWOOPER_SWOOP_LEFT or SWOOPER_SWOOP_RIGHT, the last swoop's

; Waiting out of the contact pass until the camera stops; then the player
; held, the box and the introduction's first pair next.
  org $5877
swooper_start:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, (w_camera_stop_flag)
  and a
  ret z
  ld (w_player_hold), a
  set_object_handler swooper_introduction
  set_box_sides -8 & $FF, 7
  ld a, -4 & $FF
  ldh (h_obj_box + 1), a
  xor a
  ldh (h_obj_countdown), a
  ld a, SWOOPER_INTRO_PAIRS
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  ret

; The introduction's first 256 frames, its animation with a sound on the
; frames 1 and 2; the 256th asks for the song and starts the pause, leaving
; the pre-step as the update found it.
  org $58A3
swooper_introduction:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .over
  ld a, $81
  ldh (h_obj_prestep), a
  ld de, swooper_introduction_pairs
  ld a, SWOOPER_INTRO_PAIRS
  call step_frame_pairs         ; A = the frame shown, or the table's length
  cp 1
  ld b, SWOOPER_SFX_INTRO_1
  jr z, .sound
  cp 2
  ret nz
  ld b, SWOOPER_SFX_INTRO_2
.sound:
  ld a, b
  ldh (h_sfx_request + 1), a
  ret
.over:
  set_object_handler swooper_pause
  ld a, SWOOPER_PAUSE_TIME
  ldh (h_obj_countdown), a
  ld hl, w_music_request
  ld (hl), high(SWOOPER_SONG)
  inc l
  ld (hl), low(SWOOPER_SONG)
  ret

; (frame, duration) pairs, shown from the last to the first: 248 frames.
  org $58EE
swooper_introduction_pairs:
  db 2, 8, 2, 8, 0, 8, 2, 8, 0, 8, 2, 8, 0, 8, 2, 8, 0, 8, 2, 8, 0, 8
  db 2, 8, 0, 8, 0, 48, 1, 9, 0, 9, 1, 13, 0, 13, 1, 13, 0, 13, 1, 13, 0, 13

; The 60-frame pause, the last frame held; then the player free and the
; rise next.
  org $591A
swooper_pause:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  set_object_handler swooper_rise
  xor a
  ldh (h_obj_countdown), a
  ld (w_player_hold), a
  jp swooper_pace

; 256 frames hovering, a pixel up every second frame until the screen Y is
; SWOOPER_RISE_TOP; then this place is home and the cycle starts at once.
  org $593B
swooper_rise:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .home
  call swooper_hover_animation
  ldh a, (h_obj_screen_y)
  cp SWOOPER_RISE_TOP
  ret z
  ldh a, (h_frame_tick)
  rra
  ret nc
  one_less_and_return h_obj_y
.home:
  set_object_handler swooper_cycle
  xor a
  ldh (h_swooper_offset), a
  jp swooper_choose

; The cycle's handler, by h_obj_state; a state it does not know becomes the
; current swoop's direction.
  org $5969
swooper_cycle:
  ldh a, (h_obj_state)
  cp SWOOPER_SWOOP_RIGHT + 1
  jp c, swooper_swoop
  cp SWOOPER_HOVERING
  jr z, swooper_hover_wait
  cp SWOOPER_LIFTING
  jr z, swooper_lifting
  cp SWOOPER_HEAVY_HIT
  jr z, swooper_heavy_hit
  jr nc, .other
  cp SWOOPER_HIT
  jr nc, swooper_hit
.other:
  ldh a, (h_swooper_direction)
  ldh (h_obj_state), a
  jr swooper_cycle

; The lifting hover, 90 frames (180 below health SWOOPER_STRONG_LIFT): the
; player lifted in its 20th, its effect drawn, the hover ended with the
; player's lift.
  org $5989
swooper_lifting:
  ld a, $81
  ldh (h_obj_prestep), a
  call swooper_turn
  ldh a, (h_obj_counter_flags)
  and $0F
  cp SWOOPER_STRONG_LIFT
  ld b, SWOOPER_LIFT_TIME
  jr nc, .time
  ld b, SWOOPER_LIFT_TIME_WEAK
.time:
  ld hl, h_obj_countdown
  inc (hl)
  ld a, (hl)
  cp b
  jp z, swooper_lifting_over
  jp swooper_lifting_effect

; The hover that waits 60 frames, then (256 frames later again) for the
; player below it.
  org $59E7
swooper_hover_wait:
  ld a, $81
  ldh (h_obj_prestep), a
  call swooper_turn
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, swooper_hover_animation
  ldh a, (h_obj_screen_y)
  ld hl, w_player_screen_y
  cp (hl)
  jp nc, swooper_hover_animation
; From home a swoop left towards the player, else the lifting hover; from
; the far end a swoop back right towards him, else the lifting hover.
swooper_choose:
  ldh a, (h_swooper_offset)
  and a
  jr nz, .far_end
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, swooper_start_lifting
  xor a
  jr swooper_start_swoop
.far_end:
  ldh a, (h_obj_counter_flags)
  rlca
  jr nc, swooper_start_lifting
  ld a, SWOOPER_SWOOP_RIGHT
; A swoop in the direction A from the tables' first step.
swooper_start_swoop:
  ldh (h_obj_state), a
  ldh (h_swooper_direction), a
  xor a
  ldh (h_obj_motion_index), a
  ld hl, h_obj_timer
  ld (hl), 1
  inc l
  ld (hl), SWOOPER_SWOOP_PAIRS
  inc l
  ld (hl), SWOOPER_SWOOP_TIME
  ld a, SWOOPER_SFX_SWOOP
  ldh (h_sfx_request + 1), a
  ret

  org $5A29
swooper_start_lifting:
  xor a
  ldh (h_obj_countdown), a
  ld a, SWOOPER_LIFTING
  ldh (h_obj_state), a
  jp swooper_pace

; A swoop's frame: the turn, the animation with a flap on the frames 5 and
; 8, and a step of the drop and sideways tables of the health; the 113th
; frame ends it where it is.
  org $5A38
swooper_swoop:
  ld hl, h_obj_countdown
  dec (hl)
  jp z, swooper_swoop_over
  call swooper_turn
  ldh a, (h_obj_substate)
  and a
  jr nz, .move
  ld de, swooper_swoop_left_pairs
  ldh a, (h_obj_counter_flags)
  rlca
  jr nc, .pair
  ld de, swooper_swoop_right_pairs
.pair:
  ld a, SWOOPER_SWOOP_PAIRS
  call step_frame_pairs         ; A = the frame shown, or the table's length
  cp 5
  jr z, .flap
  cp 8
  jr nz, .move
.flap:
  ld a, SWOOPER_SFX_FLAP
  ldh (h_sfx_request + 1), a
.move:
  ld hl, h_obj_motion_index
  ld c, (hl)
  inc (hl)
  ldh a, (h_obj_counter_flags)
  and $0F
  ld hl, swoop_drop_strong
  cp SWOOPER_STRONG
  jr nc, .table
  ld hl, swoop_drop_hurt
  cp SWOOPER_HURT
  jr nc, .table
  ld hl, swoop_drop_weak
.table:
  ld b, 0
  add hl, bc
  ld d, (hl)
  ld bc, SWOOP_SIDEWAYS
  add hl, bc
  ld e, (hl)
  ld hl, h_obj_y
  add_signed_to_word d, .sideways
.sideways:
  ld hl, h_swooper_offset
  ldh a, (h_obj_state)
  and a
  jr nz, .right
  ld a, (hl)
  add a, e
  ld (hl), a
  less_and_return h_obj_x, e
.right:
  ld a, (hl)
  sub e
  ld (hl), a
  ld hl, h_obj_x
  ld a, (hl)
  add a, e
  ld (hl+), a
  ret nc
  inc (hl)
  ret

  org $5AEB
swooper_lifting_over:
  xor a
  ld (w_player_initialised), a
; The end of a swoop or a lifting hover: the hover that waits 60 frames.
swooper_swoop_over:
  ld a, SWOOPER_HOVERING
  ldh (h_obj_state), a
  ld a, SWOOPER_PAUSE_TIME
  ldh (h_obj_countdown), a
; A four-pair hover animation from its last pair in the next frame.
swooper_pace:
  ld a, SWOOPER_HOVER_PAIRS
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  ret

; The hover's animation, a flap as it starts again.
  org $5B92
swooper_hover_animation:
  ld de, swooper_hover_pairs
  ld b, SWOOPER_SFX_FLAP
; A four-pair animation of the table at DE facing left, 8 bytes further on
; facing right, in the same page, with the sound B as it starts again;
; nothing during a turn's pause.
swooper_animate_by_facing:
  ldh a, (h_obj_substate)
  and a
  ret nz
  ldh a, (h_obj_counter_flags)
  rlca
  jr nc, .pair
  ld a, e
  add a, SWOOPER_HOVER_PAIRS
  ld e, a
.pair:
  next_frame_pair
  jr nz, .load
  ld (hl), SWOOPER_HOVER_PAIRS
  ld a, b
  ldh (h_sfx_request + 1), a
.load:
  ld h, d
  ld l, e
  ld b, 0
  load_animation_pair
  ret

  org $5BC7
swooper_hover_pairs:
  db 4, 11, 5, 11, 4, 11, 3, 11
  db 7, 11, 8, 11, 7, 11, 6, 11

; Facing the player: with the turn's pause running, one frame less of it;
; otherwise, once he is on its other side (both screen X + $2A), the facing
; turned with the turn's frame and pause.
  org $5E35
swooper_turn:
  ld hl, h_obj_substate
  ld a, (hl)
  and a
  jr z, .look
  dec (hl)
  ret
.look:
  compare_with_player_screen_x
  sbc a, a                      ; bit 7: he is to the right
  ld hl, h_obj_counter_flags
  xor (hl)
  and $80
  ret z
  xor (hl)
  ld (hl), a
  ld a, SWOOPER_TURN_PAUSE
  ldh (h_obj_substate), a
  ld a, SWOOPER_TURN_FRAME
  ldh (h_obj_frame), a
  ret
