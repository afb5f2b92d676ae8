; The encounter's reaction handler and its children (object type 0x36).

ENCOUNTER_CHILD_TOGGLE equ 7          ; frames between the children's pictures
ENCOUNTER_CHILD_RISING equ 2          ; h_obj_substate of a child's bounce
ENCOUNTER_CHILD_FALLING equ 4
ENCOUNTER_CHILD_RISE_FRAMES equ 8
ENCOUNTER_CHILD_SPEED equ 2           ; pixels a frame once it has landed
ENCOUNTER_CHILD_FIRST_DROP equ 2      ; pixels a frame of its first fall

; The children that the launch throws: one moves right, one left, by the
; speed in h_obj_work + 3; they drop to the floor, then bounce along it until
; the object system's despawn window frees them.
  org $5263
encounter_child_right:
  call x_plus_speed
  jr encounter_child_step
encounter_child_left:
  call x_minus_speed
encounter_child_step:
  ld a, ENCOUNTER_CHILD_TOGGLE
  call two_frame_toggle
  ldh a, (h_obj_substate)
  cp ENCOUNTER_CHILD_RISING
  jr z, encounter_child_rise_step
  cp ENCOUNTER_CHILD_FALLING
  jp z, encounter_child_fall
; The first fall, from the launch to the first floor, in steps of 2 pixels.
  ld hl, h_obj_flags
  set 3, (hl)
  query_at_object
  call query_block_mode_01
  and a
  jr nz, encounter_child_landing
  ld hl, h_obj_y
  ld a, (hl)
  add a, ENCOUNTER_CHILD_FIRST_DROP
  ld (hl+), a
  ret nc
  inc (hl)
  ret

; On the floor: the bounce's rise starts, at the child's slower speed.
encounter_child_landing:
  ldh a, (h_query_y + 1)
  ld hl, h_obj_y
  ld (hl+), a
  ldh a, (h_query_y)
  ld (hl), a
  ld hl, h_obj_work + 1
  ld (hl), ENCOUNTER_CHILD_RISE_FRAMES
  inc l
  inc l
  ld (hl), ENCOUNTER_CHILD_SPEED
  inc l
  ld (hl), 0
  ld a, ENCOUNTER_CHILD_RISING
  ldh (h_obj_substate), a
  ret

; The bounce's rise for 7 frames, then the fall from the top.
encounter_child_rise_step:
  ldh a, (h_obj_work + 1)
  dec a
  ldh (h_obj_work + 1), a
  ld bc, encounter_child_rise
  jp nz, encounter_rise_step
  ldh (h_obj_work + 4), a
  ld a, ENCOUNTER_CHILD_FALLING
  ld hl, h_obj_substate
  ld (hl), a
  ret

; Falling until the floor.
encounter_child_fall:
  query_at_object
  call query_block_mode_01
  and a
  jp z, encounter_fall_step
  jr encounter_child_landing

  org $533B
; PLACEHOLDER until the reactions are built: the handler returns.
encounter_reaction:
  ret
