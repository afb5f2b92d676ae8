; SYNTHETIC tile sets of the scene screens in this bank, drawn from
; graphics/scene_pictures.tiles and scene_frame.tiles: plain run-length streams
; of exactly their block (512 bytes; 2048 for 9000-97FF; 6144 for the full tile
; set of both models), two-plane streams that run on past their window.

  org $43E8
tiles_8a00_11_43e8:
  incbin "screen_tiles_11_43e8.bin"

  org $4562
tiles_8a00_11_4562:
  incbin "screen_tiles_11_4562.bin"

  org $46E0
tiles_8a00_11_46e0:
  incbin "screen_tiles_11_46e0.bin"

  org $48A1
tiles_8a00_11_48a1:
  incbin "screen_tiles_11_48a1.bin"

  org $4A0F
tiles_8a00_11_4a0f:
  incbin "screen_tiles_11_4a0f.bin"

  org $4B90
tiles_8c00_11_4b90:
  incbin "screen_tiles_11_4b90.bin"

  org $4D56
tiles_8c00_11_4d56:
  incbin "screen_tiles_11_4d56.bin"

  org $4EFD
tiles_8c00_11_4efd:
  incbin "screen_tiles_11_4efd.bin"

  org $50BB
tiles_8c00_11_50bb:
  incbin "screen_tiles_11_50bb.bin"

  org $5224
tiles_8e00_11_5224:
  incbin "screen_tiles_11_5224.bin"

  org $534A
tiles_8e00_11_534a:
  incbin "screen_tiles_11_534a.bin"

  org $54B5
tiles_8e00_11_54b5:
  incbin "screen_tiles_11_54b5.bin"

  org $5636
tiles_8e00_11_5636:
  incbin "screen_tiles_11_5636.bin"

  org $57A3
tiles_8e00_11_57a3:
  incbin "screen_tiles_11_57a3.bin"

  org $58CF
tiles_8e00_11_58cf:
  incbin "screen_tiles_11_58cf.bin"

  org $59A8
tiles_9000_11_59a8:
  incbin "screen_tiles_11_59a8.bin"

  org $60EA
tiles_9000_11_60ea:
  incbin "screen_tiles_11_60ea.bin"

  org $6583
tiles_8000_11_6583:
  incbin "screen_tiles_11_6583.bin"
