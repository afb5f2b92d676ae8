; An object of type 0x10 that circles for ever around the point 32 pixels to
; the left of its place, a step of the circle script a frame, turning round
; at each end of the circle, with two pictures a side, and flickers. It has
; no states: what the player's contacts store in it changes nothing.

  org $7AFF
flickering_circler_start:
  set_object_handler flickering_circler
  start_circle_and_turns
  ld l, low(h_obj_timer)
  ld (hl), $10
  set_box_out_of_strikes -4 & $FF, -4 & $FF, 3
  ret

  org $7B2A
flickering_circler:
  flicker
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .picture
  ld (hl), $40
  turn_with_pictures
.picture:
  ld a, $10
  call toggle_frame_bit
  ld de, circle_script
  jp step_motion_script
