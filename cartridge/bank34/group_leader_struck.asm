; The struck leader's updates: it flashes for 60 updates, leaves the type-0x47
; child one pixel to its left and stands for 119 more; then the shared flight
; knocks it away, to the right after code 0x29, to the left after 0x28.
  org $4A04
group_leader_struck_right:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jp z, drift_right
  jr group_leader_struck_count

group_leader_struck_left:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jp z, drift_left

; A = the count before this update's decrement, H = 0xFF.
group_leader_struck_count:
  dec (hl)
  cp $78
  jr z, .child
  ret c
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ld hl, h_obj_attr
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld a, (hl)
  and a
  ld a, $10
  jr z, .attribute
  ld a, $00
  jr .attribute
.monochrome:
  ld a, (hl)
  xor $10
.attribute:
  ld (hl), a
  ret
.child:
  xor a
  ld l, low(h_obj_attr)
  ld (hl), a
  ld bc, group_leader_struck_child_template
  jp spawn_child_object_at_offset
