; SCAFFOLDING until the scene screens are built. In game state 2, and while
; no scene is requested (w_scene_request 0), a frame of the scene screens ends
; the scene at once through the far call of the advance to the next game
; state, as a finished scene does: so the start of play from the title menu
; leads through state 2 into state 3; the program's runs into state 3
; depend on it (ProgramRunOnModel in tests/cartridge/program_run_test.cpp, and
; the scene start_into_level_state of
; tests/translation/stand_in_free_run_test.cpp). In game state 7 it shows the
; requested scene's pages through bank 14: each page set up and faded in, the
; bands opened on the first page, the placed actors and the figure shown for
; about a second, the page faded out; after the last page the bands close and
; the screen stays until state 7 moves on. The scene pages' tests in
; tests/cartridge/scene_pages_program_test.cpp depend on it.

SCENE_PAGE_FRAMES equ 60

  org $4000
run_scene_screen:
  ld a, (w_scene_request)
  ld (w_screen_state), a
  and a
  jr z, .end_scene
  ld a, (w_game_state)
  cp 7
  jr z, .scene_step
.end_scene:
  jp advance_game_state
.scene_step:
  ld a, (w_game_substate)
  rst $28
  dw start_scene_pages
  dw set_up_bank_14_screen
  dw fade_in
  dw open_bands_on_first_page
  dw show_scene_page
  dw fade_out
  dw next_scene_page
  dw run_raster_sequence_back
  dw idle_after_scene

; The first page, with the alternate tiles off.
start_scene_pages:
  xor a
  ld (w_screen_step), a
  ld (w_screen_alt_tiles), a
  jr next_scene_step

; Later pages start with the bands open.
open_bands_on_first_page:
  ld a, (w_screen_step)
  and a
  jp z, run_raster_sequence
next_scene_step:
  ld hl, w_game_substate
  inc (hl)
  xor a
  ld (w_scene_timer), a
  ret

; The placed actors (slots whose state is not 0) and the figure, each frame.
show_scene_page:
  call clear_shadow_oam
  ld hl, scene_actor_slot_addresses
.slot:
  ld a, (hl+)
  ld c, a
  ld a, (hl+)
  ld b, a
  or c
  jr z, .figure
  push hl
  ld de, $578E                ; the first frame-pointer table of bank 14
  call load_actor
  ld a, (w_actor_state)
  and a
  call nz, draw_actor
  pop hl
  jr .slot
.figure:
  call run_scene_player
  ld hl, w_scene_timer
  inc (hl)
  ld a, (hl)
  cp SCENE_PAGE_FRAMES
  ret c
  jr next_scene_step

scene_actor_slot_addresses:
  dw $D10C, $D118, $D124, $D12F, $D13A, $D145, $D150, $D15B, $D166, $D171, 0

; The next page, as a page's end does: animated tiles off, all sound stopped;
; after the last page the band closing.
next_scene_page:
  xor a
  ld (w_anim_tiles_delay), a
  call stop_all_sound
  ld a, (w_screen_state)
  ld e, a
  ld d, 0
  ld hl, scene_page_counts - 1
  add hl, de
  ld a, (w_screen_step)
  inc a
  cp (hl)
  jr nc, next_scene_step
  ld (w_screen_step), a
  ld a, 1                     ; the set-up step
  ld (w_game_substate), a
  ret

; The pages of scenes 1-11.
scene_page_counts:
  db 7, 3, 2, 1, 3, 3, 2, 2, 1, 1, 3

idle_after_scene:
  ret
