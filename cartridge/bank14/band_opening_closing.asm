; The two band state machines, one step a frame through the far calls of the
; scene step lists: the opening moves the top band's lower edge up and the
; bottom band's upper edge down, each band's picture with its edge; the
; closing moves them back. Each ends with w_band_state 0 and the step list one
; step further.

; Adds B to the byte at ADDRESS.
add_b_to macro address
  ld hl, address
  ld a, (hl)
  add a, b
  ld (hl), a
  endm

; Subtracts B from the byte at ADDRESS.
sub_b_from macro address
  ld hl, address
  ld a, (hl)
  sub b
  ld (hl), a
  endm

  org $5116
run_band_opening:
  ld hl, w_scene_timer
  inc (hl)
  ld a, (w_band_state)
  rst $28
  dw band_opening_wait
  dw band_opening_request
  dw band_opening_step
  dw band_opening_done

; 16 calls, then the wait timer of the scene steps that follow.
band_opening_wait:
  ld a, (w_scene_timer)
  cp $10
  ret c
  ld a, $20
  ld (w_step_timer), a
  ld a, $01
  ld (w_step_timer + 1), a
  jp next_band_state

; The LYC interrupt on at the next VBlank, with the first split next.
band_opening_request:
  ld a, 1
  ld (w_split_request), a
  ld (w_bands_on), a
  ld hl, w_stat_call_target
  ld (hl), low(band_first_split)
  inc hl
  ld (hl), high(band_first_split)
  ld a, (w_band_top_end_latched)
  ldh (rLYC), a
  jp next_band_state

; One step of w_band_speed lines; the last step moves one line less.
band_opening_step:
  ldh a, (h_frame_tick)
  ld hl, w_band_pace_mask
  and (hl)
  ret nz
  ld a, (w_band_steps)
  and a
  jp z, next_band_state
  dec a
  ld (w_band_steps), a
  ld a, (w_band_speed)
  ld b, a
  sub_b_from w_band_top_end
  add_b_to w_band_bottom_start
  add_b_to w_band_top_scy
  sub_b_from w_band_bottom_scy
  ld a, (w_band_steps)
  and a
  ret nz
  ld hl, w_band_top_end
  inc (hl)
  ld hl, w_band_bottom_start
  dec (hl)
  ld hl, w_band_top_scy
  dec (hl)
  ld hl, w_band_bottom_scy
  inc (hl)
  ld a, $80
  ld (w_band_opened), a
  ret

  org $519B
band_opening_done:
  xor a
  ld (w_band_state), a
  jp end_scene_step

  org $51A2
run_band_closing:
  ld hl, w_scene_timer
  inc (hl)
  ld a, (w_band_state)
  rst $28
  dw band_closing_start
  dw band_closing_step
  dw band_closing_request
  dw band_closing_done

; The closing's steps and speed, the speed shift, and after an opening the
; pre-adjustment.
band_closing_start:
  ld a, (w_band_steps_saved)
  ld (w_band_steps), a
  ld a, (w_band_speed)
  ld (w_band_close_speed), a
  call shift_band_close_speed
  ld hl, w_band_pace_mask
  ld (hl), 0
  ld a, (w_band_opened)
  and a
  call nz, preadjust_band_closing
next_band_state:
  ld hl, w_band_state
  inc (hl)
  xor a
  ld (w_scene_timer), a
  ret

; One step of w_band_close_speed lines inwards.
band_closing_step:
  ld a, (w_scene_timer)
  ld b, a
  ld a, (w_band_pace_mask)
  and b
  ret nz
  ld a, (w_band_steps)
  and a
  jp z, next_band_state
  dec a
  ld (w_band_steps), a
  ld a, (w_band_close_speed)
  ld b, a
  add_b_to w_band_top_end
  sub_b_from w_band_bottom_start
  sub_b_from w_band_top_scy
  add_b_to w_band_bottom_scy
  ret

; The top band's picture at SCY 0, the LYC interrupt off at the next VBlank.
band_closing_request:
  xor a
  ld (w_band_top_scy), a
  ld hl, w_split_request
  ld (hl), 2
  inc hl
  ld (hl), 1                  ; w_bands_on
  jp next_band_state

; Three calls, then the sound stopped and the animated tiles off.
  org $5216
band_closing_done:
  ld a, (w_scene_timer)
  cp 3
  ret c
  ldh a, (h_xqv_flag)
  and a
  jr z, .stop_sound
  ld a, (w_alt_scene_flag)
  and a
  jr nz, .stop_sound
  inc a                       ; adapter command packet 1
  call xqv_command
.stop_sound:
  call stop_all_sound
  xor a
  ld (w_anim_tiles_delay), a
  ld (w_band_state), a
  jp end_scene_step

; The edges inwards by one line less than a closing step, and one step fewer;
; the band pictures move with their edges, as in a closing step.
  org $523A
preadjust_band_closing:
  ld a, (w_band_close_speed)
  sub 1
  ld b, a
  ld hl, w_band_top_end
  ld a, (hl)
  add a, b
  ld (hl+), a
  inc hl                      ; w_band_bottom_start
  ld a, (hl)
  sub b
  ld (hl), a
  sub_b_from w_band_top_scy
  add_b_to w_band_bottom_scy
  ld hl, w_band_steps
  dec (hl)
  ret

; w_band_speed_shift doublings of the closing speed, each halving the steps.
  org $525B
shift_band_close_speed:
  ld a, (w_band_speed_shift)
  and a
  ret z
  ld c, a
.double:
  ld hl, w_band_close_speed
  sla (hl)
  ld hl, w_band_steps
  srl (hl)
  dec c
  jr nz, .double
  xor a
  ld (w_band_speed_shift), a
  ret
