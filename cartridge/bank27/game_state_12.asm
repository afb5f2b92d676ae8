; Game state 12: four record screens in a loop that only the soft reset ends.
; Each screen is faded in, held until a button or its timeout, given 18 frames
; of closing delay and faded out.

FADE_OUT_STEP equ $1B06
FADE_IN_STEP equ $1DA1
CLOSING_DELAY equ $2BB6
NEXT_SUBSTATE_WITH_SOUND equ $2BA5
SCREEN_FRAMES equ $01E0
XQV_RECORD_SCREEN equ $0C
LCDC_WINDOW_SCREEN equ $E7

  org $4D73
run_record_screens:
  ld a, (w_game_substate)
  rst $28
  dw FADE_OUT_STEP, set_up_overview_map, FADE_IN_STEP, run_overview_map, CLOSING_DELAY
  dw FADE_OUT_STEP, set_up_marks_screen, FADE_IN_STEP, run_marks_screen, CLOSING_DELAY
  dw FADE_OUT_STEP, set_up_completion_chart, FADE_IN_STEP, run_completion_chart, CLOSING_DELAY
  dw FADE_OUT_STEP, set_up_totals_screen, FADE_IN_STEP, run_totals_screen, CLOSING_DELAY
  dw restart_record_screens

set_up_overview_map:
  call $097C                  ; far call 21:4CB3, which moves the sub-state on
  ld a, low(SCREEN_FRAMES)
  ld (w_step_timer), a
  ld a, high(SCREEN_FRAMES)
  ld (w_step_timer + 1), a
  ld a, $2E
  ld (w_fade_obp1), a
  ret

run_overview_map:
  call $0954                  ; far call 21:51A2, the two records animated
  call draw_scene_sprite_pair
  call end_sprite_frame
  record_screen_timeout
  jp NEXT_SUBSTATE_WITH_SOUND

set_up_marks_screen:
  call $3DEE                  ; far call 55:4042
  ld a, low(SCREEN_FRAMES)
  ld (w_step_timer), a
  ld a, high(SCREEN_FRAMES)
  ld (w_step_timer + 1), a
  ld hl, w_game_substate
  inc (hl)
  ret

run_marks_screen:
  call $3E16                  ; far call 13:4026, the two actors
  record_screen_timeout
  jp NEXT_SUBSTATE_WITH_SOUND

  org $4FF9
set_up_totals_screen:
  call switch_lcd_off
  call install_standard_vblank_handler
  call stat_interrupt_off
  call clear_shadow_oam
  call $3E02                  ; far call 51:67BD, the full tile set
  call load_totals_map
  call draw_completion_totals
  call draw_best_time_line
  ld a, 0
  ldh (rWY), a
  ld a, 7
  ldh (rWX), a
  ld a, $D2
  ld (w_fade_bgp), a
  ld a, $92
  ld (w_fade_obp1), a
  xor a
  ld (w_farcall_snippets + $16), a
  ld (w_fade_step), a
  ld a, 1
  ld (w_fade_active), a
  call $128F                  ; the song started after a stop
  xqv_packet_if_present XQV_RECORD_SCREEN
  ld a, low(SCREEN_FRAMES)
  ld (w_step_timer), a
  ld a, high(SCREEN_FRAMES)
  ld (w_step_timer + 1), a
  call $1D1E                  ; start the palette fade
  ld a, LCDC_WINDOW_SCREEN
  ldh (rLCDC), a
  ld hl, w_game_substate
  inc (hl)
  ret

run_totals_screen:
  call $3E2A                  ; far call 16:42E7, the extra actor
  record_screen_timeout
  jp NEXT_SUBSTATE_WITH_SOUND

restart_record_screens:
  xor a
  ld (w_game_substate), a
  ret
