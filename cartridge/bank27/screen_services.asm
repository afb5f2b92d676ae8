; An object back into the level's object map, the player's screen position,
; and the level-end screen's VBlank handler and colour cycle.

OBJECT_FROM_HIGH_HALF equ 7   ; bit of an object record's flags
BANK_2_MAP_REFERENCE equ $C0

; HL = byte 2 of an object record (flags, map entry low byte, encoded high
; byte): the record freed, the entry's marker set again in its bank, which
; stays mapped.
  org $5EF4
return_object_to_map:
  ld c, 1
  ld a, (hl-)
  cp BANK_2_MAP_REFERENCE
  jr c, .bank_found
  inc c
  sub $20
  cp BANK_2_MAP_REFERENCE
  jr c, .bank_found
  inc c
  sub $20
.bank_found:
  ld d, a
  ld a, (hl-)
  ld e, a
  ld a, (hl)
  ld b, a
  ld a, 0
  ld (hl), a
  ld a, c
  ld (h_sram_bank), a
  ld (RAM_BANK), a
  ld a, (de)
  bit OBJECT_FROM_HIGH_HALF, b
  jr z, .low_half
  or $80
  jr .marked
.low_half:
  or $08
.marked:
  ld (de), a
  ret

; The player's sprite position from the low bytes of its position and the
; scroll shadows, for the drawer and the follows.
  org $5F26
place_player_on_screen:
  ldh a, (h_scroll_y)
  ld b, a
  ld a, (w_player_y + 1)
  add $10
  sub b
  ld (w_player_screen_y), a
  ldh (h_sprite_y), a
  ldh a, (h_scroll_x)
  ld b, a
  ld a, (w_player_x + 1)
  add 8
  sub b
  ldh (h_sprite_x), a
  ld (w_player_screen_x), a
  ret

  org $5F43
install_level_end_vblank_handler:
  ld hl, level_end_vblank_handler
  ld de, w_vblank_handler
  ld b, LEVEL_END_VBLANK_HANDLER_SIZE
  call copy_short
  ret

; Template, never run here: the scroll, both counters redrawn, the OAM DMA
; and on the colour model BG palette 0 from the fade buffer.
level_end_vblank_handler:
  push af
  push bc
  push de
  push hl
  ldh a, (rSVBK)
  push af
  ldh a, (h_scroll_y)
  ldh (rSCY), a
  ldh a, (h_scroll_x)
  ldh (rSCX), a
  ld bc, $98E3
  call draw_level_counter
  ld bc, $98EC
  call draw_total_counter
  ld a, high(w_shadow_oam)
  call h_oam_dma_routine
  ldh a, (h_kqv_flag)
  and a
  jr z, .frame_done
  ld a, 3
  ldh (rSVBK), a
  ld a, $80
  ldh (rBCPS), a
  ld hl, w_kqv_fade_buffer
  ld b, 8
  call $2D8E                  ; B bytes from HL to BCPD
.frame_done:
  ld a, 1
  ld (w_vblank_done), a
  pop af
  ldh (rSVBK), a
  pop hl
  pop de
  pop bc
  pop af
  reti
LEVEL_END_VBLANK_HANDLER_SIZE equ @ - level_end_vblank_handler

; Every fourth frame on the colour model: BG palette 0 of the level-end
; screen the next of eight, in w_bg_palettes and the fade buffer.
  org $5F91
cycle_level_end_palette:
  ld a, (w_frame_counter)
  and 3
  ret nz
  ld a, 3
  ldh (rSVBK), a
  ld a, (w_palette_cycle_step)
  inc a
  cp 8
  jr nz, .step
  xor a
.step:
  ld (w_palette_cycle_step), a
  add a
  add a
  add a
  ld e, a
  ld d, 0
  ld hl, level_end_palette_cycle
  add hl, de
  push hl
  ld de, w_bg_palettes
  ld b, 8
  call copy_short
  pop hl
  ld de, w_kqv_fade_buffer
  ld b, 8
  call copy_short
  xor a
  ldh (rSVBK), a
  ret
