; The pre-step of the object in h_obj, which the update pass runs before the
; object's handler: h_obj_prestep 0 does nothing, $81-$FF counts the updates
; without player contact down to 0, and a code $01-$10 that a player contact
; stored there turns into the object's reaction through the table after the
; rst $28. Most reactions then keep contacts away for 15 updates. Values
; $11-$80 are never stored, and nothing checks for them.
;
; Each reaction starts at its fixed address; the zero bytes between them are
; no code. A few stores take their long or short form so that the operand
; bytes on which translations begin lie inside instructions.

PRESTEP_COUNTDOWN_END equ $80     ; $80 + n: n more updates without contact
PRESTEP_COUNTDOWN_1 equ $81
PRESTEP_COUNTDOWN_15 equ $8F

OBJ_FLAG_STRIKES equ 2            ; h_obj_flags bits
OBJ_FLAG_NOT_STRUCK equ 3
OBJ_FLAG_PLAYER_ON equ 5
CONTACT_SIDE_LEFT equ 5           ; h_obj_contact_sides bits
CONTACT_SIDE_ABOVE equ 6
CONTACT_SIDE_BELOW equ 7
OBJ_KIND_MASK equ $3F             ; h_obj_props: the interaction kind

VANISH_LIFETIME equ $24           ; updates
VANISH_ANIM_START equ $0C         ; the animation step's work byte
VANISH_FRAME_TABLE equ $4023
VANISH_ATTR equ $01

; The vanishing animation from its first frame, HL = h_obj_countdown: written
; downwards to h_obj_attr.
vanish_animation_set_up macro
  ld (hl), VANISH_LIFETIME
  dec l
  ld (hl), VANISH_ANIM_START        ; h_obj_work
  dec l
  ld (hl), 1                        ; h_obj_timer: the first step shows frame 0
  dec l
  ld (hl), high(VANISH_FRAME_TABLE)
  dec l
  ld (hl), low(VANISH_FRAME_TABLE)
  dec l
  ld (hl), VANISH_ATTR              ; h_obj_attr
  endm

; Keeps player contacts away for the next 15 updates.
no_contact_for_15 macro
  ld a, PRESTEP_COUNTDOWN_15
  ldh (h_obj_prestep), a
  endm

; h_obj_state = `even` when the player touched the object's left side, else
; `even` + 1.
state_by_left_contact macro even
  ldh a, (h_obj_contact_sides)
  bit CONTACT_SIDE_LEFT, a
  ld a, even
  jr nz, .chosen
  ld a, even + 1
.chosen:
  ldh (h_obj_state), a
  endm

; h_obj_substate = `left` when the player touched the object's left side,
; else `other`.
substate_by_left_contact macro left, other
  ldh a, (h_obj_contact_sides)
  bit CONTACT_SIDE_LEFT, a
  jr z, .other_side
  ld a, left
  jr .chosen
.other_side:
  ld a, other
.chosen:
  ldh (h_obj_substate), a
  endm

; h_obj_state = `state`; contacts count again from the next frame on.
state_and_contact_again macro state
  ld a, state
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_prestep), a
  ret
  endm

; h_obj_substate = `substate`, then 15 updates without contact.
substate_and_no_contact macro substate
  ld a, substate
  ldh (h_obj_substate), a
  no_contact_for_15
  ret
  endm

  org $6576
pre_step:
  ldh a, (h_obj_prestep)
  and a
  ret z
  bit 7, a
  jr z, .reaction
  dec a
  cp PRESTEP_COUNTDOWN_END
  jr nz, .counted
  xor a
.counted:
  ldh (h_obj_prestep), a
  ret
.reaction:
  rst $28
  dw reaction_none, reaction_01, reaction_02, reaction_03, reaction_04, reaction_05, reaction_06
  dw reaction_07, reaction_vanish, reaction_09, reaction_0a, reaction_0b, reaction_0c, reaction_0d
  dw reaction_0e, reaction_0f, reaction_10

reaction_none:
  ret

; A kind of interaction: state 2 (left) or 3; none: as code 4.
reaction_01:
  ldh a, (h_obj_props)
  and OBJ_KIND_MASK
  jr z, reaction_04
  state_by_left_contact 2
  ld hl, h_obj_prestep              ; long form: 65C1 lies inside the store
  ld (hl), PRESTEP_COUNTDOWN_15
  ret

  org $65C4
reaction_02:
  ld hl, h_obj_flags
  res OBJ_FLAG_STRIKES, (hl)
  set OBJ_FLAG_NOT_STRUCK, (hl)
  state_by_left_contact 4
  no_contact_for_15
  ret

  org $65DD
reaction_03:
  ld hl, h_obj_flags
  res OBJ_FLAG_STRIKES, (hl)
  state_by_left_contact 6
  no_contact_for_15
  ret

  org $65F4
reaction_04:
  ld hl, h_obj_flags
  res OBJ_FLAG_STRIKES, (hl)
  state_by_left_contact 8
  no_contact_for_15
  ret

  org $660B
reaction_05:
  ld hl, h_obj_flags
  res OBJ_FLAG_STRIKES, (hl)
  set OBJ_FLAG_NOT_STRUCK, (hl)
  ld a, $0A
  ldh (h_obj_state), a
  no_contact_for_15
  ret

; From below before from above before the left side.
  org $661B
reaction_06:
  ldh a, (h_obj_contact_sides)
  bit CONTACT_SIDE_BELOW, a
  jr nz, .from_below
  bit CONTACT_SIDE_ABOVE, a
  jr nz, .from_above
  bit CONTACT_SIDE_LEFT, a
  jr nz, .from_left
  ld a, $0C
  jr .chosen
.from_left:
  ld a, $0B
  jr .chosen
.from_above:
  ld a, $0D
  jr .chosen
.from_below:
  ld a, $0E
.chosen:
  ldh (h_obj_state), a
  no_contact_for_15
  ret

  org $6644
reaction_07:
  state_and_contact_again $18

; The player stands on the object; the same contact counts again next frame.
  org $664D
reaction_09:
  ld hl, h_obj_flags
  set OBJ_FLAG_PLAYER_ON, (hl)
  ld l, low(h_obj_prestep)          ; long form: 6653 lies inside it
  ld (hl), 0
  ret

  org $6657
reaction_0a:
  state_and_contact_again $2C

  org $6660
reaction_0b:
  substate_by_left_contact 3, 2
  no_contact_for_15
  ret

  org $6675
reaction_0c:
  substate_by_left_contact 4, 5
  no_contact_for_15
  ret

; Only from below counts: substate 7, else 6.
  org $668A
reaction_0d:
  ldh a, (h_obj_contact_sides)
  add a                             ; short form of bit 7: C = from below
  jr nc, .not_below
  ld a, 7
  jr .chosen
.not_below:
  ld a, 6
.chosen:
  ldh (h_obj_substate), a
  no_contact_for_15
  ret

  org $669E
reaction_0e:
  substate_and_no_contact 1

  org $66A7
reaction_0f:
  substate_and_no_contact $10

  org $66B0
reaction_10:
  ld hl, h_obj_state                ; long form: 66B4 lies inside the store
  ld (hl), $2A
  no_contact_for_15
  ret

; The object becomes a vanishing object of type 0, which the update pass runs
; through the vanish handler in this same update; position, kind, box and map
; reference stay. The pre-step byte stays 8 until the handler overwrites it.
  org $66BA
reaction_vanish:
  ld hl, h_obj_flags
  res OBJ_FLAG_STRIKES, (hl)
  set OBJ_FLAG_NOT_STRUCK, (hl)
  ld a, low(vanish_handler)
  ldh (h_obj_handler), a
  ld a, high(vanish_handler)
  ldh (h_obj_handler + 1), a
  xor a
  ldh (h_obj_state), a
  ldh (h_obj_type), a
  ldh a, (h_obj_counter_flags)
  and $F0
  ldh (h_obj_counter_flags), a
  ld l, low(h_obj_countdown)        ; down through the work bytes to the attribute
  vanish_animation_set_up
  ret

; Once an update: no contact for the rest of the frame, the animation step,
; and the slot freed when the lifetime runs out.
  org $66E8
vanish_handler:
  ld a, PRESTEP_COUNTDOWN_1
  ldh (h_obj_prestep), a
  call animation_step
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  xor a
  ldh (h_obj_flags), a
  ret
