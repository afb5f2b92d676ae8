; The link child of the dropping spawners: it hangs, then falls ever faster;
; landing, it thuds, shakes the screen and bounces away to the right until the
; object system removes it. Met by the player as a link (contact kinds $0B and
; $0C), it follows the phases of w_object_link_phase whose bit 7 is its
; variant (h_link_child_variant): phase 4 has it carry the player down until
; he lands, phase 1 places it above him, 2 lowers it and 3 releases it to
; bounce away. While the player is linked it stays out of the contact pass.

LINK_FALLING equ $00
LINK_BOUNCING equ $01
LINK_WAITING equ $2D            ; above the linked player, for phase 2
LINK_LOWERED equ $2E            ; for phase 3
LINK_PHASE_PLACE equ 1
LINK_PHASE_LOWER equ 2
LINK_PHASE_RELEASE equ 3
LINK_PHASE_RIDE equ 4
LINK_ABOVE_PLACED equ $16
LINK_ABOVE_LOWERED equ $0E
LINK_ABOVE_RELEASED equ 9
LINK_NO_CONTACT equ $81
LINK_TO_DEFEAT equ 8            ; the pre-step's code of the vanishing
LINK_LINKED_BIT equ 3           ; h_obj_flags
LINK_SHAKE equ 8
LINK_SFX_LANDING equ $46
LINK_SFX_VANISH equ $06

h_link_child_variant hram h_obj_work + 3, 1  ; bit 7: the link phases that count for it

; State $2D: above the player until phase 2 lowers it.
  org $505E
link_child_waiting:
  ld a, (w_object_link_phase)
  and $0F
  cp LINK_PHASE_LOWER
  ret nz
  ld a, LINK_LOWERED
  ldh (h_obj_state), a
  y_above_player LINK_ABOVE_LOWERED
  ret

; State $2E: lowered until phase 3 releases it, bouncing away from the next
; update; the link ends.
link_child_lowered:
  ld hl, w_object_link_phase
  ld a, (hl)
  and $0F
  cp LINK_PHASE_RELEASE
  ret nz
  y_above_player LINK_ABOVE_RELEASED
  xor a
  ld (hl), a
  ldh (h_obj_motion_index), a
  inc a                         ; LINK_BOUNCING
  ldh (h_obj_state), a
  ret

  org $5099
link_child:
  ld a, (w_alt_tileset_active)
  and a
  jr z, @ + 6
  ld a, LINK_NO_CONTACT
  ldh (h_obj_prestep), a
  ldh a, (h_obj_state)
  and a
  jp z, link_child_falling
  cp LINK_BOUNCING
  jp z, link_child_bouncing
  cp LINK_WAITING
  jr z, link_child_waiting
  cp LINK_LOWERED
  jr z, link_child_lowered
  xor a                         ; the contact states are ignored
  ldh (h_obj_state), a
  ret

; State 1: bouncing away, a pixel right on every odd frame tick, along the
; bounce arc; no block stops it.
link_child_bouncing:
  ld a, LINK_NO_CONTACT
  ldh (h_obj_prestep), a
  ldh a, (h_frame_tick)
  rra
  jr nc, .arc
  ld hl, h_obj_x
  inc (hl)
  jr nz, .arc
  inc l
  inc (hl)
.arc:
  motion_table_step link_child_bounce
  ld b, a
  ld hl, h_obj_y
  add_signed_to_word b, .done
.done:
  ret

; State 0: falling along the fall table. The phase counts for it when bit 7
; matches its variant: 1 places it above the player, 4 has it carry him down
; without asking the level; otherwise it lands on a floor or vanishes at a
; flagged block.
link_child_falling:
  ld hl, h_link_child_variant
  ld a, (w_object_link_phase)
  ld c, a
  xor (hl)
  rla
  ld a, c
  jp nc, .matched               ; long form
  xor a                         ; another variant's phase: none
.matched:
  and $0F
  ld c, a
  cp LINK_PHASE_PLACE
  jp z, link_child_linking      ; long form
  motion_table_step link_child_fall
  ld b, a
  ld hl, h_obj_y
  add a, (hl)
  ld (hl+), a
  jr nc, @ + 3
  inc (hl)
  ld a, c
  cp LINK_PHASE_RIDE
  jp nz, .floor                 ; long form
  ld hl, h_obj_flags
  set LINK_LINKED_BIT, (hl)
  player_x_from_object
  jp lower_player_y             ; by B, the same step
.floor:
  query_at_object
  call query_block_mode_02
  and a
  jr nz, .landed
  ld a, (w_query_block_event)
  and a
  ret z
  ld a, LINK_TO_DEFEAT
  jr link_child_flagged
.landed:
  ld a, LINK_BOUNCING
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  ld hl, h_obj_flags
  set LINK_LINKED_BIT, (hl)
  ld a, LINK_SFX_LANDING
  ldh (h_sfx_request + 1), a
  ld b, LINK_SHAKE
  jp start_effect_countdown

; A flagged block under it: the object system's pre-step turns it into the
; vanishing object of bank 08 on its next update.
link_child_flagged:
  ldh (h_obj_prestep), a
  ld a, LINK_SFX_VANISH
  ldh (h_sfx_request + 1), a
  ret

; Phase 1: above the player, at his X, waiting for phase 2.
link_child_linking:
  ld hl, h_obj_flags
  set LINK_LINKED_BIT, (hl)
  y_above_player LINK_ABOVE_PLACED
  ld a, LINK_WAITING
  ldh (h_obj_state), a
  player_x_from_object
  ret
