; PLACEHOLDERS of the visibility window of the object in h_obj and of the
; halted pass's per-slot step. The window sets or clears bit 1 of h_obj_flags
; and releases nothing: an object far from the view keeps its slot. The
; scripted check's objects (tests/program) and ObjectWindow.* (tests/cartridge)
; rely on them.

OBJ_STATE_HELD equ $48          ; held above the player, either direction

; Falls through when the axis holds the object; jumps to `inside` early. With
; V = coordinate + before (a sum past $FFFF counts as inside): V = camera is
; inside, V below camera outside; above it, inside when the coordinate is below
; 24 or coordinate - 24 < camera + view (16-bit).
window_axis macro coordinate, camera, before, view, inside, outside
  ldh a, (coordinate)
  ld c, a
  ldh a, (coordinate + 1)
  ld b, a
  ldh a, (camera)
  ld d, a
  ldh a, (camera + 1)
  ld e, a
  ld hl, before
  add hl, bc
  jr c, inside
  ld a, l
  sub e
  ld l, a
  ld a, h
  sbc d
  jr c, outside
  or l
  jr z, inside
  ld hl, -24 & $FFFF
  add hl, bc
  jr nc, inside
  ld a, e
  add low(view)
  ld e, a
  ld a, d
  adc high(view)
  ld d, a
  ld a, l
  sub e
  ld a, h
  sbc d
  jr nc, outside
  endm

; Bit 1 of h_obj_flags: set inside the view's rows and the 24 below them and
; its columns and the 24 on either side; cleared outside, except in the held
; states, which keep it. Changes A, B, C, D, E, H and L.
  org $73BA
object_window:
  window_axis h_obj_y, h_camera_y, 0, 144, .vertically_inside, .outside
.vertically_inside:
  window_axis h_obj_x, h_camera_x, 24, 160, .inside, .outside
.inside:
  ld hl, h_obj_flags
  set 1, (hl)
  ret
.outside:
  ldh a, (h_obj_state)
  and $FE
  cp OBJ_STATE_HELD
  ret z
  ld hl, h_obj_flags
  res 1, (hl)
  ret

; The halted pass's step of the slot at H:A (H = $C0, the offset also at
; w_obj_scratch): a slot in use gets its window from bytes 0-6, 26 and 27, and
; only its flags byte goes back. Returns with H = $C0 and L = offset + 1.

  org $7151
halted_slot_step:
  ld l, a
  bit 0, (hl)
  jr nz, .in_use
  inc l
  ret
.in_use:
  ld c, low(h_obj_flags)
  ld b, h_obj_type - h_obj_flags
.copy_in:
  ld a, (hl+)
  ldh (c), a
  inc c
  dec b
  jr nz, .copy_in
  ld a, l
  add SLOT_COUNTER_FLAGS - (h_obj_type - h_obj_flags)
  ld l, a
  ld a, (hl+)
  ldh (h_obj_counter_flags), a
  ld a, (hl)
  ldh (h_obj_state), a
  call object_window
  ld a, (w_obj_scratch)
  ld l, a
  ld h, high(w_object_slots)
  ldh a, (h_obj_flags)
  ld (hl+), a
  ret
