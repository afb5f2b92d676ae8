; Object type 0x19, the charging patroller (template 3E:440D): it walks to
; and fro a pixel every other update, turning for a moment at walls and
; after 120 steps; a player level with it and ahead within 64 pixels makes
; it wait 30 updates and charge at two pixels an update with its sound.
; Touched on its back (or while turning) it dashes away, from above it runs
; from the player, from below it rises while the blocks above let it. It
; never changes its handler, spawns nothing and never frees its slot.

  org $6960
charging_patroller:
  ldh a, (h_obj_state)
  and a
  jr nz, charging_patroller_in_state
  ldh a, (h_obj_substate)
  rst $28
charging_patroller_substates:
  dw charging_patroller_start, charging_patroller_start, charging_patroller_start, charging_patroller_start ; 00
  dw charging_patroller_dash_right_set_up, charging_patroller_dash_left_set_up                              ; 04
  dw charging_patroller_run_away_set_up, charging_patroller_rise_set_up                                     ; 06
  dw charging_patroller_walk_left_set_up, charging_patroller_walk_right_set_up                              ; 08
  dw charging_patroller_start, charging_patroller_start                                                     ; 0A
  dw charging_patroller_wait_left, charging_patroller_wait_right                                            ; 0C
  dw charging_patroller_turn_after_left, charging_patroller_turn_after_right                                ; 0E
  dw charging_patroller_start, charging_patroller_start, charging_patroller_start, charging_patroller_start ; 10
  dw charging_patroller_dashing_right, charging_patroller_dashing_left                                      ; 14
  dw charging_patroller_start, charging_patroller_rising                                                    ; 16
  dw charging_patroller_walking_left, charging_patroller_walking_right                                      ; 18
  dw charging_patroller_start, charging_patroller_start                                                     ; 1A
  dw charging_patroller_charging_left, charging_patroller_charging_right                                    ; 1C
  dw charging_patroller_turning_to_right, charging_patroller_turning_to_left                                ; 1E

; The states stored from outside: 0x0C and 0x0B turn it, any other holds it
; still.
charging_patroller_in_state:
  cp $0C
  jr z, charging_patroller_turn_after_right
  cp $0B
  jr z, charging_patroller_turn_after_left
  ret

; The turns after walking left (frames 8/9) and right (0x10/0x11), then the
; walk the other way.
charging_patroller_turn_after_left:
  ld a, $1E
  ldh (h_obj_substate), a
  ld a, 8
  ldh (h_obj_frame), a
  jr charging_patroller_turn_set_up

  org $69C1
charging_patroller_turning_to_right:
  patroller_turning 9

charging_patroller_turn_after_right:
  ld a, $1F
  ldh (h_obj_substate), a
  ld a, $10
  ldh (h_obj_frame), a
charging_patroller_turn_set_up:
  patroller_turn_set_up

  org $69EE
charging_patroller_turning_to_left:
  patroller_turning 8

; Substates 0x00-0x03 and every one without a role of its own: the box, and
; the walk the way it faces.
  org $69FE
charging_patroller_start:
  set_box_sides -8 & $FF, 7
  ldh a, (h_obj_counter_flags)
  bit OBJ_FACING_BIT, a
  jr nz, .right
  xor a
  ldh (h_obj_frame), a
  ld a, 8
  ldh (h_obj_substate), a
  ret
.right:
  ld a, 4
  ldh (h_obj_frame), a
  ld a, 9
  ldh (h_obj_substate), a
  ret

; The walks: the set-up runs the first step in the same update.
  org $6A1E
charging_patroller_walk_left_set_up:
  patroller_walk_set_up $18, res, 0

  org $6A3B
charging_patroller_walking_left:
  patroller_sight nc, $40, $0C
  patroller_walk patroller_pixel_left, -8, $0E

  org $6A9D
charging_patroller_walk_right_set_up:
  patroller_walk_set_up $19, set, 4

  org $6ABA
charging_patroller_walking_right:
  patroller_sight c, $C0, $0D
  patroller_walk patroller_pixel_right, 7, $0F

; Touched on its left side it dashes right, on its right side left; a
; contact from above runs it away from the player, the longer dash.
  org $6B1A
charging_patroller_dash_right_set_up:
  patroller_dash_set_up set, 4, $14

  org $6B38
charging_patroller_dashing_right:
  patroller_dash 7, add, adc, $0F

  org $6B71
charging_patroller_dash_left_set_up:
  patroller_dash_set_up res, 0, $15

  org $6B8F
charging_patroller_dashing_left:
  patroller_dash -8, sub, sbc, $0E

; Left of the player by the screen X positions plus 0x2A it runs left; level
; with him or right of him it runs right.
  org $6BC8
charging_patroller_run_away_set_up:
  compare_with_player_x
  ld hl, h_obj_counter_flags
  jr nc, .right
  res OBJ_FACING_BIT, (hl)
  ld b, $15
  xor a
  jr .run
.right:
  set OBJ_FACING_BIT, (hl)
  ld b, $14
  ld a, 4
.run:
  ldh (h_obj_frame), a
  ld a, b
  ldh (h_obj_substate), a
  ldh a, (h_obj_props)
  and $C0
  or PATROLLER_KIND
  ldh (h_obj_props), a
  ld a, $24
  ldh (h_obj_countdown), a
  ld a, 5
  ldh (h_obj_timer), a
  ret

; Touched from below: it rises, out of the contact pass for 31 updates, for
; as long as the blocks above let it; 60 blocked updates in all end the rise
; in a dash the way it faces.
  org $6BFB
charging_patroller_rise_set_up:
  frame_for_facing $0C, $0E
  ldh a, (h_obj_props)
  and $C0
  or PATROLLER_TURNING_KIND
  ldh (h_obj_props), a
  ld a, $17
  ldh (h_obj_substate), a
  ld a, $3C
  ldh (h_obj_countdown), a
  ld a, $0B
  ldh (h_obj_timer), a
  ld a, $9F
  ldh (h_obj_prestep), a
  ret

; The way up is free where both ceiling queries, 12 pixels above its feet
; and 8 left and 7 right, find nothing and the first one has found a marked
; block; it then rises a pixel on odd ticks.
  org $6C23
charging_patroller_rising:
  ld a, $0B
  call toggle_frame_bit
  ld hl, h_obj_y
  probe_from_hl -12, -8
  call query_block_mode_08
  and a
  jr nz, .blocked
  ld a, (w_query_special)
  and a
  jr z, .blocked
  ld hl, h_obj_y
  probe_from_hl -12, 7
  call query_block_mode_08
  and a
  jr nz, .blocked
  ldh a, (h_frame_tick)
  rra
  ret nc
  one_less_and_return h_obj_y
.blocked:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ldh a, (h_obj_counter_flags)
  rlca
  sbc a
  add 5
  ldh (h_obj_substate), a
  ret

; The charges, seen from a walk.
  org $6C8A
charging_patroller_wait_left:
  patroller_wait $1C, 2

  org $6C9F
charging_patroller_charging_left:
  patroller_charge -8, sub, dec, 8, $0E

  org $6CED
charging_patroller_wait_right:
  patroller_wait $1D, 6

  org $6D02
charging_patroller_charging_right:
  patroller_charge 7, add, inc, 9, $0F
