; The raster scroll machines of the closing sections, one call per frame from
; the section's step: each is an rst 28 machine on w_raster_step that moves
; the main area's scroll or switches the band layout once the split lines or
; the timeline reach a given point, and then rests in a bare return.

RASTER_CUE_START_SCROLL equ 7    ; posted by the last section's timeline
RASTER_CUE_SCROLL_DONE equ 4     ; what the scripts wait for at the end
RASTER_MAIN_SCROLL_EVERY equ 3   ; frames per step of the main area
RASTER_SCROLL_RIGHT_END equ $60
RASTER_SCROLL_BAND_MODE equ 2

; Steps that wait until `variable` reads `value`, then set the band layout
; (`mode`, or 0) and advance the machine.
raster_band_on_at macro variable, value, mode
  ld a, (variable)
  cp value
  ret nz
  ld a, mode
  ld (w_raster_band_mode), a
  jp next_raster_step
  endm

raster_band_off_at macro variable, value
  ld a, (variable)
  cp value
  ret nz
  xor a
  ld (w_raster_band_mode), a
  jp next_raster_step
  endm

; Every `RASTER_MAIN_SCROLL_EVERY`th frame the main area moves by one
; (`move_op` is inc or dec), on the other frames the band; once `end_test`
; finds the main area's X at its end, cue 4 and the next step.
raster_scroll_main macro move_op, end_test
  ld a, (w_raster_timer)
  cp RASTER_MAIN_SCROLL_EVERY
  jr nz, .band
  xor a
  ld (w_raster_timer), a
  ld hl, w_raster_main_scx_src
  jr .move
.band:
  ld hl, w_raster_band_scx
.move:
  move_op (hl)
  ld a, (w_raster_main_scx_src)
  end_test
  ret nz
  ld a, RASTER_CUE_SCROLL_DONE
  ld (w_scene_cue), a
  jp next_raster_step
  endm

; The last section's machine, counting its frames: the layout, cue 7, band
; 2, then `scroll_step` until the main area's scroll ends, band 0 once the
; split's bottom line reaches $78, then rest.
raster_scroll_machine macro scroll_step
  ld hl, w_raster_timer
  inc (hl)
  ld a, (w_raster_step)
  rst $28
  dw raster_wait_for_layout, raster_wait_for_cue_7, raster_band_mode_2, scroll_step
  dw raster_band_off_at_split_78, scene_machine_rest
  endm

  org $6BBE
; The last section's machine of scene 4: the main area scrolls left to 0.
raster_machine_scroll_to_0:
  raster_scroll_machine raster_scroll_main_to_0

raster_wait_for_cue_7:
  ld a, (w_scene_cue)
  cp RASTER_CUE_START_SCROLL
  ret nz
  jp next_raster_step

raster_scroll_main_to_0:
  raster_scroll_main dec, and a

; The last section's machine of the other scenes: the main area scrolls
; right to $60.
raster_machine_scroll_to_60:
  raster_scroll_machine raster_scroll_main_to_60

; The timeline has laid out the areas outside the main area.
raster_wait_for_layout:
  ld a, (w_raster_layout)
  and a
  ret z
  jp next_raster_step

raster_band_mode_2:
  ld a, RASTER_SCROLL_BAND_MODE
  ld (w_raster_band_mode), a
  jp next_raster_step

raster_scroll_main_to_60:
  raster_scroll_main inc, cp RASTER_SCROLL_RIGHT_END

raster_band_off_at_split_78:
  raster_band_off_at w_raster_split_bottom, $78

; Band 1 while the split's bottom line passes $48, with the half-speed drift.
raster_machine_band_at_48:
  call scroll_drift_band_double
  ld a, (w_raster_step)
  rst $28
  dw raster_band_on_at_48, raster_band_off_at_48, raster_machine_band_at_48_rest

raster_band_on_at_48:
  raster_band_on_at w_raster_split_bottom, $48, 1
raster_band_off_at_48:
  raster_band_off_at w_raster_split_bottom, $48
raster_machine_band_at_48_rest:
  ret

; Band 3 while the split's top line passes $1D, with the slow drift.
raster_machine_band_at_1d:
  call scroll_drift_half
  ld a, (w_raster_step)
  rst $28
  dw raster_band_3_at_1d, raster_band_off_at_1d, raster_machine_band_at_1d_rest

raster_band_3_at_1d:
  raster_band_on_at w_raster_split_top, $1D, 3
raster_band_off_at_1d:
  raster_band_off_at w_raster_split_top, $1D
raster_machine_band_at_1d_rest:
  ret

; Scene 3's second section: the script sets band 4, the machine drifts and
; switches the band off once the split's top line reads $4D.
raster_machine_band_4_from_script:
  ld a, (w_raster_step)
  rst $28
  dw raster_wait_for_band_4, raster_drift_band_off_at_4d, raster_drift_after_band

raster_wait_for_band_4:
  ld a, (w_raster_band_mode)
  cp 4
  ret nz
  jp next_raster_step

raster_drift_band_off_at_4d:
  call scroll_drift_half
  raster_band_off_at w_raster_split_top, $4D

raster_drift_after_band:
  call scroll_drift_half
  ret

; Band 4 while the split's top line passes $4D, with the slow drift.
raster_machine_band_at_4d:
  call scroll_drift_half
  ld a, (w_raster_step)
  rst $28
  dw raster_band_4_at_4d, raster_band_off_at_4d, raster_machine_band_at_4d_rest

raster_band_4_at_4d:
  raster_band_on_at w_raster_split_top, $4D, 4
raster_band_off_at_4d:
  raster_band_off_at w_raster_split_top, $4D
raster_machine_band_at_4d_rest:
  ret
