; The swimming dash (state 0x21, and the surface dash of state 0x19): its
; starts, its frame steps and moves, and the stroke table that paces it.

SFX_SWIM_DASH equ $10

; B = the stroke of the dash's frame.
stroke_of_dash_frame macro
  ld a, (w_swim_dash_count)
  ld e, a
  ld d, 0
  ld hl, swim_dash_strokes
  add hl, de
  ld b, (hl)
  endm

; Under water the dash needs no B until its animation clears w_ignore_held;
; it goes the way of w_swim_dash_dir (Left over Right), else the facing's.
  org $6299
start_swim_dash:
  ld a, 1
  ld (w_ignore_held), a
  call enter_swim_dash_state
  ld a, (w_swim_dash_dir)
  and a
  jr z, dash_the_facing_way
  bit 5, a                        ; Left
  jr nz, dash_facing_left
  bit 4, a                        ; Right
  jr nz, dash_facing_right
  end_with_frame_by_facing $14, $17

; No direction held: the facing's.
dash_the_facing_way:
  ld a, (w_player_facing)
  and a
  jp z, .left                     ; long form: what follows at its address
  ld a, $10
  ld (w_swim_dash_dir), a
  jr dash_facing_right
.left:
  ld a, $20
  ld (w_swim_dash_dir), a
dash_facing_left:
  xor a
  ld (w_player_facing), a
  ld a, $14
  ld (w_player_frame), a
  ret
dash_facing_right:
  ld a, 1
  ld (w_player_facing), a
  ld a, $17
  ld (w_player_frame), a
  ret

enter_swim_dash_state:
  xor a
  ld (h_sfx_request), a           ; long form: what follows at its address
  ld a, SFX_SWIM_DASH
  ld (h_sfx_request + 1), a
  ld a, PLAYER_STATE_SWIM_DASH
  ld (w_player_state), a
  set_player_box BOX_TOP_LOW
  nop                             ; spacer: what follows at its address
  jr @ + 2                        ; spacer: what follows at its address
  set_anim_table ANIM_POSES
  jr @ + 2                        ; spacer: what follows at its address
  xor a
  jr @ + 2                        ; spacer: what follows at its address
  ld (w_player_anim_counter), a
  jr @ + 2                        ; spacer: what follows at its address
  ld (w_swim_dash_count), a
  nop                             ; spacer: what follows at its address
  jr @ + 2                        ; spacer: what follows at its address
  ret

  org $6329
start_swim_dash_up:
  ld a, $40
  ld (w_swim_dash_dir), a
  jp start_swim_dash
  org $6331
start_swim_dash_held:
  ld a, (w_joy_held)
  and $F0
  ld (w_swim_dash_dir), a
  jp start_swim_dash

; From the surface only Left and Right count (Right over Left), and B must be
; held from the first frame. The set-up and the facing's tails are its own,
; written out where the translated entries expect their instructions.
  org $64B0
start_surface_dash:
  ld a, (w_joy_held)
  and PAD_RIGHT | PAD_LEFT
  ld (w_swim_dash_dir), a
  xor a
  ld (h_sfx_request), a
  ld a, SFX_SWIM_DASH
  ldh (h_sfx_request + 1), a
  ld a, PLAYER_STATE_SWIM_DASH
  ld (w_player_state), a
  set_player_box BOX_TOP_LOW
  set_anim_table ANIM_POSES
  xor a
  ld (w_player_anim_counter), a
  ld (w_swim_dash_count), a
  ld a, (w_swim_dash_dir)
  and a
  jr nz, .direction
  ld a, (w_player_facing)
  and a
  jr z, .facing_left
  ld a, PAD_RIGHT
  ld (w_swim_dash_dir), a
  ld a, 1
  ld (w_player_facing), a
  ld a, $17
  ld (w_player_frame), a
  ret
.facing_left:
  ld a, PAD_LEFT
  ld (w_swim_dash_dir), a
  xor a
  ld (w_player_facing), a
  ld a, $14
  ld (w_player_frame), a
  ret
.direction:
  bit 4, a                        ; Right
  jr z, .left
  ld a, 1
  ld (w_player_facing), a
  ld a, $17
  ld (w_player_frame), a
  ret
.left:
  xor a
  ld (w_player_facing), a
  ld a, $14
  ld (w_player_frame), a
  ret

; The surface dash: 39 frames sideways, then floating.
  org $6538
step_surface_dash:
  ld hl, w_swim_dash_count
  inc (hl)
  ld a, (hl)
  cp $28
  jr nz, .move
  ld (hl), 0
  jp start_floating_keeping_bob
.move:
  ld a, (w_swim_dash_dir)
  bit 4, a                        ; right
  jr nz, swim_dash_right
  bit 5, a                        ; left
  jr nz, swim_dash_left
  ret

; The dash of state 0x21: 39 frames, fewer when B is let go once no longer
; ignored; the first direction bit of right, left, up, down decides.
  org $6552
step_swim_dash:
  ld hl, w_swim_dash_count
  inc (hl)
  ld a, (hl)
  cp $28
  jr nz, .held
  ld (hl), 0
  jp start_swimming_under_water
.held:
  ld a, (w_ignore_held)
  and a
  jr nz, .move
  ld a, (w_joy_held)
  bit 1, a                        ; B
  jp z, start_swimming_under_water
.move:
  ld a, (w_swim_dash_dir)
  bit 4, a
  jr nz, swim_dash_right
  bit 5, a
  jr nz, swim_dash_left
  bit 6, a
  jp nz, swim_stroke_up
  bit 7, a
  jp nz, swim_stroke_down
  ret

; Sideways by the stroke, then the dash's own vertical stroke, else the held
; Up or Down; a wall stops the stroke with its bit alone.
  org $6584
swim_dash_right:
  call probe_right_side
  and a
  jr z, .free
  ld a, $10
  ld (w_swim_blocked), a
  jr follow_dpad_vertically
.free:
  stroke_of_dash_frame
  call shift_player_right
  ld a, (w_swim_dash_dir)
  bit 6, a
  jp nz, swim_stroke_up
  bit 7, a
  jp nz, swim_stroke_down
  jr follow_dpad_vertically

  org $65AE
swim_dash_left:
  call probe_left_side
  and a
  jr z, .free
  ld a, $20
  ld (w_swim_blocked), a
  jr follow_dpad_vertically
.free:
  stroke_of_dash_frame
  call shift_player_left
  ld a, (w_swim_dash_dir)
  bit 6, a
  jp nz, swim_stroke_up
  bit 7, a
  jp nz, swim_stroke_down

; A pixel down or up by the held d-pad, Down first.
  org $65D6
follow_dpad_vertically:
  ld a, (w_joy_held)
  bit 7, a                        ; Down
  jr nz, dpad_step_down
  bit 6, a                        ; Up
  ret z
  call check_player_contact       ; the head, at 65E0
  and a
  jr nz, dpad_blocked_up
  set_query_above_feet $0C
  call probe_into_game_ram
  ld a, (w_in_water)
  and a                           ; at 6601
  jp z, start_floating_at_surface
  ld b, 1
  call shift_player_up
  ret

  org $660B
dpad_blocked_up:
  ld hl, w_swim_blocked
  set 6, (hl)
  ret

  org $6611
dpad_step_down:
  call probe_position_then_above  ; ground under the feet
  and a
  jr z, .free
  ld hl, w_swim_blocked
  set 7, (hl)
  ret
.free:
  ld b, 1
  call shift_player_down
  ret

; The dash's own strokes by the table; the downward one never looks for water.
  org $6623
swim_stroke_down:
  call probe_position_then_above
  and a
  jr z, .free
  ld hl, w_swim_blocked
  set 7, (hl)
  ret
.free:
; The stroke of the frame (the table lies in one page): this shorter lookup
; keeps the call where the translated entries expect it.
  ld a, (w_swim_dash_count)
  add low(swim_dash_strokes)
  ld l, a
  ld h, high(swim_dash_strokes)
  ld b, (hl)
  call shift_player_down
  ret

; Blocked upwards, the dash ends in the water entry's sinking from its
; counter 8; out of the water, at the surface.
  org $663E
swim_stroke_up:
  call check_player_contact       ; the head
  and a
  jr nz, .blocked
  set_query_above_feet $0C
  call probe_into_game_ram
  ld a, (w_in_water)
  and a
  jp z, start_floating_at_surface
  stroke_of_dash_frame
  call shift_player_up
  ret
.blocked:
  ld hl, w_swim_blocked
  set 6, (hl)
  jp enter_state_16_at_counter_8  ; at 6677

; Pixels a frame by w_swim_dash_count.
  org $667A
swim_dash_strokes:
  db 1, 1
  db 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2
  db 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
  db 0, 0, 0
