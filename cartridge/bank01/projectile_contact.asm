; The contact pass of the second character that a player state of bank 24
; launches (01:5536, far-called through 00:13B9 after the character is drawn):
; the first object in use, inside the window and without a pending reaction,
; that the character touches gets reaction code 2 with the side bit of the
; player's position, sound effect 0x18, and the character is switched off. Of
; the contact pass's stop conditions only w_object_halt counts. The character
; is a vertical segment 0x10 pixels high ending at its screen Y, at the single
; column of its screen X; touching edges count.

  org $5536
projectile_contact_pass:
  ld a, (w_object_halt)
  and a
  ret nz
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
  jr nz, .next_slot
  ld a, l
  add a, SLOT_PRESTEP
  ld l, a
  ld a, (hl)
  and a
  jr nz, .next_slot
  ld a, l
  sub SLOT_PRESTEP - (SLOT_CONTACT + CONTACT_BOX_TOP)
  ld l, a
  ld de, w_contact_obj + CONTACT_BOX_TOP
  ld b, 6
.copy_box:
  ld a, (hl+)
  ld (de), a
  inc de
  dec b
  jr nz, .copy_box
  xor a
  ld (w_contact_sides), a
; The character's Y at or below the object's top edge, and the object's
; bottom edge at or below the character's Y - 0x10.
  ld a, (w_contact_obj + CONTACT_BOX_TOP)
  ld hl, w_contact_obj + CONTACT_SCREEN_Y
  add a, (hl)
  add a, EDGE_SHIFT
  ld b, a
  ld a, (w_second_sprite_screen)
  add a, EDGE_SHIFT
  cp b
  jr c, .next_slot
  sub $10
  ld b, a
  ld a, (w_contact_obj + CONTACT_BOX_BOTTOM)
  add a, (hl)
  add a, EDGE_SHIFT
  cp b
  jr c, .next_slot
; The character's X between the object's left and right edges.
  ld a, (w_contact_obj + CONTACT_BOX_LEFT)
  ld hl, w_contact_obj + CONTACT_SCREEN_X
  add a, (hl)
  add a, EDGE_SHIFT
  ld b, a
  ld a, (w_second_sprite_screen + 1)
  add a, EDGE_SHIFT
  cp b
  jr c, .next_slot
  ld b, a
  ld a, (w_contact_obj + CONTACT_BOX_RIGHT)
  add a, (hl)
  add a, EDGE_SHIFT
  cp b
  jr nc, .hit
.next_slot:
  ld a, (w_contact_slot_ptr)
  ld h, a
  ld a, (w_contact_slot_ptr + 1)
  ld l, a
  ld de, SLOT_SIZE
  add hl, de
  jr .walk

; The bytes up to the hit are not used: the pass ends at 01:55FA, where the
; data of bank 01 begins.
  org $55D9
.hit:
  set_side_by_position_short
  request_sound SFX_CHARGE_HIT
  xor a
  ld (w_player_effect_on), a
  ld b, REACTION_HIT
  jp report_contact
