; The colour fades' palette snapshots, the fixed palette sets of bank 1C, the
; fade buffer's clear and the fade reset.

; OBJ palette 4 from 1C:43F8, on the colour model when no screen tile set is
; selected.
  org $2FC9
load_fixed_obj_palette_4:
  ldh a, (h_kqv_flag)
  and a
  jr z, .done
  ld a, (w_tileset_select)
  and a
  jr nz, .done
  ld a, $A0
  ldh (h_kqv_pal_index), a
  ld b, 8
  ld hl, fixed_obj_palette
  call load_obj_palette_bytes_bank_1c
.done:
  ret

; BG palette memory into w_bg_palettes: the fade-in's target.
  org $2FE1
snapshot_bg_palettes:
  snapshot_palettes w_bg_palettes, rBCPS, rBCPD

; OBJ palette memory into w_obj_palettes.
  org $2FFB
snapshot_obj_palettes:
  snapshot_palettes w_obj_palettes, rOCPS, rOCPD

; Every OBJ colour black.
  org $3015
set_obj_palettes_black:
  load_fixed_palette_set black_palettes, rOCPS, rOCPD

; D000-D091 of WRAM bank 3 cleared; SVBK is left 0.
  org $3036
clear_fade_buffer:
  ld a, 3
  ldh (rSVBK), a
  ld hl, w_kqv_fade_buffer
  ld bc, $0092
  xor a
  call fill_bytes
  xor a
  ldh (rSVBK), a
  ret

; A fade's bookkeeping ended: no step counted, no fade running.
  org $3048
reset_fade:
  xor a
  ld (w_fade_step), a
  ld (w_fade_active), a
  ret

; Every BG colour white.
  org $3050
set_bg_palettes_white:
  load_fixed_palette_set white_palettes, rBCPS, rBCPD

; Every BG colour black.
  org $3071
set_bg_palettes_black:
  load_fixed_palette_set black_palettes, rBCPS, rBCPD
