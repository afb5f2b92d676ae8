; Object types 0x18 and 0x11, the rising grabber: it rests turned towards the
; player playing a seven-frame loop; with the player up to 95 pixels above
; and within 24 on the side it faces it rises by its travel (40 pixels for
; type 0x18, 24 for the others), waits, turns to him if need be and sinks
; back. A touch snaps the player on top of it; it then sinks with him until
; a block lies 16 pixels below, lets him go and drifts up for good.

GRABBER_WATCH  equ $00
GRABBER_CARRY  equ $11
GRABBER_RISE   equ $20
GRABBER_RETURN equ $21
GRABBER_PAUSE  equ $14                  ; updates at the top and at the bottom

h_rising_grabber_pause hram h_obj_work + 2, 1  ; updates left of the pause at the top or the bottom

; The travel, $28 for type 0x18 and $18 for any other, into A after the
; compare of the type with 0x18.
travel_in_a macro
  jr z, @ + 6
  ld a, $18
  jr @ + 4
  ld a, $28
  endm

; Its start runs in the interpreter up to the travel's jumps.
  org $67AF
rising_grabber_start:
  ld hl, h_obj_handler + 1
  ld (hl), high(rising_grabber)
  dec l
  ld (hl), low(rising_grabber)
  set_box_sides -7 & $FF, 6
  ld l, low(h_obj_type)
  ld a, (hl)
  cp $18
  ld l, low(h_obj_countdown)
  travel_in_a
  ld (hl-), a
  ld a, 7
  ld (hl-), a
  ld a, 4
  ld (hl), a
  ret

; Down a pixel an update with the player until the block 16 pixels below
; answers the query; there, in the window, it lets him go.
  org $67D6
grabber_carry:
  ld a, 6
  call wobble_frame
  ld hl, h_obj_y
  ld a, (hl+)
  add $10
  ldh (h_query_y + 1), a
  ld a, (hl+)
  adc 0
  ldh (h_query_y), a
  query_x_here_at_hl
  call query_block_mode_04
  and a
  jr nz, .bottom
  ld hl, h_obj_y
  inc (hl)
  jr nz, @ + 4
  inc l
  inc (hl)
  ld a, (w_player_held)
  and a
  ret z
  ld b, 1
  jp move_player_down
.bottom:
  ldh a, (h_obj_flags)
  and 1 << OBJ_IN_WINDOW
  ret z
  set_object_handler grabber_released
  xor a
  ld (w_player_held), a
  ld hl, h_obj_prestep
  ld (hl), $81
  ret

; Any substate but its own four is a touch's: the grab.
  org $681D
rising_grabber:
  ldh a, (h_obj_substate)
  and a
  jp z, grabber_watch
  cp GRABBER_CARRY
  jr z, grabber_carry
  cp GRABBER_RISE
  jr z, grabber_rise
  cp GRABBER_RETURN
  jr z, grabber_return
; The player 18 pixels above it, sound 0x4D, the carry's wobble about frame
; 0x10 (0x13 facing right).
grabber_grab:
  ldh a, (h_obj_counter_flags)
  rlca
  ld a, $10
  jr nc, @ + 4
  ld a, $13
  ldh (h_obj_frame), a
  ld a, GRABBER_CARRY
  ldh (h_obj_substate), a
  ld hl, h_obj_timer
  ld (hl), 5
  inc l
  ld (hl), 4
  ld l, low(h_obj_y)
  ld a, (hl+)
  sub $12
  ld (w_player_y + 1), a
  ld a, (hl+)
  sbc 0
  ld (w_player_y), a
  ld a, (hl+)
  ld (w_player_x + 1), a
  ld a, (hl)
  ld (w_player_x), a
  ld a, $4D
  ldh (h_sfx_request + 1), a
  ret

; Up by the travel a pixel an update, then the pause at the top.
  org $6864
grabber_rise:
  ld a, $0A
  call toggle_frame_bit
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .pause
  dec (hl)
  ld l, low(h_obj_y)
  word_less_and_return 1
.pause:
  ld l, low(h_rising_grabber_pause)
  dec (hl)
  ret nz
  ld a, GRABBER_RETURN
  ldh (h_obj_substate), a
  ld a, GRABBER_PAUSE
  ldh (h_rising_grabber_pause), a
  ret

; Turned towards the player first (that update without a move), then down
; by the travel and the pause at the bottom, and watching again.
  org $6887
grabber_return:
  ld a, $2A
  ld hl, w_player_screen_x
  add (hl)
  compare_with_adjusted_x_in_a
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  jr z, .facing_left
  jr c, .sink
  res OBJ_FACING_BIT, (hl)
  ld a, $16
  jr .turned
.facing_left:
  jr nc, .sink
  set OBJ_FACING_BIT, (hl)
  ld a, $18
.turned:
  ldh (h_obj_frame), a
  ret
.sink:
  ld a, $0A
  call toggle_frame_bit
  ldh a, (h_obj_type)
  cp $18
  travel_in_a
  ld hl, h_obj_countdown
  cp (hl)
  jr z, .pause
  inc (hl)
  ld l, low(h_obj_y)
  inc (hl)
  ret nz
  inc l
  inc (hl)
  ret
.pause:
  ld l, low(h_rising_grabber_pause)
  dec (hl)
  ret nz
  xor a
  ldh (h_obj_substate), a
  ldh a, (h_obj_counter_flags)
  jr grabber_idle_again

; The rise starts for a player 0-23 pixels to the left of one facing left,
; 1-24 to the right of one facing right; a player on its other side turns
; it, in an update of its own.
  org $68E0
grabber_watch:
  ld hl, w_player_screen_y
  ldh a, (h_obj_screen_y)
  sub (hl)
  cp $60
  jr nc, grabber_idle
  inc l
  ldh a, (h_obj_screen_x)
  sub (hl)
  ld c, a                       ; its distance from the player
  ld a, (hl)
  add $2A
  compare_with_adjusted_x_in_a
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  ld a, c
  jr nz, .facing_right
  jr c, .turn
  cp $18
  jr nc, grabber_idle
  ld a, $16
  jr .rise
.facing_right:
  jr nc, .turn
  cp $E8
  jr c, grabber_idle
  ld a, $18
.rise:
  ldh (h_obj_frame), a
  ld l, low(h_obj_timer)
  ld (hl), 1
  ld l, low(h_rising_grabber_pause)
  ld (hl), GRABBER_PAUSE
  ld l, low(h_obj_substate)
  ld (hl), GRABBER_RISE
  ret
.turn:
  ld a, (hl)
  xor 1 << OBJ_FACING_BIT
  ld (hl), a
; The idle loop from its first frame, 0 facing left, 7 facing right; A =
; the counter flags.
grabber_idle_again:
  frame_for_facing_in_a 0, 7
  ld l, low(h_obj_work)
  ld (hl), 7
  dec l
  ld (hl), 4
  ret

; Frames F to F + 6, four updates each.
  org $6935
grabber_idle:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), 4
  inc l
  dec (hl)
  jr z, .again
  ld l, low(h_obj_frame)
  inc (hl)
  ret
.again:
  ld (hl), 7
  ld l, low(h_obj_frame)
  ld a, (hl)
  sub 6
  ld (hl), a
  ret

; Let go: out of the contact pass, up 2 pixels an update for good.
  org $694D
grabber_released:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, 2
  call wobble_frame
  less_and_return h_obj_y, 2
