; The tile sets of the scripted scene screens (screen family 0), by sub-mode
; (w_screen_state) and graphics phase (w_screen_step): each row a chain of
; loads ended by a jump to a finishing pair, whose last load returns to the
; far call. Rows shared between sub-modes are one chain.

state_1_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw .step_0, .step_1, .step_2, .step_3, .step_4, .step_5, .step_6
.step_0:
  call load_8a00_11_43e8
  call load_8c00_11_50bb
  call load_8e00_11_54b5
  jp finish_11_59a8
.step_1:
  call load_8c00_11_50bb
  jp finish_0c_48ec_0c_5909
.step_2:
  call load_8c00_11_50bb
  call load_8e00_3d_4563
  jp finish_0c_48ec_0c_5680
.step_3:
  call load_8a00_11_43e8
  jp finish_11_59a8
.step_4:
  call load_8c00_10_43ca
  jp finish_0c_48ec_0c_4d35
; The same sets as step 3, from an entry of its own.
.step_5:
  call load_8a00_11_43e8
  jp finish_11_59a8
; Also scene 2's second phase of the scene sequencer.
.step_6:
  call load_alternate_base_tiles
  call load_8a00_11_43e8
  jp finish_0c_53df_0c_4fb6

state_2_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw .step_0, .step_1, .step_2
; Also the first phase of state 7.
.step_0:
  call load_base_tiles
  call load_8c00_11_50bb
  call load_8e00_11_54b5
  jp finish_0c_48ec_0c_5909
.step_1:
  call load_base_tiles
  call load_8c00_11_50bb
  jp finish_11_59a8
.step_2:
  call load_base_tiles
  call load_8c00_11_50bb
  call load_8e00_3d_4d70
  jp finish_0c_5dcb_0c_627c

state_3_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw .step_0, .step_1
.step_0:
  call load_base_tiles
  call load_8a00_11_4562
  call load_8e00_11_54b5
  jp finish_03_4ccc_03_5155
.step_1:
  call load_8a00_11_46e0
  call load_8c00_10_4000
  call load_8e00_11_534a
  jp finish_0c_5dcb_0c_627c

state_4_tile_sets:
  call load_base_tiles
  call load_8a00_11_46e0
  call load_8c00_10_4000
  call load_8e00_11_534a
  jp finish_0c_6baf_0c_7040

state_5_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw .step_0, .step_1, .step_2
; Also a part of scene 1's second phase of the scene sequencer.
.step_0:
  call load_base_tiles
  call load_8e00_11_54b5
  jp finish_11_59a8
; Also the phases 0 and 2 of state 11 and scene 1's first phase.
.step_1:
  call load_base_tiles
  call load_8c00_11_4efd
  call load_8e00_11_54b5
  jp finish_11_60ea
.step_2:
  call load_base_tiles
  call load_8a00_11_46e0
  call load_8e00_11_534a
  call load_8c00_10_4000
  jp finish_0c_53df_0c_4fb6

state_6_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw .step_0, .step_1, .step_2
.step_0:
  call load_alternate_base_tiles
  call load_8a00_11_43e8
  call load_8c00_11_50bb
  call load_8e00_11_54b5
  jp finish_0c_53df_0c_4fb6
.step_1:
  call load_alternate_base_tiles
  call load_8c00_11_50bb
  jp finish_11_59a8
.step_2:
  call load_base_tiles
  call load_8e00_11_54b5
  jp finish_11_59a8

state_7_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw state_2_tile_sets.step_0, .step_1
.step_1:
  call load_base_tiles
  jp finish_0c_48ec_0c_5909

state_8_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw .step_0, .step_1
.step_0:
  call load_base_tiles
  call load_8c00_11_4d56
  call load_8e00_11_5224
  jp finish_11_59a8
.step_1:
  call load_base_tiles
  call load_8a00_11_46e0
  call load_8c00_10_4000
  call load_8e00_11_5224
  jp finish_03_541e_03_58c7

state_10_tile_sets:
  call load_base_tiles
  call load_8a00_11_46e0
  call load_8c00_10_4000
  call load_8e00_11_534a
  jp finish_03_5b80_03_5fc1

state_9_tile_sets:
  call load_base_tiles
  call load_8a00_11_46e0
  call load_8c00_10_4000
  call load_8e00_11_534a
  jp finish_11_59a8

state_11_tile_sets:
  ld a, (w_screen_step)
  rst $28
  dw state_5_tile_sets.step_1, .step_1, state_5_tile_sets.step_1
.step_1:
  call load_base_tiles
  call load_8e00_11_54b5
  jp finish_11_59a8
