; The raster routines of the scene screens, called by the STAT handler's copy
; at CA00 at each LYC interrupt: each waits for the horizontal blank, switches
; tile map, objects and scroll for the next area and names the next routine
; and its line. They read only the values the VBlank handler latched.

LCDC_MAP_9C00 equ $08
LCDC_OBJECTS equ $02

; Reads STAT until the horizontal blank of the line.
wait_for_scene_hblank macro
.hblank:
  ldh a, (rSTAT)
  and $03
  jr nz, .hblank
  endm

; The handler's next call target and the line of its interrupt, from a
; latched variable.
next_raster_routine macro routine, line_variable
  ld hl, w_stat_call_target
  ld a, low(routine)
  ld (hl+), a
  ld (hl), high(routine)
  ld a, (line_variable)
  ld (rLYC), a
  endm

; The same at a fixed line.
next_raster_routine_at macro routine, line
  ld hl, w_stat_call_target
  ld a, low(routine)
  ld (hl+), a
  ld (hl), high(routine)
  ld a, line
  ld (rLYC), a
  endm

; SCY and SCX from two latched variables.
scroll_from macro scy_variable, scx_variable
  ld a, (scy_variable)
  ldh (rSCY), a
  ld a, (scx_variable)
  ldh (rSCX), a
  endm

; The top split: the main area (map 9800, objects on, main scroll), and by
; the band mode the next split inside it or the bottom split.
  org $4145
raster_top_split:
  ld a, (w_raster_band_mode_latched)
  ld b, a
  wait_for_scene_hblank
  ldh a, (rLCDC)
  and ~LCDC_MAP_9C00 & $FF
  or LCDC_OBJECTS
  ldh (rLCDC), a
  ld a, (w_band_mid_scy)
  ldh (rSCY), a
  ld a, b
  and a
  jr z, .no_band
  cp 5
  jr nc, .no_band
  cp 1
  jp z, .band_from_47
  cp 2
  jp z, .band_from_77
  cp 3
  jp z, .band_to_1f
  cp 4
  jp z, .band_to_4f
.no_band:
  ld a, (w_band_mid_scx)
  ldh (rSCX), a
  next_raster_routine raster_bottom_split, w_band_bottom_start_latched
  ret
.band_from_47:
  ld a, (w_band_mid_scx)
  ldh (rSCX), a
  next_raster_routine_at raster_band, $47
  ret
.band_from_77:
  ld a, (w_band_mid_scx)
  ldh (rSCX), a
  next_raster_routine_at raster_band, $77
  ret
.band_to_1f:
  ld a, (w_raster_band_scx_latched)
  ldh (rSCX), a
  next_raster_routine_at raster_band_end, $1F
  ret
.band_to_4f:
  ld a, (w_raster_band_scx_latched)
  ldh (rSCX), a
  next_raster_routine_at raster_band_end, $4F
  ret

; The band of the main area with its own SCX, to the bottom split.
  org $41D8
raster_band:
  wait_for_scene_hblank
  ld a, (w_raster_band_scx_latched)
  ldh (rSCX), a
  next_raster_routine raster_bottom_split, w_band_bottom_start_latched
  ret

; The end of a band at the main area's top: the main scroll again.
  org $41F2
raster_band_end:
  wait_for_scene_hblank
  ld hl, w_band_mid_scy
  ld a, (hl+)
  ldh (rSCY), a
  ld a, (hl)
  ldh (rSCX), a
  next_raster_routine raster_bottom_split, w_band_bottom_start_latched
  ret

; The bottom split: map 9C00 and, by the layout, the upper scroll with
; objects on and a second split at line 0x6F (1), an unscrolled area without
; objects that splits again in the next frame (2), or the lower area without
; objects (others).
  org $4210
raster_bottom_split:
  ld a, (w_raster_layout_latched)
  ld b, a
  wait_for_scene_hblank
  ldh a, (rLCDC)
  or LCDC_MAP_9C00
  dec b
  jr z, .upper_scroll
  and ~LCDC_OBJECTS & $FF
  ldh (rLCDC), a
  dec b
  jr z, .unscrolled
  ld a, (w_raster_lower_scy_latched)
  ldh (rSCY), a
  xor a
  ldh (rSCX), a
  ld hl, w_stat_call_target
  ld a, low(raster_top_split)
  ld (hl+), a
  ld (hl), high(raster_top_split)
  ld a, (w_band_top_end_latched)
  ldh (rLYC), a
  ret
.upper_scroll:
  ldh (rLCDC), a
  scroll_from w_raster_upper_scy_latched, w_raster_upper_scx_latched
  next_raster_routine_at raster_lower_scroll, $6F
  ret
.unscrolled:
  xor a
  ldh (rSCY), a
  ldh (rSCX), a
  next_raster_routine_at raster_lower_at_top, $1F
  ret

; Layout 1's second split: the lower scroll to the frame's end.
  org $426B
raster_lower_scroll:
  wait_for_scene_hblank
  scroll_from w_raster_lower_scy_latched, w_raster_lower_scx_latched
  next_raster_routine raster_top_split, w_band_top_end_latched
  ret

; Layout 2 in the next frame: the lower scroll from line 0x1F, objects off
; from line 0x2F, then the main area.
  org $428A
raster_lower_at_top:
  wait_for_scene_hblank
  scroll_from w_raster_lower_scy_latched, w_raster_lower_scx_latched
  next_raster_routine_at raster_objects_off, $2F
  ret

  org $42A8
raster_objects_off:
  wait_for_scene_hblank
  ld hl, rLCDC
  res 1, (hl)
  scroll_from w_raster_lower_scy_latched, w_raster_lower_scx_latched
  next_raster_routine raster_top_split, w_band_top_end_latched
  ret
