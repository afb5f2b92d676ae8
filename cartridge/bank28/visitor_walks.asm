; The score events' visitors, pure decoration: at scores 20, 25, 30, 40 and
; 50 a figure walks a route of its own along the bottom of the play field,
; phase by phase (w_s16_event_step), each phase paced by the frame counter,
; and leaves at a check point once the score's last digit allows it.

VISITOR_Y equ w_s16_visitor
VISITOR_X equ w_s16_visitor + 1
VISITOR_FRAME equ w_s16_visitor + 2
VISITOR_XOR equ w_s16_visitor + 3
VISITOR_MARK_Y equ w_s16_visitor_mark
VISITOR_MARK_X equ w_s16_visitor_mark + 1
VISITOR_MARK_FRAME equ w_s16_visitor_mark + 2
VISITOR_MARK_XOR equ w_s16_visitor_mark + 3
VISITOR_MARK_OUT_OF_VIEW_X equ $C0
VISITOR_BEHIND_BG equ 7       ; bit of the attribute XOR
SLOW_STEPS equ 8

; Event 1: its start, then a frame of the walk.
  org $492B
visitor_1_walk:
  ld a, (w_s16_event_step)
  inc a
  jr nz, walk_visitor_1
  ld de, $7BF0
  ld bc, $0483
; The visitor's record: Y D, X E, frame B, attribute XOR C; its slow steps
; restart and the walk begins, drawn from the next frame on.
begin_walk:
  ld hl, w_s16_visitor
  call write_record
  xor a
  ld (w_s16_visitor_steps), a
  ld a, 1
  ld (w_s16_event_step), a
  ret

  org $494A
walk_visitor_1:
  call visitor_1_step
  call draw_visitor
  ret

; Visitor 1: quick steps that advance its frame, then eight slow ones, from
; X = F0 to 60 and back.
visitor_1_step:
  ld a, (w_s16_event_step)
  cp 2
  jr z, .slow_right
  cp 3
  jr z, visitor_1_quick_left
  cp 4
  jr z, visitor_1_slow_left
  return_unless_paced 3
  call visitor_right
  cp $60
  jr z, .turn
  call next_visitor_frame
  cp 6
  ret c
  ld a, 2
  jr next_phase
.slow_right:
  return_unless_paced $0F
  call visitor_right
  cp $60
  jr z, .turn
  call count_slow_step
  ret nz
  ld a, 4
  ld (VISITOR_FRAME), a
  ld a, 1
  jr next_phase
.turn:
  ld a, 1
  ld (VISITOR_FRAME), a
  ld a, 3
  jr next_phase_then_end_check

; w_s16_event_step = A.
next_phase:
  ld (w_s16_event_step), a
  ret

; w_s16_event_step = A, then the end check.
next_phase_then_end_check:
  ld (w_s16_event_step), a
  jr end_check

; X + 1 and - 1, A = the new X.
visitor_right:
  ld hl, VISITOR_X
  inc (hl)
  ld a, (hl)
  ret

visitor_left:
  ld hl, VISITOR_X
  dec (hl)
  ld a, (hl)
  ret

; The walk is over at a check point when the score's last digit is 3-9.
  org $49B6
end_check:
  ld a, (w_s16_score + 1)
  and $0F
  cp 3
  ret c
  xor a
  ld (w_s16_event_step), a
  ld (w_s16_event), a
  ret

visitor_1_quick_left:
  return_unless_paced 3
  call visitor_left
  cp $F0
  jr z, visitor_1_return
  call next_visitor_frame
  cp 3
  ret c
  ld a, 4
  jr next_phase
visitor_1_slow_left:
  return_unless_paced $0F
  call visitor_left
  cp $F0
  jr z, visitor_1_return
  call count_slow_step
  ret nz
  ld a, 1
  ld (VISITOR_FRAME), a
  ld a, 3
  jr next_phase
visitor_1_return:
  ld a, 4
  ld (VISITOR_FRAME), a
  ld a, 1
  jr next_phase_then_end_check

; Frame + 1; A = the new frame.
next_visitor_frame:
  ld hl, VISITOR_FRAME
  inc (hl)
  ld a, (hl)
  ret

; Slow steps + 1; at 8 they restart, Z set.
count_slow_step:
  ld hl, w_s16_visitor_steps
  inc (hl)
  ld a, (hl)
  cp SLOW_STEPS
  ret nz
  ld (hl), 0
  ret

; Event 2: its start, then a frame of the walk, animated.
  org $4A1D
visitor_2_walk:
  ld a, (w_s16_event_step)
  inc a
  jr nz, .walk
  ld (w_s16_visitor_anim), a
  ld de, $7BF0
  ld bc, $0784
  jp begin_walk
.walk:
  call visitor_2_step
  call animate_visitor
  call draw_visitor
  ret

; Visitor 2: in from the left, in front of the background from X = 30, down
; nine rows, eight slow steps forward and back, up again and out.
  org $4A49
visitor_2_step:
  ld a, (w_s16_event_step)
  cp 2
  jr z, .down_right
  cp 3
  jr z, .on_right
  cp 4
  jr z, .slow_forward
  cp 5
  jr z, .slow_back
  cp 6
  jr z, .back_left
  cp 7
  jr z, .up_left
  cp 8
  jr z, .out_left
  call visitor_right
  cp $30
  ret nz
  ld hl, VISITOR_XOR
  res VISITOR_BEHIND_BG, (hl)
  ld a, 2
  jp next_phase
.down_right:
  call visitor_right
  return_unless_paced 1
  call visitor_down
  cp $84
  ret c
  ld a, 3
  jp next_phase
.on_right:
  call visitor_right
  cp $58
  ret nz
  ld a, 4
  jp next_phase
.slow_forward:
  return_unless_paced 3
  call visitor_right
  call count_slow_step
  ret nz
  ld a, 9
  call set_animated_frame
  ld a, 5
  jp next_phase
.slow_back:
  return_unless_paced 3
  call visitor_left
  call count_slow_step
  ret nz
  ld a, 6
  jp next_phase
.back_left:
  call visitor_left
  cp $40
  ret nz
  ld a, 7
  jp next_phase
.up_left:
  call visitor_left
  return_unless_paced 1
  call visitor_up
  cp $7B
  ret nz
  ld hl, VISITOR_XOR
  set VISITOR_BEHIND_BG, (hl)
  ld a, 8
  jp next_phase
.out_left:
  call visitor_left
  cp $F0
  ret nz
  ld a, 7
  call set_animated_frame
  ld a, 1
  ld (w_s16_event_step), a
  ld a, (w_s16_score + 1)
  cp $28
  ret c
  xor a
  ld (w_s16_event_step), a
  ld (w_s16_event), a
  ret

; Y + 1 and - 1, A = the new Y.
visitor_down:
  ld hl, VISITOR_Y
  inc (hl)
  ld a, (hl)
  ret

visitor_up:
  ld hl, VISITOR_Y
  dec (hl)
  ld a, (hl)
  ret

; Frame = A, its two-frame animation restarted.
set_animated_frame:
  ld (VISITOR_FRAME), a
  xor a
  ld (w_s16_visitor_anim), a
  ret

; Event 3: its start with the companion mark out of view, then a frame of
; the walk, animated, and of the mark.
  org $4B50
visitor_3_walk:
  ld a, (w_s16_event_step)
  inc a
  jr nz, .walk
  ld (w_s16_visitor_anim), a
  ld (w_s16_mark_timer), a
  ld a, 15
  ld (VISITOR_MARK_FRAME), a
  ld a, VISITOR_MARK_OUT_OF_VIEW_X
  ld (VISITOR_MARK_X), a
  ld de, $7BE0
  ld bc, $0B85
  jp begin_walk
.walk:
  call visitor_3_step
  call animate_visitor
  call draw_visitor
  call companion_mark_step
  call draw_visitor_mark
  ret

; Visitor 3: from X = E0 to 40 behind the background, a diamond of five
; diagonal steps a side in front of it, then out to the left to F0.
  org $4B8F
visitor_3_step:
  ld a, (w_s16_event_step)
  cp 2
  jr z, .down_right
  cp 3
  jr z, .down_left
  cp 4
  jr z, .up_left
  cp 5
  jr z, .up_right
  cp 6
  jr z, .out_left
  return_unless_paced 1
  call visitor_right
  cp $40
  ret nz
  ld hl, VISITOR_XOR
  res VISITOR_BEHIND_BG, (hl)
  ld a, 2
  jp next_phase
.down_right:
  return_unless_paced 3
  call visitor_right
  call visitor_down
  cp $80
  ret nz
  ld a, 13
  call set_animated_frame
  ld a, 3
  jp next_phase
.down_left:
  return_unless_paced 3
  call visitor_left
  call visitor_down
  cp $85
  ret nz
  ld a, 4
  jp next_phase
.up_left:
  return_unless_paced 3
  call visitor_left
  call visitor_up
  cp $80
  ret nz
  ld a, 11
  call set_animated_frame
  ld a, 5
  jp next_phase
.up_right:
  return_unless_paced 3
  call visitor_right
  call visitor_up
  cp $7B
  ret nz
  ld hl, VISITOR_XOR
  set VISITOR_BEHIND_BG, (hl)
  ld a, 13
  call set_animated_frame
  ld a, 6
  jp next_phase
.out_left:
  return_unless_paced 1
  call visitor_left
  cp $F0
  ret nz
  ld a, 11
  call set_animated_frame
  ld a, 1
  jp next_phase_then_end_check

; Every 72 frames the mark appears 8 rows above the visitor, rises one row
; and moves two columns right twice, 8 frames apart, and goes out of view.
  org $4C78
companion_mark_step:
  ld hl, w_s16_mark_timer
  inc (hl)
  ld a, (hl)
  cp $30
  ret c
  jr z, .appear
  cp $38
  jr z, .rise
  cp $40
  jr z, .rise
  cp $48
  ret nz
  ld (hl), 0
  ld a, VISITOR_MARK_OUT_OF_VIEW_X
  ld (VISITOR_MARK_X), a
  ret
.appear:
  ld a, (VISITOR_Y)
  sub 8
  ld (VISITOR_MARK_Y), a
  ld a, (VISITOR_X)
  ld (VISITOR_MARK_X), a
  ld a, (VISITOR_XOR)
  ld (VISITOR_MARK_XOR), a
  ret
.rise:
  ld hl, VISITOR_MARK_Y
  dec (hl)
  inc hl
  inc (hl)
  inc (hl)
  ret

; Event 4: its start, then a frame of the walk, its frame blinking.
  org $4CE8
visitor_4_walk:
  ld a, (w_s16_event_step)
  inc a
  jr nz, .walk
  ld de, $7BF0
  ld bc, $1081
  jp begin_walk
  org $4D07
.walk:
  call visitor_4_step
  ld hl, VISITOR_FRAME
  call toggle_every_8_frames
  call draw_visitor
  ret

; Visitor 4: slowly from X = F0 to 58 and back, turning at both ends.
  org $4D14
visitor_4_step:
  ld a, (w_s16_event_step)
  cp 2
  jr z, .left
  return_unless_paced 7
  call visitor_right
  cp $58
  ret nz
  call turn_visitor
  ld a, 2
  jp next_phase_then_end_check
.left:
  return_unless_paced 7
  call visitor_left
  cp $F0
  ret nz
  call turn_visitor
  ld a, 1
  jp next_phase_then_end_check

; Frame XOR 2: the walking frames of the other direction.
turn_visitor:
  ld hl, VISITOR_FRAME
  ld a, (hl)
  xor 2
  ld (hl), a
  ret

; Event 5: its start below the screen, then a frame of the walk, its frame
; blinking.
  org $4D5B
visitor_5_walk:
  ld a, (w_s16_event_step)
  inc a
  jr nz, .walk
  ld de, $9830
  ld bc, $1686
  jp begin_walk
  org $4D7A
.walk:
  call visitor_5_step
  ld hl, VISITOR_FRAME
  call toggle_every_8_frames
  call draw_visitor
  ret

; Visitor 5: up from below the screen at X = 30, out to the left and back,
; down, on to X = 58, up, back to 30 and down below the screen again.
  org $4D87
visitor_5_step:
  ld a, (w_s16_event_step)
  cp 2
  jr z, .out_left
  cp 3
  jr z, .back_right
  cp 4
  jr z, .sink
  cp 5
  jr z, .on_right
  cp 6
  jr z, .rise_again
  cp 7
  jr z, .back_left
  cp 8
  jr z, .sink_below
  return_unless_paced 3
  call visitor_up
  cp $7B
  ret nz
  ld a, 2
  jp next_phase
.out_left:
  return_unless_paced 7
  call visitor_left
  cp $F0
  ret nz
  call turn_visitor
  ld a, 3
  jp next_phase_then_end_check
.back_right:
  return_unless_paced 7
  call visitor_right
  cp $30
  ret nz
  ld a, 4
  jp next_phase
.sink:
  return_unless_paced 3
  call visitor_down
  cp $88
  ret nz
  ld a, 5
  jp next_phase_then_end_check
.on_right:
  return_unless_paced 3
  call visitor_right
  cp $58
  ret nz
  ld a, 6
  jp next_phase
.rise_again:
  return_unless_paced 3
  call visitor_up
  cp $7B
  ret nz
  call turn_visitor
  ld a, 7
  jp next_phase_then_end_check
.back_left:
  return_unless_paced 7
  call visitor_left
  cp $30
  ret nz
  ld a, 8
  jp next_phase
.sink_below:
  return_unless_paced 3
  call visitor_down
  cp $98
  ret nz
  ld a, 1
  jp next_phase_then_end_check
