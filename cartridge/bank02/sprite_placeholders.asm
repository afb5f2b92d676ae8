; PLACEHOLDERS of sprite drawing in bank 02: they draw nothing.

; The scene's sprite records CBC1 and CBC9.
  org $4342
draw_scene_sprites:
  ret
