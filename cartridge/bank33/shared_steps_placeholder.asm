; PLACEHOLDERS of the bank's shared steps on the current object's record that
; the lift and the camera-stop encounter call: the two-frame toggle, the
; position steps by the speed in h_obj_work + 3 (B = the speed and HL at the
; coordinate's high byte after them), the step of one pixel to the left and
; the holding Y stepper. The bank's other shared steps come with the types
; that call them.

; h_obj_timer counted down; when it runs out it is reloaded with A and bit 0
; of h_obj_frame flips. H = $FF on return.
  org $4491
two_frame_toggle:
  count_down_and_flip_frame_body

; WORD (h_obj_y or h_obj_x) OP (add or sub) the speed, CARRY (inc or dec)
; taking the carry into the high byte.
step_by_speed macro word, op, carry
  ldh a, (h_obj_work + 3)
  ld b, a
  ld hl, word
  ld a, (hl)
  op b
  ld (hl+), a
  ret nc
  carry (hl)
  ret
  endm

  org $44B5
y_minus_speed:
  step_by_speed h_obj_y, sub, dec
y_plus_speed:
  step_by_speed h_obj_y, add, inc
x_minus_speed:
  step_by_speed h_obj_x, sub, dec
x_plus_speed:
  step_by_speed h_obj_x, add, inc

  org $4513
x_minus_one_pixel:
  step_left_through_hl

; One step of the table at BC (within one page) on h_obj_y: the step at the
; index h_obj_work + 4, which advances; at the end mark $80 the step before it
; is taken again and the index stays. A, C and HL change.
  org $453B
y_table_step:
  ld hl, h_obj_work + 4
  ld a, (hl)
  add a, c
  ld c, a
  ld a, (bc)
  cp $80
  jr z, .hold
  inc (hl)
  jr .move
.hold:
  dec c
  ld a, (bc)
.move:
  ld l, low(h_obj_y)
  bit 7, a
  jr nz, .up
  add a, (hl)
  ld (hl+), a
  ret nc
  inc (hl)
  ret
.up:
  add a, (hl)
  ld (hl+), a
  jr c, .done
  dec (hl)
.done:
  ret
