; PLACEHOLDERS of the object system's spawns.

; The spawn of a level-placed object, doing what the object-map scans rely
; on: the first free slot (bit 0 of its byte 0 clear) takes the entry and its
; template, and the entry's spawn flag is cleared; with all eight slots in use
; nothing changes. DE = the object-map byte (its bank mapped), B = 0 for the
; low nibble, else the high one, C = the template index, h_query_y and
; h_query_x = the position, w_scan_sram_bank = the map page's bank. Returns
; A = the template's byte 9. It fills the whole slot as the object system
; does; the object-map scans' tests rely on its map reference, position and
; type bytes.
OBJECT_SLOT_BYTES equ 32
OBJECT_SLOTS equ 8

  org $4000
spawn_map_object:
  call find_free_slot
  ret c
  ld a, b
  and a
  ld a, (de)
  jr nz, .high_nibble
  and $F7
  ld (de), a
  ld (hl), $01
  jr .map_reference
.high_nibble:
  and $7F
  ld (de), a
  ld (hl), $81
.map_reference:
  inc l
  ld (hl), e
  inc l
  ld a, (w_scan_sram_bank)
  dec a
  swap a
  add a, a
  add a, d
  ld (hl+), a
  ldh a, (h_query_y + 1)
  ld (hl+), a
  ldh a, (h_query_y)
  ld (hl+), a
  ldh a, (h_query_x + 1)
  ld (hl+), a
  ldh a, (h_query_x)
  ld (hl+), a
; The template: slot bytes 7, 9, 10, 16, 17, 18-19, 26 and 30-31 in that order.
  push hl
  ld a, c
  add a, a
  ld e, a
  ld d, high(w_object_templates)
  ld a, low(w_object_templates)
  add a, e
  ld e, a
  ld a, (de)
  ld c, a
  inc e
  ld a, (de)
  ld d, a
  ld e, c
  pop hl
  ld a, (de)                    ; byte 7: the type
  ld (hl+), a
  xor a
  ld (hl+), a                   ; byte 8: the substate
  inc de
  ld a, (de)                    ; byte 9: the properties
  ld (hl+), a
  inc de
  ld a, (de)                    ; byte 10: the box's top
  ld (hl+), a
  xor a
  ld (hl), a                    ; byte 11: the box's bottom
  ld a, l
  add a, 16 - 11
  ld l, a
  inc de
  ld a, (de)                    ; bytes 16-19: frame, attributes, frame table
  ld (hl+), a
  inc de
  ld a, (de)
  ld (hl+), a
  inc de
  ld a, (de)
  ld (hl+), a
  inc de
  ld a, (de)
  ld (hl), a
  ld a, l
  add a, 26 - 19
  ld l, a
  inc de
  ld a, (de)                    ; byte 26: the counter flags
  ld (hl+), a
  xor a
  ld (hl+), a                   ; bytes 27-28: state and prestep
  ld (hl+), a
  inc l
  inc de
  ld a, (de)                    ; bytes 30-31: the handler
  ld (hl+), a
  inc de
  ld a, (de)
  ld (hl), a
  ret

; The spawn of a child object: the first free slot becomes a child (flags $41,
; no map reference) at h_obj_y/h_obj_x, with the 21 bytes of the child template
; at BC (bank 3E) in slot bytes 7-13, 16-27 and 30-31 and 0 in byte 28; bytes
; 14, 15 and 29 keep their values. With all eight slots in use nothing changes.
; Changes A, D, E, H and L.
  org $409B
fill_child_slot:
  call find_free_slot
  ret c
  ld (hl), $41
  inc l
  xor a
  ld (hl+), a                   ; bytes 1-2: no map reference
  ld (hl+), a
  ldh a, (h_obj_y)              ; bytes 3-6: the position, low bytes first
  ld (hl+), a
  ldh a, (h_obj_y + 1)
  ld (hl+), a
  ldh a, (h_obj_x)
  ld (hl+), a
  ldh a, (h_obj_x + 1)
  ld (hl+), a
  push bc
  ld d, b
  ld e, c
  ld b, 7                       ; bytes 7-13: type, sub-state, kind, box
  call copy_template_bytes
  inc l                         ; bytes 14-15 stay
  inc l
  ld b, 12                      ; bytes 16-27: frame .. state
  call copy_template_bytes
  xor a
  ld (hl+), a                   ; byte 28: no pre-step
  inc l                         ; byte 29 stays
  ld b, 2                       ; bytes 30-31: the handler
  call copy_template_bytes
  pop bc
  ret

; Copies B bytes from DE on to HL on.
copy_template_bytes:
  ld a, (de)
  inc de
  ld (hl+), a
  dec b
  jr nz, copy_template_bytes
  ret

; HL = the first slot whose byte 0 has bit 0 clear, with carry clear; carry
; set (and A = 0) when all eight are in use.
find_free_slot:
  ld hl, w_object_slots
  and a
.next:
  bit 0, (hl)
  ret z
  ld a, l
  add a, OBJECT_SLOT_BYTES
  ld l, a
  jr nc, .next
  ret
