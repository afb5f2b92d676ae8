; PLACEHOLDER of the game-state dispatcher: runs no game state yet.

  org $4000
game_state_dispatch:
  ret
