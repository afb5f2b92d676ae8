; The arcs that knock the encounter (object type 0x36) about under its
; reaction handler, and its way back to the main handler: the landing sound
; of codes 0x20-0x25, the arcs of codes 0x16 and 0x17, the arc away from the
; player, the knocked arcs, and the return, which a held object takes at
; once.

ENCOUNTER_HOP_SOUND equ $8E
ENCOUNTER_BACK_SOUND equ $8D
ENCOUNTER_KNOCKED_PRESTEP equ $8F     ; out of the contact pass for 15 frames

; An arc from the first step of its table: 2 pixels a frame, 6 frames.
arc_from_its_start macro
  xor a
  ldh (h_obj_motion_index), a
  ld a, 2
  ldh (h_obj_speed), a
  ld a, 6
  ldh (h_obj_countdown), a
  endm

; Codes 0x20-0x25: the landing sound, then the shared arc start.
  org $540C
encounter_sound_left_weak:
  call encounter_hop_sound
  jp knock_back_left_weak
encounter_sound_right_weak:
  call encounter_hop_sound
  jp knock_back_right_weak
encounter_sound_left_medium:
  call encounter_hop_sound
  jp knock_back_left_medium
encounter_sound_right_medium:
  call encounter_hop_sound
  jp knock_back_right_medium
encounter_sound_left_strong:
  call encounter_hop_sound
  jp knock_back_left_strong
encounter_sound_right_strong:
  call encounter_hop_sound
  jp knock_back_right_strong

; Codes 0x17 and 0x16: a strong arc to the right or left from its start.
  org $54B0
encounter_arc_right:
  ld a, ENCOUNTER_ARC_RIGHT
  ld (h_obj_state), a                 ; long form
  jr @ + 6
encounter_arc_left:
  ld a, ENCOUNTER_ARC_LEFT
  ldh (h_obj_state), a
  arc_from_its_start
  ret


; The arc away from the player: to the right unless the object is left of
; him, with C as the caller leaves it.
  org $567F
encounter_arc_away:
  compare_with_player_x_by_c
  jr c, .left
  ld a, ENCOUNTER_ARC_RIGHT
  ld (h_obj_state), a                 ; long form
  jr encounter_arc_start
.left:
  ld a, ENCOUNTER_ARC_LEFT
  jr encounter_arc_with_code

; Codes 2, 4, 8 and 3, 5, 9: knocked right or left, out of reach a while.
encounter_knocked_right:
  ld a, ENCOUNTER_KNOCKED_PRESTEP
  ldh (h_obj_prestep), a
  ld a, ENCOUNTER_ARC_RIGHT
  ldh (h_obj_state), a
  jr encounter_arc_start
encounter_knocked_left:
  ld a, ENCOUNTER_KNOCKED_PRESTEP
  ldh (h_obj_prestep), a
  ld a, ENCOUNTER_ARC_LEFT
encounter_arc_with_code:
  ldh (h_obj_state), a
; The arc runs from the next frame; a held object goes back to the main
; handler instead.
encounter_arc_start:
  arc_from_its_start
  ldh a, (h_obj_flags)
  bit OBJ_HELD_BIT, a
  ret z
; Back to the main handler, in its phase 2, facing as it was, with the
; main handler's frame, box and contact kind.
encounter_back_to_main:
  ld hl, h_obj_flags
  res OBJ_HELD_BIT, (hl)
  set_object_handler encounter_main
  ldh a, (h_obj_counter_flags)
  rlca
  and 1
  add a, $11
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_state), a
  ldh (h_obj_motion_index), a
  ldh (h_encounter_turn), a
  ld a, 2
  ldh (h_obj_speed), a
  ldh (h_obj_substate), a
  ld a, $14
  ldh (h_obj_countdown), a
  ld hl, h_obj_box
  ld (hl), -32 & $FF
  inc l
  ld (hl), 0
  inc l
  ld (hl), -8 & $FF
  inc l
  ld (hl), 7
  ld a, $AF
  ldh (h_obj_props), a
  ld a, ENCOUNTER_BACK_SOUND
  ldh (h_sfx_request + 1), a
  ret

; The landing sound of codes 0x20-0x25.
  org $57AA
encounter_hop_sound:
  ld a, ENCOUNTER_HOP_SOUND
  ldh (h_sfx_request + 1), a
  ret
