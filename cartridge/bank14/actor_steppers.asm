; The animation steppers of the loaded actor (w_actor): each call counts the
; current pair's time down and, when it runs out, takes the pair below it in
; the sequence at DE (frame, duration; played from the highest offset down to
; offset 0), then draws the actor and stores it back into its record. The
; looping ones start again at B, the sequence's length, after offset 0; the
; played-once ones end in state 0 or B on the last call of the pair at offset 0.

; The looping step's count-down: on to DRAW while the pair's time runs;
; else the next pair's offset, B again after offset 0, and A = its duration
; with HL at its frame byte (TIMER and the position after it).
next_looping_pair macro timer, draw
  ld hl, timer
  dec (hl)
  jp nz, draw
  inc hl
  dec (hl)
  ld a, (hl)                    ; p: the next pair's duration byte
  dec (hl)
  jr nz, .read_pair
  ld (hl), b                    ; after offset 0 the sequence starts again
.read_pair:
  ld l, a
  ld h, 0
  add hl, de
  ld a, (hl-)
  endm

; The pair taken: its duration A and the frame at HL.
store_pair macro timer, frame
  ld (timer), a
  ld a, (hl)
  ld (frame), a
  endm

; The played-once step's count-down: to .over on the last call of the pair at
; offset 0, to .draw while a pair's time runs, else on with the next pair's
; duration in A and HL at its frame byte.
next_pair_once macro
  ld hl, w_actor_timer
  dec (hl)
  jr z, .next_pair
  ld a, (hl+)
  or (hl)
  cp 1
  jr z, .over
  jr .draw
.next_pair:
  inc hl
  read_next_pair
  endm

; From HL at the position: the position down by 2, A = the duration of the pair
; below it in the sequence at DE and HL at that pair's frame byte.
read_next_pair macro
  dec (hl)
  ld a, (hl)
  dec (hl)
  ld l, a
  ld h, 0
  add hl, de
  ld a, (hl-)
  endm

; Looping, drawn from a frame table of bank 14.
  org $4000
step_actor_looping:
  next_looping_pair w_actor_timer, draw_actor_bank_14
.store_pair:                    ; A = duration, HL at the frame byte
  store_pair w_actor_timer, w_actor_frame
  jp draw_actor_bank_14

; Looping, drawn from a frame table of bank 2F.
step_actor_looping_2f:
  next_looping_pair w_actor_timer, draw_actor_bank_2f
.store_pair:
  store_pair w_actor_timer, w_actor_frame
.draw:
  jp draw_actor_bank_2f

; Played once to state 0, drawn from bank 14. The sequence is over when the
; timer comes down to 1 on the pair at offset 0 (timer OR index = 1); the test
; is made only on calls whose timer did not run out.
step_actor_once:
  next_pair_once
  jr step_actor_looping.store_pair
.over:
  xor a
  ld (w_actor_timer), a
  ld (w_actor_index), a
  ld (w_actor_state), a
.draw:
  jp draw_actor_bank_14

; Played once to state B, drawn from bank 14.
step_actor_once_to_state_b:
  next_pair_once
  jr step_actor_looping.store_pair
.over:
  xor a
  ld (w_actor_timer), a
  ld (w_actor_index), a
  ld a, b
  ld (w_actor_state), a
.draw:
  jp draw_actor_bank_14

; Played once to state 0, drawn from bank 2F.
step_actor_once_2f:
  next_pair_once
  jp step_actor_looping_2f.store_pair
.over:
  xor a
  ld (w_actor_timer), a
  ld (w_actor_index), a
  ld (w_actor_state), a
.draw:
  jr step_actor_looping_2f.draw
