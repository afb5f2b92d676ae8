; SCAFFOLDING until the game-state dispatcher is built: game state 0 runs its
; handler, the far call of bank 21's game state 0; the other states do nothing
; yet. The program's runs depend on it (program_run_test.cpp), and so does
; GameStateScaffolding.StateZeroRunsItsFarCall.

  org $4000
game_state_dispatch:
  ld a, (w_game_state)
  and a
  ret nz
  jp run_game_state_0
