; SYNTHETIC tiles that scene 6's reveal writes over 8C00-8DFF, 512 bytes as
; they are for each model, drawn from graphics/scene_frame.tiles; the
; monochrome block's last blank tiles lie in the bank's zero bytes.

  org $7577
scene_6_revealed_tiles:
  incbin "scene_6_revealed_tiles.bin"
scene_6_revealed_tiles_monochrome:
  incbin "scene_6_revealed_tiles_monochrome.bin"
