; PLACEHOLDER: draws w_draw_sprite with the frame table 26:63B1; draws nothing.

  org $410E
draw_sprite_with_frames_of_26:
  ret

; The scene's sprite records animated and drawn with the tables of bank 26.
  org $4000
  ret
  org $40FE
  ret
  org $4106
  ret
  org $4114
  ret
  org $411C
  ret

; The per-level and per-scene progress bits and the level-end bookkeeping.
  org $4029
  ret
  org $4032
  ret
  org $403A
  ret
  org $403F
  ret
  org $4044
  ret
  org $406A
  ret

; Colour model: the level's four tiles and its OBJ palette 7.
  org $4A8E
  ret
