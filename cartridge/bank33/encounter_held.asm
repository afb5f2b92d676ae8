; The encounter (object type 0x36) carried and held by the player under its
; reaction handler: codes 6 and 7 start a carry along a path of the shared
; behaviours; held (codes 0x48, 0x49) it follows the player's facing and
; counts an event every 256 frames, breaking free at the fourth.

ENCOUNTER_CARRY_PATH_HIGH equ $42
ENCOUNTER_HELD_LEFT equ $48
ENCOUNTER_HELD_RIGHT equ $49

; A held frame: an event when h_frame_tick is 0, the fourth breaking free;
; then the shared hold while the player faces as SAME (z or nz) tests,
; else the facing flipped and the other held code's set-up (OTHER).
encounter_held_step macro same, hold, other
  ldh a, (h_frame_tick)
  and a
  jr nz, @ + 17
  ld hl, h_obj_substate
  inc (hl)
  ld a, (hl)
  cp ENCOUNTER_EVENTS_TO_RETURN
  jr nz, @ + 8
  xor a
  ldh (h_player_submode), a
  jp encounter_back_to_main
  ld a, (w_player_facing)
  and a
  jp same, hold
  turn_round
  jr other
  endm

; Held code CODE, the mark of a held object set.
encounter_held_start macro code
  ld a, code
  ldh (h_obj_state), a
  ld hl, h_obj_flags
  set OBJ_HELD_BIT, (hl)
  endm

; Code 6: a carry along the path 08:4200.
  org $56F5
encounter_carry_right_start:
  ld a, $36
  ld (h_obj_state), a                 ; long form
  ld a, ENCOUNTER_CARRY_PATH_HIGH
  ldh (h_obj_next_row + 1), a
  xor a
  ldh (h_obj_next_row), a
  inc a
  ld (h_obj_row_frames), a            ; long form
encounter_carried_right:
  jp keep_at_player_right

; Code 7: a carry along the path 08:4220.
encounter_carry_left_start:
  ld a, $37
  ldh (h_obj_state), a
  ld hl, h_obj_row_frames
  ld (hl), 1
  ld l, low(h_obj_next_row)           ; long form
  ld (hl), $20
  inc l
  ld (hl), ENCOUNTER_CARRY_PATH_HIGH
encounter_carried_left:
  jp keep_at_player_left

  org $571B
encounter_held_right_start:
  encounter_held_start ENCOUNTER_HELD_RIGHT
encounter_held_right:
  encounter_held_step nz, hold_above_player_right, encounter_held_left_start
encounter_held_left_start:
  encounter_held_start ENCOUNTER_HELD_LEFT
encounter_held_left:
  encounter_held_step z, hold_above_player_left, encounter_held_right_start
