; The first steps of the number grid's round (entries 0-8 of its round
; machine): the presenter's introduction, the choice to play, leave or watch,
; the covering cycle and the hidden digit's picture drawn under the covers.

SOUND_ROUND_INTRO  equ $D4
SOUND_ROUND_ANSWER equ $C7
PRESENTER_PARAMETER equ 4
PRESENTER_INTRO    equ 1                ; w_actor1's states
PRESENTER_ANSWER   equ 3
COVERS_STILL       equ 1                ; w_actor2's states
COVERS_CLOSING     equ 3
COVERS_CLOSING_PARAMETER equ 6
OPEN_CELLS_SHOWN   equ 1                ; w_actor6's state
DEMO_SUBSTATE      equ 11
LEAVE_STEP         equ $21
COVERING_STEP_FRAMES equ 8
PICTURE_ROW_TILES  equ 12               ; a row of cells: two rows of six tiles
PRESENTER_PICTURE_Y equ $7A
PRESENTER_PICTURE_X equ $60

; The short forms the answers take: A cleared by XOR.
stop_grid_music macro
  ld a, $FF
  ld (w_music_request), a
  xor a
  ld (w_music_request + 1), a
  endm

; Entry 0: after 32 frames the presenter's introduction.
  org $567B
start_grid_round:
  ld a, (w_state10_step_timer)
  cp $20
  ret c
  request_counter_sound SOUND_ROUND_INTRO
  ld bc, PRESENTER_INTRO << 8 | PRESENTER_PARAMETER
  call set_grid_actor1_state
  jp next_state10_step

; Entry 1: 32 frames once the introduction has ended.
  org $5692
wait_grid_introduction:
  ld a, (w_actor1 + ACTOR_TIMER)
  and a
  jr z, .ended
  xor a
  ld (w_state10_step_timer), a
  ret
.ended:
  ld a, (w_state10_step_timer)
  cp $20
  ret c
  jp next_state10_step

; Entry 2, the choice: Start watches the demonstration (the next set-up
; builds it), A plays, B leaves unpaid.
  org $56A6
choose_grid_round:
  ld a, (w_joy_pressed)
  bit 3, a
  jr nz, .watch
  bit 0, a
  jr nz, .play
  bit 1, a
  jr nz, .leave
  ret
.watch:
  stop_grid_music
  request_grid_sound SOUND_ROUND_ANSWER
  ld b, PRESENTER_ANSWER
  ld c, PRESENTER_PARAMETER
  call set_grid_actor1_state
  ld a, DEMO_SUBSTATE
  ld (w_game_substate), a
  ld a, 1
  ld (w_screen_alt_tiles), a
  xor a
  ld (w_scene_timer), a
  ret
.play:
  request_counter_sound SOUND_ROUND_ANSWER
  ld b, PRESENTER_ANSWER
  ld c, PRESENTER_PARAMETER
  call set_grid_actor1_state
  jp next_state10_step
.leave:
  stop_grid_music
  request_grid_sound SOUND_ROUND_ANSWER
  ld b, PRESENTER_ANSWER
  ld c, PRESENTER_PARAMETER
  call set_grid_actor1_state
  ld a, LEAVE_STEP
  ld (w_state10_step), a
  xor a
  ld (w_state10_step_timer), a
  ret

; Entry 3: on the 64th frame, the presenter's answer ended, the counters of
; the covering cycle start again and the covers stand still.
  org $570F
start_grid_covering:
  ld a, (w_actor1 + ACTOR_TIMER)
  and a
  ret nz
  ld a, (w_state10_step_timer)
  cp $40
  ret nz
  xor a
  ld (w_reveal_index), a
  ld (w_shuffle_index), a
  ld (w_cell_loop), a
  ld (w_cell_current), a
  ld (w_reveal_tick), a
  ld (w_state10_substep_timer), a
  ld (w_stop_pending), a
  ld bc, COVERS_STILL << 8 | 0
  call set_grid_actor2_state
  jp next_state10_step

; Entry 4, the covering cycle: the cover figure covers the cells in
; w_reveal_order, one each time it has rested 8 frames, while the shuffle
; runs. A stops it: at once, or once the figure's animation has ended.
  org $5739
cover_grid_cells:
  ld a, (w_stop_pending)
  and a
  jr z, .buttons
  ld a, (w_actor3 + ACTOR_TIMER)
  and a
  ret nz
  jp .finish                            ; long form
.buttons:
  ld a, (w_joy_pressed)
  rra                                   ; A into carry
  jr nc, .cycle
  ld a, (w_actor3 + ACTOR_TIMER)
  and a
  jr z, .finish
  ld a, 1
  ld (w_stop_pending), a
  ret
.cycle:
  ld a, (w_reveal_index)
  cp REVEAL_ALL_DONE
  call nz, shuffle_cell_pictures
  ld a, (w_actor3 + ACTOR_TIMER)
  and a
  ret nz
  ld hl, w_reveal_tick
  inc (hl)
  ld a, (hl)
  cp COVERING_STEP_FRAMES
  ret nz
  ld (hl), 0
  call close_current_cell
  ld a, (w_reveal_index)
  cp REVEAL_ALL_DONE
  jr nz, .cover_next
  xor a
  ld (w_reveal_index), a
  jp next_state10_step
.cover_next:
  ld hl, w_reveal_order
  call add_a_to_hl
  ld a, (hl)
  ld (w_cell_current), a
  call cover_current_cell
  ld hl, w_reveal_index
  inc (hl)
  ld a, (hl)
  cp GRID_LAST_CELL
  ret nz
  ld (hl), REVEAL_ALL_DONE
  ret
; The cells covered so far lose their covers and show w_actor6, the others
; gain theirs in the closing animation (the complement; bit 0 of the second
; byte is cell 9).
.finish:
  request_counter_sound SOUND_ROUND_ANSWER
  call close_current_cell
  ld hl, w_cell_mask
  ld a, (hl)
  cpl
  ld (hl+), a
  inc (hl)
  ld b, COVERS_CLOSING
  ld c, COVERS_CLOSING_PARAMETER
  call set_grid_actor2_state
  ld b, OPEN_CELLS_SHOWN
  ld c, 0
  call set_actor6_state
  xor a
  ld (w_reveal_index), a
  jp next_state10_step

; Entry 6: all nine cells plain covers, w_actor6 gone.
  org $57C7
cover_all_grid_cells:
  ld b, 0
  ld c, 0
  call set_actor6_state
  ld hl, w_cell_mask
  ld (hl), $FF
  inc hl
  ld (hl), 1
  ld b, COVERS_STILL
  ld c, 0
  call set_grid_actor2_state
  jp next_state10_step

; Entry 7: the hidden digit's picture under the covers, a row of cells a
; frame (w_reveal_index counts the rows); then the presenter steps aside.
  org $57E0
draw_hidden_picture_row:
  xor a
  ld h, a
  ld d, a
  ld b, a
  ld a, (w_hidden_number)
  ld l, a
  add hl, hl
  add hl, hl
  ld e, l                               ; DE = 4 x the digit
  add hl, hl
  add hl, hl
  add hl, hl
  add hl, de                            ; 36 tiles a picture
  ld a, (w_reveal_index)
  add a, a
  add a, a
  ld e, a
  add a, a
  add a, e                              ; 12 tiles a row of cells
  ld c, a
  add hl, bc
  ld de, digit_pictures
  add hl, de
  ld de, w_vram_queue + 3               ; the twelve records' tiles
  ld b, PICTURE_ROW_TILES
.tile:
  ld a, (hl+)
  ld (de), a
  inc de
  inc de
  inc de
  dec b
  jr nz, .tile
  ld a, (w_reveal_index)
  add a, a
  ld hl, cell_row_addresses
  call add_a_to_hl
  ld a, (hl+)
  ld e, a
  ld d, (hl)
  ld a, 1
  ld (w_vram_queue), a
  ld hl, w_vram_queue + 1
  ld c, 2                               ; two tile rows
.tile_row:
  ld b, PICTURE_ROW_TILES / 2
.address:
  call store_queue_address
  inc hl
  inc hl
  inc de
  dec b
  jr nz, .address
  ld a, e
  add a, $20 - PICTURE_ROW_TILES / 2
  ld e, a
  jr nc, .next_row
  inc d
.next_row:
  dec c
  jr nz, .tile_row
  ld (hl), $80
  ld hl, w_reveal_index
  inc (hl)
  ld a, (hl)
  cp 3
  ret nz
  ld (hl), 0
  ld a, PRESENTER_PICTURE_Y
  ld (w_actor1), a
  ld a, PRESENTER_PICTURE_X
  ld (w_actor1 + 1), a
  jp next_state10_step

; The map address of each cell row's top-left tile.
  org $585F
cell_row_addresses:
  dw $9863, $98A3, $98E3

; Entry 8: after 32 frames the paid uncovering starts at its first sub-step.
  org $5865
start_grid_uncovering:
  ld a, (w_state10_step_timer)
  cp $20
  ret c
  xor a
  ld (w_state10_substep_timer), a
  ld (w_state10_substep), a
  jp next_state10_step
