; The monochrome model's tile-map loader of the non-level screens, entered by
; the far call 00:3C52 with the LCD off: the screen selectors choose, through
; rst $28 tables, the screen's map for 9800 (one of this bank's or one of four
; that bank 12 holds for the colour model's same screens); the scene screens
; then get the shared map in 9C00, the counter screens nothing more, and the
; window screen its map in 9C00 alone. States and scenes with one screen jump
; to it at once.

  org $4000
load_screen_tile_maps:
  ld a, (w_screen_family)
  rst $28
  dw family_0_tile_maps, family_1_tile_maps, family_2_tile_maps, family_3_tile_maps, window_screen_tile_map

; The scripted scene screens, by sub-mode and graphics phase.
family_0_tile_maps:
  ld a, (w_screen_state)
  rst $28
  dw reset_on_b_and_start_tile_maps
  dw state_1_tile_maps, state_2_tile_maps, state_3_tile_maps, state_4_tile_maps, state_5_tile_maps
  dw state_6_tile_maps, state_7_tile_maps, state_8_tile_maps, state_9_tile_maps, state_10_tile_maps
  dw state_11_tile_maps
reset_on_b_and_start_tile_maps:
  wait_for_b_and_start_then_reset reset_on_b_and_start_tile_maps
state_1_tile_maps:
  ld a, (w_screen_step)
  rst $28
  dw load_41a8, load_12_5b46, load_4b28, load_41a8, load_4d19, load_41a8, load_4baa
state_2_tile_maps:
  ld a, (w_screen_step)
  rst $28
  dw load_12_5b46, load_41a8, load_4deb
state_3_tile_maps:
  ld a, (w_screen_step)
  rst $28
  dw load_4c73, load_4eb0
state_4_tile_maps:
  jp load_4f87
state_5_tile_maps:
  ld a, (w_screen_step)
  rst $28
  dw load_45c7, load_468d, load_505b
state_6_tile_maps:
  ld a, (w_screen_step)
  rst $28
  dw load_4baa, load_43c3, load_42b5
state_7_tile_maps:
  ld a, (w_screen_step)
  rst $28
  dw load_12_5b46, load_12_5a40
state_8_tile_maps:
  ld a, (w_screen_step)
  rst $28
  dw load_4496, load_12_5691
state_10_tile_maps:
  jp load_12_627b
state_9_tile_maps:
  jp load_486f
state_11_tile_maps:
  ld a, (w_screen_step)
  rst $28
  dw load_468d, load_4a66, load_468d

; The scene sequencer's own screens, by scene (w_scene_select 1-6) and phase.
family_1_tile_maps:
  ld a, (w_scene_select)
  dec a
  rst $28
  dw scene_1_tile_maps, scene_2_tile_maps, scene_3_tile_maps, scene_4_tile_maps, scene_5_tile_maps
  dw scene_6_tile_maps
scene_1_tile_maps:
  ld a, (w_screen_step)
  rst $28
  dw load_468d, load_45c7
scene_2_tile_maps:
  ld a, (w_screen_step)
  rst $28
  dw load_4958, load_4baa
scene_3_tile_maps:
  ld a, (w_screen_step)
  rst $28
  dw load_12_5691, load_4496, load_12_5691
scene_4_tile_maps:
  ld a, (w_screen_step)
  rst $28
  dw load_512f, load_51cc, load_4baa
scene_5_tile_maps:
  jp load_4f87
scene_6_tile_maps:
  ld a, (w_screen_step)
  rst $28
  dw load_52cf, load_538b

; The screen at the end of each scene: scene 3's, or the other scenes' one.
family_2_tile_maps:
  ld a, (w_scene_select)
  dec a
  rst $28
  dw load_545a, load_545a, load_5650, load_545a, load_545a, load_545a

; The counter screens, by w_screen_mode: their map in 9800 alone.
family_3_tile_maps:
  ld a, (w_screen_mode)
  rst $28
  dw counter_screen_0_tile_map, counter_screen_1_tile_map
counter_screen_0_tile_map:
  ld hl, tile_map_5810
.decode:
  ld bc, $9800
  call decode_run_length
  ret
counter_screen_1_tile_map:
  ld hl, tile_map_59ad
  jr counter_screen_0_tile_map.decode

; The window screen: its map in 9C00 alone.
window_screen_tile_map:
  ld hl, tile_map_5b85
  ld bc, $9C00
  call decode_run_length
  ret

; The scene screens' loaders, one for each map: HL = the map, then its tail.
bank_52_map macro tail, map
  ld hl, map
  jr tail
  endm

load_41a8:
  bank_52_map decode_map_then_shared_map, tile_map_41a8
load_4b28:
  bank_52_map decode_map_then_shared_map, tile_map_4b28
load_4baa:
  bank_52_map decode_map_then_shared_map, tile_map_4baa
load_4c73:
  bank_52_map decode_map_then_shared_map, tile_map_4c73
load_42b5:
  bank_52_map decode_map_then_shared_map, tile_map_42b5
load_43c3:
  bank_52_map decode_map_then_shared_map, tile_map_43c3
load_4d19:
  bank_52_map decode_map_then_shared_map, tile_map_4d19
load_4496:
  bank_52_map decode_map_then_shared_map, tile_map_4496
load_4deb:
  bank_52_map decode_map_then_shared_map, tile_map_4deb
load_45c7:
  bank_52_map decode_map_then_shared_map, tile_map_45c7
load_4eb0:
  bank_52_map decode_map_then_shared_map, tile_map_4eb0
load_4f87:
  bank_52_map decode_map_then_shared_map, tile_map_4f87
load_505b:
  bank_52_map decode_map_then_shared_map, tile_map_505b
load_468d:
  bank_52_map decode_map_then_shared_map, tile_map_468d
load_486f:
  bank_52_map decode_map_then_shared_map, tile_map_486f
load_4958:
  bank_52_map decode_map_then_shared_map, tile_map_4958
load_512f:
  bank_52_map decode_map_then_shared_map, tile_map_512f
load_51cc:
  bank_52_map decode_map_then_shared_map, tile_map_51cc
load_4a66:
  bank_52_map decode_map_then_shared_map, tile_map_4a66
load_52cf:
  bank_52_map decode_map_then_shared_map, tile_map_52cf
load_538b:
  bank_52_map decode_map_then_shared_map, tile_map_538b
load_545a:
  bank_52_map decode_map_then_shared_map, tile_map_545a
load_5650:
  bank_52_map decode_map_then_shared_map, tile_map_5650

; The map from this bank into 9800, then the shared map into 9C00, whose
; decode returns from the request.
decode_map_then_shared_map:
  ld bc, $9800
  call decode_run_length
decode_shared_map:
  ld hl, shared_tile_map_57fd
  ld bc, $9C00
  jp decode_run_length

; The maps that bank 12 holds for the same screens: the decode maps bank 12
; and then this bank again, and leaves w_load_bank at bank 12.
load_12_5691:
  bank_52_map decode_bank_12_map_then_shared_map, tiles_5691
load_12_5a40:
  bank_52_map decode_bank_12_map_then_shared_map, tiles_5a40
load_12_5b46:
  bank_52_map decode_bank_12_map_then_shared_map, tiles_5b46
load_12_627b:
  bank_52_map decode_bank_12_map_then_shared_map, tiles_627b
decode_bank_12_map_then_shared_map:
  ld a, $12
  ld (w_load_bank), a
  ld bc, $9800
  call decode_run_length_from_bank
  jr decode_shared_map
