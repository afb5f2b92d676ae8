; The figures of the counter screens: each runner loads its record into the
; work record with a bank-14 frame table, on the colour model sets the palette
; bits of its state, and runs the state's handler, which draws a still frame
; or steps an animation and writes the record back. State 0 is idle: nothing
; is drawn and the record stays as it was. The setters start a state.

CARD_FRAMES equ $6428                      ; bank 14's frame tables
FACE_FRAMES equ $684B
GRID_FRAMES equ $6938
GRID_FRAMES_COLOUR equ $6CA0
MARK_FRAMES equ $6D0D
ACTOR_STATE_BYTE equ 6

; Loads RECORD with FRAMES, sets its palette bits by PALETTE_ROUTINE, then
; dispatches on its state through the table that follows.
run_figure macro record, frames, palette_routine
  ld bc, record
  ld de, frames
  call load_actor
  call palette_routine
  ld a, (w_actor_state)
  rst $28
  endm

; Loads RECORD with the grid frames of the model.
load_grid_figure macro record
  ld bc, record
  ld de, GRID_FRAMES
  ldh a, (h_kqv_flag)
  dec a
  jr nz, @ + 5                         ; past the colour model's table
  ld de, GRID_FRAMES_COLOUR
  call load_actor
  endm

; Still frame N.
show_frame macro n
  ld a, n
  jp store_frame_and_draw
  endm

; The sequence once, then state S, or idle.
play_once macro sequence, s
  ld de, sequence
  ld b, s
  jp play_actor_once_to_state_b
  endm

play_once_to_idle macro sequence
  ld de, sequence
  jp play_actor_once
  endm

; The sequence of LENGTH bytes without end.
play_loop macro sequence, length
  ld de, sequence
  ld b, length
  jp loop_actor
  endm

; This draw's frame table.
use_frames macro frames
  ld hl, w_actor
  ld (hl), high(frames)
  inc hl
  ld (hl), low(frames)
  endm

; The setter of RECORD: state B, parameter C.
figure_state_setter macro record
  ld hl, record + ACTOR_STATE_BYTE
  jp set_counter_figure_state
  endm

; Sound request DE when the loaded figure's frame C or B is in its last frame
; (timer 1).
  org $6032
request_figure_frame_sound:
  frame_sound_cue w_actor_timer, w_actor_frame

; The cards of game state 4, the one under the cursor.
  org $6046
run_card_actor1:
  run_figure w_scene_actor1, FACE_FRAMES, colour_card_actor1
  dw idle_figure, .back, turn_card_over, .face, .back_again
  org $6061
.back:
  xor a
  jp store_frame_and_draw
  org $6070
.face:
  ld a, (w_cnt_draw_index)
  dec a
  ld hl, w_cnt_cells
  call add_a_to_hl
  ld a, (hl)
  add a, 3
  jp store_frame_and_draw
  org $6082
.back_again:
  play_once $5698, 1

; The other cards: the record's own frame.
draw_card_actor1:
  ld bc, w_scene_actor1
  ld de, FACE_FRAMES
  call load_actor
  jp draw_actor

; State B with parameter C at HL (the state byte); the timer 1 when C is
; non-zero, else 0.
set_actor1_state:
  ld hl, w_scene_actor1 + ACTOR_STATE_BYTE
set_counter_figure_state:
  ld (hl), b
  dec hl
  ld (hl), c
  dec hl
  ld (hl), 0
  ld a, c
  and a
  ret z
  inc (hl)
idle_figure:
  ret

; The presenter of game state 4.
run_card_actor2:
  run_figure w_scene_actor2, CARD_FRAMES, colour_card_actor2
  dw idle_figure, .bow, .standing, .paid, .card_back, .turning, .turning_back
  dw .chosen_face, .nod, .shake, .raise, .holding
.bow:
  play_once $5668, 2
.standing:
  show_frame $14
.paid:
  ld a, (w_actor_timer)
  cp 1
  call z, request_payment_sound
  play_once_to_idle $5670

; The payment's sound as a pair ends: DA at index 2, else D9.
  org $60E9
.payment_sound:
  ld a, (w_actor_index)
  cp 2
  ld e, $D9
  jr nz, .request
  ld e, $DA
.request:
  xor a
  ldh (h_sfx_request), a
  ld a, e
  ldh (h_sfx_request + 1), a
  ret
.card_back:
  xor a
  jp store_frame_and_draw
.turning:
  play_once $5692, 7
.turning_back:
  play_once $5698, 4
.chosen_face:
  use_frames FACE_FRAMES
  ld a, (w_cnt_cursor)
  and a
  ret z
  ld a, (w_cnt_cell_value)
  jp store_frame_and_draw
.nod:
  play_once_to_idle $566C
.shake:
  play_once_to_idle $5680
.raise:
  play_once $5668, $0B
.holding:
  use_frames FACE_FRAMES
  show_frame $0C

; The payment's sound as a pair ends.
request_payment_sound equ run_card_actor2.payment_sound

  org $6153
set_card_actor2_state:
  figure_state_setter w_scene_actor2

; The reward figure of game state 4.
run_card_actor3:
  run_figure w_scene_actor3, CARD_FRAMES, colour_card_actor3
  dw idle_figure, .target, .reveal, .still, .leave, .prize, .glow
.target:
  ld a, (w_cnt_target)
  and a
  ret z
  add a, 8
  jp store_frame_and_draw
.reveal:
  play_once_to_idle $5660
.still:
  show_frame 8
.leave:
  play_once_to_idle $5678
.prize:
  show_frame $13
.glow:
  play_loop $5664, 4

; States 2 and 4 also blank the reward block.
  org $61A8
set_card_actor3_state:
  ld hl, w_scene_actor3 + ACTOR_STATE_BYTE
  call set_counter_figure_state
  ld a, b
  cp 2
  jr z, .blank
  cp 4
  ret nz
.blank:
  ld hl, reward_block_blank
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .queue
  ld hl, reward_block_blank_colour
.queue:
  jp queue_tile_list

; The caption of game state 4.
  org $61CC
run_card_actor5:
  run_figure w_scene_actor5, CARD_FRAMES, colour_card_actor5
  dw idle_figure, .first, .second, .third
.first:
  show_frame $1D
.second:
  show_frame $1E
.third:
  show_frame $1F

set_card_actor5_state:
  figure_state_setter w_scene_actor5

; The pointer and grid cursor of game state 4.
run_card_actor4:
  run_figure w_scene_actor4, CARD_FRAMES, colour_card_actor4
  dw idle_figure, .pointer, .marker, .cursor, .cursor_held, .card_cursor
.pointer:
  show_frame $11
.marker:
  show_frame $1B
.cursor:
  play_loop $568A, 4
.cursor_held:
  play_loop $568E, 4
.card_cursor:
  use_frames FACE_FRAMES
  play_loop $569E, 4

  org $6245
set_card_actor4_state:
  figure_state_setter w_scene_actor4

; The presenter of game state 10.
run_grid_actor1:
  run_figure w_scene_actor1, GRID_FRAMES, colour_grid_actor1
  dw idle_figure, .to_nine, .nine, .bow, .paid, .to_ten, .ten
  dw .to_eleven, .eleven, .digit_cursor, .to_twenty_six, .twenty_six
.to_nine:
  ld b, 2
  jr .rise
.to_ten:
  ld b, 6
  jr .rise
.nine:
  ld a, 9
.frame_a:
  ld (w_actor_frame), a
  jp draw_actor
.rise:
  ld de, $56AE
  jp play_actor_once_to_state_b
.bow:
  play_once_to_idle $56B2
.paid:
  ld a, (w_actor_timer)
  cp 1
  call z, request_payment_sound
  play_once_to_idle $56B6
.ten:
  ld a, $0A
  jr store_frame_and_draw
.to_eleven:
  ld b, 8
  jr .rise
.eleven:
  ld a, $0B
  jr store_frame_and_draw
.digit_cursor:
  play_loop $56C6, 4
.to_twenty_six:
  ld b, $0B
  jr .rise
.twenty_six:
  ld a, $1A
  jr store_frame_and_draw

; Frame A drawn.
store_frame_and_draw equ run_grid_actor1.frame_a

  org $62C2
set_grid_actor1_state:
  figure_state_setter w_scene_actor1

; The covers of game state 10, run once a frame before they are drawn on each
; cell: in state 1 that run draws nothing and only puts frame 0 in the record.
run_grid_actor2:
  load_grid_figure w_scene_actor2
  ld a, (w_actor_state)
  rst $28
  dw idle_figure, .cover, cover_opening, cover_closing
.cover:
  xor a
  ld (w_actor_frame), a
  ld a, (w_cnt_draw_index)
  and a
  jp nz, draw_actor
  ld (w_scene_actor2 + ACTOR_FRAME), a
  ret
cover_opening:
  play_once_to_idle $56A2
cover_closing:
  play_once $56A8, 1

; A cover on one cell: the record's own frame.
  org $630C
draw_grid_actor2:
  load_grid_figure w_scene_actor2
  jp draw_actor

set_grid_actor2_state:
  figure_state_setter w_scene_actor2

; The single cover of game state 10.
run_grid_actor3:
  load_grid_figure w_scene_actor3
  ld a, (w_actor_state)
  rst $28
  dw idle_figure, .cover, cover_opening, cover_closing
.cover:
  xor a
  jp store_frame_and_draw

  org $634A
set_grid_actor3_state:
  figure_state_setter w_scene_actor3

; The light and the figure on the level's mark in game state 10.
run_grid_actor4:
  run_figure w_scene_actor4, GRID_FRAMES, colour_grid_actor4
  dw idle_figure, .light, .reveal, .still, .glow, .on_mark
.light:
  show_frame $0C
.reveal:
  use_frames CARD_FRAMES
  play_once_to_idle $5660
.still:
  use_frames CARD_FRAMES
  show_frame 8
.glow:
  play_loop $56BE, 8
.on_mark:
  show_frame $0D

set_grid_actor4_state:
  figure_state_setter w_scene_actor4

; The caption of game state 10.
run_grid_actor5:
  run_figure w_scene_actor5, GRID_FRAMES, colour_grid_actor5
  dw idle_figure, .first, .second, .third, .fourth
.first:
  show_frame $17
.second:
  show_frame $18
.third:
  show_frame $19
.fourth:
  show_frame $1F

set_grid_actor5_state:
  figure_state_setter w_scene_actor5

; The mark on an open cell.
draw_grid_actor6:
  load_grid_figure w_scene_actor6
  ld a, (w_actor_state)
  rst $28
  dw idle_figure, .mark
.mark:
  xor a
  jp store_frame_and_draw

  org $63F3
set_actor6_state:
  figure_state_setter w_scene_actor6

; The figure on the level's mark, which games states 5 and 12 show as well:
; a sound as its frame 3 ends, unless silenced.
run_actor7_figure:
  run_figure w_scene_actor9, MARK_FRAMES, colour_actor9
  dw idle_figure, .loop
.loop:
  ld a, (w_cnt_quiet_1)
  and a
  jr nz, .animate
  ld bc, $FF03
  ld de, $00D8
  call request_figure_frame_sound
.animate:
  play_loop $56DA, 8

set_actor7_state:
  figure_state_setter w_scene_actor9

; The figure of a complete total: a sound when the record's parameter plus
; its timer less 1 is 10 (the record as drawn the frame before), unless
; silenced.
run_actor8_figure:
  run_figure w_scene_actor8, GRID_FRAMES, colour_actor8
  dw idle_figure, .loop
.loop:
  ld a, (w_cnt_quiet_2)
  and a
  jr nz, .animate
  ld a, (w_scene_actor8 + 5)
  ld hl, w_scene_actor8 + ACTOR_TIMER
  add a, (hl)
  dec a
  cp $10
  jr nz, .animate
  xor a
  ldh (h_sfx_request), a
  ld a, $D8
  ldh (h_sfx_request + 1), a
.animate:
  play_loop $56CA, $10

; Also its first frame, 1E.
  org $6461
set_actor8_state:
  ld hl, w_scene_actor8 + ACTOR_STATE_BYTE
  call set_counter_figure_state
  ld a, $1E
  ld (w_scene_actor8 + ACTOR_FRAME), a
  ret
