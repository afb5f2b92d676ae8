; Type 0x12, the hovering dropper (two variants, 0 and 0x80 in h_obj_work +
; 3, contact kinds 0x0D and 0x0E): it hovers and bobs; with the player below
; it drops, 1 to 4 pixels an update, until the map holds it and climbs back
; 87 pixels. A player it comes down on (w_player_carry_phase of its variant)
; is held under it: after 40 updates it follows the phases that his states
; write, lifts him, holds him at fixed heights or lets him go and flies off.

DROPPER_HOVER   equ $00
DROPPER_DROP    equ $2D
DROPPER_HOLD    equ $2F
DROPPER_CLIMB   equ $2C
DROPPER_FLY_OFF equ $5C

; The first variant's entry and its jump run in the interpreter.
  org $527F
  variant_entries dropper_init, second_dropper_init, dropper_variant_set_up, dropper
  xor a
  ldh (h_obj_motion_index), a
  pair_box
  ld a, 6
  ldh (h_obj_work), a
  ld a, 1
  ld (h_obj_timer), a           ; long form
  ret

; Phase 5 of the hold: the phase 6 of its variant, the player 11 pixels
; below and under its middle.
dropper_hold_phase_5:
  ldh a, (h_pair_variant)
  or 6
  ld (w_player_carry_phase), a
  ld b, $0B
  call dropper_y_above_player
snap_player_x:
  player_x_under_object
  ret

; h_obj_y = w_player_y - B.
dropper_y_above_player:
  object_y_above_player b, ld
  ret

; The hold's first 40 updates.
dropper_hold_count_down:
  dec a
  ldh (h_obj_countdown), a
  ret

; Hovering again after the climb: its own contact kind.
  org $52D8
dropper_hover_again:
  xor a
  ldh (h_obj_state), a
  ldh (h_obj_motion_index), a
  contact_kind_by_variant $0D
  ret

; Phase 4 of the hold: the player let go.
dropper_hold_phase_4:
  ld hl, h_obj_state
  xor a
  ld (w_player_carry_phase), a
  jp dropper_fly_off_start

; Phase 7: the player 21 pixels below.
dropper_hold_phase_7:
  ld b, $15
  jr dropper_y_above_player

; Holding the player, out of the contact pass: after the count the phase's
; action on every update, whatever its variant.
  org $52FC
dropper_hold:
  ld a, $81
  ldh (h_obj_prestep), a
  call hover_frames_step
  ldh a, (h_obj_countdown)
  and a
  jr nz, dropper_hold_count_down
  ld a, (w_player_carry_phase)
  and $0F
  cp 4
  jr z, dropper_hold_phase_4
  cp 5
  jr z, dropper_hold_phase_5
  cp 6
  ret z
  cp 7
  jr z, dropper_hold_phase_7
  cp 8
  jr z, .climb
  ldh a, (h_pair_variant)
  or 2
  ld (w_player_carry_phase), a
.climb:
  ld a, $58
  ldh (h_obj_countdown), a
  ld a, DROPPER_CLIMB
  ld (h_obj_state), a           ; long form
  ret

; A pixel up an update for 87 updates, lifting a player of its variant at
; phase 2; phase 3 lets him go.
dropper_climb:
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, dropper_hover_again
  call hover_frames_step
  ld hl, h_obj_y
  y_one_up_at_hl
  ld a, (w_player_carry_phase)
  and $80
  ld l, low(h_pair_variant)
  cp (hl)
  ret nz
  ld a, (w_player_carry_phase)
  and $0F
  cp 3
  jp z, dropper_let_go
  cp 2
  ret nz
  ld b, 1
  call raise_player_y
  ret

dropper:
  ld hl, h_obj_state
  ld a, (hl)
  and a
  jr z, dropper_hover
  cp DROPPER_DROP
  jp z, dropper_drop
  cp DROPPER_HOLD
  jr z, dropper_hold
  cp DROPPER_CLIMB
  jr z, dropper_climb
  cp DROPPER_FLY_OFF
  jp z, dropper_fly_off
  jp dropper_reactions

; The bob, moving a player it holds (a phase of its variant) with it; phase
; 3 lets him go. Else it drops when the player is below it, within 16
; pixels to either side.
dropper_hover:
  call hover_frames_step
  bob_row_step
  jr nz, .advance
  bob_row_restart
  jr .move
.advance:
  inc (hl)
.move:
  ld b, a
  ld l, low(h_obj_y)
  add (hl)
  ld (hl+), a
  bit 7, b
  jp nz, .up                    ; long form
  jr nc, @ + 3
  inc (hl)
  ld a, (w_player_carry_phase)
  own_carry_phase_or .below
  cp 3
  jp z, dropper_let_go
  call lower_player_y
  ret
.up:
  jr c, @ + 3
  dec (hl)
  ld a, (w_player_carry_phase)
  own_carry_phase_or .below
  cp 3
  jp z, dropper_let_go
  ld a, b
  cpl
  inc a
  ld b, a
  call raise_player_y
  ret
.below:
  ld a, (w_player_screen_x)
  add $2A
  ld b, a
  ldh a, (h_obj_screen_x)
  add $22
  sub b
  add $10
  cp $20
  ret nc
  ld a, (w_player_screen_y)
  add $2A
  ld b, a
  ldh a, (h_obj_screen_y)
  add $2A
  cp b
  ret nc
  ld hl, h_obj_state
  ld (hl), DROPPER_DROP
  xor a
  ldh (h_obj_motion_index), a
  ld a, $0B
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_box + 1), a
  ld a, $55
  ldh (h_sfx_request + 1), a
  ret

; The player let go (H = 0xFF), and the fly-off.
  org $5411
dropper_let_go:
  xor a
  ld (w_player_carry_phase), a
  ld l, low(h_obj_state)
  jp dropper_fly_off_start

; The drop: a phase of its variant catches the player; else the fall row's
; step and the landing query at its position, which a block that sets
; w_query_special_tile does not end. Landed, it climbs back.
dropper_drop:
  ld a, (w_player_carry_phase)
  own_carry_phase_or .fall
  ld l, low(h_obj_countdown)
  count_and_state $28, DROPPER_HOLD
  ld a, (w_alt_tileset_active)
  and a
  ld b, $1A
  jr z, @ + 4
  ld b, 7
  call dropper_y_above_player
  call snap_player_x
  ld a, -7 & $FF
  ldh (h_obj_box + 1), a
  ret
.fall:
  next_row_step fall_steps
  ld l, low(h_obj_y)
  add (hl)
  ld (hl+), a
  jr nc, @ + 3
  inc (hl)
  query_at_object
  xor a
  ld (w_query_special_tile), a
  call query_block_mode_02
  and a
  ret z
  ld a, (w_query_special_tile)
  and a
  ret nz
  y_from_query
  ld hl, h_obj_countdown
  count_and_state $58, DROPPER_CLIMB
  ld l, low(h_obj_props)
  set_contact_kind_at_hl $10
  ld l, low(h_obj_box + 1)
  ld (hl), -7 & $FF
  ret

  org $54BE
dropper_reactions:
  pair_reactions dropper_fly_off_start

; Flying off (HL = h_obj_state), out of the contact pass; on the alternate
; tile set hovering again once it is above screen Y 0x30.
dropper_fly_off_start:
  ld (hl), DROPPER_FLY_OFF
  fly_off_set_up
dropper_fly_off:
  fly_off_sound_and_prestep
  call three_frame_cycle
  call upward_step
  ld a, (w_alt_tileset_active)
  and a
  ret z
  ldh a, (h_obj_screen_y)
  cp $30
  ret nc
  ld a, -7 & $FF
  ldh (h_obj_box + 1), a
  ld a, 6
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  jp dropper_hover_again
