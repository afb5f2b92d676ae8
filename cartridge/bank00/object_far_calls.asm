; Far calls of the object system: the sprite tiles of the object sets through
; the two-plane decoders, the objects' metasprites, spawns and object sets of
; bank 3E, and the slot services of bank 08.

; The object sets' tile streams at HL, colour-model banks 10, 3D and 38 and their
; monochrome twins 50, 7D and 78, into 8C00-8DFF, 8E00-8FFF and 8A00-8FFF.
  org $3717
decode_object_tiles_8c00:
  far_call $10, decode_tiles_8c00_8dff
decode_object_tiles_8e00:
  far_call $3D, decode_tiles_8e00_8fff
decode_object_tiles_8a00:
  far_call $38, decode_tiles_8a00_8fff
decode_object_tiles_8c00_mono:
  far_call $50, decode_tiles_8c00_8dff
decode_object_tiles_8e00_mono:
  far_call $7D, decode_tiles_8e00_8fff
decode_object_tiles_8a00_mono:
  far_call $78, decode_tiles_8a00_8fff

; Draws metasprite h_sprite_frame of the frame-pointer table at HL from the
; object set's sprite bank: 39 when bit 7 of w_object_set is set, else 2F.
  org $378F
draw_object_metasprite:
  ldh a, (h_rom_bank)
  push af
  ld a, (w_object_set)
  rla
  jr nc, .bank_2f
  ld a, $39
  jr .map
.bank_2f:
  ld a, $2F
.map:
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  call draw_metasprite
  restore_rom_bank
  ret

; Spawns the level-placed object of object-map entry DE (template C, flags by
; B); a child object from the template at BC, at the current object's position
; plus the template's offsets, or at it.
  org $37AD
spawn_level_object:
  far_call $3E, $4000
spawn_child_object_at_offset:
  far_call $3E, $40E1
spawn_child_object:
  far_call $3E, $409B

; Loads object set A: its sprite tiles, templates and object palettes.
load_object_set:
  far_call_passing_a $3E, $419C

; Frees every slot in use, handing level-placed objects back to the map.
free_object_slots:
  far_call $08, $66F8

; The child object that carries the current object's identifier pair: collected
; when it is at the current object, counted down, its flags byte's address in
; HL, or its action state set to C (HL = that byte's address).
collect_child_object:
  far_call $08, $6D82
count_down_child_object:
  far_call $08, $6E4B
find_child_object_flags:
  far_call $08, $6F00
set_child_object_action:
  far_call $08, $7071
