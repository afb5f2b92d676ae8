; The visibility window of the object in h_obj and the position pass's
; per-slot step, which runs the window for one slot without its handler.

OBJ_STATE_HELD      equ $48     ; held above the player, either direction
FAR_RELEASE_LIMIT   equ 111     ; the outer window's margin, beyond the rows above
FAR_RELEASE_ABOVE   equ 92      ; rows above the view that still keep an object
NEAR_MARGIN         equ 24      ; the in-view window's margin
COUNTER_KEEP_ALWAYS equ $10     ; counter flags: never released for distance

; BC = the 16-bit coordinate, D:E = the camera's (stored high byte first).
load_axis macro coordinate, camera
  ldh a, (coordinate)
  ld c, a
  ldh a, (coordinate + 1)
  ld b, a
  ldh a, (camera)
  ld d, a
  ldh a, (camera + 1)
  ld e, a
  endm

; With H:L = BC + before - DE (borrow set when negative): outside below the
; camera, inside at it; above it, inside when BC < margin or when BC - margin
; < camera + view (16-bit). `leave` jumps to outside (jr, or jp from afar).
window_rest macro margin, view, inside, outside, leave
  leave c, outside
  or l
  jr z, inside
  ld hl, -margin & $FFFF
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
  leave nc, outside
  endm

; H:L = HL - DE, with the borrow of the high byte.
subtract_camera macro
  ld a, l
  sub e
  ld l, a
  ld a, h
  sbc d
  endm

; Bit 1 of h_obj_flags: set inside the view's rows and the 24 below them and
; its columns and the 24 on either side; cleared outside, except in the held
; states, which keep it. Far beyond the view the object is released: kept with
; bit 4 of its counter flags, given back to the object map with a non-zero low
; nibble (through 00:130D, which returns to this routine's caller), else freed.
; Changes every register.
  org $73BA
object_window:
  load_axis h_obj_y, h_camera_y
  ld a, c
  sub e
  ld l, a
  ld a, b
  sbc d
  window_rest NEAR_MARGIN, 144, .vertically_near, .not_in_view, jr
.vertically_near:
  load_axis h_obj_x, h_camera_x
  ld hl, NEAR_MARGIN
  add hl, bc
  jr c, .in_view
  subtract_camera
  window_rest NEAR_MARGIN, 160, .in_view, .not_in_view, jr
.in_view:
  ld hl, h_obj_flags
  set 1, (hl)
  jr .far_window
.not_in_view:
  ldh a, (h_obj_state)
  and $FE
  cp OBJ_STATE_HELD
  jr z, .far_window
  ld hl, h_obj_flags
  res 1, (hl)
.far_window:
  ldh a, (h_obj_x + 1)
  bit 7, a
  jp nz, .far_away
  load_axis h_obj_y, h_camera_y
  ld hl, FAR_RELEASE_ABOVE
  add hl, bc
  jr c, .vertically_kept
  subtract_camera
  window_rest FAR_RELEASE_LIMIT, 144, .vertically_kept, .far_away, jp
.vertically_kept:
  load_axis h_obj_x, h_camera_x
  ld hl, FAR_RELEASE_LIMIT
  add hl, bc
  subtract_camera
  window_rest FAR_RELEASE_LIMIT, 160, .kept, .far_away, jr
.kept:
  ret

  org $74AF
.far_away:
  ldh a, (h_obj_counter_flags)
  and $1F
  cp COUNTER_KEEP_ALWAYS
  ret nc
  ld hl, h_obj_map_ref + 1
  and a
  jp nz, mark_object_map_entry
  xor a
  ldh (h_obj_flags), a
  ret

; The position pass's step of the slot at H:A (H = $C0, the offset also at
; w_obj_scratch): a slot in use gets its window from bytes 0-6, 26 and 27, and
; only its flags byte goes back. Returns with HL = the slot + 1.
SLOT_LOADED_BYTES equ h_obj_type - h_obj_flags

  org $7151
position_pass_slot_step:
  ld l, a
  bit 0, (hl)
  jr nz, .in_use
  inc l
  ret
.in_use:
  ld bc, SLOT_LOADED_BYTES << 8 | low(h_obj_flags)
.copy_in:
  ld a, (hl+)
  ldh (c), a
  inc c
  dec b
  jr nz, .copy_in
  ld a, l
  add SLOT_COUNTER_FLAGS - SLOT_LOADED_BYTES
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
