; The player carrier, object type 0x22: it lies dormant until a state arrives
; or the effect countdown runs strong, opens, rises for 50 updates and waits
; in the air facing the player. The next state attaches it 24 pixels above
; him; from then on it flies him with the d-pad, a pixel an update in the last
; direction pressed, while w_alt_tileset_active lasts. Each step asks the
; level at the player first; a blocked way turns back unless the player holds
; it. When the carrying ends, or any state arrives, it floats away upwards out
; of reach. Its frame-pair animation requests a sound once a round.

CARRIER_WAKE_ON equ $0B         ; the state the strong effect countdown sets
CARRIER_DORMANT_FRAMES equ $20
CARRIER_OPENING_TIME equ 20
CARRIER_RISE_TIME equ 50
CARRIER_AWAKE_KIND equ $25
CARRIER_NO_CONTACT equ $81      ; out of the contact pass for this update
CARRIER_CARRY_ENDED equ $01
CARRIER_ABOVE_PLAYER equ $18
CARRIER_DPAD_RUSH equ 4         ; frames of a pair while a direction is held
CARRIER_SFX_WAKE equ $58
CARRIER_SFX_ROUND equ $4F
CARRIER_SFX_PUSH equ $03
CARRIER_DOWN equ $80            ; h_obj_substate: the direction, as w_joy_held's d-pad
CARRIER_UP equ $40
CARRIER_LEFT equ $20
CARRIER_RIGHT equ $10

; The first update: the box's other sides, the dormant toggle's first period.
  org $4BB2
carrier_start:
  set_object_handler carrier_dormant
  ld a, 6
  ldh (h_obj_box + 3), a
  ld a, -7 & $FF
  ldh (h_obj_box + 2), a
  ld a, -5 & $FF
  ldh (h_obj_box + 1), a
  ld a, CARRIER_DORMANT_FRAMES
  ldh (h_obj_timer), a
  ret

; Dormant, frames 6 and 7 for 32 updates each, until a state arrives; the
; strong effect countdown sets one for the next update. The state's parity
; chooses the frames of the waking: 3-5 for an even state, else 0-2.
  org $4BCB
carrier_dormant:
  ld a, (h_obj_state)           ; long form
  and a
  jr nz, .wake
  ld a, (w_effect_timer)
  cp EFFECT_STRONG
  jr c, .asleep
  ld a, CARRIER_WAKE_ON
  ld (h_obj_state), a           ; long form
  ret
.asleep:
  ld a, CARRIER_DORMANT_FRAMES
  jp toggle_frame
.wake:
  ld hl, h_obj_counter_flags
  res 7, (hl)
  rra
  jr c, .frames_chosen
  set 7, (hl)
.frames_chosen:
  ld l, low(h_obj_state)
  ld (hl), 0
  ld l, low(h_obj_handler + 1)
  ld (hl), high(carrier_opening)
  dec l
  ld (hl), low(carrier_opening)
  ld l, low(h_obj_countdown)
  ld (hl), CARRIER_OPENING_TIME
  dec l
  ld (hl), 6                    ; h_obj_work: the opening's last pair first
  dec l
  ld (hl), 1                    ; h_obj_timer: taken at once
  ld a, CARRIER_SFX_WAKE
  ldh (h_sfx_request + 1), a
  ret

; The opening: 19 updates of its three frames, then the rise.
  org $4C07
carrier_opening:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .opened
  ldh a, (h_obj_counter_flags)
  rla
  ld a, 6
  jr c, .other_frames
  ld de, carrier_opening_pairs
  jp step_frame_pairs
.other_frames:
  ld de, carrier_opening_pairs_other
  jp step_frame_pairs
.opened:
  ld (hl), CARRIER_RISE_TIME
  dec l
  ld (hl), 8                    ; h_obj_work: the round's last pair first
  dec l
  ld (hl), 1                    ; h_obj_timer
  ld l, low(h_obj_handler)
  ld (hl), low(carrier_rise)
  inc l
  ld (hl), high(carrier_rise)
  ret

; The rise, a pixel on every odd frame tick for 50 updates; then the waiting
; in the air, touchable with the awake contact kind.
  org $4C32
carrier_rise:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .risen
  dec (hl)
  ldh a, (h_frame_tick)
  rra
  jr nc, carrier_animation
  ld l, low(h_obj_y)
  ld a, (hl)
  sub 1
  ld (hl+), a
  jr nc, carrier_animation
  dec (hl)
  jr carrier_animation
.risen:
  set_contact_kind CARRIER_AWAKE_KIND
  set_object_handler carrier_waiting
  xor a
  ldh (h_obj_state), a
  ret

; Waiting in the air, facing the player (by the plain screen X), until a state
; attaches it above him: 24 pixels up, 4 to his left facing left, 3 to his
; right facing right.
  org $4C5F
carrier_waiting:
  ldh a, (h_obj_state)
  and a
  jr nz, .attach
  ld a, (w_player_screen_x)
  ld b, a
  ldh a, (h_obj_screen_x)
  cp b
  ld hl, h_obj_counter_flags
  res 7, (hl)
  jr nc, carrier_animation
  set 7, (hl)
  jr carrier_animation
.attach:
  xor a
  ldh (h_obj_state), a
  set_object_handler carrier_carrying
  ld l, low(h_obj_work)
  ld (hl), 8                    ; the round's last pair first
  dec l
  ld (hl), 1                    ; h_obj_timer
  y_above_player CARRIER_ABOVE_PLAYER
  ld a, (w_player_facing)
  and a
  ld bc, -4 & $FFFF
  jr z, .beside_player
  ld bc, 3
.beside_player:
  ld a, (w_player_x + 1)
  add a, c
  ldh (h_obj_x), a
  ld a, (w_player_x)
  adc a, b
  ldh (h_obj_x + 1), a
  ret

; The round of four frames, a sound at its end: the frame-pair step of the
; facing's table with a round of 8 (the pairs of the table played from the
; last), its pairs shortened to 4 frames while a direction is held during
; the carrying.
  org $4CB3
carrier_animation:
  ld de, carrier_round_pairs
  ldh a, (h_obj_counter_flags)
  rla
  jr nc, .table_chosen
  ld e, low(carrier_round_pairs_other)
.table_chosen:
  next_frame_pair
  jr nz, .pair
  ld (hl), 8
  ld a, CARRIER_SFX_ROUND
  ldh (h_sfx_request + 1), a
.pair:
  ld h, d
  ld l, e
  ld b, 0
  add hl, bc
  ld a, (hl-)
  ld b, a
  ld a, (hl)
  ldh (h_obj_frame), a
  ld a, (w_alt_tileset_active)
  and a
  jr z, .duration
  ld a, (w_joy_held)
  and $F0
  jr z, .duration
  ld b, CARRIER_DPAD_RUSH
.duration:
  ld a, b
  ldh (h_obj_timer), a
  ret

carrier_float_borrow:
  dec (hl)
  jr carrier_animation

; Floating away, 2 pixels up an update and out of reach, until the object
; system removes it.
  org $4CF1
carrier_float_away:
  ld a, CARRIER_NO_CONTACT
  ldh (h_obj_prestep), a
  ld hl, h_obj_y
  ld a, (hl)
  sub 2
  ld (hl+), a
  jr c, carrier_float_borrow
  jr carrier_animation

; Carrying the player, out of reach: a new d-pad press chooses the direction
; for the next updates (Down first, then Up, Left, Right); the carrying ends
; with w_alt_tileset_active.
  org $4D00
carrier_carrying:
  ldh a, (h_obj_state)
  and a
  jr nz, carrier_float_away
  ld a, CARRIER_NO_CONTACT
  ldh (h_obj_prestep), a
  call carrier_animation
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .carrying
  ld a, CARRIER_CARRY_ENDED
  ldh (h_obj_state), a
  ret
.carrying:
  ld a, (w_joy_pressed)
  and $F0
  jr z, .move
  ldh (h_obj_substate), a
  ret
.move:
  ldh a, (h_obj_substate)
  bit 7, a
  jr nz, carrier_down
  bit 6, a
  jr nz, carrier_up
  bit 5, a
  jr nz, carrier_left
  bit 4, a
  jp nz, carrier_right
  ret

; A move: the probe at the player's side of the move; a free way moves the
; carrier and then the player (by B = 1, the free probe's 0 raised) a pixel,
; on every update while the direction is held, else on even frame ticks. A
; blocked way turns the direction back unless it is held, and a held push
; thuds every 32 frames.

; The free way's pace for the d-pad bit HELD: on at STEP, or the end of the
; update.
carrier_pace macro held, step
  ld a, (w_joy_held)
  and held
  jr nz, step
  ldh a, (h_frame_tick)
  rra
  ret c
  endm

; The blocked way: a held push thuds, else the direction turns to REVERSE.
carrier_blocked macro held, reverse
  ld a, (w_joy_held)
  and held
  jr nz, carrier_push
  ld a, reverse
  ldh (h_obj_substate), a
  ret
  endm

; The position at HL one pixel on by OP (add or sub) with CARRY_OP into the
; high byte; B = 1.
carrier_step macro op, carry_op
  ld a, (hl)
  op 1
  ld (hl+), a
  jr nc, @ + 3
  carry_op (hl)
  inc b
  endm

carrier_move_vertically macro probe, held, reverse, op, carry_op, move_player, blocked, step
  call probe
  and a
  jr nz, blocked
  carrier_pace held, step
step:
  ld hl, h_obj_y
  carrier_step op, carry_op
  jp move_player
blocked:
  carrier_blocked held, reverse
  endm

carrier_move_sideways macro probe, held, reverse, facing_op, op, carry_op, move_player, blocked, step
  call probe
  and a
  jr nz, blocked
  ld hl, h_obj_counter_flags
  facing_op 7, (hl)
  carrier_pace held, step
step:
  ld l, low(h_obj_x)
  carrier_step op, carry_op
  jp move_player
blocked:
  carrier_blocked held, reverse
  endm

  org $4D35
carrier_down:
  carrier_move_vertically probe_position_then_above, CARRIER_DOWN, CARRIER_UP, add, inc, move_player_down, .blocked, .step
carrier_up:
  carrier_move_vertically check_player_contact, CARRIER_UP, CARRIER_DOWN, sub, dec, move_player_up, .blocked, .step
carrier_left:
  carrier_move_sideways probe_left_side, CARRIER_LEFT, CARRIER_RIGHT, res, sub, dec, move_player_left, .blocked, .step

; A held push against a blocked way: a thud on every 32nd frame tick.
carrier_push:
  ldh a, (h_frame_tick)
  and $1F
  ret nz
  ld a, CARRIER_SFX_PUSH
  ldh (h_sfx_request + 1), a
  ret

carrier_right:
  carrier_move_sideways probe_right_side, CARRIER_RIGHT, CARRIER_LEFT, set, add, inc, move_player_right, .blocked, .step

; The frame pairs of the opening (three frames, the last first) and of the
; round (four), frames 0-2 facing left and 3-5 facing right.
carrier_round_pairs:
  db 0, 6, 1, 6, 2, 6, 1, 6
carrier_round_pairs_other:
  db 3, 6, 4, 6, 5, 6, 4, 6
carrier_opening_pairs:
  db 0, 12, 1, 4, 2, 4
carrier_opening_pairs_other:
  db 3, 12, 4, 4, 5, 4
