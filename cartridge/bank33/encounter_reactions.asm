; The encounter's reaction handler and its children (object type 0x36).

ENCOUNTER_CHILD_TOGGLE equ 7          ; frames between the children's pictures
ENCOUNTER_CHILD_RISING equ 2          ; h_obj_substate of a child's bounce
ENCOUNTER_CHILD_FALLING equ 4
ENCOUNTER_CHILD_RISE_FRAMES equ 8
ENCOUNTER_CHILD_SPEED equ 2           ; pixels a frame once it has landed
ENCOUNTER_CHILD_FIRST_DROP equ 2      ; pixels a frame of its first fall

; The children that the launch throws: one moves right, one left, by the
; speed in h_obj_speed; they drop to the floor, then bounce along it until
; the object system's despawn window frees them.
  org $5263
encounter_child_right:
  call x_plus_speed
  jr encounter_child_step
encounter_child_left:
  call x_minus_speed
encounter_child_step:
  ld a, ENCOUNTER_CHILD_TOGGLE
  call two_frame_toggle
  ldh a, (h_obj_substate)
  cp ENCOUNTER_CHILD_RISING
  jr z, encounter_child_rise_step
  cp ENCOUNTER_CHILD_FALLING
  jp z, encounter_child_fall
; The first fall, from the launch to the first floor, in steps of 2 pixels.
  ld hl, h_obj_flags
  set 3, (hl)
  query_at_object
  call query_block_mode_01
  and a
  jr nz, encounter_child_landing
  ld hl, h_obj_y
  ld a, (hl)
  add a, ENCOUNTER_CHILD_FIRST_DROP
  ld (hl+), a
  ret nc
  inc (hl)
  ret

; On the floor: the bounce's rise starts, at the child's slower speed.
encounter_child_landing:
  object_y_from_query_through_hl
  ld hl, h_obj_countdown
  ld (hl), ENCOUNTER_CHILD_RISE_FRAMES
  inc l
  inc l
  ld (hl), ENCOUNTER_CHILD_SPEED
  inc l
  ld (hl), 0
  ld a, ENCOUNTER_CHILD_RISING
  ldh (h_obj_substate), a
  ret

; The bounce's rise for 7 frames, then the fall from the top.
encounter_child_rise_step:
  ldh a, (h_obj_countdown)
  dec a
  ldh (h_obj_countdown), a
  ld bc, encounter_child_rise
  jp nz, encounter_rise_step
  ldh (h_obj_motion_index), a
  ld a, ENCOUNTER_CHILD_FALLING
  ld hl, h_obj_substate
  ld (hl), a
  ret

; Falling until the floor.
encounter_child_fall:
  query_at_object
  call query_block_mode_01
  and a
  jp z, encounter_fall_step
  jr encounter_child_landing

; The reaction handler, from a hit until the encounter goes back to its main
; handler or is defeated: the meter, a turn back into the screen at either
; edge, the two-frame animation, then the reaction code in h_obj_state.
; The codes of the shared behaviours knock it about in arcs and hops, carry
; it, hold it and throw it; a hop or a throw that lands on a marked block
; inside the target window is a hit.

ENCOUNTER_EDGE_PRESTEP equ $87        ; out of the contact pass for 7 frames
ENCOUNTER_EDGE_SPEED equ 3
ENCOUNTER_EDGE_ARC_FRAMES equ 7
ENCOUNTER_EVENTS_TO_RETURN equ 4
ENCOUNTER_ARC_RIGHT equ $38
ENCOUNTER_ARC_LEFT equ $39

; A turn at a screen edge (FACING set or res): straight back to the main
; handler while held or at the fourth event, facing into the screen; else a
; strong arc by CODE into the screen through the shared STEP.
edge_turn macro facing, code, step
  ld hl, h_obj_counter_flags
  ldh a, (h_obj_flags)
  bit OBJ_HELD_BIT, a
  jr nz, @ + 31
  ldh a, (h_obj_substate)
  inc a
  ldh (h_obj_substate), a
  cp ENCOUNTER_EVENTS_TO_RETURN
  jr z, @ + 22
  inc l
  ld (hl), code
  inc l
  ld (hl), ENCOUNTER_EDGE_PRESTEP
  ld l, low(h_obj_motion_index)
  ld (hl), 0
  dec l
  ld (hl), ENCOUNTER_EDGE_SPEED
  dec l
  dec l
  ld (hl), ENCOUNTER_EDGE_ARC_FRAMES
  jp step
  facing OBJ_FACING_BIT, (hl)
  jp encounter_back_to_main
  endm

encounter_left_edge_turn:
  edge_turn set, ENCOUNTER_ARC_RIGHT, knock_back_right_strong_step
encounter_right_edge_turn:
  edge_turn res, ENCOUNTER_ARC_LEFT, knock_back_left_strong_step

encounter_reaction:
  call encounter_meter
  ldh a, (h_obj_screen_x)
  add a, $2A
  cp $1A
  jr c, encounter_left_edge_turn
  cp $E9
  jr nc, encounter_right_edge_turn
  ld a, $14
  call two_frame_toggle
  ldh a, (h_obj_state)
  rst $28
  dw encounter_hit_fall_start, encounter_arc_away                         ; 00-01
  dw encounter_knocked_right, encounter_knocked_left                      ; 02-03
  dw encounter_knocked_right, encounter_knocked_left                      ; 04-05
  dw encounter_carry_right_start, encounter_carry_left_start              ; 06-07
  dw encounter_knocked_right, encounter_knocked_left                      ; 08-09
  dw encounter_arc_away, encounter_arc_away, encounter_arc_away           ; 0A-0C
  dw encounter_arc_away, encounter_arc_away, encounter_arc_away           ; 0D-0F
  dw encounter_arc_away, encounter_arc_away, encounter_arc_away           ; 10-12
  dw encounter_arc_away, encounter_arc_away, encounter_arc_away           ; 13-15
  dw encounter_arc_left, encounter_arc_right                              ; 16-17
  dw encounter_held_left_start, encounter_held_right_start                ; 18-19
  dw encounter_arc_away, encounter_arc_away, encounter_arc_away           ; 1A-1C
  dw encounter_arc_away, encounter_arc_away, encounter_arc_away           ; 1D-1F
  dw encounter_sound_left_weak, encounter_sound_right_weak                ; 20-21
  dw encounter_sound_left_medium, encounter_sound_right_medium            ; 22-23
  dw encounter_sound_left_strong, encounter_sound_right_strong            ; 24-25
  dw set_up_fall_left, set_up_fall_right                                  ; 26-27
  dw encounter_arc_away, encounter_arc_away                               ; 28-29
  dw encounter_defeat                                                     ; 2A
  dw encounter_arc_away, encounter_arc_away, encounter_arc_away           ; 2B-2D
  dw encounter_arc_away, encounter_arc_away                               ; 2E-2F
  dw encounter_hit_fall                                                   ; 30
  dw encounter_arc_away, encounter_arc_away, encounter_arc_away           ; 31-33
  dw encounter_arc_away, encounter_arc_away                               ; 34-35
  dw encounter_carried_right, encounter_carried_left                      ; 36-37
  dw knock_back_right_strong_step, knock_back_left_strong_step            ; 38-39
  dw encounter_arc_away, encounter_arc_away, encounter_arc_away           ; 3A-3C
  dw encounter_arc_away, encounter_arc_away, encounter_arc_away           ; 3D-3F
  dw encounter_arc_away, encounter_arc_away, encounter_arc_away           ; 40-42
  dw encounter_arc_away, encounter_arc_away, encounter_arc_away           ; 43-45
  dw encounter_arc_away, encounter_arc_away                               ; 46-47
  dw encounter_held_left, encounter_held_right                            ; 48-49
  dw hold_for_throw_right, hold_for_throw_left                            ; 4A-4B
  dw encounter_thrown_high_left, encounter_thrown_high_right              ; 4C-4D
  dw encounter_thrown_left, encounter_thrown_right                        ; 4E-4F
  dw knock_back_left_weak_step, knock_back_right_weak_step                ; 50-51
  dw knock_back_left_medium_step, knock_back_right_medium_step            ; 52-53
  dw knock_back_left_strong_step, knock_back_right_strong_step            ; 54-55
  dw encounter_hop_left, encounter_hop_right                              ; 56-57
  dw encounter_arc_away, encounter_arc_away, encounter_arc_away           ; 58-5A
  dw encounter_arc_away, encounter_arc_away                               ; 5B-5C
