; PLACEHOLDERS of sprite drawing in bank 02: they draw nothing.

; The scene's sprite records CBC1 and CBC9.
  org $4342
draw_scene_sprites:
  ret

; w_draw_sprite with the frame table 02:761B.
  org $42B6
draw_sprite_with_frames:
  ret

; The maps of a screen into 9800 and 9C00.
  org $4080
  ret
  org $40A3
  ret

; Scene sprite records drawn with the metasprites of 02:724C.
  org $42BC
  ret
  org $42CB
  ret
  org $42D3
  ret
  org $42DB
  ret
  org $42E3
  ret
  org $42EB
  ret
  org $42F3
  ret
  org $42FB
  ret
  org $4303
  ret
  org $430B
  ret
  org $433D
  ret

; The level's song.
  org $424E
  ret

; The effect records: their update and spawns.
  org $4107
  ret
  org $40D2
  ret
  org $40D5
  ret
