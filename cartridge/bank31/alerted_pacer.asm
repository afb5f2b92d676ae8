; Object types 0x1D and 0x10 of handler 7933, the alerted pacers: they wait
; turned towards the player until the object alert is raised, the ground
; shakes or a contact stores a state of its own, then pace a loop of 111
; steps twice over 222 frames and wait again. The first to go active raises
; the alert, the first to end clears it; a knock-away or a defeat raises it
; too. Type 0x10 shows type 0x1D's pictures 0x0C on and is 12 pixels lower.

PACER_WAITING equ $30
PACER_ACTIVE  equ $2D
PACER_SOUND   equ $66

h_pacer_phase hram h_obj_work + 2, 1  ; PACER_WAITING or PACER_ACTIVE, kept through a contact's state

; The step loop, a step in X a frame (0: none), two rows of 111 steps and
; their end marker.
  org $4100
pacer_steps:
; Out to the left and back: 34 pixels each way, then the end marker.
  db 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1
  db 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1
  db -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1
  db -2, -2, -2
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1
  db 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1
  db 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
  db 2, 2, 2
  db $80
; Out to the right and back.
  db 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1
  db 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1
  db 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
  db 2, 2, 2
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1
  db 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1
  db -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1
  db -2, -2, -2
  db $80

; A knock-away for good, with the alert at the picture it shows (8 facing
; left, 0x0A facing right).
  org $78EC
pacer_knocked_right:
  ld de, spawn_then_drift_right
  jr pacer_knocked_away

  org $78F6
pacer_knocked_left:
  ld de, spawn_then_drift_left
pacer_knocked_away:
  install_drift_from_de
  rlca
  sbc a
  and 2
  add 8
  ld (w_object_alert), a
  plus_type_10_pictures
  ldh (h_obj_frame), a
  ld (hl), 0
  dec l
  ld (hl), 3
  dec l
  ld (hl), 1
  ret

  org $7925
pacer_defeated:
  defeat_raising_alert

  org $7933
alerted_pacer:
  ld hl, h_obj_state
  ld a, (hl)
  and a
  jr z, pacer_start
  cp PACER_WAITING
  jr z, pacer_waiting
  cp PACER_ACTIVE
  jr z, pacer_active
  cp 4
  jr z, pacer_knocked_right
  cp 5
  jr z, pacer_knocked_left
  cp $0A
  jr z, pacer_defeated
; Any other state: the active phase goes on where a contact broke into it,
; or starts.
  ldh a, (h_pacer_phase)
  cp PACER_ACTIVE
  jr nz, pacer_to_active
  ldh (h_obj_state), a
  jr pacer_active

; H = 0xFF in all the routines below, from the dispatch.
  org $7958
pacer_start:
  ld a, PACER_WAITING
  ldh (h_obj_state), a
  ldh (h_pacer_phase), a
  set_box_below_and_sides -4 & $FF, -5 & $FF, 4
  dec l
  ld (hl), -12 & $FF
  dec l
  set_contact_kind_at_hl $10
  ld l, low(h_obj_work)
  ld (hl), 4
  dec l
  ld (hl), 1
  ret

  org $797A
pacer_waiting:
  compare_with_player_x
  ld hl, h_obj_counter_flags
  res OBJ_FACING_BIT, (hl)
  jr nc, @ + 4
  set OBJ_FACING_BIT, (hl)
  ld a, (w_object_alert)
  and a
; Also reached with NZ from a contact's state.
pacer_to_active:
  jr nz, pacer_go_active
  ld a, (w_effect_timer)
  cp SHAKE_TIMER_MIN
  jr nc, pacer_go_active
  ld de, pacer_waiting_pairs
  ld b, 4
  jp pacer_animate

; The sound every 64 frames; a step of the loop (at its end marker its first
; step again), facing the way it goes.
  org $79A4
pacer_active:
  ld hl, h_obj_countdown
  ld a, (hl)
  and $3F
  jr nz, @ + 6
  ld a, PACER_SOUND
  ldh (h_sfx_request + 1), a
  dec (hl)
  jr nz, .step
  xor a
  ldh (h_obj_state), a
  ld (w_object_alert), a
  ldh (h_pacer_phase), a
  ret
.step:
  inc l
  inc l
  ld a, (hl)
  inc (hl)
  inc l
  add (hl)
  ld c, a
  ld b, high(pacer_steps)
  ld a, (bc)
  cp $80
  jr nz, .have_step
  dec l
  ld (hl), 1
  inc l
  ld c, (hl)
  ld a, (bc)
.have_step:
  and a
  jr z, pacer_animate_active
  ld b, a
  ld l, low(h_obj_x)
  add (hl)
  ld (hl+), a
  bit 7, b
  jr nz, .left
  jr nc, .face_right
  inc (hl)
.face_right:
  ld l, low(h_obj_counter_flags)
  set OBJ_FACING_BIT, (hl)
  jr pacer_animate_active
.left:
  jr c, .face_left
  dec (hl)
.face_left:
  ld l, low(h_obj_counter_flags)
  res OBJ_FACING_BIT, (hl)
  jr pacer_animate_active

; The taller box and contact kind 0x14, the alert raised, the loop's row by
; the facing, 223 frames to go; no step and no picture in this frame.
  org $79F2
pacer_go_active:
  ld a, PACER_ACTIVE
  ldh (h_obj_state), a
  ld (w_object_alert), a
  ldh a, (h_obj_counter_flags)
  rlca
  sbc a
  and $70
  ld hl, h_obj_motion_index
  ld (hl-), a
  ld (hl), 0
  dec l
  ld (hl), PACER_ACTIVE
  dec l
  ld (hl), $DF
  dec l
  ld (hl), 8
  dec l
  ld (hl), 1
  ldh a, (h_obj_type)
  cp $10
  ld bc, (-16 & $FF) << 8 | 12
  jr z, @ + 5
  ld bc, (-28 & $FF) << 8 | 0
  ld l, low(h_obj_box + 1)
  ld (hl), c
  dec l
  ld (hl), b
  dec l
  set_contact_kind_at_hl $14
  ld a, PACER_SOUND
  ldh (h_sfx_request + 1), a
  ret

; The animation's (frame, hold) pairs from DE, played last pair first, B
; the pair count doubled (the reload of the pair index h_obj_work); the
; frame 2 on while facing right.
  org $7A2E
pacer_animate_active:
  ld de, pacer_active_pairs
  ld b, 8
pacer_animate:
  ld l, low(h_obj_timer)
  dec (hl)
  ret nz
  next_pair_from_de
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  jr z, @ + 4
  add 2
  plus_type_10_pictures
  ldh (h_obj_frame), a
  ret

; Waiting: frame 0 for 24 frames, 1 for 32; active: 9 for 7, 4 for 2, 5 for
; 13, 4 for 8.
pacer_waiting_pairs:
  db 1, $20, 0, $18
pacer_active_pairs:
  db 4, 8, 5, $0D, 4, 2, 9, 7
