; Type 0x42 from template 3E:465B: an object that never moves and follows the
; level's switch state. While the state is 0 it is shown and loops over four
; frames with sound effect 0x50 at every turn of the loop; when the state is
; set it plays a 32-run transition and hides; when it is 0 again it plays the
; transition back and is shown. Every handler keeps it out of the contact
; passes for the frame.

SWITCH_LOOP_RUNS       equ 4            ; the runs of each of the loop's frames
SWITCH_TRANSITION_RUNS equ $20          ; the runs of a transition, the last a switch
SWITCH_SHOWN_FRAME     equ 4            ; the loop's base frame while shown
SWITCH_TRANSITION_FRAME equ 8           ; and during a transition

; Out of the contact passes until the next pre-step.
switch_follower_out_of_contact macro
  ld a, $81
  ldh (h_obj_prestep), a
  endm

; A transition from its first frame, the loop from its start.
switch_follower_transition_set_up macro
  ld hl, h_obj_countdown
  ld (hl), SWITCH_TRANSITION_RUNS
  dec l
  ld (hl), SWITCH_LOOP_RUNS
  dec l
  ld (hl), SWITCH_LOOP_RUNS
  ld hl, h_obj_frame
  ld (hl), SWITCH_TRANSITION_FRAME
  endm

; A transition's run: the loop with sound effect 0x51, or at its 32nd run
; the next handler.
switch_follower_transition_run macro
  switch_follower_out_of_contact
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, switch_follower_transition_loop
  endm

; The first update: hidden at once when the switch state is set, otherwise
; shown, the loop started at the template's frame.
  org $53B7
switch_follower_init:
  ld hl, h_obj_prestep
  ld (hl), $81
  ld a, (w_switch_state)
  and a
  jr z, .shown
  set_object_handler_from_hram switch_follower_hidden
  ld hl, h_obj_flags
  set 4, (hl)
  ret
.shown:
  set_object_handler_from_hram switch_follower_shown
  ld l, low(h_obj_work)
  ld (hl), SWITCH_LOOP_RUNS
  dec l
  ld (hl), SWITCH_LOOP_RUNS
  ret

; Shown: the loop's run; once the switch state is set the hiding transition
; starts.
switch_follower_shown:
  switch_follower_out_of_contact
  call switch_follower_loop
  ld a, (w_switch_state)
  and a
  ret z
  set_object_handler switch_follower_hiding
  switch_follower_transition_set_up
  ret

; Hiding: after 32 runs hidden.
switch_follower_hiding:
  switch_follower_transition_run
  set_object_handler switch_follower_hidden
  ld l, low(h_obj_flags)
  set 4, (hl)
  ret

; Hidden: once the switch state is 0 again, the showing transition starts
; and the object is drawn from this frame on.
switch_follower_hidden:
  switch_follower_out_of_contact
  ld a, (w_switch_state)
  and a
  ret nz
  set_object_handler switch_follower_showing
  switch_follower_transition_set_up
  ld l, low(h_obj_flags)
  res 4, (hl)
  ret

; Showing: after 32 runs shown again, the loop from its base frame.
switch_follower_showing:
  switch_follower_transition_run
  set_object_handler switch_follower_shown
  ld hl, h_obj_work
  ld (hl), SWITCH_LOOP_RUNS
  dec l
  ld (hl), SWITCH_LOOP_RUNS
  ld l, low(h_obj_frame)
  ld (hl), SWITCH_SHOWN_FRAME
  ret

; The four-frame loop: each frame for four runs, then back to the base frame
; with the sound request in DE (D its high byte, E the effect).
switch_follower_transition_loop:
  ld de, $0051
  jr switch_follower_loop_step
switch_follower_loop:
  ld de, $0050
switch_follower_loop_step:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), SWITCH_LOOP_RUNS
  inc l
  dec (hl)
  jr nz, .next_frame
  ld a, d
  ldh (h_sfx_request), a
  ld a, e
  ldh (h_sfx_request + 1), a
  ld (hl), SWITCH_LOOP_RUNS
  ld l, low(h_obj_frame)
  ld a, (hl)
  sub 3
  ld (hl), a
  ret
.next_frame:
  ld hl, h_obj_frame
  inc (hl)
  ret
