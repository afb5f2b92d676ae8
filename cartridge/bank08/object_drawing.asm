; The objects' sprites at the end of the update pass: the monochrome model's
; pass in slot order, the colour model's pass through the draw list with the
; objects of type 0 drawn first (so that they lie behind the others), and the
; two sprites that bank 33's behaviours leave for the colour model. Every pass
; takes the shadow OAM up at w_oam_fill_index and leaves the index after its
; last sprite. The per-slot code is unrolled, one block per slot.

SLOT_TYPE equ 7
SLOT_DRAW_RECORD equ 14       ; bytes 14-19: screen Y and X, frame, attribute XOR, frame table
SLOT_DRAWN_BITS equ $13       ; byte 0: in use, inside the window, drawing suppressed
DRAW_ENTRY_SIZE equ 8         ; w_object_draw_list: flags, type, the draw record
DRAW_ENTRY_DONE equ $FF       ; an entry's type once drawn or found not drawable

take_oam_fill_index macro
  ld a, (w_oam_fill_index)
  ldh (h_sprite_oam_index), a
  endm

leave_oam_fill_index macro
  ldh a, (h_sprite_oam_index)
  ld (w_oam_fill_index), a
  endm

; The drawer's inputs from the draw record at HL: the origin, frame and
; attribute XOR, and HL = the frame table.
load_draw_record macro
  ld a, (hl+)
  ldh (h_sprite_y), a
  ld a, (hl+)
  ldh (h_sprite_x), a
  ld a, (hl+)
  ldh (h_sprite_frame), a
  ld a, (hl+)
  ldh (h_sprite_attr_xor), a
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  endm

; Draws slot SLOT when (flags AND $13) = $03; NEXT follows.
draw_slot_monochrome macro slot, next
  ld a, (w_object_slots + slot * SLOT_SIZE)
  rra                           ; bit 0 in use
  jr nc, next
  and $09                       ; bit 1 inside the window, bit 4 suppressed
  dec a
  jr nz, next
  ld hl, w_object_slots + slot * SLOT_SIZE + SLOT_DRAW_RECORD
  load_draw_record
  call draw_object_metasprite
  endm

  org $643E
draw_objects_monochrome:
  take_oam_fill_index
  draw_slot_monochrome 0, .slot_1
.slot_1:
  draw_slot_monochrome 1, .slot_2
.slot_2:
  draw_slot_monochrome 2, .slot_3
.slot_3:
  draw_slot_monochrome 3, .slot_4
.slot_4:
  draw_slot_monochrome 4, .slot_5
.slot_5:
  draw_slot_monochrome 5, .slot_6
.slot_6:
  draw_slot_monochrome 6, .slot_7
.slot_7:
  draw_slot_monochrome 7, .done
.done:
  leave_oam_fill_index
  ret

; One byte of w_deferred_sprites (DE, upward) into the shadow OAM (HL, downward).
copy_deferred_byte macro
  ld a, (de)
  inc e
  ld (hl-), a
  endm

; When w_deferred_sprites_flag is set: the two sprites, stored in reverse byte
; order, into the 8 bytes below the fill index, which goes down by 8. What
; fewer than 8 free bytes do is the guard's to settle (guard_deferred_sprites_fit).
draw_deferred_sprites:
  ld a, (w_deferred_sprites_flag)
  and a
  ret z
  ld a, (w_oam_fill_index)
  dec a
  ld l, a
  ld h, high(w_shadow_oam)
  ld de, w_deferred_sprites
  copy_deferred_byte
  copy_deferred_byte
  copy_deferred_byte
  copy_deferred_byte
  copy_deferred_byte
  copy_deferred_byte
  copy_deferred_byte
  copy_deferred_byte
  ld a, l
  inc a
  ld (w_oam_fill_index), a
  ret

; One byte of the slot (DE) into the draw list (HL), both moving on.
copy_drawing_byte macro
  ld a, (de)
  inc e
  ld (hl+), a
  endm

; Entry SLOT of the draw list (HL, on): the flags, the type and the draw record.
list_slot_drawing macro slot
  ld a, (w_object_slots + slot * SLOT_SIZE)
  ld (hl+), a
  ld a, (w_object_slots + slot * SLOT_SIZE + SLOT_TYPE)
  ld (hl+), a
  ld de, w_object_slots + slot * SLOT_SIZE + SLOT_DRAW_RECORD
  copy_drawing_byte
  copy_drawing_byte
  copy_drawing_byte
  copy_drawing_byte
  copy_drawing_byte
  ld a, (de)
  ld (hl+), a
  endm

; The first sweep over draw-list entry ENTRY (HL): drawn now when drawable and
; of type 0, and then marked done, as it is when not drawable (at MARK); other
; types wait for the second sweep (NEXT). Leaves H = high(w_object_draw_list).
draw_entry_of_type_0 macro entry, mark, next
  ld a, (hl+)
  and SLOT_DRAWN_BITS
  cp SLOT_IN_WINDOW
  jr nz, mark
  ld a, (hl+)
  and a
  jr nz, next
  call draw_object_record
mark:
  ld hl, w_object_draw_list + entry * DRAW_ENTRY_SIZE + 1
  ld a, DRAW_ENTRY_DONE
  ld (hl), a
  endm

; The second sweep: entry ENTRY drawn unless marked done.
draw_entry_not_done macro entry
  ld hl, w_object_draw_list + entry * DRAW_ENTRY_SIZE + 1
  ld a, (hl+)
  inc a
  call nz, draw_object_record
  endm

  org $71C9
draw_objects_colour:
  take_oam_fill_index
  ld hl, w_object_draw_list
  list_slot_drawing 0
  list_slot_drawing 1
  list_slot_drawing 2
  list_slot_drawing 3
  list_slot_drawing 4
  list_slot_drawing 5
  list_slot_drawing 6
  list_slot_drawing 7
  ld hl, w_object_draw_list
  draw_entry_of_type_0 0, .mark_0, .entry_1
.entry_1:
  ld l, low(w_object_draw_list + 1 * DRAW_ENTRY_SIZE)
  draw_entry_of_type_0 1, .mark_1, .entry_2
.entry_2:
  ld l, low(w_object_draw_list + 2 * DRAW_ENTRY_SIZE)
  draw_entry_of_type_0 2, .mark_2, .entry_3
.entry_3:
  ld l, low(w_object_draw_list + 3 * DRAW_ENTRY_SIZE)
  draw_entry_of_type_0 3, .mark_3, .entry_4
.entry_4:
  ld l, low(w_object_draw_list + 4 * DRAW_ENTRY_SIZE)
  draw_entry_of_type_0 4, .mark_4, .entry_5
.entry_5:
  ld l, low(w_object_draw_list + 5 * DRAW_ENTRY_SIZE)
  draw_entry_of_type_0 5, .mark_5, .entry_6
.entry_6:
  ld l, low(w_object_draw_list + 6 * DRAW_ENTRY_SIZE)
  draw_entry_of_type_0 6, .mark_6, .entry_7
.entry_7:
  ld l, low(w_object_draw_list + 7 * DRAW_ENTRY_SIZE)
  draw_entry_of_type_0 7, .mark_7, .second_sweep
.second_sweep:
  draw_entry_not_done 0
  draw_entry_not_done 1
  draw_entry_not_done 2
  draw_entry_not_done 3
  draw_entry_not_done 4
  draw_entry_not_done 5
  draw_entry_not_done 6
  draw_entry_not_done 7
  leave_oam_fill_index
  ret
