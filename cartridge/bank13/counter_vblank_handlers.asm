; The counter screens' VBlank handlers: each screen copies its template to
; C800 while the LCD is off. The two templates differ only in the counter they
; draw; both keep the four pushes and the LCDC masking first, since the colour
; fade of the home bank patches C804-C80A. Relative jumps only, so the copy
; runs anywhere. Then the two routines that queue a prepared update list.

COUNTER_VBLANK_HANDLER_SIZE equ $82
VRAM_QUEUE_LIST_SIZE equ 37                ; 12 records and their end byte

  org $4030
install_card_game_vblank_handler:
  ld hl, card_game_vblank_handler
  ld de, w_vblank_handler
  ld bc, COUNTER_VBLANK_HANDLER_SIZE
  call copy_bytes
  ret

; Applies the waiting update list at HL (its ready flag first): the flag
; cleared, then each record's value stored at its address until a high byte
; of 00 or 80. RECORD and DONE name its two labels.
apply_vram_queue macro record, done
  xor a
  ld (hl+), a
record:
  ld a, (hl+)
  ld d, a
  and $7F
  jr z, done
  ld a, (hl+)
  ld e, a
  ld a, (hl+)
  ld (de), a
  jr record
done:
  endm

; The handler of one screen: COUNTER_ADDRESS and DRAW_COUNTER draw its counter.
counter_vblank_handler macro counter_address, draw_counter
  push af
  push bc
  push de
  push hl
  ldh a, (rLCDC)
  and $F4                              ; tile map, sprites and background off
  ldh (rLCDC), a
  ldh a, (h_scroll_x)
  ldh (rSCX), a
  ldh a, (h_scroll_y)
  ldh (rSCY), a
  ld hl, w_vram_queue
  ld a, (hl)
  and a
  jr z, .tiles_done
  apply_vram_queue .tile_record, .tiles_done
  ldh a, (h_kqv_flag)
  cp 1
  jr nz, .counter
  ld hl, w_vram_queue_attr
  ld a, (hl)
  and a
  jr z, .attributes_done
  ld a, 1
  ldh (rVBK), a
  apply_vram_queue .attribute_record, .attributes_done
  xor a
  ldh (rVBK), a
  ld hl, w_palette_queue
  ld a, (hl)
  and a
  jr z, .counter
  ld c, a                              ; the index register
  xor a
  ld (hl+), a
  ld a, (hl+)
  ld b, a                              ; palettes
  ld a, (hl+)
  ldh (c), a
  inc c                                ; the data register
.palette:
  ld d, 8
.palette_byte:
  ld a, (hl+)
  ldh (c), a
  dec d
  jr nz, .palette_byte
  dec b
  jr nz, .palette
.counter:
  ld bc, counter_address
  call draw_counter
  ld a, high(w_shadow_oam)
  call h_oam_dma_routine
  ldh a, (rLCDC)
  or $03
  ldh (rLCDC), a
  ld a, 1
  ld (w_vblank_done), a
  pop hl
  pop de
  pop bc
  pop af
  reti
  ds COUNTER_VBLANK_HANDLER_SIZE - 125       ; the copy's fill
  endm

; Templates, never run here.
card_game_vblank_handler:
  counter_vblank_handler $9842, draw_level_counter

  org $40BF
install_number_grid_vblank_handler:
  ld hl, number_grid_vblank_handler
  ld de, w_vblank_handler
  ld bc, COUNTER_VBLANK_HANDLER_SIZE
  call copy_bytes
  ret

number_grid_vblank_handler:
  counter_vblank_handler $984D, draw_total_counter

; Queues the prepared list at HL (12 records and their end byte) as the tile
; list, replacing one still waiting.
  org $414E
queue_tile_list:
  ld de, w_vram_queue
  ld a, 1
  ld (de), a
  inc e
  ld b, VRAM_QUEUE_LIST_SIZE
  call copy_short
  ld a, $80
  ld (de), a
  ret

; Queues B bytes from HL as the attribute list; the bytes end the list
; themselves. Nothing calls it.
queue_attribute_list:
  ld de, w_vram_queue_attr
  ld a, 1
  ld (de), a
  inc e
  call copy_short
  ret
