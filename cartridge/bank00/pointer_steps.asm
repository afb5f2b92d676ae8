; Small helpers of the screens' code: a byte added to a pointer, and the step
; of a state's step list that only moves on to the next step.

; HL += A. Returns A = H, carry when HL passed FFFF.
  org $3C15
add_a_to_hl:
  add l
  ld l, a
  ld a, h
  adc 0
  ld h, a
  ret

; DE += A. Returns A = D, carry when DE passed FFFF.
add_a_to_de:
  add e
  ld e, a
  ld a, d
  adc 0
  ld d, a
  ret

; Tells a Super Quorvel (command 1), clears w_scene_timer and advances
; w_game_substate. Returns A = 0, HL = w_game_substate, the flags of the
; increment.
next_substate:
  ldh a, (h_xqv_flag)
  and a
  jr z, .advance
  ld a, 1
  call xqv_command
.advance:
  xor a
  ld (w_scene_timer), a
  ld hl, w_game_substate
  inc (hl)
  ret
