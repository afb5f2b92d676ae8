; The attacker's child, a second object of type 0x28: it waits 16 frames,
; shoots out 2 pixels a frame for 19 frames, pauses 10, comes back 19, and
; after its third trip back frees its slot. State 0x0A (from its parent, or
; the player's heavy contact) makes it blink out over 40 frames.

ATTACKER_CHILD_OUT equ 1
ATTACKER_CHILD_PAUSE equ 2
ATTACKER_CHILD_BACK equ 3
ATTACKER_CHILD_FRAMES equ $0B
ATTACKER_CHILD_TRIPS equ 3
ATTACKER_CHILD_OUT_TIME equ $14
ATTACKER_CHILD_PAUSE_TIME equ $0A
ATTACKER_CHILD_BACK_TIME equ $14
ATTACKER_CHILD_WAIT_TIME equ $10
ATTACKER_CHILD_BLINK_TIME equ $28

h_attacker_child_trips hram h_obj_work + 2, 1  ; the trips there and back done

; X two pixels to the left or the right, and the end of the update.
attacker_child_step macro op, carry_op
  ld hl, h_obj_x
  ld a, (hl)
  op 2
  ld (hl+), a
  ret nc
  carry_op (hl)
  ret
  endm

; Blinking out: 40 frames out of the contact pass, shown every other four
; frames, then the slot freed.
  org $612C
attacker_child_blink_out:
  set_next_handler attacker_child_blinking
  ld a, ATTACKER_CHILD_BLINK_TIME
  ld (h_obj_countdown), a       ; long form
attacker_child_blinking:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .gone
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ldh a, (h_obj_flags)
  xor 1 << OBJ_HIDDEN
.flags:
  ldh (h_obj_flags), a
  ret
.gone:
  xor a
  jr .flags

; The child's handler: the frame toggling every 11 frames, then the step of
; its substate; another substate frees the slot.
  org $6152
attacker_child:
  ldh a, (h_obj_state)
  cp ATTACKER_CHILD_GONE
  jr z, attacker_child_blink_out
  ld a, ATTACKER_CHILD_FRAMES
  call toggle_frame
  ldh a, (h_obj_substate)
  and a
  jr z, attacker_child_waiting
  dec a
  jr z, attacker_child_out
  dec a
  jr z, attacker_child_pause
  dec a
  jr z, attacker_child_back
  xor a
  ldh (h_obj_flags), a
  ret

; Substate 1: out, away from the parent's side, then the pause.
  org $6171
attacker_child_out:
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .move
  ld (hl), ATTACKER_CHILD_PAUSE_TIME
  ld a, ATTACKER_CHILD_PAUSE
  ldh (h_obj_substate), a
  ret
.move:
  ldh a, (h_obj_counter_flags)
  rla
  jr c, attacker_child_right
attacker_child_left:
  attacker_child_step sub, dec

; Substate 2: the pause, then the way back.
  org $6193
attacker_child_pause:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld (hl), ATTACKER_CHILD_BACK_TIME
  ld a, ATTACKER_CHILD_BACK
  ldh (h_obj_substate), a
  ret

; Substate 3: back the other way; after the third trip the slot is freed,
; else the wait.
  org $61A0
attacker_child_back:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .trip_done
  ldh a, (h_obj_counter_flags)
  rla
  jr nc, attacker_child_right
  jr attacker_child_left
.trip_done:
  ld (hl), ATTACKER_CHILD_WAIT_TIME
  inc l
  inc (hl)                      ; h_attacker_child_trips
  ld a, (hl)
  cp ATTACKER_CHILD_TRIPS
  jr nz, .again
  xor a
  ldh (h_obj_flags), a
  ret
.again:
  xor a
  ldh (h_obj_substate), a
  ret
attacker_child_right:
  attacker_child_step add, inc

; Substate 0: the wait, then out again with its sound.
  org $61CB
attacker_child_waiting:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld (hl), ATTACKER_CHILD_OUT_TIME
  ld a, ATTACKER_CHILD_OUT
  ldh (h_obj_substate), a
  ld a, ATTACKER_SFX_CHILD
  ldh (h_sfx_request + 1), a
  ret
