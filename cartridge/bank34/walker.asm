; The walker of types 0x40 and 0x41: its first update, the main handler with
; the alarm song, the blink after a hit and the state table, the colours of
; its hits left and the shake of its landings. Its moves are in
; walker_moves.asm, its reactions in walker_reactions.asm.

  org $4258
heavy_walker_init:
  ld a, $81
  ldh (h_obj_prestep), a
  set_object_handler heavy_walker
  ld a, 1
  ldh (h_heavy_walker_first_landing), a ; the first landing shakes nothing
  ret

  org $426A
heavy_walker:
  ldh a, (h_kqv_flag)
  and a
  jr z, .song
  call heavy_walker_colours
.song:
  alarm_song_check .blink
.blink:
  ld hl, h_obj_substate
  ld a, (hl)
  and a
  jr z, .by_state
  dec (hl)
  jr nz, .blinking
  ld a, 5
  ldh (h_obj_attr), a
  jr .by_state
.blinking:
  ld a, (hl)
  cp $28
  jr nz, .every_fourth
  ld a, $7C
  ldh (h_sfx_request + 1), a
  jr .toggle
.every_fourth:
  and 3
  jr nz, .by_state
.toggle:
  ld hl, h_obj_attr
  flash_attribute_at_hl
.by_state:
  ldh a, (h_obj_state)
  rst $28
heavy_walker_states:
  dw heavy_walker_fall_start, heavy_walker_walk_set_up                                ; 00
  dw heavy_walker_pushed_right, heavy_walker_pushed_left                              ; 02
  dw heavy_walker_knocked_right, heavy_walker_knocked_left                            ; 04
  dw heavy_walker_lift_right, heavy_walker_lift_left                                  ; 06
  dw heavy_walker_knocked_right, heavy_walker_knocked_left, heavy_walker_hit          ; 08
  dw heavy_walker_slide_right_set_up, heavy_walker_slide_left_set_up                  ; 0B
  dw heavy_walker_fall_start, heavy_walker_fall_start                                 ; 0D
  dw heavy_walker_stun_set_up, heavy_walker_recovery_set_up                           ; 0F
  dw heavy_walker_ledge_set_up, heavy_walker_drop_set_up, heavy_walker_turn_set_up    ; 11
  dw heavy_walker_fall_left_set_up, heavy_walker_fall_right_set_up                    ; 14
  dw heavy_walker_slide_left_after_set_up, heavy_walker_slide_right_after_set_up      ; 16
  dw heavy_walker_held_left_set_up, heavy_walker_held_right_set_up                    ; 18
  shared_hop_entries                                                          ; 1A
  dw heavy_walker_fall_start, heavy_walker_fall_start, heavy_walker_fall_start        ; 1D
  dw knock_back_left_weak, knock_back_right_weak                                      ; 20
  dw heavy_walker_heavy_landing_left, heavy_walker_heavy_landing_right                ; 22
  dw heavy_walker_heavy_landing_left, heavy_walker_heavy_landing_right                ; 24
  shared_flight_entries                                                       ; 26
  dw heavy_walker_struck_left, heavy_walker_struck_right                              ; 28
  dw heavy_walker_fall_start, heavy_walker_fall_start, heavy_walker_fall_start        ; 2A
  dw heavy_walker_fall_start, heavy_walker_fall_start, heavy_walker_fall_start        ; 2D
  dw heavy_walker_falling, heavy_walker_walking                                       ; 30
  shared_bumped_entries                                                       ; 32
  dw heavy_walker_fall_start, heavy_walker_fall_start                                 ; 34
  dw heavy_walker_lifted_right, heavy_walker_lifted_left                              ; 36
  dw knock_back_right_medium_step, knock_back_left_medium_step                        ; 38
  dw heavy_walker_defeated                                                            ; 3A
  dw heavy_walker_sliding_right, heavy_walker_sliding_left                            ; 3B
  dw heavy_walker_fall_start, heavy_walker_fall_start                                 ; 3D
  dw heavy_walker_stunned, heavy_walker_recovery_hop, heavy_walker_ledge_falling      ; 3F
  dw heavy_walker_dropped, heavy_walker_turning                                       ; 42
  shared_flight_steps                                                         ; 44
  dw heavy_walker_sliding_left_after, heavy_walker_sliding_right_after                ; 46
  dw heavy_walker_held_left, heavy_walker_held_right                                  ; 48
  shared_throw_entries                                                        ; 4A
  shared_rise_steps                                                           ; 50
  dw heavy_walker_fall_start, heavy_walker_fall_start, heavy_walker_fall_start        ; 58
  dw heavy_walker_fall_start, heavy_walker_fall_start                                 ; 5B

; The landing shake: its sound in any case, the ground's shake unless one
; runs already.
  org $4913
heavy_walker_landing_shake:
  ld a, HEAVY_WALKER_LANDING_SFX
  ldh (h_sfx_request + 1), a
  ld b, $10
  jp start_effect_countdown

; The colour model's colours 1 and 2 of object palette 5 by the hits left:
; white and green from 9, white and yellow from 7, white and blue from 5,
; white and magenta from 3, yellow and red below; written at the start of
; an HBlank (which keeps BC and DE).
  org $491D
heavy_walker_colours:
  ldh a, (h_obj_counter_flags)
  and $0F
  ld bc, $7FFF
  ld de, $03E0
  cp 9
  jr nc, .write
  ld de, $7FE0
  cp 7
  jr nc, .write
  ld de, $7C00
  cp 5
  jr nc, .write
  ld de, $7C1F
  cp 3
  jr nc, .write
  ld bc, $03FF
  ld de, $001F
.write:
  call wait_hblank
  ld a, $80 | $2A
  ldh (rOCPS), a
  ld a, c
  ldh (rOCPD), a
  ld a, b
  ldh (rOCPD), a
  ld a, e
  ldh (rOCPD), a
  ld a, d
  ldh (rOCPD), a
  ret
