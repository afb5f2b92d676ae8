; The dropper of type 0x3E taking a player who touched it from below: the
; grab puts the player under it, the carry handler holds still 60 updates,
; climbs with the player 3 pixels an update until the block 16 pixels above
; it stops it, shows the ceiling sequence in which it lets the player go,
; then blinks, rises out of view and frees its slot. It never goes back to
; the main handler.

ARENA_DROPPER_LIFTING_STATE equ $48         ; kept drawn outside the window
ARENA_DROPPER_HOLD_TIME equ $3C
ARENA_DROPPER_CEILING_TIME equ $30
ARENA_DROPPER_LEAVE_TIME equ $14
ARENA_DROPPER_CLIMB equ 3                   ; pixels an update, with the player
ARENA_DROPPER_PROBE_ABOVE equ $10
ARENA_DROPPER_CARRYING equ $11              ; frames while holding the player
ARENA_DROPPER_CARRYING_HIGH equ $12         ; above screen line $40 or below $C0
ARENA_DROPPER_RELEASING equ 7               ; the ceiling sequence's frame of the release
ARENA_DROPPER_RELEASED_KIND equ $14         ; the contact kind from the release on
ARENA_DROPPER_GONE_ABOVE equ $F0

CARRY_HOLDING equ 0
CARRY_AT_CEILING equ 1
CARRY_LEAVING equ 2

SFX_ARENA_DROPPER_GRAB equ $A1
SFX_ARENA_DROPPER_CEILING equ $A6
ARENA_DROPPER_CEILING_SOUND_AT equ $27      ; the ceiling's 9th update

; Substate 0x10 of the main handler: the player on the object's base (Y +
; $18), the carry handler from the next update.
  org $7159
arena_dropper_grab:
  ld a, ARENA_DROPPER_CARRYING
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_substate), a
  ld hl, h_obj_y
  ld de, w_player_y + 1
  ld a, (hl+)
  add $18
  ld (de), a
  dec e
  ld a, (hl+)
  adc 0
  ld (de), a
  ld e, low(w_player_x + 1)
  ld a, (hl+)
  ld (de), a
  dec e
  ld a, (hl)
  ld (de), a
  ld l, low(h_obj_handler)
  ld (hl), low(arena_dropper_carry)
  inc l
  ld (hl), high(arena_dropper_carry)
  ld l, low(h_obj_countdown)
  ld (hl), ARENA_DROPPER_HOLD_TIME
  ld a, SFX_ARENA_DROPPER_GRAB
  ldh (h_sfx_request + 1), a
  ret

arena_dropper_carry:
  ld a, ARENA_DROPPER_LIFTING_STATE
  ldh (h_obj_state), a
  ldh a, (h_obj_substate)
  and a
  jp z, arena_dropper_hold_and_climb
  cp CARRY_AT_CEILING
  jp z, arena_dropper_at_ceiling
  cp CARRY_LEAVING
  ret nz
  jp arena_dropper_leaving

; Still while the hold lasts; then up with the player until the block
; query above answers.
arena_dropper_hold_and_climb:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr nz, .still
  ldh a, (h_obj_y)
  sub ARENA_DROPPER_PROBE_ABOVE
  ldh (h_query_y + 1), a
  ldh a, (h_obj_y + 1)
  sbc 0
  ldh (h_query_y), a
  ldh a, (h_obj_x)
  ldh (h_query_x + 1), a
  ldh a, (h_obj_x + 1)
  ldh (h_query_x), a
  call query_block_mode_08
  and a
  jr z, .climb
  ld hl, h_obj_substate
  ld (hl), CARRY_AT_CEILING
  ld hl, h_obj_countdown
  ld (hl), ARENA_DROPPER_CEILING_TIME
  ld hl, h_obj_work
  ld (hl), ceiling_sequence_end - ceiling_sequence
  ld hl, h_obj_timer
  ld (hl), 1
  ret
.climb:
  call y_minus_three
  ld b, ARENA_DROPPER_CLIMB
  call move_player_up
.frame:
  ldh a, (h_obj_screen_y)
  sub $40
  cp $80
  ld a, ARENA_DROPPER_CARRYING
  jr c, .store
  ld a, ARENA_DROPPER_CARRYING_HIGH
.store:
  ldh (h_obj_frame), a
  ret
.still:
  dec a
  ld (hl), a
  jp .frame

; The ceiling sequence, a pair step of its own; the player is let go at its
; first change to the release frame.
arena_dropper_at_ceiling:
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .running
  ld (hl), ARENA_DROPPER_LEAVE_TIME
  dec l
  ld (hl), leaving_frames_end - leaving_frames
  ld l, low(h_obj_timer)
  ld (hl), 1
  ld l, low(h_obj_substate)
  ld (hl), CARRY_LEAVING
  ret
.running:
  ld a, (hl)
  cp ARENA_DROPPER_CEILING_SOUND_AT
  jr nz, .step
  ld a, SFX_ARENA_DROPPER_CEILING
  ldh (h_sfx_request + 1), a
.step:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld hl, h_obj_work
  dec (hl)
  ld c, (hl)
  dec (hl)
  jr nz, .pair
  ld (hl), ceiling_sequence_end - ceiling_sequence
.pair:
  ld hl, ceiling_sequence
  ld b, 0
  load_animation_pair
  cp ARENA_DROPPER_RELEASING
  ret nz
  ld hl, h_obj_props
  ld a, (hl)
  and $C0
  or ARENA_DROPPER_RELEASED_KIND
  ld (hl), a
  xor a
  ld (w_contact_suspend), a
  jp x_plus_two

; (frame, updates) pairs, shown from the last: 4 for 12, 7 for 4, 8 for 32.
ceiling_sequence:
  db $08, $20, $07, $04, $04, $0C
ceiling_sequence_end:

; The leaving animation, then blinking and a pixel up every second frame
; until screen line $F0 frees the slot.
arena_dropper_leaving:
  ld a, $81
  ldh (h_obj_prestep), a
  ld de, leaving_frames
  ld a, leaving_frames_end - leaving_frames
  call frame_pair_step
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .blink
  dec (hl)
  ret
.blink:
  ld l, low(h_obj_flags)
  ld a, (hl)
  xor $10
  ld (hl), a
  ldh a, (h_frame_tick)
  rra
  ret c
  ldh a, (h_obj_screen_y)
  cp ARENA_DROPPER_GONE_ABOVE
  jp nz, y_minus_one
  xor a
  ldh (h_obj_flags), a
  ret

; Frame 0 for 8 updates, frame 6 for 8, shown from the last pair.
leaving_frames:
  db $06, $08, $00, $08
leaving_frames_end:
