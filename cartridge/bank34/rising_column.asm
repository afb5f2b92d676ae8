; The rising column of type 0x45: hidden until the camera has stopped and 356
; runs more, then a column from the object down to the screen's bottom line
; that rises to screen Y 0x70, sinks back to 0xA0 (every other run while the
; encounter has fewer than four hits left), steps 16 pixels sideways between
; screen X 0x10 and 0xA0 and rises again. Struck (states 0x08/0x09) while
; fewer than four hits are left it shoots up as a projectile; boarded by the
; player (substate 0x10) it carries him up to screen Y 0x38 and sinks away.
; The floor walkers that the player boards continue in its carrying phase.
; Its tests of the screen position are equality tests: a column that steps
; past a turning line goes on until the window check frees it.
;
; The phases find H = 0xFF on entry and the dispatch leaves HL at the
; substate, which the carrying phase keeps across the player's lift.

COLUMN_RISING      equ 0
COLUMN_SINKING     equ 1
COLUMN_SIDEWAYS    equ 2
COLUMN_SHOOTING    equ 3
COLUMN_CARRYING    equ 4
COLUMN_SINKING_AWAY equ 5
COLUMN_SLOW_SINK   equ 6
COLUMN_BOARDED     equ $10        ; set by the pre-step when the player boards
COLUMN_BOTTOM_LINE equ $A0        ; the screen line its box reaches down to
COLUMN_KIND        equ $36        ; the contact kind the player boards
COLUMN_HARD_KIND   equ $14        ; the contact kind while it rises fast or sinks
COLUMN_SFX         equ $21
COLUMN_LIFT_SFX    equ $B0
HITS_FOR_FAST_PHASE equ 4         ; w_hits_left below it: slow sink, projectile

; Contact kind KIND in the props byte at HL, bits 6-7 kept.
contact_kind_at_hl macro kind
  ld a, (hl)
  and $C0
  or kind
  ld (hl), a
  endm

; The box bottom reaches down to the screen's bottom line as seen from the
; screen Y of the last run; HL = h_obj_screen_y after it.
column_box_to_bottom_line macro
  ld a, COLUMN_BOTTOM_LINE
  ld hl, h_obj_screen_y
  sub (hl)
  ldh (h_obj_box + 1), a
  endm

; The lift's sound on every eighth frame tick; DONE follows it.
lift_sound_every_eighth_tick macro done
  ldh a, (h_frame_tick)
  and 7
  jr nz, done
  ld a, COLUMN_LIFT_SFX
  ldh (h_sfx_request + 1), a
  endm

; The first run: hidden and out of the contact pass, its box 5 pixels left
; and 4 right, 8 pixels lower and 16 to the left of its place.
  org $59ED
rising_column_init:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_flags
  set OBJ_HIDDEN, (hl)
  ld l, low(h_obj_handler)
  ld (hl), low(rising_column_first_wait)
  inc l
  ld (hl), high(rising_column_first_wait)
  ld hl, h_obj_box + 3
  ld (hl), $04
  dec l
  ld (hl), $FB
  ld l, low(h_obj_countdown)
  ld (hl), 0
  ld l, low(h_obj_timer)
  ld (hl), 5
  ld hl, h_obj_y
  ld a, (hl)
  add a, 8
  ld (hl+), a
  ld a, (hl)
  adc 0
  ld (hl+), a
  ld a, (hl)
  sub $10
  ld (hl+), a
  ld a, (hl)
  sbc 0
  ld (hl), a
  ret

; 256 runs counted only while the camera is stopped, out of the contact pass.
  org $5A21
rising_column_first_wait:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, (w_camera_stop_reached)
  and a
  ret z
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  set_object_handler rising_column_second_wait
  ld a, 100
  ldh (h_obj_countdown), a
  ret

; 100 runs more; then shown, with its sound.
  org $5A3C
rising_column_second_wait:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld hl, h_obj_flags
  res OBJ_HIDDEN, (hl)
  ld l, low(h_obj_handler)
  ld (hl), low(rising_column)
  inc l
  ld (hl), high(rising_column)
  ld a, COLUMN_SFX
  ldh (h_sfx_request + 1), a
  ret

; Boarded: the player stands on it, and it carries him from the next run.
  org $5A56
rising_column_boarding:
  ld hl, h_obj_substate
  ld (hl), COLUMN_CARRYING
; The player on the object, 8 pixels above its position (the floor walkers
; that the player boards come here too).
rising_column_place_player:
  ld hl, w_player_x + 1
  ldh a, (h_obj_x)
  ld (hl-), a
  ldh a, (h_obj_x + 1)
  ld (hl-), a
  ldh a, (h_obj_y)
  sub 8
  ld (hl-), a
  ldh a, (h_obj_y + 1)
  sbc 0
  ld (hl), a
  ld hl, h_obj_frame
  ld (hl), 4
  ret

; Carrying: the player 2 pixels up a run; the object with him down to screen
; Y 0x38, then it lets him go and sinks away.
  org $5A74
rising_column_carry:
  ld b, 2
  call move_player_up
  lift_sound_every_eighth_tick .lift
.lift:
  ldh a, (h_obj_screen_y)
  cp $38
  jp nc, move_y_minus_2
  ld (hl), COLUMN_SINKING_AWAY
  inc l
  contact_kind_at_hl COLUMN_HARD_KIND
  ld l, low(h_obj_frame)
  ld (hl), 8
  ld a, 2
  ld (w_player_attach), a
  ret

; Sinking away, out of the contact pass, down to screen Y 0xB0.
  org $5A9D
rising_column_sink_away:
  ld a, $81
  ldh (h_obj_prestep), a
  ldh a, (h_obj_screen_y)
  cp $B0
  jp nz, move_y_plus_1
rising_column_free:
  xor a
  ldh (h_obj_flags), a
  ret

; The main handler: freed outside the window; frames toggled every five
; runs; states 0x08/0x09 shoot it up while fewer than four hits are left,
; every other state is cleared; then the phase's step.
  org $5AAC
rising_column:
  ld hl, h_obj_flags
  bit OBJ_IN_WINDOW, (hl)
  jp z, rising_column_free
  ld l, low(h_obj_timer)
  dec (hl)
  jr nz, .state
  ld (hl), 5
  flip_frame
.state:
  ldh a, (h_obj_state)
  and $FE
  jr z, .phase
  ld b, a
  xor a
  ldh (h_obj_state), a
  ld a, b
  cp 8
  jr nz, .phase
  ld a, (w_hits_left)
  cp HITS_FOR_FAST_PHASE
  jr nc, .phase
  ld hl, h_obj_flags
  res OBJ_NO_TARGET, (hl)
  set OBJ_PROJECTILE, (hl)
  ld l, low(h_obj_props)
  contact_kind_at_hl COLUMN_HARD_KIND
  dec l
  ld (hl), COLUMN_SHOOTING
  ld l, low(h_obj_frame)
  ld (hl), 4
  jp rising_column_fast_rise
.phase:
  ld hl, h_obj_substate
  ld a, (hl)
  and a
  jr z, rising_column_rise
  dec a
  jr z, rising_column_sink
  dec a
  jp z, rising_column_sideways
  dec a
  jp z, rising_column_fast_rise
  dec a
  jp z, rising_column_carry
  dec a
  jp z, rising_column_sink_away
  dec a
  jp z, rising_column_slow_sink
  cp COLUMN_BOARDED - COLUMN_SLOW_SINK
  jp z, rising_column_boarding
  ret

; Rising 3 pixels a run up to screen Y 0x70, then sinking, slowly while
; fewer than four hits are left.
  org $5B14
rising_column_rise:
  column_box_to_bottom_line
  ld a, (hl)
  cp $70
  jp nz, move_y_minus_3
  set_contact_kind COLUMN_HARD_KIND
  ld a, (w_hits_left)
  cp HITS_FOR_FAST_PHASE
  ld a, COLUMN_SLOW_SINK
  jr c, column_next_phase
  ld a, COLUMN_SINKING
; The phase in A from the next run.
column_next_phase:
  ldh (h_obj_substate), a
  ret

; Shooting up 4 pixels a run, its sound on every eighth tick while low on
; the screen, up to screen Y 0x30; then sinking, neither striking nor struck.
  org $5B39
rising_column_fast_rise:
  ld l, low(h_obj_screen_y)
  ld a, (hl)
  cp $60
  jr c, .box
  lift_sound_every_eighth_tick .box
.box:
  ld a, COLUMN_BOTTOM_LINE
  sub (hl)
  ldh (h_obj_box + 1), a
  ld a, (hl)
  cp $30
  jp nc, move_y_minus_4
  ld l, low(h_obj_flags)
  ld a, (hl)
  and $F3                       ; neither striking nor struck
  ld (hl), a
  ld a, COLUMN_SINKING
  jr column_next_phase

; The slow sink: a pixel on every other frame tick.
  org $5B5F
rising_column_slow_sink:
  ldh a, (h_frame_tick)
  rra
  ret nc
  jr rising_column_sink_step

; The sink: a target of the other objects' strikes again.
rising_column_sink:
  ldh a, (h_obj_flags)
  res OBJ_NO_TARGET, a
  ldh (h_obj_flags), a
; A pixel down a run to screen Y 0xA0; there freed once the level ends,
; otherwise the sideways step next.
rising_column_sink_step:
  column_box_to_bottom_line
  ld a, (hl)
  cp COLUMN_BOTTOM_LINE
  jp nz, move_y_plus_1
  ld a, (w_progress_flags)
  and a
  jp nz, rising_column_free
  ld l, low(h_obj_frame)
  ld (hl), 6
  ld a, COLUMN_SIDEWAYS
  jr column_next_phase

; The sideways step: 16 pixels left, or right at screen X 0x10 (turning
; right); 16 right, or left at 0xA0 (turning left). Then rising again, one
; to board, with its sound. The step right leaves NZ (no level reaches
; X 0xFFF0), so that the turn is skipped after it.
  org $5B88
rising_column_sideways:
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  jr nz, .rightward
  ldh a, (h_obj_screen_x)
  cp $10
  jr z, .turn_right
  call move_x_minus_16
  jr .settle
.turn_right:
  set OBJ_FACING_BIT, (hl)
  call move_x_plus_16
  jr .settle
.rightward:
  ldh a, (h_obj_screen_x)
  cp $A0
  call nz, move_x_plus_16
  jr nz, .settle
  res OBJ_FACING_BIT, (hl)
  call move_x_minus_16
.settle:
  ld l, low(h_obj_props)
  contact_kind_at_hl COLUMN_KIND
  dec l
  ld (hl), COLUMN_RISING
  ld l, low(h_obj_flags)
  res OBJ_NO_TARGET, (hl)
  ld a, COLUMN_SFX
  ldh (h_sfx_request + 1), a
  ret
