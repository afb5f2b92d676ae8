; The steps of game state 0 that set its screens up, start the title menu,
; erase the cartridge RAM and convert between levels and scene screens.

TITLE_SOUND_START equ $0115        ; the title menu's song
INTRO_SONG equ $0113               ; the first intro screen's song
MENU_TIME_OUT equ $0588            ; frames without input before the attract scene
INTRO_PAUSE_MONOCHROME equ $0170   ; frames of step 12 on the monochrome model
INTRO_PAUSE_COLOUR equ $0186       ; and on the colour model
XQV_TITLE equ $1D                  ; Super Quorvel command of the title menu
XQV_INTRO equ 3                    ; and of the intro
STEP_INTRO_SET_UP equ 9            ; step 1 goes on to the intro's fade to white

; Zeroes cartridge-RAM bank BANK with it selected, then selects the bank it
; found again.
erase_ram_bank macro bank
  ldh a, (h_sram_bank)
  push af
  ld a, bank
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld hl, $A000
  ld bc, $2000
  xor a
  call fill_bytes
  pop af
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  endm

; Game state 0, one step a frame from its table.
  org $4000
run_title_sequence:
  ld a, (w_game_substate)
  rst $28
  dw next_substate                    ; 0
  dw title_step_to_intro
  dw fade_out_fast
  dw set_up_title_screen
  dw fade_in_fast
  dw start_title_menu                 ; 5
  dw run_title_menu
  dw fade_out_fast
  dw erase_cartridge_ram
  dw fade_out
  dw set_up_intro_screen              ; 10
  dw fade_in_intro
  dw hold_intro
  dw scroll_intro_up
  dw show_record_4
  dw hide_record_4                    ; 15
  dw set_up_title_scene
  dw fade_in_title_scene
  dw scroll_title_top_band
  dw drop_title_band
  dw bring_in_menu_records            ; 20
  dw closing_wait
  dw start_play

; Step 1: after power-on the intro comes first.
  org $4032
title_step_to_intro:
  ld a, STEP_INTRO_SET_UP
  ld (w_game_substate), a
  ret

; Step 3, with the LCD off: the title screen's graphics, its VBlank handler
; and its two-piece STAT split, the menu's two sprites, the first panel
; picture, the fade start and the LYC interrupt; the LCD goes on last.
  org $4038
set_up_title_screen:
  blank_screen
.load_graphics:
  call load_screen_22_427d
  call install_title_vblank_handler
  di
  call install_title_split_top
  call install_title_split_bottom
  ei
  ld hl, w_scene_sprites + 4 * 8
  scene_record $2E, $48, 0, 0
  scene_record $8B, $50, 8, 3
  nop                                 ; spacer: the fade targets at their address
  xor a
  ldh (rSCY), a
  ldh (rSCX), a
  ldh (h_scroll_y), a
  ldh (h_scroll_x), a
  ldh (rBGP), a
.fade_targets:
  ld a, $E4
  ld (w_fade_bgp), a
  ld a, $D2
  ld (w_fade_obp0), a
  ld (w_fade_obp1), a
  xor a
  ld (w_fade_step), a
  call draw_first_panel
  call start_fade_in
  xor a
  ldh (rIF), a
  ldh (rLYC), a
  ldh a, (rIE)
  or $02
  ldh (rIE), a
  ld a, $40
  ldh (rSTAT), a
  ld a, $87
  ldh (rLCDC), a
  ld hl, w_title_mode
.title_mode:
  ld (hl), 1
  ld hl, w_game_substate
  inc (hl)
  ret

; Step 5: the soft reset is allowed from here on; the title song, the menu's
; time-out and the Super Quorvel command.
  org $40B9
start_title_menu:
  xor a
  ld (w_soft_reset_lock), a
  ld a, high(TITLE_SOUND_START)
  ld (w_music_request), a
  ld a, low(TITLE_SOUND_START)
  ld (w_music_request + 1), a
  ld a, low(MENU_TIME_OUT)
  ld (w_step_timer), a
  ld a, high(MENU_TIME_OUT)
  ld (w_step_timer + 1), a
  call restart_level_song
  ld a, XQV_TITLE
  call xqv_packet
  ld hl, w_game_substate
  inc (hl)
  ret

; A = 5 x A, modulo 256.
  org $42FA
five_times:
  and a
  ret z
  ld b, a
  ld c, 5
  xor a
.add:
  add a, c
  dec b
  jr nz, .add
  ret

; w_scene_screen from the level in A: 1 for level 0, k + 1 for level 5k, 0
; for every other level.
  org $4305
scene_screen_of_level:
  ld c, 1
  and a
  jr z, .store
.count:
  inc c
  sub 5
  jr c, .none
  jr z, .store
  jr .count
  ret                                 ; reached by no path
.none:
  ld c, 0
.store:
  ld a, c
  ld (w_scene_screen), a
  ret

; Step 8, interrupts off: zeroes the cartridge RAM's banks 0-3, each with its
; bank selected and the bank it found selected again, then warm-starts.
  org $431E
erase_cartridge_ram:
  di
  erase_ram_bank 0
  erase_ram_bank 1
  erase_ram_bank 2
  erase_ram_bank 3
  ei
  jp soft_reset

; Step 10, with the LCD off: the first intro screen's graphics, its VBlank
; handler and its four-band split, sprite records 0-4, the window below the
; picture, the intro song, the pause of step 12 and the fade start without
; the VBlank hook; the LCD goes on last.
  org $438B
set_up_intro_screen:
  blank_screen
.load_graphics:
  call load_screen_22_42e9
  call install_intro_vblank_handler
  di
  call install_band_1
  call install_band_2
  call install_band_3
  call install_band_4
  ei
  ld hl, w_scene_sprites
  scene_record $90, $80, 7, $01
  scene_record $00, $20, 6, $01
  scene_record $D8, $30, 5, $01
  scene_record $00, $60, 4, $01
  scene_record $C0, $50, 1, $12
  xor a
  ldh (rSCY), a
  ldh (rSCX), a
  ldh (h_scroll_y), a
  ldh (h_scroll_x), a
  ldh (rBGP), a
  scene_fade_targets
  ld a, XQV_INTRO
  call xqv_command
  scene_raster_on $B0, $38
  ds $4456 - @, $00                   ; spacer (nops): the title mode's store at its address
  ld a, 1
.title_mode:
  ld (w_title_mode), a
  scene_song INTRO_SONG
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_pause
  ld a, low(INTRO_PAUSE_MONOCHROME)
  ld (w_step_timer), a
  ld a, high(INTRO_PAUSE_MONOCHROME)
  ld (w_step_timer + 1), a
  jr .fade
.colour_pause:
  ld a, low(INTRO_PAUSE_COLOUR)
  ld (w_step_timer), a
  ld a, high(INTRO_PAUSE_COLOUR)
  ld (w_step_timer + 1), a
.fade:
  call start_fade_in_unhooked
  ld a, $E7
  ldh (rLCDC), a
  ld hl, w_game_substate
  inc (hl)
  ret
