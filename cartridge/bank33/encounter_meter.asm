; The encounter's meter (object type 0x36): a left column of markers for the
; hits it has taken (by the hit count in the counter flags' low nibble, 4 at
; the start) and a right column for the carries it has made, three at most
; each, added to the shadow sprite list at the fill index: upward on the
; monochrome model, downward on the colour model, whose right column takes
; the other tile. Not drawn while w_encounter_hud_off is set. Returns with
; B = the right column's X, C = its tile, D = the attributes and HL at the
; new fill position, which the reaction handler's side test reads in C.

METER_LEFT_X equ $0C
METER_RIGHT_X equ $9C
METER_TILE equ $EC
METER_COLOUR_RIGHT_TILE equ $FC
METER_ATTRIBUTES equ $07
METER_ROWS_FROM_FULL equ 4            ; the hit count that shows no marker

; One marker at row Y, X in B, tile in C, attributes in D: upward from HL.
meter_entry_up macro y
  ld (hl), y
  inc hl
  ld (hl), b
  inc hl
  ld (hl), c
  inc hl
  ld (hl), d
  inc hl
  endm

; The same in the four bytes below HL.
meter_entry_down macro y
  dec hl
  ld (hl), d
  dec hl
  ld (hl), c
  dec hl
  ld (hl), b
  dec hl
  ld (hl), y
  endm

; Both columns, ENTRY the macro that writes a marker (9 bytes) and TILE
; the right column's tile: the left by the hit count, none at 4, the lowest
; marker at 3, two at 2, all three otherwise; the right by
; w_encounter_carries, none at 0, one at 1, two at 2, all three otherwise.
; Then the fill index past them; returns.
meter_columns macro entry, tile
  ldh a, (h_obj_counter_flags)
  and $0F
  cp METER_ROWS_FROM_FULL
  jr z, @ + 37
  cp 3
  jr z, @ + 24
  cp 2
  jr z, @ + 11
  entry $14
  entry $24
  entry $34
  ld c, tile
  ld b, METER_RIGHT_X
  ld a, (w_encounter_carries)
  and a
  jr z, @ + 35
  dec a
  jr z, @ + 23
  dec a
  jr z, @ + 11
  entry $14
  entry $24
  entry $34
  ld a, l
  ld (w_oam_fill_index), a
  ret
  endm

  org $554A
encounter_meter:
  ld a, (w_encounter_hud_off)
  and a
  ret nz
  ld a, (w_oam_fill_index)
  ld l, a
  ld h, high(w_shadow_oam)
  ld d, METER_ATTRIBUTES
  ld b, METER_LEFT_X
  ld c, METER_TILE
  ldh a, (h_kqv_flag)
  and a
  jr nz, encounter_meter_colour
  meter_columns meter_entry_up, METER_TILE
encounter_meter_colour:
  meter_columns meter_entry_down, METER_COLOUR_RIGHT_TILE
