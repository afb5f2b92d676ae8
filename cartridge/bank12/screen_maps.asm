; The screens' maps and palettes, one routine for each combination: a tile
; map and its attribute map into one BG map area, and the screen's colour
; palettes, after the maps from a palette block of this bank or before them
; from bank 1C's table. The scene screens' routines, named by their address,
; end in the shared tile map of 9C00, whose decode returns from the request.

; The tile map TILES and the attribute map ATTRIBUTES into 9800.
maps_9800 macro tiles, attributes
  ld hl, attributes
  ld bc, tiles
  call load_maps_9800
  endm

; The maps, then the BG palettes of BLOCK or its variant.
maps_then_bg_palettes macro tiles, attributes, block
  maps_9800 tiles, attributes
  ld hl, block
  call load_bg_palette_block
  endm

; The BG palettes of table entry BASE (VARIANT when w_palette_variant is set),
; then the maps.
bg_palette_entries_then_maps macro base, variant, tiles, attributes
  ld bc, (base) << 8 | (variant)
  call load_bg_palette_entry
  maps_9800 tiles, attributes
  endm

; The counter screens of modes 0 and 1, and the window screen's maps in 9C00
; with mode 1's palettes: the maps, then BG and OBJ palettes.
counter_screen_0_maps:
  maps_9800 tiles_6d86, attributes_6f25
  ld hl, bg_and_obj_palettes_7072
  call load_bg_and_obj_palettes
  ret
counter_screen_1_maps:
  maps_9800 tiles_7172, attributes_7349
.palettes:
  ld hl, bg_and_obj_palettes_749b
  call load_bg_and_obj_palettes
  ret
window_screen_maps:
  ld hl, attributes_76df
  ld bc, tiles_759b
  call load_maps_9c00
  jr counter_screen_1_maps.palettes

screen_4117:
  maps_then_bg_palettes tiles_439d, attributes_44aa, bg_palettes_5048
  jp load_shared_map_9c00
screen_4129:
  maps_then_bg_palettes tiles_439d, attributes_44aa, bg_palettes_5148
  jp load_shared_map_9c00
screen_413b:
  bg_palette_entries_then_maps $03, $31, tiles_55c8, attributes_5647
  jp load_shared_map_9c00
screen_414d:
  bg_palette_entries_then_maps $2B, $32, tiles_5691, attributes_57b9
  jp load_shared_map_9c00
screen_415f:
  bg_palette_entries_then_maps $00, $33, tiles_5814, attributes_58dd
  jp load_shared_map_9c00
screen_4171:
  bg_palette_entries_then_maps $0E, $34, tiles_5969, attributes_5a0f
  jp load_shared_map_9c00
screen_4183:
  maps_then_bg_palettes tiles_451a, attributes_4628, bg_palettes_51c8
  jp load_shared_map_9c00
screen_4195:
  maps_then_bg_palettes tiles_468a, attributes_475d, bg_palettes_5248
  jp load_shared_map_9c00
screen_41a7:
  bg_palette_entries_then_maps $06, $35, tiles_5a40, attributes_5b03
  jp load_shared_map_9c00
screen_41b9:
  bg_palette_entries_then_maps $06, $35, tiles_5b46, attributes_5bf4
  jp load_shared_map_9c00
screen_41cb:
  bg_palette_entries_then_maps $28, $36, tiles_5c29, attributes_5cfb
  jp load_shared_map_9c00
screen_41dd:
  maps_then_bg_palettes tiles_4782, attributes_48ab, bg_palettes_52c8
  jr load_shared_map_9c00
screen_41ee:
  bg_palette_entries_then_maps $08, $37, tiles_5d56, attributes_5e22
  jp load_shared_map_9c00
screen_4200:
  maps_then_bg_palettes tiles_493b, attributes_4a01, bg_palettes_5348
  jr load_shared_map_9c00
screen_4211:
  bg_palette_entries_then_maps $09, $38, tiles_5e81, attributes_5f58
  jp load_shared_map_9c00

; A map into 9800 from the stream at HL, then the shared map; nothing calls it.
decode_map_9800:
  ld bc, $9800
  call decode_run_length
  jr load_shared_map_9c00
; The tail of the scene screens: the shared tile map into 9C00 of VRAM bank 0.
load_shared_map_9c00:
  ld hl, shared_map_6d73
  ld bc, $9C00
  jp decode_run_length

screen_4234:
  bg_palette_entries_then_maps $14, $39, tiles_5fa7, attributes_6079
  jp load_shared_map_9c00
screen_4246:
  bg_palette_entries_then_maps $30, $3A, tiles_60f8, attributes_61cc
  jp load_shared_map_9c00
screen_4258:
  maps_then_bg_palettes tiles_4a18, attributes_4c0e, bg_palettes_53c8
  jr load_shared_map_9c00
screen_4269:
  maps_then_bg_palettes tiles_4c99, attributes_4d7f, bg_palettes_5448
  jr load_shared_map_9c00
screen_427a:
  bg_palette_entries_then_maps $1B, $3B, tiles_627b, attributes_63f2
  jp load_shared_map_9c00
screen_428c:
  maps_then_bg_palettes tiles_4e0e, attributes_4f1c, bg_palettes_54c8
  jp load_shared_map_9c00
screen_429e:
  bg_palette_entries_then_maps $2E, $3C, tiles_6453, attributes_64f0
  jp load_shared_map_9c00
screen_42b0:
  bg_palette_entries_then_maps $2E, $3C, tiles_654c, attributes_664f
  jp load_shared_map_9c00
screen_42c2:
  maps_then_bg_palettes tiles_4f6f, attributes_5031, bg_palettes_5548
  jp load_shared_map_9c00
screen_42d4:
  bg_palette_entries_then_maps $2E, $3C, tiles_66d2, attributes_678e
  jp load_shared_map_9c00
screen_42e6:
  bg_palette_entries_then_maps $2A, $3D, tiles_67c5, attributes_6894
  jp load_shared_map_9c00
screen_42f8:
  maps_9800 tiles_68d5, attributes_6ad9
  jp load_shared_map_9c00
screen_4304:
  maps_9800 tiles_6b37, attributes_6d12
  jp load_shared_map_9c00
