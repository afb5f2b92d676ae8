; The type-0x44 object's defeat: its count cleared, the hopping effect
; released beside it, and after 120 calls of the flash's frames the flight
; of bank 08 toward the nearer side of the screen, the type-0x47 object
; released where it stands, moving the other way.

  org $57B1
stager_defeat:
  set_object_handler stager_defeated
  ld l, low(h_obj_counter_flags)
  ld a, (hl)
  and $F0
  ld (hl), a
  dec l
  ld (hl), 0                    ; h_obj_motion_index: the flight's first row
  dec l
  ld (hl), 2                    ; h_obj_speed: its speed
  ld l, low(h_obj_countdown)
  ld (hl), $78
  ld bc, hopping_effect_template
  jp spawn_child_object_at_offset

  org $576A
stager_defeated:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, $10
  call frame_toggle_step
  ldh a, (h_obj_countdown)
  dec a
  ldh (h_obj_countdown), a
  ret nz
  ld a, $10
  ldh (h_obj_frame), a
  ldh a, (h_obj_screen_x)
  cp STAGER_MIDDLE_X
  jr nc, .rightward
  ld hl, h_obj_handler
  ld (hl), low(drift_left)
  ld bc, stager_release_rightward_record
.release:
  inc l
  ld (hl), high(drift_left)     ; the high byte of both flights
  jp spawn_child_object
.rightward:
  ld hl, h_obj_handler
  ld (hl), low(drift_right)
  ld bc, stager_release_leftward_record
  jr .release
