; PLACEHOLDERS of the figures of the bank-13 screens, which a later issue
; replaces with their runners: a runner ends its figure's animation at once
; (timer byte 0, which the steps wait for) and draws nothing; the grid
; cursor's keeps its timer. The state
; setters are whole. Tests that depend on them: CounterScreenSteps.* and the
; program runs through the counter screens.

; A runner: the timer byte of RECORD cleared.
figure_placeholder macro record
  ld hl, record + ACTOR_TIMER
  jp end_figure_animation
  endm

; A state setter of RECORD.
figure_state_setter macro record
  ld hl, record + ACTOR_STATE
  jp set_counter_figure_state
  endm

; Sound request when a figure's frame ends; nothing to time here.
  org $6032
request_figure_frame_sound:
  ret

end_figure_animation:
  ld (hl), 0
  ret

  org $6046
run_card_actor1:
  figure_placeholder w_actor1

  org $608A
draw_card_actor1:
  ret

; State B with sequence parameter C; the frame timer 1 when C is non-zero.
  org $6096
set_actor1_state:
  ld hl, w_actor1 + ACTOR_STATE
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
  ret

  org $60A4
run_card_actor2:
  figure_placeholder w_actor2

  org $6153
set_card_actor2_state:
  figure_state_setter w_actor2

; The reward figure's one-shots (states 2 and 4) end in state 0, which the
; round waits for before the reward picture.
run_card_actor3:
  ld hl, w_actor3 + ACTOR_STATE
  ld a, (hl)
  cp 2
  jr z, .one_shot_ended
  cp 4
  jr nz, .timer
.one_shot_ended:
  ld (hl), 0
.timer:
  figure_placeholder w_actor3

; States 2 and 4 also blank the reward block.
  org $61A8
set_card_actor3_state:
  ld a, b
  cp 2
  jr z, .blank
  cp 4
  jr nz, .set
.blank:
  push bc
  ld hl, reward_block_blank
  ldh a, (h_kqv_flag)
  cp 1
  jr nz, .queue
  ld hl, reward_block_blank_colour
.queue:
  call queue_tile_list
  pop bc
.set:
  figure_state_setter w_actor3

  org $61CC
run_card_actor5:
  figure_placeholder w_actor5

  org $61F3
set_card_actor5_state:
  figure_state_setter w_actor5

; The grid cursor loops without end and the pick waits for the last frame of
; a pair (timer 1): its runner leaves the timer as the setter put it, so a
; looping cursor stands on that frame and a frozen one on 0.
run_card_actor4:
  ret

  org $6245
set_card_actor4_state:
  figure_state_setter w_actor4

run_grid_actor1:
  figure_placeholder w_actor1

  org $62C2
set_grid_actor1_state:
  figure_state_setter w_actor1

run_grid_actor2:
  figure_placeholder w_actor2

  org $630C
draw_grid_actor2:
  ret

  org $6320
set_grid_actor2_state:
  figure_state_setter w_actor2

run_grid_actor3:
  figure_placeholder w_actor3

  org $634A
set_grid_actor3_state:
  figure_state_setter w_actor3

run_grid_actor4:
  figure_placeholder w_actor4

  org $6399
set_grid_actor4_state:
  figure_state_setter w_actor4

run_grid_actor5:
  figure_placeholder w_actor5

  org $63CD
set_grid_actor5_state:
  figure_state_setter w_actor5

draw_grid_actor6:
  ret

  org $63F3
set_actor6_state:
  figure_state_setter w_actor6

; The two looping figures that game states 5 and 12 show as well.
run_actor7_figure:
  ret

  org $6424
set_actor7_state:
  figure_state_setter w_actor7

run_actor8_figure:
  ret

; Also its first frame.
  org $6461
set_actor8_state:
  ld a, $1E
  ld (w_actor8 + ACTOR_FRAME), a
  figure_state_setter w_actor8
