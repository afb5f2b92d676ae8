; Far calls of the level and of the game states that the state table of bank
; 01 enters; A and F return as the caller's bank and flags at entry.

; The object pass of bank 01.
  org $13B9
run_object_pass:
  far_call $01, $5536

; The objects' update of one frame, unless they are halted.
OBJECTS_HALTED equ 2
  org $165C
update_objects:
  xor a
  ld (w_probe_result), a
  ld a, (w_object_halt)
  cp OBJECTS_HALTED
  ret z
update_objects_now:
  far_call $08, $550A

; Game state 1: the level-selection map.
  org $167A
run_level_map_screen:
  far_call $21, $684B

; Leaves the level for game state 2.
  org $168E
leave_level_for_state2:
  far_call $21, $696E

; Game states 2 and 7: the scene screens.
  org $16A2
run_scene_screens:
  far_call $09, $4000

; Game state 3: the level.
  org $16B6
run_level:
  far_call $27, $4000
