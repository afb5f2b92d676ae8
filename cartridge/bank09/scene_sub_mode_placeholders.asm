; PLACEHOLDER until the sub-modes 9-11 are built. In game state 2 each
; sub-mode's entry ends the scene at once. In game state 7 it plays the
; sub-mode's pages through the shared steps, from a step list per number of
; pages: the opening and the bands' opening, each page's placed actors and
; figure for 128 frames, the steps between two pages, the bands' closing, the
; last wait and the end of the state. The scene checks in
; tests/cartridge/scene_pages_program_test.cpp and
; tests/cartridge/screen_graphics_program_test.cpp depend on it.

scene_placeholder_entry macro steps
  ld hl, steps
  jp run_scene_placeholder_step
  endm

  org $74E2
; Its first instruction stands for sub-mode 10's, whose first bytes sub-mode
; 8's spawner reads as its eighth entry; A is not used.
scene10_placeholder_entry:
  ld a, (w_game_substate)
  scene_placeholder_entry scene_placeholder_1_page
  org $78C8
scene9_placeholder_entry:
  scene_placeholder_entry scene_placeholder_1_page
  org $7BB8
scene11_placeholder_entry:
  scene_placeholder_entry scene_placeholder_3_pages

; In the spare bytes after the ambient sound's interval routine.
  org $7DC0
; Step w_game_substate of the list at HL in game state 7; state 2 ends.
run_scene_placeholder_step:
  ld a, (w_game_state)
  cp 7
  jp nz, end_scene_screens
  ld a, (w_game_substate)
  add a, a
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  jp hl

; A page: its placed actors (records whose state is not 0) and the figure,
; each frame for 128 frames, then its end.
show_placeholder_page:
  call draw_placeholder_page
  jp end_scene_part_frame

show_placeholder_last_page:
  call draw_placeholder_page
  jp end_scene_step_frame

draw_placeholder_page:
  call clear_shadow_oam
  ld hl, placeholder_actor_records
.record:
  ld a, (hl+)
  ld c, a
  ld a, (hl+)
  ld b, a
  or c
  jr z, .figure
  push hl
  ld de, $578E                         ; the first frame-pointer table of bank 14
  call load_actor
  ld a, (w_actor_state)
  and a
  call nz, draw_actor
  pop hl
  jr .record
.figure:
  call run_scene_player
  ld hl, w_scene_timer
  inc (hl)
  ld a, (hl)
  cp 128
  ret c
  xor a
  ld (w_scene_busy), a
  ret

placeholder_actor_records:
  dw $D10C, $D118, $D124, $D12F, $D13A, $D145, $D150, $D15B, $D166, $D171, 0

; The steps between two pages, and the next page with `page`.
placeholder_next_page macro page
  dw fade_out_to_dark
  scene_steps_next_part
  dw fade_in_from_black, page
  endm

scene_placeholder_1_page:
  scene_steps_opening
  dw show_placeholder_last_page
  scene_steps_closing

scene_placeholder_3_pages:
  scene_steps_opening
  dw show_placeholder_page
  placeholder_next_page show_placeholder_page
  placeholder_next_page show_placeholder_last_page
  scene_steps_closing
