; PLACEHOLDERS of sprite drawing in bank 02: they draw nothing.

; The scene's sprite records CBC1 and CBC9.
  org $4342
draw_scene_sprites:
  ret

; w_draw_sprite with the frame table 02:761B.
  org $42B6
draw_sprite_with_frames:
  ret
