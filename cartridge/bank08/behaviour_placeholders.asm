; PLACEHOLDERS of the shared object behaviours that the home bank's far jumps
; enter. Each ends, as the behaviours do on every path, with the jump to the
; tail that maps the far jump's saved bank again; set-ups go on into their
; steps as the behaviours do. The three counting services give their counts in
; E, and the rise counts down into its step, as callers rely on and
; FarJumps.CountingServicesAnswerInE, FarJumps.TheRiseCountsDownIntoItsStep
; and FarJumps.TheChildCountsStartRunsInTheInterpreterOnly (tests/cartridge)
; check.

SPAWNED_IN_USE equ $41          ; slot byte 0: bit 0 in use, bit 6 spawned
OBJ_STATE_RISE_DONE equ $11

; On to the next of the eight slots at HL (L wraps after the last), or HL back
; and the far jump's return.
next_slot_or_return macro
  ld a, l
  add SLOT_SIZE
  ld l, a
  jr nc, .slot
  pop hl
  jp restore_saved_bank
  endm

; E = the slots in use; only A, F and E change.
  org $7114
slots_in_use_count:
  push hl
  ld hl, w_object_slots
  ld e, 0
.slot:
  bit 0, (hl)
  jr z, .next
  inc e
.next:
  next_slot_or_return

; E = the spawned objects in use, D = 0x41; B, C, H and L are kept.
  org $702A
spawned_slot_count:
  push hl
  ld hl, w_object_slots
  ld de, SPAWNED_IN_USE << 8
.slot:
  ld a, (hl)
  and d
  cp d
  jr nz, .next
  inc e
.next:
  next_slot_or_return

; E = the spawned objects in use that carry the current object's identifier
; pair, which stays in C (low byte) and B; D = 0x41. The set-up runs in the
; interpreter; the translation starts with the slot loop at 6FB0.
  org $6F9B
child_slot_count:
  ldh a, (h_obj_map_ref)
  ld c, a
  ldh a, (h_obj_map_ref + 1)
  ld b, a
  ld de, SPAWNED_IN_USE << 8
  ld hl, w_object_slots
  jr .slot
  org $6FB0
.slot:
  ld a, (hl)
  and d
  cp d
  jr nz, .next
  inc l
  ld a, (hl+)
  cp c
  jr nz, .next
  ld a, (hl)
  cp b
  jr nz, .next
  inc e
.next:
  ld a, l
  and $E0
  add SLOT_SIZE
  ld l, a
  jr nc, .slot
  jp restore_saved_bank

; The rise counts h_obj_work+1 down, rising while it lasts, then state 0x11.
  org $53DD
rise_countdown:
  ld hl, h_obj_work + 1
  dec (hl)
  jp nz, $4CD6
  ld a, OBJ_STATE_RISE_DONE
  ldh (h_obj_state), a
  jp restore_saved_bank

; Set-ups and steps that go on into other behaviours.
  org $517C
  jp $51CD
  org $51A5
  jp $51CD
  org $519A
  jp $51A5
  org $5221
  jp $5235
  org $523A
  jp $524E
  org $5208
  jp $521C
  org $5305
  jp $5319
  org $531E
  jp $5332
  org $52EC
  jp $5300
  org $4FB8
  jp $4FC1
  org $509C
  jp $50A5
  org $4BCB
  jp $4BD9
  org $4B78
  jp $4B86
  org $4DF1
  jp $4E05
  org $4ED6
  jp $4EEA

; The other behaviours.
  org $51CD
  jp restore_saved_bank
  org $4CD6
  jp restore_saved_bank
  org $5184
  jp restore_saved_bank
  org $5235
  jp restore_saved_bank
  org $5319
  jp restore_saved_bank
  org $524E
  jp restore_saved_bank
  org $5332
  jp restore_saved_bank
  org $521C
  jp restore_saved_bank
  org $5300
  jp restore_saved_bank
  org $53CD
  jp restore_saved_bank
  org $4D7E
  jp restore_saved_bank
  org $4D00
  jp restore_saved_bank
  org $4E05
  jp restore_saved_bank
  org $4EEA
  jp restore_saved_bank
  org $4FC1
  jp restore_saved_bank
  org $50A5
  jp restore_saved_bank
  org $4C1E
  jp restore_saved_bank
  org $4C3B
  jp restore_saved_bank
  org $4BD9
  jp restore_saved_bank
  org $4B86
  jp restore_saved_bank
  org $4360
  jp restore_saved_bank
  org $4497
  jp restore_saved_bank
  org $45D1
  jp restore_saved_bank
  org $4678
  jp restore_saved_bank
  org $4C58
  jp restore_saved_bank
  org $4722
  jp restore_saved_bank
  org $47E3
  jp restore_saved_bank
  org $48A4
  jp restore_saved_bank
  org $4939
  jp restore_saved_bank
  org $4A10
  jp restore_saved_bank
  org $4AA3
  jp restore_saved_bank
