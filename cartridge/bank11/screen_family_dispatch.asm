; The colour model's tile-set loader of the non-level screens, entered by the
; far call 00:3C36 with the LCD off, VBK = 0 and WRAM bank 1 mapped: the screen
; selectors choose, through rst $28 tables, one chain of tile-set loads. Each
; table level pops the address it pushed, so the chain's last return goes
; straight back to the far call.

  org $4000
load_screen_tile_sets:
  ld a, (w_screen_family)
  rst $28
  dw family_0_tile_sets, family_1_tile_sets, family_2_tile_sets

; The scripted scene screens: a chain by sub-mode, most by graphics phase.
family_0_tile_sets:
  ld a, (w_screen_state)
  rst $28
  dw reset_on_b_and_start
  dw state_1_tile_sets, state_2_tile_sets, state_3_tile_sets, state_4_tile_sets
  dw state_5_tile_sets, state_6_tile_sets, state_7_tile_sets, state_8_tile_sets
  dw state_9_tile_sets, state_10_tile_sets, state_11_tile_sets

reset_on_b_and_start:
  wait_for_b_and_start_then_reset reset_on_b_and_start
