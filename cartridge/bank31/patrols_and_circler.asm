; Three objects that one start serves, by their type: 0x1F patrols 63 pixels
; to the left of its place and back, 0x11 as far up and back, 0x10 circles
; around the point 32 pixels to its left. All three wobble their frame; none
; has states.

  org $7B5B
patrol_start:
  ld hl, h_obj_handler
  ldh a, (h_obj_type)
  cp $10
  jr z, .circler
  cp $11
  jr z, .vertical
  ld (hl), low(sideways_patrol)
.high_byte:
  inc l
  ld (hl), high(sideways_patrol)
  start_circle_and_turns
  dec l
  ld (hl), 4
  dec l
  ld (hl), 4
  set_box_out_of_strikes -4 & $FF, -1 & $FF, 7
  ret
.circler:
  ld (hl), low(wobbling_circler)
  jr .high_byte
.vertical:
  ld (hl), low(upright_patrol)
  jr .high_byte

; A pixel along POSITION on the frames whose tick's bit 0 is not STILL_ON (nc:
; moving on odd ticks, c: on even ones), towards its larger values while
; facing bit 7 is set; every 64th such frame the patrol turns instead.
patrol macro still_on, position
  ld a, 4
  call wobble_frame
  ldh a, (h_frame_tick)
  rrca
  ret still_on
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .step
  ld (hl), $40
  turn_round
  ret
.step:
  ld hl, position
  ldh a, (h_obj_counter_flags)
  rlca
  jr nc, .back
  inc (hl)
  ret nz
  inc l
  inc (hl)
  ret
.back:
  word_less_and_return 1
  endm

  org $7BA0
sideways_patrol:
  patrol nc, h_obj_x

  org $7BCE
upright_patrol:
  patrol c, h_obj_y

  org $7BFC
wobbling_circler:
  ld a, 4
  call wobble_frame
  ld de, circle_script
  jp step_motion_script
