; What both scene screen loaders share: the preparation of a blank screen,
; the three actors of the closing screen and the two switches of the line
; interrupt.

SCREEN_WORK_START equ $D004   ; everything above the screen number
SCREEN_WORK_LENGTH equ $03FC  ; up to $D3FF
SCREEN_LCDC_ON equ $8F        ; LCD on, BG map $9C00, 8x16 sprites, sprites and BG on

; The line interrupt off or on, with any interrupt request pending dropped.
  org $6A73
switch_line_interrupt_off:
  ld hl, rSTAT
  res 6, (hl)
  xor a
  ldh (rIF), a
  ld hl, rIE
  res 1, (hl)
  ret
switch_line_interrupt_on:
  ld hl, rSTAT
  set 6, (hl)
  xor a
  ldh (rIF), a
  ld hl, rIE
  set 1, (hl)
  ret

; A blank screen with the LCD off: the scene work area cleared, the map
; blank, no sprites, the scene VBlank handler in RAM and no scroll.
  org $6B12
prepare_scene_screen:
  ld hl, SCREEN_WORK_START
  ld bc, SCREEN_WORK_LENGTH
  xor a
  call fill_bytes
  call fill_bg_map_9800
  call clear_shadow_oam
  ldh a, (h_kqv_flag)
  dec a
  call z, clear_attribute_maps
  call install_sequencer_vblank_handler
  xor a
  ldh (h_scroll_y), a
  ldh (h_scroll_x), a
  ldh (rSCX), a
  ldh (rSCY), a
  ld a, 1
  ld (w_fade_active), a
  ret

; Actors 7, 8 and 9 of the closing screen, side by side with no sequence,
; showing frame 0 with bit 4 of their attribute set.
CLOSING_ACTORS_Y equ $78

closing_actor macro setter, record, x
  ld bc, $0000
  call setter
  ld hl, record
  ld (hl), CLOSING_ACTORS_Y
  inc hl
  ld (hl), x
  endm

place_closing_screen_actors:
  closing_actor set_scene_actor7_timed, w_scene_actor_7, $30
  closing_actor set_scene_actor8_timed, w_scene_actor_8, $60
  closing_actor set_scene_actor9_timed, w_scene_actor_9, $88
  ld hl, w_scene_actor_7 + SCENE_REC_ATTR
  set 4, (hl)
  ld hl, w_scene_actor_8 + SCENE_REC_ATTR
  set 4, (hl)
  ld hl, w_scene_actor_9 + SCENE_REC_ATTR
  set 4, (hl)
  xor a
  ld (w_scene_actor_7 + SCENE_REC_FRAME), a
  ld (w_scene_actor_8 + SCENE_REC_FRAME), a
  ld (w_scene_actor_9 + SCENE_REC_FRAME), a
  ret
