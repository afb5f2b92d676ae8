; Swimming under water (the body of state 0x17) and at the surface (of states
; 0x18 and 0x19), and the start of floating at the surface (state 0x18).

; B dashes the held way and A upwards (B first); with no direction held the
; player rises a pixel every second frame up to the surface, else moves a
; pixel a frame, sideways on odd frames and up or down on even ones.
  org $633C
swim_under_water:
  ld a, (w_joy_pressed)
  bit 1, a                        ; B
  jr nz, start_swim_dash_held
  bit 0, a                        ; A
  jr nz, start_swim_dash_up
  ld a, (w_joy_held)
  and $F0
  jr nz, .direction_held
  call check_player_contact       ; the head
  and a
  jr z, .below_surface
  ld a, $40
  ld (w_swim_blocked), a
  ret
; The point 12 pixels above the feet, the distance in B: this keeps the
; instructions where the translated entries expect them.
.below_surface:
  ld b, $0C
  ld hl, w_player_y + 1
  ld a, (hl-)
  sub b
  ldh (h_query_y + 1), a
  ld a, (hl+)
  sbc 0
  ldh (h_query_y), a
  inc hl
  ld a, (hl+)
  ldh (h_query_x), a
  ld a, (hl)
  ldh (h_query_x + 1), a
  call probe_into_game_ram
  ld a, (w_in_water)
  and a
  jp z, start_floating_at_surface
  ldh a, (h_frame_tick)
  and 1
  ret nz
  ld b, 1
  call shift_player_up
  ret
.direction_held:
  call animate_swimming           ; at 6384
  ldh a, (h_frame_tick)
  and 1
  jr z, swim_vertically
  ld a, (w_joy_held)
  bit 4, a                        ; Right
  ld a, 1
  jr nz, turn_to_swim
  ld a, (w_joy_held)
  bit 5, a                        ; Left
  ret z                           ; (A is not read after the return)
  ld a, 0
  jr turn_to_swim

; Facing A: a turn takes the frame's move.
  org $63A9
turn_to_swim:
  ld hl, w_player_facing
  cp (hl)
  jr z, swim_sideways
  ld (hl), a
  and a
  ld a, $14
  jr z, .frame
  ld a, $17
.frame:
  ld (w_player_frame), a
  xor a
  ld (w_player_anim_counter), a
  ret

; The step ahead, unless a wall blocks it (its bit set alone). Slowed, it is
; taken on one frame in four: the odd frames with h_frame_tick AND 3 = 1.
  org $63BF
swim_sideways:
  call probe_facing_side
  and a
  jr z, .free
  ld a, (w_player_facing)
  and a
  ld a, $20
  jr z, .blocked
  ld a, $10
.blocked:
  ld (w_swim_blocked), a
  ret
.free:
  ld a, (w_swim_slow)
  and a
  jr z, .step
  ldh a, (h_frame_tick)
  and 3
  cp 1
  ret nz
.step:
  ld b, 1
  ld a, (w_player_facing)
  nop                             ; spacer: what follows at its address
  jr @ + 2                        ; spacer: what follows at its address
  and a
  jr @ + 2                        ; spacer: what follows at its address
  jp z, shift_player_left
  jr @ + 2                        ; spacer: what follows at its address
  jp shift_player_right

  org $63F6
swim_vertically:
  ld a, (w_joy_held)
  bit 6, a                        ; Up
  jp nz, swim_up
  bit 7, a                        ; Down
  jp nz, swim_down
  ret

; Down onto the floor he stands on it, the way down blocked.
  org $640C
swim_down:
  call probe_position_then_above  ; ground under the feet
  and a
  jr z, .free                     ; short form: what follows at its address
  snap_to_ground ldh, ldh
  ld a, $80
  ld (w_swim_blocked), a
  ret
.free:
  nop                             ; spacer: what follows at its address
  ld b, 1
  call shift_player_down
  ret

; Up unless the head is blocked (no bit set); out of the water to the surface.
  org $6429
swim_up:
  call check_player_contact       ; the head
  and a
  ret nz
  set_query_above_feet $0C
  call probe_into_game_ram
  ld a, (w_in_water)
  and a
  jr z, start_floating_at_surface
  ld b, 1
  call shift_player_up
  ret

; State 0x18 with the standing box; from 6452 the bobbing starts anew.
  org $6452
start_floating_at_surface:
  xor a
  ld (w_surface_bob), a
start_floating_keeping_bob:
  ld a, PLAYER_STATE_AT_SURFACE
  ld (w_player_state), a
  set_player_box BOX_TOP_TALL
  set_anim_table ANIM_POSES
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_swim_dash_count), a
  ld (w_swim_dash_dir), a
  ld (w_ignore_held), a
  end_with_frame_by_facing $10, $12

; A jumps out of the water, B dashes, Down dives.
  org $649B
swim_at_surface:
  ld a, (w_joy_pressed)
  bit 0, a                        ; A
  jp nz, jump_out_of_water
  bit 1, a                        ; B
  jr nz, start_surface_dash
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jp nz, start_swimming_under_water
  ret
