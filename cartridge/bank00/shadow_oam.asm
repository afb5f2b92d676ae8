; The shadow OAM page that the VBlank handler copies into OAM, and its fill
; index w_oam_fill_index: the monochrome model fills it from entry 0 upward
; (index 0: empty), the colour model from entry 39 downward (0xA0: empty).

; Draws metasprite h_sprite_frame of the frame-pointer table at HL (frames of
; 4-byte entries dy, dx, tile, attributes, ended by 0x80) at the origin
; h_sprite_y, h_sprite_x into the free entries after h_sprite_oam_index, the
; attributes XOR h_sprite_attr_xor; leaves the new index there. A frame that
; does not fit is cut. The monochrome model tests for room before the end
; marker, the colour model after it.
  org $04CE
draw_metasprite:
  ldh a, (h_sprite_frame)
  ld e, a
  ld d, 0
  add hl, de
  add hl, de
  ld a, (hl+)
  ld e, a
  ld a, (hl)
  ld d, a
  ldh a, (h_sprite_y)
  ld b, a
  ldh a, (h_sprite_x)
  ld c, a
  ldh a, (h_sprite_oam_index)
  ld l, a
  ld h, high(w_shadow_oam)
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_entry
.mono_entry:
  ld a, l
  cp $A0
  ret nc
  ld a, (de)
  cp $80
  ret z
  include "metasprite_entry.inc"
  ld a, l
  ldh (h_sprite_oam_index), a
  jr .mono_entry

  org $050A
.colour_entry:
  ld a, (de)
  cp $80
  ret z
  ldh a, (h_sprite_oam_index)
  cp 4
  ret c
  sub 4
  ldh (h_sprite_oam_index), a
  ld l, a
  ld a, (de)
  include "metasprite_entry.inc"
  jr .colour_entry

; Clears the whole page; the colour model also marks it empty. Returns B = 0,
; HL = CCA0.
  org $1770
clear_shadow_oam:
  ld hl, w_shadow_oam
  ld b, $A0
  xor a
  call fill_short
  ldh a, (h_kqv_flag)
  and a
  ret z
  ld a, $A0
  ld (w_oam_fill_index), a
  ret

; Ends a frame's drawing: blanks the entries it did not fill and marks the
; page empty for the next frame.
  org $1A1D
end_sprite_frame:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ld a, (w_oam_fill_index)
  ld l, a
  ld h, high(w_shadow_oam)
  ld a, $A0
  sub l
  jr c, .mono_done
  jr z, .mono_done
  srl a
  srl a
  ld b, a
  xor a
.mono_clear:
  ld (hl+), a
  ld (hl+), a
  ld (hl+), a
  ld (hl+), a
  dec b
  jr nz, .mono_clear
.mono_done:
  xor a
  ld (w_oam_fill_index), a
  ret
.colour:
  ld a, (w_oam_fill_index)
  and a
  jr z, .colour_done
  cp $A1
  jr nc, .colour_done
  ld l, a
  ld h, high(w_shadow_oam)
  srl a
  srl a
  ld b, a
  dec hl
  xor a
.colour_clear:
  ld (hl-), a
  ld (hl-), a
  ld (hl-), a
  ld (hl-), a
  dec b
  jr nz, .colour_clear
.colour_done:
  ld a, $A0
  ld (w_oam_fill_index), a
  ret
