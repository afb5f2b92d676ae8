; SYNTHETIC: the play screen's tiles on the monochrome model, a two-plane
; run-length stream filling 8000-97FF (00:08DB), drawn from
; graphics/game_state_16_play_screen.tiles.

  org $4000
play_screen_tiles_monochrome:
  incbin "game_state_16_play_screen_monochrome.bin"
