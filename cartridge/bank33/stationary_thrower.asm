; The stationary thrower, object type 0x34: it stays where it was placed and
; watches, turning between left and right every 32 frames. With the player
; in its toss window, 4 to 69 pixels below it and within 64 pixels to a side
; (its X taken 8 pixels to the left), it turns to him and tosses: 64 frames
; of its four-frame pose, a sound in the 28th, the tossed object
; (tossed_object.asm) and another sound in the 48th. The codes 0x04, 0x05
; and 0x0A defeat it; any other code that is not its own hides it for 120
; frames, out of the contact pass and undrawn for the last 60.

STILL_THROWER_WATCHING equ $00
STILL_THROWER_TOSSING equ $2D
STILL_THROWER_HIDING equ $2E
STILL_THROWER_TURN_TIME equ $20
STILL_THROWER_TOSS_TIME equ $40
STILL_THROWER_POSE_FRAMES equ $10
STILL_THROWER_RELEASE equ $10         ; the toss's count at the release
STILL_THROWER_TOSS_SOUND equ $24      ; the toss's count at the first sound
STILL_THROWER_HIDE_TIME equ $78
STILL_THROWER_UNHIDE equ $3C          ; the hide's count from which it is not drawn

  org $4AE0
stationary_thrower_init:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_handler + 1
  ld (hl), high(stationary_thrower)
  dec l
  ld (hl), low(stationary_thrower)
  set_box_sides -16 & $FF, -2 & $FF
  ld a, STILL_THROWER_TURN_TIME
  ldh (h_obj_timer), a
  ret

; State 0: the player in the window starts the toss towards him, frame 2 to
; the left and 7 to the right; else the turn step.
  org $4AFA
thrower_watch:
  ldh a, (h_obj_screen_y)
  ld b, a
  ld a, (w_player_screen_y)
  sub b
  cp 4
  jr c, thrower_turn_step
  cp $46
  jr nc, thrower_turn_step
  ld a, (w_player_screen_x)
  add a, $2A
  ld b, a
  ldh a, (h_obj_screen_x)
  add a, $22
  sub b
  ld hl, h_obj_counter_flags
  cp $40
  jr nc, .not_left
  res OBJ_FACING_BIT, (hl)
  ld a, 2
  jr thrower_toss_set_up
.not_left:
  cp $C0
  jr c, thrower_turn_step
  set OBJ_FACING_BIT, (hl)
  ld a, 7
  jr thrower_toss_set_up

; Every 32 frames the frame's bit 0 turns over, and the facing with it.
  org $4B2C
thrower_turn_step:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), STILL_THROWER_TURN_TIME
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
  rrca
  ld l, low(h_obj_counter_flags)
  res OBJ_FACING_BIT, (hl)
  jr nc, @ + 4
  set OBJ_FACING_BIT, (hl)
  ret

; The toss from frame A, 16 frames a pose.
  org $4B44
thrower_toss_set_up:
  ldh (h_obj_frame), a
  set_state STILL_THROWER_TOSSING
  ld hl, h_obj_timer
  ld (hl), STILL_THROWER_POSE_FRAMES
  inc l
  ld (hl), 4
  inc l
  ld (hl), STILL_THROWER_TOSS_TIME
  ret

; State 0x2D: the toss's 64 frames; the object leaves on the side it faces,
; whether or not a slot was free.
thrower_toss:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .toss_over
  ld a, (hl)
  cp STILL_THROWER_RELEASE
  jr nz, .sound
  ld bc, tossed_object_left_record
  ldh a, (h_obj_counter_flags)
  rlca
  jr nc, @ + 5
  ld bc, tossed_object_right_record
  call spawn_child_object_at_offset
  ld a, $1A
  ldh (h_sfx_request + 1), a
  jr .pose
.sound:
  cp STILL_THROWER_TOSS_SOUND
  jr nz, .pose
  ld a, $9B
  ld (h_sfx_request + 1), a     ; long form
.pose:
  ld a, STILL_THROWER_POSE_FRAMES
  jp four_frame_step
.toss_over:
  ld a, STILL_THROWER_TURN_TIME
  ldh (h_obj_timer), a
  xor a
  ldh (h_obj_state), a
  ldh a, (h_obj_counter_flags)
  rlca
  and 1
  ldh (h_obj_frame), a
  ret

  org $4B99
stationary_thrower:
  ld a, (h_obj_state)           ; long form
  and a
  jp z, thrower_watch
  cp STILL_THROWER_TOSSING
  jp z, thrower_toss
  cp STILL_THROWER_HIDING
  jr z, thrower_hide
  cp $04
  jr z, thrower_defeat
  cp $05
  jr z, thrower_defeat
  cp $0A
  jr z, thrower_defeat

; Any other code: hidden for 120 frames, with the frame of its facing.
thrower_hide_set_up:
  set_state STILL_THROWER_HIDING
  ldh a, (h_obj_counter_flags)
  rlca
  ld a, 6
  jr nc, @ + 4
  ld a, $0B
  ldh (h_obj_frame), a
  ld a, STILL_THROWER_HIDE_TIME
  ldh (h_obj_countdown), a

; State 0x2E: out of the contact pass throughout, undrawn from its 60th
; frame; its end faces the player again (both screen X shifted, wrapping
; apart) for the watch.
thrower_hide:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .hide_over
  ld a, (hl)
  cp STILL_THROWER_UNHIDE
  ret nz
  ld l, low(h_obj_flags)
  set OBJ_HIDDEN, (hl)
  ret
.hide_over:
  ld a, STILL_THROWER_TURN_TIME
  ldh (h_obj_timer), a
  ld l, low(h_obj_flags)
  res OBJ_HIDDEN, (hl)
  xor a
  ldh (h_obj_state), a
  ld a, (w_player_screen_x)
  add a, $2A
  ld b, a
  ldh a, (h_obj_screen_x)
  add a, $22
  cp b
  ld hl, h_obj_counter_flags
  res OBJ_FACING_BIT, (hl)
  ld a, 0
  jr nc, @ + 5
  set OBJ_FACING_BIT, (hl)
  inc a
  ldh (h_obj_frame), a
  ret

; States 0x04, 0x05 and 0x0A: the shared defeat, whose animation runs as the
; handler from the next frame on and frees the slot.
  org $4C01
thrower_defeat:
  ld hl, h_obj_handler + 1
  ld (hl), high(defeat_step)
  dec l
  ld (hl), low(defeat_step)
  jp defeat_with_piece
