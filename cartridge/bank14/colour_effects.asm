; The colour model's palette effects of the scene sequencer and the counter
; screens, effect w_kqv_effect: sprite colours of a scene at once (1, 2),
; OBJ palette 2 at once (3, 4), or one palette upload queued for the next
; VBlank (6-11). On the monochrome model every effect does nothing.

; HL = BASE + 8 x A, the offset counted in 8 bits.
palette_at_step macro base
  add a, a
  add a, a
  add a, a
  ld e, a
  ld d, 0
  ld hl, base
  add hl, de
  endm

  org $6EC7
run_colour_effect_request:
  ldh a, (h_kqv_flag)
  dec a
  ret nz
  ld a, (w_kqv_effect)
  rst $28
  dw colour_effect_none
  dw colour_effect_scene_sprites
  dw colour_effect_scene_sprites_second
  dw colour_effect_obj_2_first
  dw colour_effect_obj_2_second
  dw colour_effect_none
  dw colour_effect_obj_5
  dw colour_effect_obj_0
  dw colour_effect_obj_2_step
  dw colour_effect_bg_set
  dw colour_effect_bg_0_step
  dw colour_effect_obj_4_step
colour_effect_none:
  ret

; OBJ palette 2 at once, only on the screens with the alternate tiles 1.
colour_effect_obj_2_first:
  ld a, (w_screen_alt_tiles)
  cp 1
  ret nz
  ld hl, $7714
write_obj_palette_2:
  ld a, $90
  ld b, 8
  call write_obj_palette_bytes
  ret

colour_effect_obj_2_second:
  ld a, (w_screen_alt_tiles)
  cp 1
  ret nz
  ld hl, $7734
  jr write_obj_palette_2

colour_effect_obj_5:
  ld hl, $7504
  ld a, $A8
  ld b, 1
  jp queue_obj_palettes

; OBJ palette 0, and its copy for the fades.
colour_effect_obj_0:
  ld hl, $750C
  ld a, $80
  ld b, 1
  call queue_obj_palettes
  ld hl, w_palette_queue + 3
  ld de, w_obj_palettes
  ld b, 8
  call copy_short
  ret

; OBJ palette 2 of step 1-8 (0: nothing), and its copy for the fades.
colour_effect_obj_2_step:
  ld a, (w_kqv_effect_step)
  and a
  ret z
  dec a
  palette_at_step $7714
  ld a, $90
  ld b, 1
  call queue_obj_palettes
  ld hl, w_palette_queue + 3
  ld de, w_obj_palettes + 16
  ld b, 8
  call copy_short
  xor a
  ld (w_kqv_effect_step), a
  ret

; All eight BG palettes: the set of the scene's phase, 14:7694 in phase 4.
colour_effect_bg_set:
  ld a, (w_scene_phase)
  cp 4
  jr z, .phase_4
  ld b, a
  ld a, (w_scene_select)
  dec a
  add a, a
  add a, a
  add a, b
  rst $28
  dw .set_7514
  dw .set_7594
  dw .set_7514
  dw .set_75d4
  dw .set_7514
  dw .set_7594
  dw .set_7554
  dw .set_75d4
  dw .set_7614
  dw .set_7614
  dw .set_7614
  dw .set_7654
  dw .set_7594
  dw .set_7554
  dw .set_7514
  dw .set_75d4
  dw .set_7514
  dw .set_7594
  dw .set_7554
  dw .set_75d4
  dw .set_7514
  dw .set_7594
  dw .set_7514
  dw .set_75d4
  ds 5                        ; never reached
.set_7514:
  ld hl, $7514
  jr .queue
.set_7594:
  ld hl, $7594
  jr .queue
.set_7554:
  ld hl, $7554
  jr .queue
.set_75d4:
  ld hl, $75D4
  jr .queue
.set_7614:
  ld hl, $7614
  jr .queue
.set_7654:
  ld hl, $7654
  jr .queue
; A third load of the set 7614 that no table entry names.
  ld hl, $7614
  jr .queue
.phase_4:
  ld hl, $7694
  jr .queue                   ; to the next instruction
.queue:
  ld a, $80
  ld b, 8
  jr queue_bg_palettes

; BG palette 0 of step 0-3; the step stays.
colour_effect_bg_0_step:
  ld a, (w_kqv_effect_step)
  palette_at_step $76F4
  ld a, $80
  ld b, 1
  call queue_bg_palettes
  ret

; OBJ palette 4 of step 0-3.
colour_effect_obj_4_step:
  ld a, (w_kqv_effect_obj_step)
  palette_at_step $76D4
  ld a, $A0
  ld b, 1
  call queue_obj_palettes
  xor a
  ld (w_kqv_effect_obj_step), a
  ret

; B palettes from HL queued for the next VBlank through BGPI or OBPI, with the
; index value A: register, count, index value, then the bytes.
queue_bg_palettes:
  ld c, low(rBCPS)
  jp queue_palettes
queue_obj_palettes:
  ld c, low(rOCPS)
queue_palettes:
  push hl
  ld hl, w_palette_queue
  ld (hl), c
  inc hl
  ld (hl), b
  inc hl
  ld (hl), a
  pop hl
  ld de, w_palette_queue + 3
  ld a, b
  add a, a
  add a, a
  add a, a
  ld b, a
  jp copy_short

; Effect 1: the default sprite palettes, the player's palette 2, then by scene
; and page the actors' palette numbers and, where named, OBJ palettes 1, 6, 7.
actor_palettes macro numbers
  ld de, numbers
  jp set_actor_palette_numbers
  endm
actor_numbers_and_palettes macro numbers, palettes, loader
  ld de, numbers
  call set_actor_palette_numbers
  ld hl, palettes
  jp loader
  endm
actor_and_obj_palettes macro numbers, palettes
  actor_numbers_and_palettes numbers, palettes, load_scene_obj_palettes_1_6_7
  endm

  org $7008
colour_effect_scene_sprites:
  call load_default_obj_palettes
  call set_player_palette
  ld a, (w_scene_select)
  dec a
  rst $28
  dw .scene_1
  dw .scene_2
  dw .scene_3
  dw .scene_4
  dw .scene_5
  dw .scene_6
.scene_1:
  page_dispatch
  dw .scene_1_page_0
  dw .scene_1_page_1
.scene_1_page_0:
  actor_palettes actor_palettes_none
.scene_1_page_1:
  actor_and_obj_palettes actor_palettes_1_1, $7434
.scene_2:
  page_dispatch
  dw .scene_2_page_0
  dw .scene_2_page_1
.scene_2_page_0:
  actor_and_obj_palettes actor_palettes_2_0, $744C
.scene_2_page_1:
  actor_palettes actor_palettes_none
.scene_3:
  page_dispatch
  dw .scene_3_page_0
  dw .scene_3_page_1
  dw .scene_3_page_2
.scene_3_page_0:
  actor_palettes actor_palettes_3_0
.scene_3_page_1:
  actor_and_obj_palettes actor_palettes_3_1, $744C
.scene_3_page_2:
  actor_palettes actor_palettes_3_2
.scene_4:
  page_dispatch
  dw .scene_4_page_0
  dw .scene_4_page_1
  dw .scene_4_page_2
.scene_4_page_0:
  actor_and_obj_palettes actor_palettes_4_0, $7464
.scene_4_page_1:
  actor_palettes actor_palettes_none
.scene_4_page_2:
  actor_and_obj_palettes actor_palettes_4_2, $7464
.scene_5:
  actor_and_obj_palettes actor_palettes_5, $7434
.scene_6:
  page_dispatch
  dw .scene_6_page_0
  dw .scene_6_page_1
.scene_6_page_0:
  actor_and_obj_palettes actor_palettes_6_0, $747C
.scene_6_page_1:
  actor_palettes actor_palettes_6_1

; The OBJ palette numbers of the ten scene actor records, effect 1.
actor_palettes_none:
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
actor_palettes_1_1:
  db 5, 6, 0, 3, 0, 0, 4, 6, 6, 6
actor_palettes_2_0:
  db 5, 0, 0, 6, 7, 0, 4, 0, 0, 0
actor_palettes_3_0:
  db 0, 0, 0, 0, 0, 0, 4, 0, 0, 0
actor_palettes_3_1:
  db 5, 0, 0, 6, 6, 0, 4, 0, 0, 0
actor_palettes_3_2:
  db 0, 0, 0, 3, 3, 3, 0, 0, 0, 0
actor_palettes_4_0:
  db 0, 0, 0, 3, 3, 3, 4, 6, 0, 0
actor_palettes_4_2:
  db 0, 0, 0, 7, 0, 0, 0, 0, 0, 0
actor_palettes_5:
  db 5, 0, 0, 3, 3, 3, 4, 6, 6, 6
actor_palettes_6_0:
  db 6, 0, 0, 0, 0, 0, 0, 0, 0, 0
actor_palettes_6_1:
  db 0, 0, 0, 3, 0, 0, 0, 0, 0, 0

; Effect 2: OBJ palettes 0-5 and the player's palette 2, then by scene the
; actors' palette numbers and the scene's OBJ palettes.
colour_effect_scene_sprites_second:
  call load_obj_palettes_0_5
  call set_player_palette
  ld a, (w_scene_select)
  dec a
  rst $28
  dw .scene_1
  dw .scene_2
  dw .scene_3
  dw .scene_4
  dw .scene_5
  dw .scene_6
.scene_1:
  actor_numbers_and_palettes actor_palettes_second_1, $74C4, load_obj_palettes_5_7
.scene_2:
  actor_numbers_and_palettes actor_palettes_second_2, $74C4, load_obj_palettes_5_7
.scene_3:
  actor_palettes actor_palettes_second_3
.scene_4:
  actor_numbers_and_palettes actor_palettes_second_4, $74DC, load_obj_palettes_6_7
.scene_5:
  actor_numbers_and_palettes actor_palettes_second_5, $74EC, load_obj_palettes_5_7
.scene_6:
  actor_numbers_and_palettes actor_palettes_second_6, $74EC, load_obj_palettes_5_7

; The OBJ palette numbers of the ten scene actor records, effect 2.
actor_palettes_second_1:
  db 0, 0, 5, 3, 1, 1, 0, 4, 4, 4
actor_palettes_second_2:
  db 0, 0, 0, 6, 1, 1, 0, 4, 4, 4
actor_palettes_second_3:
  db 0, 0, 0, 3, 1, 1, 0, 4, 4, 4
actor_palettes_second_4:
  db 0, 0, 0, 6, 1, 1, 7, 4, 4, 4
actor_palettes_second_5:
  db 0, 0, 5, 3, 1, 1, 0, 4, 4, 4
actor_palettes_second_6:
  db 0, 0, 5, 3, 1, 1, 0, 4, 4, 4
