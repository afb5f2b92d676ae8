; The actor records of the screens outside the level: one is loaded into the
; work record w_actor, drawn there as a metasprite from a frame-pointer table
; of bank 14 or bank 2F, and stored back into its record.

; The draw from bank 14: the sprites go in at the frame's shared fill index.
  org $43C9
draw_actor_bank_14:
  call prepare_actor_draw
  ld a, (w_oam_fill_index)
  ldh (h_sprite_oam_index), a
  call draw_metasprite
  ldh a, (h_sprite_oam_index)
  ld (w_oam_fill_index), a
  jr store_actor

; The draw from bank 2F, which the far call maps around the drawer.
draw_actor_bank_2f:
  call prepare_actor_draw
  ld a, (w_oam_fill_index)
  ldh (h_sprite_oam_index), a
  ld b, $2F
  call draw_metasprite_from_bank_b
  ldh a, (h_sprite_oam_index)
  ld (w_oam_fill_index), a
  jr store_actor

; The drawer's inputs: the record's sprite coordinates less the camera, its
; frame and attribute; HL = the frame-pointer table.
prepare_actor_draw:
  ldh a, (h_scroll_y)
  ld b, a
  ld a, (w_actor_y)
  sub b
  ldh (h_sprite_y), a
  ldh a, (h_scroll_x)
  ld b, a
  ld a, (w_actor_x)
  sub b
  ldh (h_sprite_x), a
  ld hl, w_actor_frame
  ld a, (hl+)
  ldh (h_sprite_frame), a
  ld a, (hl)
  ldh (h_sprite_attr_xor), a
  ld hl, w_actor_frame_table
  ld a, (hl+)
  ld l, (hl)
  ld h, a
  ret

; The record at BC with the frame-pointer table DE into w_actor; both
; addresses are kept high byte first.
load_actor_record:
  ld hl, w_actor_frame_table
  ld (hl), d
  inc hl
  ld (hl), e
  ld hl, w_actor_record
  ld (hl), b
  inc hl
  ld (hl), c
  ld h, b
  ld l, c
  ld de, w_actor_y
.copy:                          ; 7 bytes from HL to DE, DE within its page
  ld b, 7
.next_byte:
  ld a, (hl+)
  ld (de), a
  inc e
  dec b
  jr nz, .next_byte
  ret

; w_actor's seven record bytes back into the record it came from.
store_actor:
  ld hl, w_actor_record
  ld a, (hl+)
  ld e, (hl)
  ld d, a
  ld hl, w_actor_y
  jr load_actor_record.copy
