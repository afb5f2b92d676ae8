; The bomber's (type 0x3F) end after the strike that leaves it at strength 1:
; the level's end handed to the level play state with a timer of its own,
; frame $1D, a blast after 36 frames, frame $17 and the falling piece after
; 75, then the fall-away arc to the right, which never ends by itself (its
; counter flags keep it in the slots).

BOMBER_DEFEATED equ $1D
BOMBER_FALLING equ $17
BOMBER_FINAL_WAIT equ $4B             ; frames before the flight
BOMBER_BLAST_AT equ $28               ; the countdown as the 36th frame starts
BOMBER_FLIGHT_SPEED equ 2
BOMBER_WON equ $32                    ; bit 4: the level keeps this timer
BOMBER_WON_TIMER equ $01F4

; Entered by a jump from the second phase's strike, in the frame of the hit.
  org $7E0C
bomber_defeat:
  set_object_handler bomber_final_sequence
  ld a, BOMBER_DEFEATED
  ldh (h_obj_frame), a
  ldh a, (h_obj_counter_flags)
  and $F0
  ldh (h_obj_counter_flags), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, BOMBER_FLIGHT_SPEED
  ldh (h_obj_speed), a
  ld a, BOMBER_FINAL_WAIT
  ldh (h_obj_countdown), a
  ld hl, w_step_timer
  ld (hl), low(BOMBER_WON_TIMER)
  inc l
  ld (hl), high(BOMBER_WON_TIMER)
  ld a, BOMBER_WON
  ld (w_progress_flags), a
  ret

; Out of the contact pass; the countdown with its two spawns, then the arc.
bomber_final_sequence:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jp z, drift_right
  dec (hl)
  cp BOMBER_BLAST_AT
  jr nz, .last
  ld bc, final_blast_record
  jp spawn_child_object_at_offset
.last:
  cp 1
  ret nz
  ld a, BOMBER_FALLING
  ldh (h_obj_frame), a
  ld bc, falling_piece_record
  jp spawn_child_object
