; The player in water: sinking in after the entry (state 0x16), swimming under
; water (0x17), floating at the surface (0x18), swimming sideways or dashing at
; the surface (0x19) and held by an object in water (0x1D). The swimming
; states end with the body probe: an exit block there takes the player out.

PLAYER_STATE_UNDER_WATER equ $17
PLAYER_STATE_AT_SURFACE equ $18
PLAYER_STATE_SWIMMING_AT_SURFACE equ $19
PLAYER_STATE_SWIM_DASH equ $21

; The body probe's exit: at once with bit 7 of the answer, with a new press of
; Up for any other answer; with no exit block the code after it runs.
exit_by_body_probe macro
  call probe_four_pixels_above_player
  bit 7, a
  jp nz, enter_exit
  and a
  jr z, .no_exit
  ld a, (w_joy_pressed)
  bit 6, a                        ; Up
  jp nz, enter_exit
  ret
.no_exit:
  endm

; At the surface, a push downwards takes the player under water.
dive_when_pushed_down macro
  ld a, (w_push_request)
  bit 3, a                        ; down
  jr z, .not_down
  call start_swimming_under_water
.not_down:
  endm

; Sinking in: 2 pixels a frame for 9 frames, then 1 for 4, unless ground comes
; first (he stands on it); then a dash with B or A held, else swimming.
  org $4E21
sink_into_water_state:
  call walk_one_pixel_by_dpad
  ld a, (w_player_anim_counter)
  inc a
  ld (w_player_anim_counter), a
  cp $0A
  jp nc, .slow
  ld b, 2
  jp .sink
.slow:
  cp $0E
  jp z, .sunk
  ld b, 1
.sink:
  call shift_player_down
  call probe_position_then_above  ; ground under the feet
  and a
  ret z
  snap_to_ground ldh, ldh
.sunk:
  ld a, (w_joy_held)
  bit 1, a                        ; B
  jp nz, start_swim_dash_held     ; at 4E53
  bit 0, a                        ; A
  jp nz, start_swim_dash_up       ; at 4E58

  org $4E5B
start_swimming_under_water:
  ld a, PLAYER_STATE_UNDER_WATER
  ld (w_player_state), a
  set_player_box BOX_TOP_LOW
  set_anim_table ANIM_POSES
  xor a
  ld (w_player_anim_counter), a
  ld (w_swim_dash_count), a
  ld (w_swim_dash_dir), a
  ld (w_ignore_held), a
  end_with_frame_by_facing $14, $17

  org $4E9D
swim_under_water_state:
  xor a
  ld (w_swim_blocked), a
  call swim_under_water
  ld a, (w_player_state)
  cp PLAYER_STATE_UNDER_WATER
  ret nz
  exit_by_body_probe
  call push_player               ; at 4EBE
  ret

; At the surface a held direction starts the sideways swim after the buttons,
; whatever state they set.
  org $4EC2
float_at_surface_state:
  xor a
  ld (w_swim_blocked), a
  call animate_hanging
  call bob_at_surface
  call swim_at_surface            ; at 4ECC
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  jr nz, start_swimming_at_surface
  exit_by_body_probe
  dive_when_pushed_down
  call push_player               ; at 4EF4
  ret

; The sideways swim, facing the held direction (Right over Left).
  org $4EF8
start_swimming_at_surface:
  ld a, PLAYER_STATE_SWIMMING_AT_SURFACE
  ld (w_player_state), a
  set_player_box BOX_TOP_TALL
  set_anim_table ANIM_POSES
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_swim_dash_count), a
  ld a, (w_joy_held)
  bit 4, a                        ; Right
  jr nz, .right
  ld a, 0
  ld (w_player_facing), a
  ld a, $14
  ld (w_player_frame), a
  ret
.right:
  ld a, 1                         ; at 4F37
  ld (w_player_facing), a
  ld a, $17
  ld (w_player_frame), a
  ret

; Swimming sideways, or the surface dash while its direction is set.
  org $4F42
swim_at_surface_state:
  xor a
  ld (w_swim_blocked), a
  ld a, (w_swim_dash_dir)
  and a
  jr nz, dash_at_surface
  call animate_climbing
  call bob_at_surface
  call swim_sideways_at_surface
  call swim_at_surface            ; at 4F55
  exit_by_body_probe
  dive_when_pushed_down
  call push_player               ; at 4F76
  ret
dash_at_surface:
  call advance_frame_on_ticks
  call step_surface_dash          ; at 4F7D
  exit_by_body_probe
  dive_when_pushed_down
  call push_player               ; at 4F9E
  ret

; One pixel a frame the held way (a turn takes the frame), or every fourth
; frame while slowed; with no direction held the player floats. (The branch
; forms, the shared frame store, the tail jumps of the moves and the spare
; bytes keep the instructions where the translated entries lie.)
  org $4FA2
swim_sideways_at_surface:
  ld a, (w_joy_held)
  bit 4, a                        ; Right
  jr nz, .right
  bit 5, a                        ; Left
  jr nz, .left
  jp start_floating_keeping_bob   ; at 4FAD
.right:
  ld a, (w_player_facing)
  cp 1
  jr z, .probe_right
  ld a, 1
  ld (w_player_facing), a
  ld a, (w_player_anim_counter)
  and a
  ld a, $12
  jp z, .frame
  ld a, $13
  jp .frame
.probe_right:
  call probe_facing_side
  and a
  ld a, (w_swim_slow)             ; at 4FCE: the right step
  ret nz                          ; a wall
  and a
  jp z, .move_right
  ldh a, (h_frame_tick)
  and 3
  ret nz
.move_right:
  ld b, 1
  jp shift_player_right
.left:
  ld a, (w_player_facing)
  and a
  jp z, .probe_left
  ld a, 0
  ld (w_player_facing), a
  ld a, (w_player_anim_counter)
  cp 0
  ld a, $10
  jp z, .frame
  ld a, $11
.frame:
  ld (w_player_frame), a
  ret
  ds 2
.probe_left:
  call probe_facing_side
  and a
  ld a, (w_swim_slow)             ; at 5002: the left step
  ret nz                          ; a wall
  and a
  jp z, .move_left
  ldh a, (h_frame_tick)
  and 3
  ret nz
.move_left:
  ld b, 1
  jp shift_player_left

; Held by an object: six qualifying presses (A, B or the direction away from
; the facing), each within 32 frames of the last, break free, unless bit 4 of
; w_player_held forbids it; the object may let go. Each press turns him about.
; (The mask set before the facing is read, the shake's branch forms, the
; count through A, the release at the end with jumps to it and the spare
; bytes keep the instructions where the translated entries lie.)
  org $5123
held_in_water_state:
  ld a, (w_player_held)
  and a
  jr z, animate_held_in_water.let_go
  bit 4, a
  jr nz, animate_held_in_water
  ld b, PAD_A | PAD_B | PAD_RIGHT
  ld a, (w_player_facing)
  and a
  jr z, .mask
  ld b, PAD_A | PAD_B | PAD_LEFT
.mask:
  ld a, (w_joy_pressed)
  and b
  jr nz, shake_against_hold
  ld hl, w_shake_window           ; at 513D
  dec (hl)
  jr nz, animate_held_in_water
  ld (hl), $20
  ld a, 6
  ld (w_shake_count), a
  ld a, (w_held_turn)
  ld b, a
  ld a, 1
  sub b
  ld (w_player_facing), a
  set_frame_by_facing $1B, $1D
  jr animate_held_in_water
shake_against_hold:
  ld a, $20
  ld (w_shake_window), a
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  ld a, (w_player_facing)
  cp 0
  ld a, $1B
  jp z, .frame
  ld a, $1D
.frame:
  ld (w_player_frame), a
  ld a, (w_shake_count)
  dec a
  ld (w_shake_count), a
  jr nz, animate_held_in_water
.release:
  jp release_from_hold
  ds 2
; Facing 0 shows frames $1B/$1C, facing 1 $1D/$1E.
animate_held_in_water:
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  call animate_two_frames
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  ret
.let_go:
  jp release_from_hold
  ds 8
release_from_hold:
  xor a
  ld (w_player_held), a
  ld (w_shake_count), a
  jp start_swimming_under_water
