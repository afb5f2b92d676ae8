; The monochrome model's tile-set loader of the non-level screens, entered by
; the far call 00:3C36 with the LCD off: the screen selectors choose, through
; rst $28 tables, one chain of loads into fixed VRAM windows. Each table level
; pops the address it pushed, so the chain's last return goes straight back to
; the far call. The chains and their order are those of bank 11; the sets are
; two-plane streams of banks 51, 50, 4C, 43, 7B and 7D.

  org $4000
load_screen_tile_sets_monochrome:
  ld a, (w_screen_family)
  rst $28
  dw mono_family_0_tile_sets, mono_family_1_tile_sets, mono_family_2_tile_sets

; The scripted scene screens: a chain by sub-mode, most by graphics phase.
mono_family_0_tile_sets:
  ld a, (w_screen_state)
  rst $28
  dw mono_reset_on_b_and_start
  dw mono_state_1_tile_sets, mono_state_2_tile_sets, mono_state_3_tile_sets
  dw mono_state_4_tile_sets, mono_state_5_tile_sets, mono_state_6_tile_sets
  dw mono_state_7_tile_sets, mono_state_8_tile_sets, mono_state_9_tile_sets
  dw mono_state_10_tile_sets, mono_state_11_tile_sets

mono_reset_on_b_and_start:
  wait_for_b_and_start_then_reset mono_reset_on_b_and_start

mono_state_1_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw .step_0, .step_1, .step_2, .step_3, .step_4, .step_5, .step_6
.step_0:
  call load_8a00_51_43d4
  call load_8c00_51_4ffc
  call load_8e00_51_544f
  jp finish_51_598b
.step_1:
  call load_8c00_51_4ffc
  jp finish_4c_48e4_4c_5931
.step_2:
  call load_8c00_51_4ffc
  call load_8e00_7d_456b
  jp finish_4c_48e4_4c_56a0
.step_3:
  call load_8a00_51_43d4
  jp finish_51_598b
.step_4:
  call load_8c00_50_43ca
  jp finish_4c_48e4_4c_4d1d
; The same sets as step 3, from an entry of its own.
.step_5:
  call load_8a00_51_43d4
  jp finish_51_598b
; Also scene 2's second phase of the scene sequencer.
.step_6:
  call mono_load_alternate_base_tiles
  call load_8a00_51_43d4
  jp finish_4c_53c7_4c_4f9e

mono_state_2_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw .step_0, .step_1, .step_2
; Also the first phase of state 7.
.step_0:
  call mono_load_base_tiles
  call load_8c00_51_4ffc
  call load_8e00_51_544f
  jp finish_4c_48e4_4c_5931
.step_1:
  call mono_load_base_tiles
  call load_8c00_51_4ffc
  jp finish_51_598b
.step_2:
  call mono_load_base_tiles
  call load_8c00_51_4ffc
  call load_8e00_7d_4d80
  jp finish_4c_5df3_4c_629c

mono_state_3_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw .step_0, .step_1
.step_0:
  call mono_load_base_tiles
  call load_8a00_51_453d
  call load_8e00_51_544f
  jp finish_43_4ca4_43_5125
.step_1:
  call load_8a00_51_4686
  call load_8c00_50_4000
  call load_8e00_51_52be
  jp finish_4c_5df3_4c_629c

mono_state_4_tile_sets:
  call mono_load_base_tiles
  call load_8a00_51_4686
  call load_8c00_50_4000
  call load_8e00_51_52be
  jp finish_4c_6bd7_4c_7058

mono_state_5_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw .step_0, .step_1, .step_2
; Also a part of scene 1's second phase of the scene sequencer.
.step_0:
  call mono_load_base_tiles
  call load_8e00_51_544f
  jp finish_51_598b
; Also the phases 0 and 2 of state 11 and scene 1's first phase.
.step_1:
  call mono_load_base_tiles
  call load_8c00_51_4eb3
  call load_8e00_51_544f
  jp finish_51_609c
.step_2:
  call mono_load_base_tiles
  call load_8a00_51_4686
  call load_8e00_51_52be
  call load_8c00_50_4000
  jp finish_4c_53c7_4c_4f9e

mono_state_6_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw .step_0, .step_1, .step_2
.step_0:
  call mono_load_alternate_base_tiles
  call load_8a00_51_43d4
  call load_8c00_51_4ffc
  call load_8e00_51_544f
  jp finish_4c_53c7_4c_4f9e
.step_1:
  call mono_load_alternate_base_tiles
  call load_8c00_51_4ffc
  jp finish_51_598b
.step_2:
  call mono_load_base_tiles
  call load_8e00_51_544f
  jp finish_51_598b

mono_state_7_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw mono_state_2_tile_sets.step_0, .step_1
.step_1:
  call mono_load_base_tiles
  jp finish_4c_48e4_4c_5931

mono_state_8_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw .step_0, .step_1
.step_0:
  call mono_load_base_tiles
  call load_8c00_51_4cfa
  call load_8e00_51_519d
  jp finish_51_598b
.step_1:
  call mono_load_base_tiles
  call load_8a00_51_4686
  call load_8c00_50_4000
  call load_8e00_51_519d
  jp finish_43_5406_43_58a7

mono_state_10_tile_sets:
  call mono_load_base_tiles
  call load_8a00_51_4686
  call load_8c00_50_4000
  call load_8e00_51_52be
  jp finish_43_5b60_43_5fb1

mono_state_9_tile_sets:
  call mono_load_base_tiles
  call load_8a00_51_4686
  call load_8c00_50_4000
  call load_8e00_51_52be
  jp finish_51_598b

mono_state_11_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw mono_state_5_tile_sets.step_1, .step_1, mono_state_5_tile_sets.step_1
.step_1:
  call mono_load_base_tiles
  call load_8e00_51_544f
  jp finish_51_598b

; The base tiles of a screen, 8000-89FF, through the home bank's screen
; loader: with the first 64 tiles as they are, or replaced by the alternate
; tile set 1. Both switches take the same value.
mono_load_base_tiles:
  xor a
  ld (w_alt_tileset_active), a
.select:
  ld (w_tileset_select), a
  jp load_screen_graphics

mono_load_alternate_base_tiles:
  ld a, 1
  ld (w_alt_tileset_active), a
  jr mono_load_base_tiles.select

; The scene sequencer's screens: family 1, a scene's own screens by scene
; (w_scene_select 1-6) and graphics phase (w_screen_step), and family 2, the
; screen at the end of each scene, which starts from the full tile set. Some
; rows are chains of family 0.
mono_family_1_tile_sets:
  ld a, (w_scene_select)
  dec a
  rst $28
  dw .scene_1, .scene_2, .scene_3, .scene_4, .scene_5, .scene_6
.scene_1:
  ld a, (w_screen_step)
  rst $28
  dw mono_state_5_tile_sets.step_1, .scene_1_step_1
; Two sets of base tiles and two of 8E00-8FFF: the later ones stay.
.scene_1_step_1:
  call mono_state_5_tile_sets.step_0
  call mono_load_base_tiles
  call load_8a00_51_43d4
  call load_8c00_50_4000
  call load_8e00_51_5761
  ret
.scene_2:
  ld a, (w_screen_step)
  rst $28
  dw .scene_2_step_0, mono_state_1_tile_sets.step_6
.scene_2_step_0:
  call load_8c00_51_4b79
  call load_8e00_51_5761
  jp finish_51_598b
.scene_3:
  ld a, (w_screen_step)
  rst $28
  dw .scene_3_steps_0_and_2, .scene_3_step_1, .scene_3_steps_0_and_2
.scene_3_steps_0_and_2:
  call load_tile_block
  call load_8a00_51_485f
  call load_8c00_50_4000
  call load_8e00_51_52be
  jp finish_43_5406_43_58a7
.scene_3_step_1:
  call load_8e00_51_5761
  jp finish_51_598b
.scene_4:
  ld a, (w_screen_step)
  rst $28
  dw .scene_4_step_0, .scene_4_step_1, .scene_4_step_2
.scene_4_step_0:
  call mono_load_base_tiles
  call load_8a00_51_485f
  call load_8c00_50_4000
  call load_8e00_51_55d8
  jp finish_7b_4000_43_66e4
.scene_4_step_1:
  call mono_load_base_tiles
  jp finish_7b_4000_43_66e4
.scene_4_step_2:
  call mono_load_alternate_base_tiles
  call load_8a00_51_453d
  jp finish_4c_53c7_4c_4f9e
; Scene 5 has one phase: w_screen_step is not read.
.scene_5:
  call load_tile_block
  call load_8a00_51_4686
  call load_8c00_50_4000
  call load_8e00_51_55d8
  jp finish_4c_6bd7_4c_7058
.scene_6:
  ld a, (w_screen_step)
  rst $28
  dw .scene_6_step_0, .scene_6_step_1
.scene_6_step_0:
  call mono_load_base_tiles
  call load_8c00_51_4eb3
  jp finish_4c_48e4_43_7120
.scene_6_step_1:
  call load_tile_block
  call load_8a00_51_49f8
  jp finish_4c_652d_4c_69c6

mono_family_2_tile_sets:
  call load_full_tile_set
  ld a, (w_scene_select)
  dec a
  rst $28
  dw .scene_1, .scene_2, .scene_3, .scene_4, .scene_5, .scene_6
.scene_1:
  call load_8a00_51_43d4
  call load_8c00_50_5524
  ret
.scene_2:
  call load_8a00_51_43d4
  call load_8c00_51_4b79
  ret
.scene_3:
  call load_8a00_51_43d4
  call load_8e00_51_519d
  ret
.scene_4:
  call load_8a00_51_43d4
  call load_8c00_51_4ffc
  call load_8e00_51_58b2
  ret
.scene_5:
  call load_8a00_51_43d4
  call load_8c00_50_5524
  ret
.scene_6:
  call load_8a00_51_49f8
  call load_8c00_50_5524
  call load_8e00_7d_63de
  ret

; The finishing pairs that end most chains: the loads that fill 9000-97FF,
; one set of 128 tiles or a set into 9000-94FF and one into 9500-97FF, named
; by their sources (bank, address). The second load's return ends the chain.
finish_51_598b:
  jp load_9000_51_598b
finish_4c_48e4_4c_56a0:
  call load_9000_4c_48e4
  jp load_9500_4c_56a0
finish_43_5406_43_58a7:
  call load_9000_43_5406
  jp load_9500_43_58a7
finish_4c_53c7_4c_4f9e:
  call load_9500_4c_53c7
  jp load_9000_4c_4f9e
finish_43_4ca4_43_5125:
  call load_9000_43_4ca4
  jp load_9500_43_5125
finish_4c_48e4_4c_5931:
  call load_9000_4c_48e4
  jp load_9500_4c_5931
finish_4c_48e4_4c_4d1d:
  call load_9000_4c_48e4
  jp load_9500_4c_4d1d
finish_4c_5df3_4c_629c:
  call load_9000_4c_5df3
  jp load_9500_4c_629c
finish_4c_6bd7_4c_7058:
  call load_9000_4c_6bd7
  jp load_9500_4c_7058
finish_51_609c:
  jp load_9000_51_609c
finish_43_5b60_43_5fb1:
  call load_9000_43_5b60
  jp load_9500_43_5fb1
finish_7b_4000_43_66e4:
  call load_9000_7b_4000
  jp load_9500_43_66e4
finish_4c_48e4_43_7120:
  call load_9000_4c_48e4
  jp load_9500_43_7120
finish_4c_652d_4c_69c6:
  call load_9000_4c_652d
  jp load_9500_4c_69c6

; The tile-set loads: each sets HL to its stream and goes on in the tail of
; its destination window, named load_WINDOW_BANK_SOURCE: the window's decoder
; in this bank, or its far call into the source's bank.
load_9000_51_598b:
  ld hl, tiles_9000_51_598b
  jp decode_tiles_9000_97ff
load_9000_51_609c:
  ld hl, tiles_9000_51_609c
  jp decode_tiles_9000_97ff

load_9000_4c_4f9e:
  ld hl, $4F9E
.from_bank_4c:
  ld b, $4C
  jp decode_screen_tiles_9000
load_9000_4c_48e4:
  ld hl, $48E4
  jr load_9000_4c_4f9e.from_bank_4c
load_9000_4c_5df3:
  ld hl, $5DF3
  jr load_9000_4c_4f9e.from_bank_4c
load_9000_4c_6bd7:
  ld hl, $6BD7
  jr load_9000_4c_4f9e.from_bank_4c
load_9000_4c_652d:
  ld hl, $652D
  jr load_9000_4c_4f9e.from_bank_4c

load_9500_4c_53c7:
  ld hl, $53C7
.from_bank_4c:
  ld b, $4C
  jp decode_screen_tiles_9500
load_9500_4c_4d1d:
  ld hl, $4D1D
  jr load_9500_4c_53c7.from_bank_4c
load_9500_4c_5931:
  ld hl, $5931
  jr load_9500_4c_53c7.from_bank_4c
load_9500_4c_56a0:
  ld hl, $56A0
  jr load_9500_4c_53c7.from_bank_4c
load_9500_4c_629c:
  ld hl, $629C
  jr load_9500_4c_53c7.from_bank_4c
load_9500_4c_7058:
  ld hl, $7058
  jr load_9500_4c_53c7.from_bank_4c
load_9500_4c_69c6:
  ld hl, $69C6
  jr load_9500_4c_53c7.from_bank_4c

load_9000_43_5406:
  ld hl, $5406
.from_bank_43:
  ld b, $43
  jp decode_screen_tiles_9000
load_9000_43_4ca4:
  ld hl, $4CA4
  jr load_9000_43_5406.from_bank_43
load_9000_43_5b60:
  ld hl, $5B60
  jr load_9000_43_5406.from_bank_43

load_9500_43_7120:
  ld hl, $7120
.from_bank_43:
  ld b, $43
  jp decode_screen_tiles_9500
load_9500_43_58a7:
  ld hl, $58A7
  jr load_9500_43_7120.from_bank_43
load_9500_43_5125:
  ld hl, $5125
  jr load_9500_43_7120.from_bank_43
load_9500_43_5fb1:
  ld hl, $5FB1
  jr load_9500_43_7120.from_bank_43
load_9500_43_66e4:
  ld hl, $66E4
  jr load_9500_43_7120.from_bank_43

load_9000_7b_4000:
  ld hl, $4000
  ld b, $7B
  jp decode_screen_tiles_9000

load_8a00_51_43d4:
  ld hl, tiles_8a00_51_43d4
.at_8a00:
  jp decode_tiles_8a00_8bff
load_8a00_51_453d:
  ld hl, tiles_8a00_51_453d
  jr load_8a00_51_43d4.at_8a00
load_8a00_51_4686:
  ld hl, tiles_8a00_51_4686
  jr load_8a00_51_43d4.at_8a00
load_8a00_51_485f:
  ld hl, tiles_8a00_51_485f
  jr load_8a00_51_43d4.at_8a00
load_8a00_51_49f8:
  ld hl, tiles_8a00_51_49f8
  jr load_8a00_51_43d4.at_8a00

load_8c00_51_4b79:
  ld hl, tiles_8c00_51_4b79
.at_8c00:
  jp decode_tiles_8c00_8dff
load_8c00_51_4cfa:
  ld hl, tiles_8c00_51_4cfa
  jr load_8c00_51_4b79.at_8c00
load_8c00_51_4eb3:
  ld hl, tiles_8c00_51_4eb3
  jr load_8c00_51_4b79.at_8c00
load_8c00_51_4ffc:
  ld hl, tiles_8c00_51_4ffc
  jr load_8c00_51_4b79.at_8c00

load_8c00_50_4000:
  ld hl, $4000
  jp decode_object_tiles_8c00_mono
load_8c00_50_5524:
  ld hl, $5524
  jp decode_object_tiles_8c00_mono
load_8c00_50_43ca:
  ld hl, $43CA
  jp decode_object_tiles_8c00_mono

load_8e00_51_519d:
  ld hl, tiles_8e00_51_519d
.at_8e00:
  jp decode_tiles_8e00_8fff
load_8e00_51_52be:
  ld hl, tiles_8e00_51_52be
  jr load_8e00_51_519d.at_8e00
load_8e00_51_544f:
  ld hl, tiles_8e00_51_544f
  jr load_8e00_51_519d.at_8e00
load_8e00_51_5761:
  ld hl, tiles_8e00_51_5761
  jr load_8e00_51_519d.at_8e00
load_8e00_51_55d8:
  ld hl, tiles_8e00_51_55d8
  jr load_8e00_51_519d.at_8e00
load_8e00_51_58b2:
  ld hl, tiles_8e00_51_58b2
  jr load_8e00_51_519d.at_8e00

load_8e00_7d_456b:
  ld hl, $456B
  jp decode_object_tiles_8e00_mono
load_8e00_7d_4d80:
  ld hl, $4D80
  jp decode_object_tiles_8e00_mono
load_8e00_7d_63de:
  ld hl, $63DE
  jp decode_object_tiles_8e00_mono
