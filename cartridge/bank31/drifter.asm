; Object type 0x1E, the drifter: it drifts half a pixel a frame, bobbing up
; to 32 pixels over its height and back three times a leg, then turns round;
; it flips between two pictures and flickers. It has no states: what the
; player's contacts store in it changes nothing.

; The bob: steps of Y in pixels, 32 up and as many down, ended by $80.
  org $4060
bob_steps:
  db -1, 0, -1, -1, -1, -2, -1, -2, -2, -2, -3, -3, -2, -2, -2, -1, -2, -1, -1, -1, 0, -1
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 1, 0, 1, 1, 1, 2, 1, 2, 2, 2, 3, 3, 2, 2, 2, 1, 2, 1, 1, 1, 0, 1
  db 0, 0, 0, 0, 0, 0, 0, 0, 0
  db $80

BOBS_A_LEG equ 3
h_drifter_bobs hram h_obj_work + 3, 1  ; bobs left in the leg

  org $7A69
drifter_start:
  set_object_handler drifter
  ld l, low(h_obj_motion_index)
  ld (hl), 0
  dec l
  ld (hl), BOBS_A_LEG
  ld l, low(h_obj_timer)
  ld (hl), $10
  set_box_out_of_strikes -4 & $FF, -4 & $FF, 3
  ret

  org $7A8D
drifter:
  flicker
; A pixel on every other frame: to the left on even ticks, to the right on
; odd ones.
  ldh a, (h_obj_counter_flags)
  ld hl, h_obj_x
  bit OBJ_FACING_BIT, a
  ldh a, (h_frame_tick)
  jr nz, .right
  rrca
  jr c, .picture
  ld a, (hl)
  sub 1
  ld (hl+), a
  jr nc, .picture
  dec (hl)
  jr .picture
.right:
  rrca
  jr nc, .picture
  inc (hl)
  jr nz, .picture
  inc l
  inc (hl)
.picture:
  ld a, $10
  call toggle_frame_bit
; The bob's next step; at its end the first step again, unless the leg's
; third bob is over: then the turn, without a step.
  ld hl, h_obj_motion_index
  ld a, (hl)
  add low(bob_steps)
  ld c, a
  ld b, high(bob_steps)
  ld a, (bc)
  cp $80
  jr z, .bob_over
  inc (hl)
.step:
  ld b, a
  ld l, low(h_obj_y)
  add_signed_and_return b
.bob_over:
  ld (hl), 1
  ld l, low(h_drifter_bobs)
  dec (hl)
  ld a, (bob_steps)
  jr nz, .step
  ld (hl), BOBS_A_LEG
  inc l
  ld (hl), 0
  turn_with_pictures
  ret
