; The object strike pass, run by the update pass before its slot loop: the
; first slot in use with the striker bit (flags bit 2) strikes the first
; candidate (in use, inside the window, bits 2-4 clear) whose box overlaps its
; own. Both scans are unrolled with absolute slot addresses: eight flag tests,
; then eight target blocks of STRIKE_BLOCK_BYTES, each with an outcome tail of
; its own for a held striker and one for a struck object with props bit 7.

STRIKER_FLAGS equ $05           ; in use and striking
CANDIDATE_MASK equ $1F
CANDIDATE_FLAGS equ $03         ; in use, inside the window, bits 2-4 clear
STRIKER_BIT equ 2
STRUCK_BIT equ 3
SLOT_PROPS equ 9
SLOT_BOX_TOP equ 10
SLOT_BOX_BOTTOM equ 11
SLOT_BOX_LEFT equ 12
SLOT_BOX_RIGHT equ 13
SLOT_SCREEN_Y equ 14
SLOT_SCREEN_X equ 15
SLOT_STATE equ 27
BOX_BIAS equ $2A                ; both boxes' edges: screen coordinate + $2A + offset, mod 256

; Action states read and written.
STATE_LIFTED equ $36            ; and $37: being lifted by the player
STATE_CARRIED equ $48           ; and $49: carried by the player
STATE_THROW_HOLD equ $4A        ; and $4B: held for a throw
STATE_HELD_END equ $4C          ; the first state after the held ones
STATE_KNOCKED equ $08           ; and $09
STATE_BOUNCED equ $28           ; and $29
SFX_STRIKE equ $17

; w_obj_scratch during the pass.
strike_props equ w_obj_scratch                 ; the striker's props byte
strike_struck_state equ w_obj_scratch + 1      ; struck object's new state (props bit 7 clear, or held striker)
strike_striker_state equ w_obj_scratch + 2     ; striker's new state, the same cases
strike_struck_state_heavy equ w_obj_scratch + 3   ; struck object's new state, its props bit 7 set
strike_striker_state_heavy equ w_obj_scratch + 4  ; striker's new state, the same case

STRIKE_BLOCK_BYTES equ $6D
HELD_TAIL_BYTES equ 22
HEAVY_TAIL_BYTES equ 33

; One slot of the striker search, HL at its flags and B = STRIKER_FLAGS: on to
; the box set-up when it strikes, else HL to the next slot.
striker_test macro slot
  ld a, (hl)
  and b
  cp b
  jr z, strike_box_setup
  ld l, low(w_object_slots + SLOT_SIZE * slot + SLOT_SIZE)
  endm

; $c121-$c124 from the four codes, HL at $c121.
outcome_codes macro struck, striker, struck_heavy, striker_heavy
  ld a, struck
  ld (hl+), a
  ld a, striker
  ld (hl+), a
  ld a, struck_heavy
  ld (hl+), a
  ld a, striker_heavy
  ld (hl), a
  endm

; The outcome for the struck SLOT, HL at the striker's action state: the
; striker's and the struck object's new states, the player's hold ended when
; the struck object was lifted or carried, bit 3 set, the sound, the return.
strike_outcome macro slot, striker_code, struck_code
  ld a, (striker_code)
  ld (hl), a
  ld l, low(w_object_slots + SLOT_SIZE * slot + SLOT_STATE)
  ld a, (hl)
  and $FE
  cp STATE_LIFTED
  jr z, @ + 6                   ; to the hold's end
  cp STATE_CARRIED
  jr nz, @ + 5                  ; past it
  xor a
  ldh (h_player_submode), a
  ld a, (struck_code)
  ld (hl), a
  ld l, low(w_object_slots + SLOT_SIZE * slot)
  set STRUCK_BIT, (hl)
  strike_sound
  endm

strike_sound macro
  ld a, SFX_STRIKE
  ldh (h_sfx_request + 1), a
  ret
  endm

; The candidate's biased coordinate in L: its screen Y or X (BYTE) + BOX_BIAS.
candidate_coordinate macro slot, byte
  ld a, (w_object_slots + SLOT_SIZE * slot + byte)
  add a, BOX_BIAS
  ld l, a
  endm

; On to the next block when the candidate's edge (L + its box offset BYTE)
; compares with the striker's edge in REG so that FAILS holds.
candidate_edge macro slot, byte, reg, fails
  ld a, (w_object_slots + SLOT_SIZE * slot + byte)
  add a, l
  cp reg
  jr fails, strike_target_blocks + STRIKE_BLOCK_BYTES * slot + STRIKE_BLOCK_BYTES
  endm

; The target block of SLOT: the candidate test, the four edge tests (B, C, D,
; E the striker's top, bottom, left and right edges), and the hit.
strike_target_block macro slot
  ld a, (w_object_slots + SLOT_SIZE * slot)
  and CANDIDATE_MASK
  cp CANDIDATE_FLAGS
  jr nz, strike_target_blocks + STRIKE_BLOCK_BYTES * slot + STRIKE_BLOCK_BYTES
  candidate_coordinate slot, SLOT_SCREEN_Y
  candidate_edge slot, SLOT_BOX_BOTTOM, b, c     ; its bottom above St
  candidate_edge slot, SLOT_BOX_TOP, c, nc       ; its top at or below Sb
  candidate_coordinate slot, SLOT_SCREEN_X
  candidate_edge slot, SLOT_BOX_RIGHT, d, c      ; its right edge left of Sl
  candidate_edge slot, SLOT_BOX_LEFT, e, nc      ; its left edge at or right of Sr
  pop hl
  res STRIKER_BIT, (hl)
  ld a, l
  add a, SLOT_STATE
  ld l, a
  ld a, (hl)
  and $FE
  cp STATE_THROW_HOLD
  jp z, strike_held_tails + HELD_TAIL_BYTES * slot
  cp STATE_CARRIED
  jp z, strike_held_tails + HELD_TAIL_BYTES * slot
  ld a, (w_object_slots + SLOT_SIZE * slot + SLOT_PROPS)
  rlca
  jp c, strike_heavy_tails + HEAVY_TAIL_BYTES * slot
  strike_outcome slot, strike_striker_state, strike_struck_state
  endm

; A held striker's outcome for the struck SLOT, HL at the striker's action
; state: the hold ends whatever the struck object was doing.
strike_held_tail macro slot
  xor a
  ldh (h_player_submode), a
  ld a, (strike_striker_state)
  ld (hl), a
  ld a, (strike_struck_state)
  ld (w_object_slots + SLOT_SIZE * slot + SLOT_STATE), a
  ld l, low(w_object_slots + SLOT_SIZE * slot)
  set STRUCK_BIT, (hl)
  strike_sound
  endm

  org $679B
object_strike_pass:
  ld hl, w_object_slots
  ld b, STRIKER_FLAGS
  striker_test 0
  striker_test 1
  striker_test 2
  striker_test 3
  striker_test 4
  striker_test 5
  striker_test 6
  ld a, (hl)
  and b
  cp b
  ret nz

; The striker's slot saved, its props copied, its edges in B, C, D and E, and
; the outcome codes by its action state.
strike_box_setup:
  push hl
  ld de, SLOT_PROPS
  add hl, de
  ld a, (hl+)
  ld (strike_props), a
  ld a, (hl+)                   ; the box's four offsets
  ld b, a
  ld a, (hl+)
  ld c, a
  ld a, (hl+)
  ld d, a
  ld a, (hl+)
  ld e, a
  ld a, (hl+)                   ; screen Y
  ld l, (hl)                    ; screen X
  add a, BOX_BIAS
  ld h, a
  add a, b
  ld b, a                       ; St
  ld a, h
  add a, c
  ld c, a                       ; Sb
  ld a, l
  add a, BOX_BIAS
  ld l, a
  add a, d
  ld d, a                       ; Sl
  ld a, l
  add a, e
  ld e, a                       ; Sr
  pop hl
  push hl
  ld a, l
  add a, SLOT_STATE
  ld l, a
  ld a, (hl)                    ; S
  ld hl, strike_struck_state
  cp STATE_CARRIED
  jr c, .not_held
  cp STATE_HELD_END
  jr nc, .not_held
  rrca
  jr c, .held_odd
  ld a, STATE_KNOCKED + 1
  ld (hl+), a
  ld a, STATE_KNOCKED
  ld (hl), a
  jr strike_target_blocks
.held_odd:
  ld a, STATE_KNOCKED
  ld (hl+), a
  ld a, STATE_KNOCKED + 1
  ld (hl), a
  jr strike_target_blocks
.not_held:
  rrca
  ld a, (strike_props)
  jr c, .odd
  rlca
  jr c, .even_heavy
  outcome_codes STATE_BOUNCED, STATE_BOUNCED + 1, STATE_KNOCKED + 1, STATE_BOUNCED + 1
  jr strike_target_blocks
.even_heavy:
  outcome_codes STATE_BOUNCED, STATE_KNOCKED, STATE_BOUNCED, STATE_BOUNCED + 1
  jr strike_target_blocks
.odd:
  rlca
  jr c, .odd_heavy
  outcome_codes STATE_BOUNCED + 1, STATE_BOUNCED, STATE_KNOCKED, STATE_BOUNCED
  jr strike_target_blocks
.odd_heavy:
  outcome_codes STATE_BOUNCED + 1, STATE_KNOCKED + 1, STATE_BOUNCED + 1, STATE_BOUNCED

strike_target_blocks:
  strike_target_block 0
  strike_target_block 1
  strike_target_block 2
  strike_target_block 3
  strike_target_block 4
  strike_target_block 5
  strike_target_block 6
  strike_target_block 7
; No candidate was struck.
  pop hl
  ret

strike_held_tails:
  strike_held_tail 0
  strike_held_tail 1
  strike_held_tail 2
  strike_held_tail 3
  strike_held_tail 4
  strike_held_tail 5
  strike_held_tail 6
  strike_held_tail 7

strike_heavy_tails:
  strike_outcome 0, strike_striker_state_heavy, strike_struck_state_heavy
  strike_outcome 1, strike_striker_state_heavy, strike_struck_state_heavy
  strike_outcome 2, strike_striker_state_heavy, strike_struck_state_heavy
  strike_outcome 3, strike_striker_state_heavy, strike_struck_state_heavy
  strike_outcome 4, strike_striker_state_heavy, strike_struck_state_heavy
  strike_outcome 5, strike_striker_state_heavy, strike_struck_state_heavy
  strike_outcome 6, strike_striker_state_heavy, strike_struck_state_heavy
  strike_outcome 7, strike_striker_state_heavy, strike_struck_state_heavy
