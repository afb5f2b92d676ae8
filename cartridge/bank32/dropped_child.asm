; The plain child of the dropping spawners: it falls straight down and
; vanishes where it lands, with frames 2 to 7 over 20 updates and, inside
; the view, sound effect $06. Until then the player can make it hop away,
; hold, carry and throw it through the shared behaviours of bank 08; most
; other events make it vanish. Its state table has 90 entries ($00-$59).

DROPPED_VANISHING equ $31
DROPPED_VANISH_TIME equ 20
DROPPED_VANISH_PAIRS equ 12     ; the pair table's length
DROPPED_NO_CONTACT_1 equ $81    ; pre-step countdowns: out of the contact
DROPPED_NO_CONTACT_15 equ $8F   ; pass for 1, 15 or 31 updates
DROPPED_NO_CONTACT_31 equ $9F
DROPPED_HOP_SPEED equ 2
DROPPED_HOP_TIME equ 4
DROPPED_SFX_VANISH equ $06
DROPPED_IN_VIEW_BIT equ 1       ; h_obj_flags, kept by the object system
DROPPED_HELD_BIT equ 2          ; h_obj_flags: held or carried by the player

  org $4EC9
dropped_child:
  ld a, (w_alt_tileset_active)
  and a
  jr z, @ + 6
  ld a, DROPPED_NO_CONTACT_1
  ldh (h_obj_prestep), a
  ldh a, (h_obj_state)
  rst $28
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 00
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 03
  dw dropped_child_held_right, dropped_child_held_left                        ; 06
  dw dropped_child_hop_right, dropped_child_hop_left                          ; 08
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 0A
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 0D
  dw dropped_child_vanish, dropped_child_vanish                               ; 10
  dw dropped_child_released, dropped_child_vanish                             ; 12
  dw dropped_child_fall_left, dropped_child_fall_right                        ; 14
  dw dropped_child_vanish, dropped_child_vanish                               ; 16
  dw dropped_child_carried_left, dropped_child_carried_right                  ; 18
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 1A
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 1D
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 20
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 23
  shared_flight_entries                                                       ; 26
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 28
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 2B
  dw dropped_child_vanish, dropped_child_vanish                               ; 2E
  dw fall_straight, dropped_child_vanishing                                   ; 30
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 32
  dw dropped_child_vanish                                                     ; 35
  dw keep_at_player_right, keep_at_player_left                                ; 36
  dw knock_back_right_medium_step, knock_back_left_medium_step                ; 38
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 3A
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 3D
  dw dropped_child_vanish, dropped_child_vanish                               ; 40
  dw fall_to_state_0f, dropped_child_vanish                                   ; 42
  shared_flight_steps                                                         ; 44
  dw dropped_child_vanish, dropped_child_vanish                               ; 46
  dw dropped_child_carried_on_the_left, dropped_child_carried_on_the_right    ; 48
  shared_throw_entries                                                        ; 4A
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 50
  dw dropped_child_vanish, dropped_child_vanish, dropped_child_vanish         ; 53
  shared_flight_steps                                                         ; 56
  dw dropped_child_vanish, dropped_child_vanish                               ; 58

; States $08 and $09: the shared hop to the right ($38) or left ($39) at speed
; 2 for 4 updates, out of the contact pass for 15.
dropped_child_hop macro state
  ld a, DROPPED_NO_CONTACT_15
  ldh (h_obj_prestep), a
  ld a, state
  ldh (h_obj_state), a
  endm

dropped_child_hop_right:
  dropped_child_hop $38
  jr dropped_child_hop_left.parameters
dropped_child_hop_left:
  dropped_child_hop $39
.parameters:
  xor a
  ldh (h_obj_motion_index), a
  ld a, DROPPED_HOP_SPEED
  ldh (h_obj_speed), a
  ld a, DROPPED_HOP_TIME
  ldh (h_obj_countdown), a
  ret

; The codes that end it: its 20 updates of vanishing from the next pair, the
; sound inside the view, the first update at once.
  org $4FA8
dropped_child_vanish:
  ld a, DROPPED_VANISHING
  ld (h_obj_state), a           ; long form
  ld hl, h_obj_countdown
  ld (hl), DROPPED_VANISH_TIME
  dec l
  ld (hl), DROPPED_VANISH_PAIRS
  dec l
  ld (hl), 1                    ; h_obj_timer: the first pair at once
  ld l, low(h_obj_flags)
  bit DROPPED_IN_VIEW_BIT, (hl)
  jr z, dropped_child_vanishing
  ld a, DROPPED_SFX_VANISH
  ldh (h_sfx_request + 1), a

; State $31: the vanishing; the slot is freed on its 20th update.
dropped_child_vanishing:
  ld a, DROPPED_NO_CONTACT_1
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .gone
  ld de, dropped_child_vanish_pairs
  ld a, DROPPED_VANISH_PAIRS
  jp step_frame_pairs
.gone:
  xor a
  ldh (h_obj_flags), a
  ret

; The vanishing's (frame, duration) pairs, played from the last: frames 2 to
; 7 for 3, 3, 3, 3, 4 and 4 updates.
dropped_child_vanish_pairs:
  db 7, 4, 6, 4, 5, 3, 4, 3, 3, 3, 2, 3

; State $12: let go, the shared stunned fall from its first step, out of the
; contact pass for 31 updates.
dropped_child_released:
  ld a, DROPPED_NO_CONTACT_31
  ldh (h_obj_prestep), a
  ld a, $42
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  jp fall_to_state_0f

; States $14 and $15: set down, the shared fall to the left ($44) or right
; ($45) from its first step on the next update.
dropped_child_fall macro state
  ld a, state
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  ret
  endm

  org $4FF3
dropped_child_fall_left:
  dropped_child_fall $44

  org $4FFD
dropped_child_fall_right:
  dropped_child_fall $45

; States $06 and $07: held on the player's right ($36) or left ($37) along the
; step lists of bank 08, from their first step at once.
dropped_child_held macro state, steps, hold
  hold_along_steps state, steps
  jp hold
  endm

  org $5007
dropped_child_held_right:
  dropped_child_held $36, $4200, keep_at_player_right

  org $501A
dropped_child_held_left:
  dropped_child_held $37, $4220, keep_at_player_left

; States $19 and $18: carried on the player's right ($49) or left ($48), held;
; the side follows his facing, turning the child's facing bit in the same
; update, so that the shared carrying of his side runs.
dropped_child_carried macro state
  ld a, state
  ldh (h_obj_state), a
  ld hl, h_obj_flags
  set DROPPED_HELD_BIT, (hl)
  endm

; The side's carrying HOLD while the player's facing is not FLIPPED (z: he
; faces left); else the facing bit turned and the other side's set-up.
dropped_child_carried_side macro flipped, hold
  ld a, (w_player_facing)
  and a
  jp flipped, hold
  turn_round
  endm

  org $502D
dropped_child_carried_right:
  dropped_child_carried $49
dropped_child_carried_on_the_right:
  dropped_child_carried_side nz, hold_above_player_right
dropped_child_carried_left:
  dropped_child_carried $48
dropped_child_carried_on_the_left:
  dropped_child_carried_side z, hold_above_player_left
  jr dropped_child_carried_right
