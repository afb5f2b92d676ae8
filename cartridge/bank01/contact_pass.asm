; The player-object contact pass of level play (01:408E, far-called through
; 00:13A5 once a frame). It walks the eight object slots for the first one in
; use, inside the window around the camera and without a pending reaction whose
; box overlaps the player's, fills the contact record with the overlaps and the
; side bits and jumps through the kind table to the handler of the object's
; contact kind. A handler's return ends the pass; only the solid-object routines
; jump back to contact_next_slot.

; One axis of the overlap test: C = the player's far edge - the object's near
; edge, then A = the object's far edge - the player's near edge (edges shifted
; by EDGE_SHIFT); either below 0 means no touch, and the walk takes the next
; slot. Of the pair at OVERLAPS only the smaller is kept (both when equal).
measure_overlaps macro player_far, player_near, player_position, object_near, object_far, object_position, overlaps
  ld a, (w_player_hitbox + player_far)
  ld hl, player_position
  add a, (hl)
  add a, EDGE_SHIFT
  ld c, a
  ld a, (w_contact_obj + object_near)
  ld hl, w_contact_obj + object_position
  add a, (hl)
  add a, EDGE_SHIFT
  ld b, a
  ld a, c
  sub b
  jp c, contact_next_slot
  ld c, a
  ld a, (w_contact_obj + object_far)
  add a, (hl)
  add a, EDGE_SHIFT
  ld b, a
  ld a, (w_player_hitbox + player_near)
  ld hl, player_position
  add a, (hl)
  add a, EDGE_SHIFT
  ld d, a
  ld a, b
  sub d
  jp c, contact_next_slot
  ld hl, w_contact_overlap + overlaps
  cp c
  jr c, @ + 5
  ld (hl), c
  jr nz, @ + 4
  inc hl
  ld (hl), a
  endm

  org $408E
contact_pass:
  ld a, (w_contact_pass_off)
  and a
  ret nz
  ld a, (w_object_halt)
  and a
  ret nz
  ld a, (w_form_0b_stage)
  and a
  ret nz
  ld a, (w_player_capture)
  and a
  ret nz
  ld a, (w_player_object_hold)
  and a
  ret nz
  xor a
  ld (w_on_solid_object), a
  ld hl, w_object_slots
.walk:
  ld a, h
  cp high(w_object_slots + 8 * SLOT_SIZE)
  ret z
  ld (w_contact_slot_ptr), a
  ld a, l
  ld (w_contact_slot_ptr + 1), a
  ld a, (hl)
  and SLOT_IN_WINDOW
  cp SLOT_IN_WINDOW
  jr z, contact_pass.in_window

; The walk's step to the next slot, also where the solid-object routines let
; the pass go on.
contact_next_slot:
  ld a, (w_contact_slot_ptr)
  ld h, a
  ld a, (w_contact_slot_ptr + 1)
  ld l, a
  ld de, SLOT_SIZE
  add hl, de
  jr contact_pass.walk

; The bytes up to the slot test are not used: the kind table's jump stands at
; 01:41E3.
  org $40FF
contact_pass.in_window:
  ld a, l
  add a, SLOT_PRESTEP
  ld l, a
  ld a, (hl)
  and a
  jr nz, contact_next_slot
  ld a, l
  sub SLOT_PRESTEP - SLOT_CONTACT
  ld l, a
  ld de, w_contact_obj
  ld b, 7
.copy_contact_bytes:
  ld a, (hl+)
  ld (de), a
  inc de
  dec b
  jr nz, .copy_contact_bytes
  ld a, l
  add a, SLOT_COUNTER_FLAGS - (SLOT_CONTACT + 7)
  ld l, a
  ld a, (hl)
  rlca
  and 1
  ld (w_contact_obj_flag), a
  xor a
  ld (w_contact_sides), a
  dec a
  ld hl, w_contact_overlap
  ld (hl+), a
  ld (hl+), a
  ld (hl+), a
  ld (hl), a

; Vertical, then horizontal: the player's bottom edge against the object's
; top, the object's bottom against the player's top; then right edges against
; left ones.
  measure_overlaps HITBOX_BOTTOM, HITBOX_TOP, w_player_screen_y, CONTACT_BOX_TOP, CONTACT_BOX_BOTTOM, CONTACT_SCREEN_Y, OVERLAP_FROM_ABOVE
  measure_overlaps HITBOX_RIGHT, HITBOX_LEFT, w_player_screen_x, CONTACT_BOX_LEFT, CONTACT_BOX_RIGHT, CONTACT_SCREEN_X, OVERLAP_FROM_LEFT

; The side bits: each axis keeps the bit of its smaller overlap (both when
; equal), then the axis with the smaller overlap wins (both when equal).
.side_bits:
  ld hl, w_contact_sides
  ld (hl), SIDES_HORIZONTAL | SIDES_VERTICAL
  ld a, (w_contact_overlap + OVERLAP_FROM_LEFT)
  ld b, a
  ld a, (w_contact_overlap + OVERLAP_FROM_RIGHT)
  cp b
  jr z, .horizontal_kept
  jr c, .player_right
  res SIDE_RIGHT_BIT, (hl)
  ld a, b
  jr .horizontal_kept
.player_right:
  res SIDE_LEFT_BIT, (hl)
.horizontal_kept:
  ld c, a
  ld a, (w_contact_overlap + OVERLAP_FROM_ABOVE)
  ld b, a
  ld a, (w_contact_overlap + OVERLAP_FROM_BELOW)
  cp b
  jr z, .vertical_kept
  jr c, .player_below
  res SIDE_BELOW_BIT, (hl)
  ld a, b
  jr .vertical_kept
.player_below:
  res SIDE_ABOVE_BIT, (hl)
.vertical_kept:
  cp c
  jr z, .dispatch
  jr c, .top_or_bottom
  res SIDE_ABOVE_BIT, (hl)
  res SIDE_BELOW_BIT, (hl)
  jr .dispatch
.top_or_bottom:
  res SIDE_RIGHT_BIT, (hl)
  res SIDE_LEFT_BIT, (hl)
.dispatch:
  ld a, (w_contact_obj + CONTACT_KIND)
  and CONTACT_KIND_MASK
  rst $28

; The handler of each contact kind 0x00-0x39.
contact_kind_table:
  dw contact_lift                 ; 0x00
  dw contact_solid                ; 0x01
  dw contact_collectible          ; 0x02
  dw contact_push_only            ; 0x03
  dw contact_solid_bounce_top     ; 0x04
  dw contact_solid_answering      ; 0x05
  dw contact_catching             ; 0x06
  dw contact_form_07              ; 0x07
  dw contact_harmful_sides        ; 0x08
  dw contact_holding              ; 0x09
  dw contact_solid_bounce_side    ; 0x0A
  dw contact_flattening           ; 0x0B
  dw contact_flattening           ; 0x0C
  dw contact_capturing_below      ; 0x0D
  dw contact_capturing_below      ; 0x0E
  dw contact_kind_0f              ; 0x0F
  dw contact_kind_10              ; 0x10
  dw contact_kind_11              ; 0x11
  dw contact_kind_12              ; 0x12
  dw contact_kind_13              ; 0x13
  dw contact_kind_14              ; 0x14
  dw contact_kind_15              ; 0x15
  dw contact_kind_16              ; 0x16
  dw contact_kind_17              ; 0x17
  dw contact_swallowing           ; 0x18
  dw contact_kind_19              ; 0x19
  dw contact_kind_1a              ; 0x1A
  dw contact_grabbing_below       ; 0x1B
  dw bounce_player                ; 0x1C
  dw contact_kind_1d              ; 0x1D
  dw contact_kind_1e              ; 0x1E
  dw contact_kind_1f              ; 0x1F
  dw bounce_without_reaction      ; 0x20
  dw contact_kind_21              ; 0x21
  dw contact_form_22              ; 0x22
  dw contact_form_23              ; 0x23
  dw contact_form_24              ; 0x24
  dw contact_form_25              ; 0x25
  dw contact_form_26              ; 0x26
  dw contact_kind_27              ; 0x27
  dw contact_form_28              ; 0x28
  dw contact_form_29              ; 0x29
  dw contact_form_2a              ; 0x2A
  dw contact_kind_2b              ; 0x2B
  dw contact_hold_2c              ; 0x2C
  dw contact_hold_2c              ; 0x2D
  dw contact_form_2e              ; 0x2E
  dw contact_form_2f              ; 0x2F
  dw contact_form_30              ; 0x30
  dw contact_kind_31              ; 0x31
  dw contact_flat_item            ; 0x32
  dw contact_hundred_item         ; 0x33
  dw contact_kind_34              ; 0x34
  dw contact_kind_35              ; 0x35
  dw contact_kind_36              ; 0x36
  dw contact_capture_any_side     ; 0x37
  dw contact_none                 ; 0x38
  dw contact_none                 ; 0x39

; Kinds 0x38 and 0x39: the pass ends without effect.
contact_none:
  ret
