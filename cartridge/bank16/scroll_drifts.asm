; Scroll drifts of the closing sections, called every frame: the band inside
; the main area and the main area itself move at different speeds, paced by
; h_frame_tick.

  org $6CF1
; The band one to the left every frame, the main area every second frame.
scroll_drift_band_double:
  ld hl, w_raster_band_scx
  dec (hl)
  ldh a, (h_frame_tick)
  bit 0, a
  ret nz
  ld hl, w_raster_main_scx_src
  dec (hl)
  ret

; The main area one to the left every second frame, the band every fourth.
scroll_drift_half:
  ldh a, (h_frame_tick)
  bit 0, a
  ret nz
  ld hl, w_raster_main_scx_src
  dec (hl)
  bit 1, a
  ret nz
  ld a, (w_raster_band_scx)
  dec a
  ld (w_raster_band_scx), a
  ret

; Slow drifts that no section uses: the band every 8th frame, the main area
; every 16th, to the right (`move_op` inc) or the left (dec).
scroll_drift_slow macro move_op
  ldh a, (h_frame_tick)
  and 7
  ret nz
  ld hl, w_raster_band_scx
  move_op (hl)
  ldh a, (h_frame_tick)
  and $0F
  ret nz
  ld a, (w_raster_main_scx_src)
  move_op a
  ld (w_raster_main_scx_src), a
  ret
  endm

scroll_drift_slow_right:
  scroll_drift_slow inc
scroll_drift_slow_left:
  scroll_drift_slow dec
