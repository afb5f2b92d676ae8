; STAND-IN: the least of the sequencer's, the movers' and the actors' routines
; that the walker, section end and screen loader tests run through. The
; setters, the handler copies, the section preset, the Super Quorvel command
; and the final timeline return at once; the tests check what they were
; called with.

  org $4000
  ret

  org $411B
  ret

  org $4496
  ret
  org $460E
  ret
  org $468D
  ret
  org $46AF
  ret

  org $436A
  ret
  org $4379
  ret
  org $4384
  ret

  org $4792
  ret

; [HL] - 1 on every 4th frame, [HL] in A.
  org $47CB
  ldh a, (h_frame_tick)
  and 3
  jr nz, .keep
  dec (hl)
.keep:
  ld a, (hl)
  ret

; [HL] + 1, [HL] in A.
  org $49FB
  inc (hl)
  ld a, (hl)
  ret

  org $726C
  ld hl, w_timeline_step
  inc (hl)
  xor a
  ld (w_timeline_timer), a
  ret

  org $6D5C
  ret

  org $780A
  ret

  org $7A3D
  ret

  org $7B26
  ld hl, w_game_substate
  inc (hl)
  xor a
  ld (w_scene_timer), a
  ret

  org $7B3C
  ld hl, w_script_state
  inc (hl)
  xor a
  ld (w_script_timer), a
  ret
