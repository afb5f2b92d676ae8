; Object type 0x05, the lurker: it idles out of the contact pass, blinking at
; random, hidden while the player stands right at it; once the player has
; spent 30 updates at medium distance (32-95 pixels across, within 24 up or
; down) it jumps out towards him with sound effect 0x44 and then follows him
; along the ground, a pixel a frame, jumping off ledges and up walls. After
; each landing it waits 25 updates and turns to the player when he is behind
; it, or away when the flights before two waits went against its facing.
; Every code it has no use for restarts it in the idle; its template names
; its main handler, and its defeat hands it back to the object map.

LURKER_IDLE_FRAME equ $12
LURKER_WAKE_SFX   equ $44

h_lurker_last_flight hram h_obj_work + 2, 1  ; the state of its last flight: bit 0 set going right

  org $58C9
lurker:
  ldh a, (h_obj_state)
  rst $28
lurker_states:
  dw lurker_restart, lurker_walk_set_up, lurker_bumped, lurker_bumped                        ; 00
  dw lurker_fling_right_fast, lurker_fling_left_fast, lurker_restart, lurker_restart         ; 04
  dw lurker_landed_on, lurker_landed_on, defeat_object, lurker_repelled, lurker_repelled     ; 08
  dw lurker_restart, lurker_restart, lurker_restart                                          ; 0D
  dw lurker_hop_set_up, lurker_fall_set_up, lurker_restart, lurker_wait_set_up               ; 10
  dw set_up_fall_left, set_up_fall_right, lurker_wait_set_up, lurker_wait_set_up             ; 14
  dw lurker_restart, lurker_restart, lurker_restart, lurker_restart                          ; 18
  dw lurker_restart, lurker_restart, lurker_restart, lurker_restart                          ; 1C
  shared_bounce_entries                                                                      ; 20
  dw lurker_flight_left, lurker_flight_right, lurker_fling_left, lurker_fling_right          ; 26
  dw lurker_turn_set_up, lurker_restart, lurker_wake                                         ; 2A
  dw lurker_restart, lurker_restart, lurker_restart                                          ; 2D
  dw lurker_idle, lurker_walk, lurker_restart, lurker_restart                                ; 30
  dw drift_right, drift_left, lurker_restart, lurker_restart                                 ; 34
  dw lurker_restart, lurker_restart, defeat_step_marking_map                                 ; 38
  dw lurker_rising_back, lurker_rising_back, lurker_restart, lurker_restart, lurker_restart  ; 3B
  dw lurker_short_hop, lurker_falling, lurker_restart, lurker_waiting                        ; 40
  dw lurker_restart, lurker_restart, lurker_restart, lurker_restart                          ; 44
  dw lurker_restart, lurker_restart, lurker_restart, lurker_restart                          ; 48
  dw lurker_restart, lurker_restart, lurker_restart, lurker_restart                          ; 4C
  shared_rise_steps                                                                          ; 50
  dw lurker_restart, lurker_restart, lurker_turning, lurker_idle, lurker_rising              ; 58

; The rise of a jump: h_obj_motion_index (the rise table's index) 0,
; h_obj_speed the speed, h_obj_countdown the rise's updates.
rise_set_up macro speed, updates
  xor a
  ldh (h_obj_motion_index), a
  ld a, speed
  ldh (h_obj_speed), a
  ld a, updates
  ldh (h_obj_countdown), a
  endm

; Bumped: a jump away from the player, the frame kept.
  org $5986
lurker_bumped:
  set_state $5C
  compare_with_player_x
  ld hl, h_obj_counter_flags
  set OBJ_FACING_BIT, (hl)
  jr nc, @ + 4
  res OBJ_FACING_BIT, (hl)
  rise_set_up 1, 4
  jp lurker_rising

; Repelled: a jump back against its facing, the frame kept.
lurker_repelled:
  ld a, $3B
  ld (h_obj_state), a           ; long form
  rise_set_up 1, 4
lurker_rising_back:
  ldh a, (h_obj_counter_flags)
  rlca
  jp c, knock_back_left_medium_step
  jp knock_back_right_medium_step

; State 0x00 and the codes without a use: back to the idle at its place. Its
; first instruction runs in the interpreter.
  org $59C5
lurker_restart:
  ld a, $5B
  ldh (h_obj_state), a
  ld a, LURKER_IDLE_FRAME
  ld (h_obj_frame), a           ; long form
  xor a
  ldh (h_obj_substate), a       ; no flight against the facing counted
  ld a, $1E
  ldh (h_obj_countdown), a      ; the updates to waking
  ld a, $26
  ld (h_obj_timer), a           ; long form
  set_box_sides -7 & $FF, 6

; The idle, out of the contact pass: in the window, the frame blinks at random
; (16-47 frames), the player at medium distance counts towards waking, and
; the lurker is hidden on frames where the player stands right at it.
lurker_idle:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_flags
  res OBJ_HIDDEN, (hl)
  bit OBJ_IN_WINDOW, (hl)
  ret z
  ld l, low(h_obj_timer)
  dec (hl)
  jr nz, .watch
  ldh a, (rDIV)
  and $1F
  add $10
  ld (hl), a
  flip_frame_bit
.watch:
  screen_difference w_player_screen_y, h_obj_screen_y
  cp $18
  jr c, .in_height
  cp $E8
  ret c
.in_height:
  screen_difference w_player_screen_x, h_obj_screen_x
  cp $60
  jr c, .in_reach
  cp $A0
  ret c
.in_reach:
  cp $20
  jr c, .close
  cp $E0
  jr c, .medium
.close:
  cp $0E
  jr c, .hide
  cp $F2
  ret c
.hide:
  ld hl, h_obj_flags
  set OBJ_HIDDEN, (hl)
  ret
.medium:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  set_state $2C
  ret

; Waking: a jump towards the player.
  org $5A3F
lurker_wake:
  set_state $5C
  compare_with_player_x
  ld hl, h_obj_counter_flags
  res OBJ_FACING_BIT, (hl)
  ld a, 8
  jr nc, @ + 5
  set OBJ_FACING_BIT, (hl)
  inc a
  ldh (h_obj_frame), a
  rise_set_up 1, 4
  ld a, LURKER_WAKE_SFX
  ld (h_sfx_request + 1), a     ; long form

; The rise of a jump in the facing's direction.
lurker_rising:
  ldh a, (h_obj_counter_flags)
  rlca
  jp c, knock_back_right_medium_step
  jp knock_back_left_medium_step

; The rise's end: the flight, its direction noted for the landing wait.
lurker_flight_left:
  ldh a, (h_obj_state)
  ldh (h_lurker_last_flight), a
  jp set_up_fall_left
lurker_flight_right:
  ldh a, (h_obj_state)
  ldh (h_lurker_last_flight), a
  jp set_up_fall_right

; No floor under it: the fall, its first 20 steps still.
  org $5A83
lurker_fall_set_up:
  ld a, $41
  ld (h_obj_state), a           ; long form
  xor a
  ld (h_obj_motion_index), a    ; long form
  set_contact_kind $10
lurker_falling:
  flip_frame_when_due 2
  jp fall_on_signed_arc
