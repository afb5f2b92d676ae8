; The scene actors' state setters: each entry names one record's state byte
; and goes on into the setter, which gives the record the state B and starts
; its sequence of C bytes (a fixed frame: C = 0); and the accelerating fall.

; HL = RECORD's state byte, then on into the setter (6 bytes).
set_state_of macro record
  ld hl, record + 6
  jp set_scene_actor_state
  endm

  org $47AE
set_scene_actor1_state_a:
  set_state_of w_scene_actor1
set_scene_actor2_state_a:
  set_state_of w_scene_actor2
set_scene_actor4_state_a:
  set_state_of w_scene_actor4
  org $47CC
set_scene_actor3_state_a:
  set_state_of w_scene_actor3
set_scene_actor4_state_b:
  set_state_of w_scene_actor4
  org $47E4
set_scene_actor7_state_a:
  set_state_of w_scene_actor7
set_scene_actor1_state_b:
  ld hl, w_scene_actor1 + 6

; HL = a record's state byte, B = the state, C = the length of its sequence:
; the state, the sequence counter, and a frame timer of 1 when there is a
; sequence (so that the machine's next call starts it), else 0. Leaves HL at
; the frame timer and A = the timer.
set_scene_actor_state:
  ld (hl), b
  dec hl
  ld (hl), c
  dec hl
  xor a
  cp c
  rla
  ld (hl), a
  ret

  org $47F8
set_scene_actor2_state_b:
  set_state_of w_scene_actor2
set_scene_actor4_state_c:
  set_state_of w_scene_actor4
set_scene_actor5_state_a:
  set_state_of w_scene_actor5
set_scene_actor1_state_c:
  set_state_of w_scene_actor1
set_scene_actor4_state_d:
  set_state_of w_scene_actor4
set_scene_actor2_state_c:
  set_state_of w_scene_actor2
set_scene_actor3_state_b:
  set_state_of w_scene_actor3
set_scene_actor3_state_c:
  set_state_of w_scene_actor3

; Actor 8 also shows frame $1E from the start.
set_scene_actor8_state:
  ld hl, w_scene_actor8 + 6
  call set_scene_actor_state
  ld a, $1E
  ld (w_scene_actor8 + 2), a
  ret

set_scene_actor7_state_b:
  set_state_of w_scene_actor7
set_scene_actor1_state_d:
  set_state_of w_scene_actor1
set_scene_actor2_state_d:
  set_state_of w_scene_actor2
set_scene_actor3_state_d:
  set_state_of w_scene_actor3
set_scene_actor4_state_e:
  set_state_of w_scene_actor4
set_scene_actor5_state_b:
  set_state_of w_scene_actor5
set_scene_actor6_state:
  set_state_of w_scene_actor6

; HL = a record's Y: the byte before it counts the calls, and Y falls by the
; count / 8, at most 4 a call. Leaves HL and A = the new Y.
fall_scene_actor:
  dec hl
  ld a, (hl)
  inc (hl)
  inc hl
  rrca
  rrca
  rrca
  and $1F
  cp 5
  jr c, .step
  ld a, 4
.step:
  add (hl)
  ld (hl), a
  ret
