; The fade machine of both demonstrations' captions: the caption figure
; w_actor5 is faded in and out through a sprite palette (OBP1 on the
; monochrome model, OBJ palette 2 on the colour model), held until A or B.

  org $5E8E
demo_fade_machine:
  ld hl, w_demo_fade_timer
  inc (hl)
  ld a, (w_demo_fade_step)
  rst $28
  dw fade_caption_in, hold_caption_20_frames, wait_caption_button
  dw fade_caption_out, hide_caption, wait_after_caption

; One fade: the level of each record on its frame, the next sub-step on
; frame 20.
fade_caption macro levels
  ld a, (w_demo_fade_timer)
  cp 20
  jp nc, next_demo_fade_step
  ld hl, levels
  jp apply_level_on_its_frame
  endm

; A fade's levels: frame, monochrome OBP1 value, state-10 palette number;
; ended by $FF.
  org $5EA2
fade_caption_in:
  fade_caption fade_in_levels

fade_in_levels:
  db 2, $40, 6
  db 6, $91, 7
  db 12, $D2, 8
  db $FF

; With A = the sub-step's frame and HL at its levels: the level whose frame
; this is applied.
apply_level_on_its_frame:
  cp (hl)
  ret c
  inc hl
  jr z, .apply
  inc hl
  inc hl
  jr apply_level_on_its_frame
.apply:
  ld a, (hl+)
  ld b, (hl)
  jr apply_caption_level

; A level with A = its monochrome OBP1 value and B = its state-10 palette
; number (state 4 uses the palette four below). The colour model loads the
; palette into OBJ palette 2 through colour effect 8; the monochrome model
; queues the OBP1 write for the next VBlank.
  org $5ED2
apply_caption_level:
  ld c, a
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .monochrome
  ld a, (w_screen_mode)
  and a
  jr nz, .palette
  ld a, b
  sub 4
  ld b, a
.palette:
  ld a, b
  ld (w_kqv_effect_arg), a
  ld a, 8
  ld (w_kqv_effect), a
  call run_colour_effect
  ret
.monochrome:
  ld hl, w_vram_queue
  ld (hl), 1
  inc hl
  ld (hl), $FF
  inc hl
  ld (hl), $49
  inc hl
  ld (hl), c
  inc hl
  ld (hl), $80
  ret

  org $5F01
hold_caption_20_frames:
  ld a, (w_demo_fade_timer)
  cp 20
  ret c
  jp next_demo_fade_step

; Only A or B; the press sounds D5.
  org $5F0A
wait_caption_button:
  ld a, (w_joy_pressed)
  and 3
  ret z
  request_counter_sound $D5
  jp next_demo_fade_step

  org $5F1B
fade_caption_out:
  fade_caption fade_out_levels

fade_out_levels:
  db 8, $91, 7
  db 14, $40, 6
  db 18, $00, 5
  db $FF

  org $5F33
hide_caption:
  ld bc, $0000
  call set_grid_actor5_state
  jp next_demo_fade_step

  org $5F3C
wait_after_caption:
  ld a, (w_demo_fade_timer)
  cp 64
  ret c
  jp end_demo_caption
