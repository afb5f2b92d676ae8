; Kind 5E76, the reacting statue of types 0x07 and 0x0F: it stands with a
; two-frame idle, and a contact from the player (codes 0x02-0x05) plays one
; of two mirror reactions. A reaction in the normal condition leaves it
; flipped (bit 7 of h_obj_counter_flags) for 80 updates; one in the flipped
; condition ends it: type 0x0F frees its slot, type 0x07 hides, releases a
; walker (type 0x01) 16 pixels above itself and frees its slot on the next
; update. Neither is handed back to the object map. No state table: every
; code it does not know restarts it.

STATUE_FLIPPED equ 7                    ; h_obj_counter_flags

; The second handler of a type 0x07 statue that has released its walker:
; the slot is freed once the walker's counter nibble (or, with no walker,
; the byte the search leaves HL at) is 0.
  org $5E60
statue_waiting_for_walker:
  ld a, $81
  ldh (h_obj_prestep), a
  call find_child_object_flags
  ld a, (hl)
  and $0F
  ret nz
  ld hl, h_obj_counter_flags
  free_with_counter_cleared

statue:
  ldh a, (h_obj_state)
  cp $30
  jp z, statue_idle
  cp $32
  jp z, statue_reaction
  cp $33
  jp z, statue_mirror_reaction
  cp $02
  jp z, statue_reaction_set_up
  cp $03
  jp z, statue_mirror_reaction_set_up
  cp $04
  jr z, statue_flipped_reaction_set_up
  cp $05
  jp z, statue_flipped_mirror_reaction_set_up

; Every other code: idle in the condition the flipped bit gives, touchable,
; frame 0 (normal) or 4 (flipped), the box's sides, 80 updates flipped.
  org $5E9A
statue_restart:
  xor a
  ldh (h_obj_prestep), a
  ld a, $30
  ldh (h_obj_state), a
  ldh a, (h_obj_counter_flags)
  rlca
  sbc a
  and 4
  ldh (h_obj_frame), a
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
  set_box_sides -5 & $FF, 4
  ld hl, h_obj_countdown
  ld (hl), $50
  ld hl, h_obj_timer
  ld (hl), 1

; The idle: flipped, its count ends the condition (frame 0 at once); the
; frame flips every 6 updates.
  org $5EC0
statue_idle:
  ldh a, (h_obj_counter_flags)
  rlca
  jr nc, .animate
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .animate
  ld l, low(h_obj_counter_flags)
  res STATUE_FLIPPED, (hl)
  xor a
  ldh (h_obj_frame), a
  inc a
  ldh (h_obj_timer), a
.animate:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), 6
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
  ret

; Codes 0x04 and 0x05: the reactions of the flipped condition.
  org $5EE4
statue_flipped_reaction_set_up:
  ldh a, (h_obj_counter_flags)
  set STATUE_FLIPPED, a
  ldh (h_obj_counter_flags), a

; A reaction (state STATE): out of the contact pass, 88 updates and 26 steps
; flipped, 60 updates and 10 steps normal, the first step at once.
reaction_set_up macro state
  ld hl, h_obj_prestep
  ld (hl), $FF
  dec l
  ld (hl), state
  ldh a, (h_obj_counter_flags)
  rlca
  ld bc, $0A3C
  jr nc, @ + 5
  ld bc, $1A58
  ld a, c
  ldh (h_obj_countdown), a
  ld a, b
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  endm

statue_reaction_set_up:
  reaction_set_up $32

; State 0x32, with its frame tables at DE: normal ones (a frame a step, 6
; updates each) at DE, flipped ones ((frame, updates) pairs) at DE + 10.
statue_reaction:
  ld de, statue_frames
statue_reaction_by_tables:
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .flipped
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .step
  xor a
  ldh (h_obj_state), a
  ld l, low(h_obj_counter_flags)
  set STATUE_FLIPPED, (hl)
.step:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), 6
  inc l
  dec (hl)
  ld c, (hl)
  jr nz, .frame
  ld (hl), $0A
.frame:
  ld h, 0
  ld l, c
  add hl, de
  ld a, (hl)
  ldh (h_obj_frame), a
  ret
.flipped:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, statue_end
  ld l, low(h_obj_timer)
  dec (hl)
  ret nz
  inc l
  dec (hl)
  ld c, (hl)
  dec (hl)
  jr nz, .pair
  ld (hl), $1A
.pair:
  ld a, c
  add 10
  ld l, a
  ld h, 0
  add hl, de
  ld a, (hl-)
  ldh (h_obj_timer), a
  ld a, (hl)
  ldh (h_obj_frame), a
  ret

  org $5F70
statue_flipped_mirror_reaction_set_up:
  ldh a, (h_obj_counter_flags)
  set STATUE_FLIPPED, a
  ldh (h_obj_counter_flags), a
statue_mirror_reaction_set_up:
  reaction_set_up $33

; State 0x33: the mirror frames.
statue_mirror_reaction:
  ld de, statue_mirror_frames
  jp statue_reaction_by_tables

; The end of a flipped reaction: type 0x0F frees its slot; any other type
; hides, takes the second handler and releases its walker.
statue_end:
  ldh a, (h_obj_type)
  cp $0F
  jr nz, .release
  xor a
  ldh (h_obj_flags), a
  ld hl, h_obj_counter_flags
  ld a, (hl)
  and $F0
  ld (hl), a
  ret
.release:
  ld hl, h_obj_flags
  set OBJ_HIDDEN, (hl)
  ld a, low(statue_waiting_for_walker)
  ldh (h_obj_handler), a
  ld a, high(statue_waiting_for_walker)
  ldh (h_obj_handler + 1), a
  ld bc, walker_child_template
  call spawn_child_object_at_offset
  ret

; The reactions' frames, read from the last step to the first: normal, a
; frame a step; flipped, (frame, updates) pairs.
  org $5FFC
statue_frames:
  db $03, $02, $03, $02, $03, $02, $01, $00, $01, $00
statue_flipped_frames:
  db $0A, $0A, $09, $0A, $08, $08, $07, $06, $06, $06, $07, $06, $06, $06, $07, $06
  db $06, $06, $05, $06, $04, $06, $05, $06, $04, $06
statue_mirror_frames:
  db $0C, $0B, $0C, $0B, $0C, $0B, $01, $00, $01, $00
statue_flipped_mirror_frames:
  db $11, $0A, $10, $0A, $0F, $08, $0E, $06, $0D, $06, $0E, $06, $0D, $06, $0E, $06
  db $0D, $06, $05, $06, $04, $06, $05, $06, $04, $06
