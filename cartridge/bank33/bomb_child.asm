; The bomb child's handlers: the descent of its first 80 frames, then the
; main handler with its window check, its fuse and the state dispatch; the
; two explosions and the vanishing after them.

; A pixel down a frame; on the 80th frame the main handler takes over.
  org $7962
bomb_descent:
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, y_plus_one
  ld a, low(bomb_main)
  ldh (h_obj_handler), a
  ld a, high(bomb_main)
  ldh (h_obj_handler + 1), a
  ret

; A = 0: the slot is freed.
bomb_release:
  ldh (h_obj_flags), a
  ret

; The fuse burnt out: a blast child below, and the player lets go of
; whatever he carries.
bomb_fuse_end:
  ld a, $81
  ldh (h_obj_prestep), a
  xor a
  ldh (h_player_submode), a
  explosion fuse_blast_record

; Outside the window the slot is freed. A burning fuse counts down, flashing
; the bomb for its last 119 frames; then the state's routine.
bomb_main:
  ldh a, (h_obj_flags)
  and 1 << OBJ_IN_WINDOW
  jr z, bomb_release
  ld hl, h_obj_substate
  ld a, (hl)
  and a
  jr z, .dispatch
  dec (hl)
  jr z, bomb_fuse_end
  cp BOMB_FUSE_FLASH_FROM
  jr nc, .dispatch
  ldh a, (h_frame_tick)
  and 3
  jr nz, .toggle
  ld l, low(h_obj_attr)
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld a, (hl)
  cp BOMB_ATTR
  ld a, BOMB_FLASH_ATTR
  jr z, .flashed
  ld a, BOMB_ATTR
  jr .flashed
.monochrome:
  ld a, BOMB_FLASH_ATTR
  xor (hl)
.flashed:
  ld (hl), a
  ld a, SFX_BOMB_FUSE
  ld (h_sfx_request + 1), a     ; long form
.toggle:
  ld l, low(h_obj_timer)
  dec (hl)
  jr nz, .dispatch
  ld a, BOMB_FLASH_TOGGLE
  ld (hl), a
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
.dispatch:
  ldh a, (h_obj_state)
  rst $28
  dw bomb_choose_run                                                  ; 00
  dw bomb_settle, bomb_settle, bomb_settle                            ; 01-03
  dw bomb_knocked_out_right, bomb_knocked_out_left                    ; 04-05
  dw bomb_lifted_right, bomb_lifted_left                              ; 06-07
  dw bomb_stunned_right, bomb_stunned_left, bomb_stunned_away         ; 08-0A
  dw bomb_settle, bomb_settle, bomb_settle                            ; 0B-0D
  dw bomb_settle, bomb_settle, bomb_settle, bomb_settle               ; 0E-11
  dw bomb_hop_set_up, bomb_settle                                     ; 12-13
  dw bomb_fall_turn_left, bomb_fall_turn_right                        ; 14-15
  dw bomb_slide_left_set_up, bomb_slide_right_set_up                  ; 16-17
  dw bomb_carried_left_set_up, bomb_carried_right_set_up              ; 18-19
  dw bomb_settle, bomb_settle, bomb_settle                            ; 1A-1C
  dw bomb_settle, bomb_settle, bomb_settle                            ; 1D-1F
  dw knock_back_left_weak, knock_back_right_weak                      ; 20-21
  dw knock_back_left_medium, knock_back_right_medium                  ; 22-23
  dw knock_back_left_strong, knock_back_right_strong                  ; 24-25
  dw set_up_fall_left, set_up_fall_right                              ; 26-27
  dw bomb_exploded, bomb_exploded                                     ; 28-29
  dw bomb_sway_set_up, bomb_aim, bomb_settle                          ; 2A-2C
  dw bomb_drop, bomb_on_the_ground                                    ; 2D-2E
  dw bomb_settle, bomb_settle, bomb_rest, bomb_settle, bomb_settle    ; 2F-33
  dw drift_right, drift_left                                          ; 34-35
  dw bomb_lift_right, bomb_lift_left                                  ; 36-37
  dw knock_back_right_medium_step, knock_back_left_medium_step        ; 38-39
  dw bomb_settle, bomb_settle, bomb_settle, bomb_settle               ; 3A-3D
  dw bomb_settle, bomb_settle, bomb_settle, bomb_settle               ; 3E-41
  dw bomb_hop, bomb_settle                                            ; 42-43
  dw fall_left_step, fall_right_step                                  ; 44-45
  dw bomb_slide_left, bomb_slide_right                                ; 46-47
  dw bomb_carried_left, bomb_carried_right                            ; 48-49
  dw hold_for_throw_right, hold_for_throw_left                        ; 4A-4B
  dw bomb_thrown_high_left, bomb_thrown_high_right                    ; 4C-4D
  dw bomb_thrown_left, bomb_thrown_right                              ; 4E-4F
  dw knock_back_left_weak_step, knock_back_right_weak_step            ; 50-51
  dw knock_back_left_medium_step, knock_back_right_medium_step        ; 52-53
  dw knock_back_left_strong_step, knock_back_right_strong_step        ; 54-55
  dw fall_left_step, fall_right_step                                  ; 56-57
  dw bomb_vanishing, bomb_settle                                      ; 58-59
  dw bomb_swaying, bomb_gliding, bomb_settle                          ; 5A-5C

; A thrown object hit it, or it was thrown into a heavy one: a blast child
; beside it.
  org $7BC1
bomb_exploded:
  ld a, $81
  ldh (h_obj_prestep), a
  explosion struck_bomb_blast_record

; Still drawn, out of the contact pass, for 16 frames; then the slot is
; freed.
  org $7BD5
bomb_vanishing:
  wait_out_of_contact_then_free
  ret
