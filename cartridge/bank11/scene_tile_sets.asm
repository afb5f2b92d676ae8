; The tile sets of the scene sequencer's screens: family 1, a scene's own
; screens by scene (w_scene_select 1-6) and graphics phase (w_screen_step),
; and family 2, the screen at the end of each scene, which starts from the
; full tile set of both models. Some rows are chains of family 0.

family_1_tile_sets:
  ld a, (w_scene_select)
  dec a
  rst $28
  dw .scene_1, .scene_2, .scene_3, .scene_4, .scene_5, .scene_6
.scene_1:
  ld a, (w_screen_step)
  rst $28
  dw state_5_tile_sets.step_1, .scene_1_step_1
; Two sets of base tiles and two of 8E00-8FFF: the later ones stay.
.scene_1_step_1:
  call state_5_tile_sets.step_0
  call load_base_tiles
  call load_8a00_11_43e8
  call load_8c00_10_4000
  call load_8e00_11_57a3
  ret
.scene_2:
  ld a, (w_screen_step)
  rst $28
  dw .scene_2_step_0, state_1_tile_sets.step_6
.scene_2_step_0:
  call load_8c00_11_4b90
  call load_8e00_11_57a3
  jp finish_11_59a8
.scene_3:
  ld a, (w_screen_step)
  rst $28
  dw .scene_3_steps_0_and_2, .scene_3_step_1, .scene_3_steps_0_and_2
.scene_3_steps_0_and_2:
  call load_tile_block
  call load_8a00_11_48a1
  call load_8c00_10_4000
  call load_8e00_11_534a
  jp finish_03_541e_03_58c7
.scene_3_step_1:
  call load_8e00_11_57a3
  jp finish_11_59a8
.scene_4:
  ld a, (w_screen_step)
  rst $28
  dw .scene_4_step_0, .scene_4_step_1, .scene_4_step_2
.scene_4_step_0:
  call load_base_tiles
  call load_8a00_11_48a1
  call load_8c00_10_4000
  call load_8e00_11_5636
  jp finish_3b_4000_03_66fc
.scene_4_step_1:
  call load_base_tiles
  jp finish_3b_4000_03_66fc
.scene_4_step_2:
  call load_alternate_base_tiles
  call load_8a00_11_4562
  jp finish_0c_53df_0c_4fb6
; Scene 5 has one phase: w_screen_step is not read.
.scene_5:
  call load_tile_block
  call load_8a00_11_46e0
  call load_8c00_10_4000
  call load_8e00_11_5636
  jp finish_0c_6baf_0c_7040
.scene_6:
  ld a, (w_screen_step)
  rst $28
  dw .scene_6_step_0, .scene_6_step_1
.scene_6_step_0:
  call load_base_tiles
  call load_8c00_11_4efd
  jp finish_0c_48ec_03_7128
.scene_6_step_1:
  call load_tile_block
  call load_8a00_11_4a0f
  jp finish_0c_6515_0c_699e

family_2_tile_sets:
  call load_full_tile_set
  ld a, (w_scene_select)
  dec a
  rst $28
  dw .scene_1, .scene_2, .scene_3, .scene_4, .scene_5, .scene_6
.scene_1:
  call load_8a00_11_43e8
  call load_8c00_10_54bc
  ret
.scene_2:
  call load_8a00_11_43e8
  call load_8c00_11_4b90
  ret
.scene_3:
  call load_8a00_11_43e8
  call load_8e00_11_5224
  ret
.scene_4:
  call load_8a00_11_43e8
  call load_8c00_11_50bb
  call load_8e00_11_58cf
  ret
.scene_5:
  call load_8a00_11_43e8
  call load_8c00_10_54bc
  ret
.scene_6:
  call load_8a00_11_4a0f
  call load_8c00_10_54bc
  call load_8e00_3d_6396
  ret
