; Object type 0x16, the spawner of leaping objects: an invisible object that,
; inside the window and not left of the player, checks every 120 updates (60
; after a failed check) that fewer than two spawned children are about and
; releases a leaper 11 updates after a passing check. The leaper rises
; through flagged blocks, leaps out up and to the left (53 pixels, 74 for
; the high variant), falls faster and faster, then swims off to the left or
; is knocked away. Its slot goes when it leaves the window while falling or
; swimming.

LEAPER_LEAP   equ $2E
LEAPER_RISE   equ $2D
LEAPER_FALL   equ $56
LEAPER_SWIM   equ $2F
LEAP_UPDATES  equ $1A                   ; in the child records' h_obj_countdown
SPAWN_DUE     equ $6E                   ; the countdown's value that spawns

h_leaper_high hram h_obj_work + 2, 1  ; 1 for the high leaper and its spawner, else 0

; The leaps, 2 pixels left a step, the high variant's $20 bytes on: 53 and
; 74 pixels up in 16 steps, then level; and the fall after either, up to 4
; pixels a step.
  org $4200
leap_steps:
  db -6, -6, -5, -5, -5, -4, -4, -3, -3, -3, -2, -2, -2, -1, -1, -1
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, $80
high_leap_steps:
  db -8, -7, -7, -6, -6, -6, -5, -5, -5, -4, -4, -3, -3, -2, -2, -1
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, $80
leaper_fall_steps:
  db 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3
  db 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, $80

; The two starts, A the variant (the child record it spawns from): the high
; one's load and jump run in the interpreter.
  org $6432
high_leaping_spawner_start:
  ld a, 1
  jr leaping_spawner_variant
leaping_spawner_start:
  xor a
leaping_spawner_variant:
  ldh (h_leaper_high), a
  ld hl, h_obj_countdown
  ld (hl), 1                    ; the first check on the first update
  ld l, low(h_obj_flags)
  set OBJ_HIDDEN, (hl)
  set_object_handler leaping_spawner
  ret

; Never in the contact pass. The check's count takes every spawned child in
; use; the spawn comes at 0x6E whatever has changed since.
leaping_spawner:
  ld hl, h_obj_prestep
  ld (hl), $81
  ld l, low(h_obj_flags)
  bit OBJ_IN_WINDOW, (hl)
  ret z
  ld l, low(h_obj_countdown)
  ld a, (hl)
  cp SPAWN_DUE
  jr z, .spawn
  dec (hl)
  ret nz
  compare_with_player_x
  jr c, .wait
  call count_spawned_objects   ; keeps HL
  ld a, e
  cp 2
  jr nc, .wait
  ld a, $78
  ld (hl), a
  ret
.spawn:
  ld (hl), SPAWN_DUE - 1
  ld l, low(h_leaper_high)
  ld a, (hl)
  and a
  ld bc, high_leaper_record
  jr nz, @ + 5
  ld bc, leaper_record
  call spawn_child_object
  ret
.wait:
  ld a, $3C
  ld (hl), a
  ret

; The leap's last update: the fall from its first step, without a move.
  org $648D
leaper_end_leap:
  ld a, 4
  ld l, low(h_obj_frame)
  ld (hl), a
  set_state LEAPER_FALL
  xor a
  ldh (h_obj_motion_index), a
  ret

; H = 0xFF in the leaper's routines from its dispatch on. 26 updates: frame
; 0 from the 14th on, a frame flip every 11; 2 pixels left and up by the
; variant's row.
  org $649A
leaper_leap:
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, leaper_end_leap
  ld a, (hl)
  cp $0C
  jr nz, @ + 5
  xor a
  ldh (h_obj_frame), a
  flip_frame_when_due $0B
  ldh a, (h_leaper_high)
  and a
  ld d, high(leap_steps)
  ld a, low(leap_steps)
  jr z, @ + 4
  ld a, low(high_leap_steps)
  ld hl, h_obj_motion_index
  add (hl)
  ld e, a
  motion_step_at_de
  and a
  jr z, .level
  ld hl, h_obj_y
  add (hl)
  ld (hl+), a
  jr c, @ + 3
  dec (hl)
.level:
  less_and_return h_obj_x, 2

; Up a pixel while the point 13 above and 6 to the left is flagged, then the
; leap with sound 0x5E.
  org $64E5
leaper_rise:
  ld l, low(h_obj_prestep)
  ld (hl), $81
  query_above_aside 13, sub, sbc, 6
  call query_block_mode_08
  ld a, (w_query_special)
  and a
  jr z, .leap
  one_less_and_return h_obj_y
.leap:
  ld hl, h_obj_state
  ld a, LEAPER_LEAP
  ld (hl-), a
  ld a, 2
  ldh (h_obj_frame), a
  ld a, $5E
  ldh (h_sfx_request + 1), a
  ret

; Off to the left, untouchable, a frame flip every 11 updates.
  org $6522
leaper_swim:
  ld l, low(h_obj_prestep)
  ld (hl), $81
  flip_frame_when_due $0B
  less_and_return h_obj_x, 2

  org $653E
leaper_gone:
  ld (hl), 0
  ret

; The rise and the leap go on outside the window; the other states free the
; slot there.
  org $6541
leaper:
  ld hl, h_obj_state
  ld a, (hl)
  cp LEAPER_LEAP
  jp z, leaper_leap
  cp LEAPER_RISE
  jr z, leaper_rise
  ld l, low(h_obj_flags)
  bit OBJ_IN_WINDOW, (hl)
  jr z, leaper_gone
  cp LEAPER_FALL
  jr z, leaper_fall
  cp LEAPER_SWIM
  jr z, leaper_swim
  cp $0B
  jr z, leaper_knocked_right
  cp $08
  jr z, leaper_knocked_right
  cp $04
  jr z, leaper_knocked_right_fast
  cp $09
  jr z, leaper_knocked_left
  cp $03
  jr z, leaper_knocked_left
  cp $05
  jr z, leaper_knocked_left_fast
; Any other contact: the puff, with sound 0x62.
leaper_vanish:
  ld l, low(h_obj_prestep)
  ld (hl), 8
  ld a, $62
  ldh (h_sfx_request + 1), a
  ret

; Knocked away at B pixels an update along the shared flight, for good.
knocked_leaper macro state, flight
  set_state state
  xor a
  ldh (h_obj_motion_index), a
  ld a, b
  ldh (h_obj_speed), a
  ld a, 5
  ldh (h_obj_frame), a
  ld a, low(flight)
  ldh (h_obj_handler), a
  ld a, high(flight)
  ldh (h_obj_handler + 1), a
  ret
  endm

  org $657D
leaper_knocked_right:
  ld b, 1
  jr @ + 4
leaper_knocked_right_fast:
  ld b, 4
  knocked_leaper $34, drift_right

  org $659A
leaper_knocked_left:
  ld b, 1
  jr @ + 4
leaper_knocked_left_fast:
  ld b, 4
  knocked_leaper $35, drift_left

; 2 pixels left and down along the fall; a floor at the position knocks it
; away to the left before a flag 13 pixels above starts the swim.
  org $65B7
leaper_fall:
  ld l, low(h_obj_x)
  ld a, (hl)
  sub 2
  ld (hl+), a
  jr nc, @ + 3
  dec (hl)
  motion_step leaper_fall_steps
  ld l, low(h_obj_y)
  add (hl)
  ld (hl+), a
  ld a, (hl)
  adc 0
  ld (hl), a
  query_at_object
  call query_block_mode_02
  and a
  jr nz, leaper_knocked_left
  ld hl, h_obj_y
  query_y_above_at_hl 13
  call query_block_mode_08
  ld a, (w_query_special)
  and a
  ret z
  set_state LEAPER_SWIM
  ld a, $10
  ldh (h_obj_frame), a
  ld a, $0B
  ldh (h_obj_timer), a
  ret
