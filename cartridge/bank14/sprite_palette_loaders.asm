; The colour model's OBJ palette loaders of the scene screens, the scene
; sequencer and the counter screens, and the palette numbers of the ten scene
; actor records. The loaders act only when h_kqv_flag is 1; while the screens
; of game state 0 show the scenes (w_alt_scene_flag) the initial set is
; uniform and the scenes' own loaders write nothing.

OBJ_PALETTE_0 equ $80           ; OBPI: auto-increment, palette 0's first byte
OBJ_PALETTE_1 equ $88
OBJ_PALETTE_2 equ $90
OBJ_PALETTE_4 equ $A0
OBJ_PALETTE_5 equ $A8
OBJ_PALETTE_6 equ $B0
OBJ_PALETTES_END equ $C0
PALETTE_BYTES equ 8

; Returns unless h_kqv_flag is 1.
return_unless_colour_model macro
  ldh a, (h_kqv_flag)
  dec a
  ret nz
  endm

; Returns unless the scene's own palettes are to be loaded: on the colour
; model, while the screens of game state 0 do not show the scenes.
return_unless_scene_palettes macro
  return_unless_colour_model
  ld a, (w_alt_scene_flag)
  and a
  ret nz
  endm

; Index register FF00 + C = A, then B bytes from HL through the data register
; after it: OBPI/OBPD here, BGPI/BGPD from the second entry.
  org $71C6
write_obj_palettes:
  ld c, low(rOCPS)
  jr write_palette_registers
write_bg_palettes:
  ld c, low(rBCPS)
write_palette_registers:
  ldh (c), a
  inc c
.next_byte:
  ld a, (hl+)
  ldh (c), a
  dec b
  jr nz, .next_byte
  ret

; The initial OBJ palettes of a scene screen: the default set, or the uniform
; one while the screens of game state 0 show the scenes.
load_initial_obj_palettes:
  return_unless_colour_model
  ld a, (w_alt_scene_flag)
  and a
  jr nz, load_uniform_obj_palettes
; OBJ palette 0 and OBJ palettes 2-5; 1, 6 and 7 keep what they held.
load_default_obj_palettes:
  return_unless_colour_model
  ld a, OBJ_PALETTE_0
  ld b, PALETTE_BYTES
  ld hl, default_obj_palette_0
  call write_obj_palettes
  ld a, OBJ_PALETTE_2
  ld b, 4 * PALETTE_BYTES
  call write_obj_palettes       ; the four palettes that follow palette 0's
  ret

; OBJ palette 0 of its own, then one palette seven times into palettes 1-7.
load_uniform_obj_palettes:
  ld a, OBJ_PALETTE_0
  ld b, PALETTE_BYTES
  ld hl, uniform_obj_palette_0
  call write_obj_palettes
  ld a, OBJ_PALETTE_1
.next_palette:
  push af
  ld b, PALETTE_BYTES
  ld hl, uniform_obj_palette
  call write_obj_palettes
  pop af
  add PALETTE_BYTES
  cp OBJ_PALETTES_END
  jr nz, .next_palette
  ret

; A scene's OBJ palette 1 and OBJ palettes 6 and 7 from the 24 bytes at HL.
  org $7217
load_scene_obj_palettes:
  return_unless_scene_palettes
  ld a, OBJ_PALETTE_1
  ld b, PALETTE_BYTES
  call write_obj_palettes
  ld a, OBJ_PALETTE_6
  ld b, 2 * PALETTE_BYTES
  call write_obj_palettes
  ret

; A scene's OBJ palette 2 from the 8 bytes at HL.
load_scene_obj_palette_2:
  return_unless_scene_palettes
  ld a, OBJ_PALETTE_2
  ld b, PALETTE_BYTES
  call write_obj_palettes
  ret

; OBJ palettes 0-5 of the second scene form, then palette 4 again from the
; first step of its own block.
load_second_form_obj_palettes:
  return_unless_colour_model
  ld a, OBJ_PALETTE_0
  ld b, 6 * PALETTE_BYTES
  ld hl, second_form_obj_palettes
  call write_obj_palettes
  ld a, OBJ_PALETTE_4
  ld b, PALETTE_BYTES
  ld hl, obj_palette_4_steps
  call write_obj_palettes
  ret

; OBJ palettes 6 and 7 from the 16 bytes at HL.
load_obj_palettes_6_7:
  return_unless_colour_model
  ld a, OBJ_PALETTE_6
  ld b, 2 * PALETTE_BYTES
  call write_obj_palettes
  ret

; OBJ palettes 5, 6 and 7 from the 24 bytes at HL.
load_obj_palettes_5_7:
  return_unless_colour_model
  ld a, OBJ_PALETTE_5
  ld b, 3 * PALETTE_BYTES
  call write_obj_palettes
  ret

; Bits 0-2 of the ten scene actor records' attribute bytes from the table at
; DE, in slot order; slots 1-3 lie 12 bytes apart, the others 11 (on either
; model).
set_actor_palette_numbers:
  ld hl, w_scene_actor_slots + 3
  ld c, 10
.next_slot:
  ld a, (de)
  inc de
  ld b, a
  ld a, (hl)
  and $F8
  or b
  ld (hl), a
  ld a, c
  cp 9
  jr c, .eleven_on
  inc l                         ; slots 1 and 2: the next record is 12 on
.eleven_on:
  ld a, l
  add 11
  ld l, a
  dec c
  jr nz, .next_slot
  ret

; The scene player's sprites take OBJ palette 2.
  org $72A2
set_scene_player_palette:
  return_unless_colour_model
  ld a, 2
  ld (w_player_attr), a
  ret
