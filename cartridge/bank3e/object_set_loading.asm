; Loads object set A: its sprite tiles, its tile-set select byte, its eight
; level-template pointers and, on the colour model, OBJ palettes 4-7. Set
; numbers below $80 index the first table of the model (tile streams A into
; 8C00-8DFF and B into 8E00-8FFF), $80 and above the second with bit 7 removed
; (one stream into 8A00-8FFF). The decoders' far calls and the palette writer
; keep their places, which the home bank's far calls list; the zero bytes
; before two of them run as no-ops. Changes every register.
EMPTY_TEMPLATE equ $427D

; HL = the record of table TABLE at offset A (twice the set number).
record_of_set macro table
  ld e, a
  ld d, 0
  ld hl, table
  add hl, de
  ld a, (hl+)
  ld h, (hl)
  ld l, a
endm

; HL = the tile stream whose address HL points at; the address after it goes
; on the stack.
take_tile_stream macro
  ld a, (hl+)
  ld d, (hl)
  inc hl
  push hl
  ld h, d
  ld l, a
endm

  org $419C
object_set_loader:
  ld c, a
  ld a, (h_kqv_flag)
  and a
  jp nz, .colour
  ld a, c
  add a, a
  jp c, .monochrome_second
  record_of_set mono_first_family_sets
  take_tile_stream
  org $41BC
  call decode_object_tiles_8c00_mono
  pop hl
  take_tile_stream
  call decode_object_tiles_8e00_mono
.monochrome_templates:
  pop hl

; The select byte at HL to w_tileset_select, then the template list into all
; eight entries of w_object_templates, the empty template's address ending a
; shorter list and filling the entries it leaves. Returns HL after the list.
.select_and_templates:
  ld a, (hl+)
  ld (w_tileset_select), a
  ld de, w_object_templates
.template:
  ld a, (hl+)
  ld (de), a
  inc e
  ld b, a
  ld a, (hl+)
  ld (de), a
  inc e
  cp high(EMPTY_TEMPLATE)
  jr nz, .next_template
  ld a, b
  cp low(EMPTY_TEMPLATE)
  jr z, .fill_with_empty
.next_template:
  ld a, e
  cp low(w_object_templates + 16)
  jr nz, .template
  ret
.fill_with_empty:
  ld a, e
  cp low(w_object_templates + 16)
  ret z
  ld a, low(EMPTY_TEMPLATE)
  ld (de), a
  inc e
  ld a, high(EMPTY_TEMPLATE)
  ld (de), a
  inc e
  jr .fill_with_empty

.monochrome_second:
  record_of_set mono_second_family_sets
  take_tile_stream
  org $4209
  call decode_object_tiles_8a00_mono
  jr .monochrome_templates

.colour:
  ld a, c
  add a, a
  jr c, .colour_second
  record_of_set colour_first_family_sets
  take_tile_stream
  org $4226
  call decode_object_tiles_8c00
  pop hl
  take_tile_stream
  call decode_object_tiles_8e00
.colour_templates:
  pop hl
  call .select_and_templates
  jr .palettes

.colour_second:
  record_of_set colour_second_family_sets
  take_tile_stream
  org $4275
  call decode_object_tiles_8a00
  jr .colour_templates
.palettes:
  jp load_obj_palettes_4_7
