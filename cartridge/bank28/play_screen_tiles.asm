; SYNTHETIC: the play screen's tiles on the colour model, a plain run-length
; stream filling 8000-8FFF (00:2BCC), drawn from
; graphics/game_state_16_play_screen.tiles.

  org $621A
play_screen_tiles:
  incbin "game_state_16_play_screen_colour.bin"
