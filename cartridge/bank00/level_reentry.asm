; Back from another game state into the level, at the step it saved.

  org $09A4
return_to_level:
  ld a, 1
  ld (w_fade_active), a
  ld a, 3
  ld (w_game_state), a
  ld a, (w_saved_substate)
  cp $55
  jr z, .resume
  cp $5D
  jr z, .resume
  jp soft_reset
.resume:
  ld (w_game_substate), a
  ret

; The entry that step tables use for steps that must not occur.
  org $16CA
impossible_step:
  jp soft_reset
