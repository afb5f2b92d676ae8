; The colour model's palettes of the scene screens, the scene sequencer and the
; counter screens, 72AC-7753: four colours a palette, colour 0 first (an OBJ
; palette's colour 0 is transparent), each block loaded by the routines that
; name it. The bank's bytes after the last block are zero.

; The default set's OBJ palette 0: light outlines.
  org $72AC
default_obj_palette_0:
  rgb 31, 31, 31
  rgb 29, 24, 24
  rgb 22, 13, 13
  rgb 12, 4, 4

; The default set's OBJ palettes 2-5.
default_obj_palettes_2_5:
  rgb 31, 31, 31
  rgb 29, 28, 24
  rgb 22, 20, 13
  rgb 12, 11, 4
  rgb 31, 31, 31
  rgb 24, 29, 29
  rgb 13, 22, 21
  rgb 4, 12, 12
  rgb 31, 31, 31
  rgb 29, 24, 29
  rgb 22, 13, 22
  rgb 12, 4, 12
  rgb 31, 31, 31
  rgb 29, 29, 24
  rgb 21, 22, 13
  rgb 12, 12, 4

; The uniform set's OBJ palette 0.
uniform_obj_palette_0:
  rgb 31, 31, 31
  rgb 24, 24, 29
  rgb 14, 13, 22
  rgb 5, 4, 12

; The uniform set's one palette of OBJ palettes 1-7.
uniform_obj_palette:
  rgb 31, 31, 31
  rgb 29, 24, 29
  rgb 21, 13, 22
  rgb 12, 4, 12

; Scene 6 page 2's OBJ palette 7 while the scenes run in game state 0.
scene_6_2_alt_obj_palette_7:
  rgb 31, 31, 31
  rgb 29, 24, 25
  rgb 22, 13, 15
  rgb 12, 4, 6

; OBJ palettes 1, 6 and 7 of scene 1 page 0.
scene_1_0_obj_palettes:
  rgb 31, 31, 31
  rgb 29, 27, 24
  rgb 22, 18, 13
  rgb 12, 9, 4
  rgb 31, 31, 31
  rgb 24, 29, 27
  rgb 13, 22, 19
  rgb 4, 12, 10
  rgb 31, 31, 31
  rgb 28, 24, 29
  rgb 19, 13, 22
  rgb 10, 4, 12

; Of scene 1 page 2.
scene_1_2_obj_palettes:
  rgb 31, 31, 31
  rgb 24, 29, 29
  rgb 13, 21, 22
  rgb 4, 12, 12
  rgb 31, 31, 31
  rgb 29, 24, 29
  rgb 22, 13, 21
  rgb 12, 4, 11
  rgb 31, 31, 31
  rgb 28, 29, 24
  rgb 20, 22, 13
  rgb 11, 12, 4

; Of scene 1 pages 3 and 5.
scene_1_3_obj_palettes:
  rgb 31, 31, 31
  rgb 29, 24, 26
  rgb 22, 13, 17
  rgb 12, 4, 8
  rgb 31, 31, 31
  rgb 26, 29, 24
  rgb 17, 22, 13
  rgb 8, 12, 4
  rgb 31, 31, 31
  rgb 24, 25, 29
  rgb 13, 16, 22
  rgb 4, 7, 12

; Of scene 1 page 4.
scene_1_4_obj_palettes:
  rgb 31, 31, 31
  rgb 24, 29, 24
  rgb 13, 22, 13
  rgb 5, 12, 4
  rgb 31, 31, 31
  rgb 24, 24, 29
  rgb 14, 13, 22
  rgb 5, 4, 12
  rgb 31, 31, 31
  rgb 29, 24, 24
  rgb 22, 14, 13
  rgb 12, 6, 4

; A palette that no code loads.
unused_obj_palette:
  rgb 31, 31, 31
  rgb 26, 24, 29
  rgb 17, 13, 22
  rgb 8, 4, 12

; OBJ palettes 1, 6 and 7 of scene 1 page 6.
scene_1_6_obj_palettes:
  rgb 31, 31, 31
  rgb 29, 24, 28
  rgb 22, 13, 19
  rgb 12, 4, 10
  rgb 31, 31, 31
  rgb 27, 29, 24
  rgb 19, 22, 13
  rgb 10, 12, 4
  rgb 31, 31, 31
  rgb 24, 27, 29
  rgb 13, 18, 22
  rgb 4, 9, 12

; Of scene 2 page 2.
scene_2_2_obj_palettes:
  rgb 31, 31, 31
  rgb 25, 29, 24
  rgb 15, 22, 13
  rgb 7, 12, 4
  rgb 31, 31, 31
  rgb 24, 25, 29
  rgb 13, 15, 22
  rgb 4, 6, 12
  rgb 31, 31, 31
  rgb 29, 24, 24
  rgb 22, 13, 14
  rgb 12, 4, 5

; Of scene 3 page 0.
scene_3_0_obj_palettes:
  rgb 31, 31, 31
  rgb 25, 24, 29
  rgb 15, 13, 22
  rgb 6, 4, 12
  rgb 31, 31, 31
  rgb 29, 25, 24
  rgb 22, 15, 13
  rgb 12, 7, 4
  rgb 31, 31, 31
  rgb 24, 29, 26
  rgb 13, 22, 16
  rgb 4, 12, 7

; Of scene 6 page 0.
scene_6_0_obj_palettes:
  rgb 31, 31, 31
  rgb 29, 27, 24
  rgb 22, 19, 13
  rgb 12, 10, 4
  rgb 31, 31, 31
  rgb 24, 29, 28
  rgb 13, 22, 19
  rgb 4, 12, 10
  rgb 31, 31, 31
  rgb 28, 24, 29
  rgb 20, 13, 22
  rgb 11, 4, 12

; Of scene 6 page 2.
scene_6_2_obj_palettes:
  rgb 31, 31, 31
  rgb 24, 29, 29
  rgb 13, 21, 22
  rgb 4, 11, 12
  rgb 31, 31, 31
  rgb 29, 24, 28
  rgb 22, 13, 20
  rgb 12, 4, 11
  rgb 31, 31, 31
  rgb 28, 29, 24
  rgb 19, 22, 13
  rgb 10, 12, 4

; Of scene 8 page 0.
scene_8_0_obj_palettes:
  rgb 31, 31, 31
  rgb 29, 24, 26
  rgb 22, 13, 17
  rgb 12, 4, 8
  rgb 31, 31, 31
  rgb 25, 29, 24
  rgb 16, 22, 13
  rgb 7, 12, 4
  rgb 31, 31, 31
  rgb 24, 25, 29
  rgb 13, 15, 22
  rgb 4, 6, 12

; OBJ palette 2 of scene 8 page 0.
scene_8_0_obj_palette_2:
  rgb 31, 31, 31
  rgb 24, 29, 24
  rgb 13, 22, 14
  rgb 4, 12, 5

; OBJ palettes 1, 6 and 7 of scene 8 page 1.
scene_8_1_obj_palettes:
  rgb 31, 31, 31
  rgb 24, 29, 29
  rgb 13, 22, 21
  rgb 4, 12, 11
  rgb 31, 31, 31
  rgb 29, 24, 29
  rgb 21, 13, 22
  rgb 12, 4, 12
  rgb 31, 31, 31
  rgb 29, 29, 24
  rgb 21, 22, 13
  rgb 12, 12, 4

; Of scene 11 pages 0 and 2.
scene_11_0_obj_palettes:
  rgb 31, 31, 31
  rgb 29, 24, 27
  rgb 22, 13, 19
  rgb 12, 4, 10
  rgb 31, 31, 31
  rgb 27, 29, 24
  rgb 18, 22, 13
  rgb 9, 12, 4
  rgb 31, 31, 31
  rgb 24, 26, 29
  rgb 13, 17, 22
  rgb 4, 8, 12

; Of scene 11 page 1.
scene_11_1_obj_palettes:
  rgb 31, 31, 31
  rgb 25, 29, 24
  rgb 15, 22, 13
  rgb 6, 12, 4
  rgb 31, 31, 31
  rgb 24, 24, 29
  rgb 13, 14, 22
  rgb 4, 5, 12
  rgb 31, 31, 31
  rgb 29, 24, 24
  rgb 22, 13, 13
  rgb 12, 4, 5

; OBJ palettes 1, 6 and 7 of the scene sequencer's first colour form.
sequencer_obj_palettes_a:
  rgb 31, 31, 31
  rgb 25, 24, 29
  rgb 15, 13, 22
  rgb 7, 4, 12
  rgb 31, 31, 31
  rgb 29, 26, 24
  rgb 22, 16, 13
  rgb 12, 7, 4
  rgb 31, 31, 31
  rgb 24, 29, 26
  rgb 13, 22, 17
  rgb 4, 12, 8

sequencer_obj_palettes_b:
  rgb 31, 31, 31
  rgb 29, 28, 24
  rgb 22, 19, 13
  rgb 12, 10, 4
  rgb 31, 31, 31
  rgb 24, 29, 28
  rgb 13, 22, 20
  rgb 4, 12, 11
  rgb 31, 31, 31
  rgb 29, 24, 29
  rgb 21, 13, 22
  rgb 12, 4, 12

sequencer_obj_palettes_c:
  rgb 31, 31, 31
  rgb 24, 28, 29
  rgb 13, 20, 22
  rgb 4, 11, 12
  rgb 31, 31, 31
  rgb 29, 24, 28
  rgb 22, 13, 19
  rgb 12, 4, 10
  rgb 31, 31, 31
  rgb 27, 29, 24
  rgb 18, 22, 13
  rgb 9, 12, 4

sequencer_obj_palettes_d:
  rgb 31, 31, 31
  rgb 29, 24, 25
  rgb 22, 13, 16
  rgb 12, 4, 7
  rgb 31, 31, 31
  rgb 25, 29, 24
  rgb 15, 22, 13
  rgb 6, 12, 4
  rgb 31, 31, 31
  rgb 24, 25, 29
  rgb 13, 14, 22
  rgb 4, 6, 12

; OBJ palettes 0-5 of the scene sequencer's second colour form.
second_form_obj_palettes:
  rgb 31, 31, 31
  rgb 24, 29, 24
  rgb 13, 22, 14
  rgb 4, 12, 6
  rgb 31, 31, 31
  rgb 25, 24, 29
  rgb 15, 13, 22
  rgb 6, 4, 12
  rgb 31, 31, 31
  rgb 29, 25, 24
  rgb 22, 16, 13
  rgb 12, 7, 4
  rgb 31, 31, 31
  rgb 24, 29, 26
  rgb 13, 22, 16
  rgb 4, 12, 8
  rgb 31, 31, 31
  rgb 26, 24, 29
  rgb 17, 13, 22
  rgb 8, 4, 12
  rgb 31, 31, 31
  rgb 29, 27, 24
  rgb 22, 18, 13
  rgb 12, 9, 4

; Its OBJ palettes 5-7 of scenes 1 and 2.
second_form_obj_palettes_5_7_a:
  rgb 31, 31, 31
  rgb 29, 29, 24
  rgb 21, 22, 13
  rgb 12, 12, 4
  rgb 31, 31, 31
  rgb 24, 29, 29
  rgb 13, 20, 22
  rgb 4, 11, 12
  rgb 31, 31, 31
  rgb 29, 24, 28
  rgb 22, 13, 20
  rgb 12, 4, 11

; Its OBJ palettes 6-7 of scene 4.
second_form_obj_palettes_6_7:
  rgb 31, 31, 31
  rgb 24, 26, 29
  rgb 13, 17, 22
  rgb 4, 8, 12
  rgb 31, 31, 31
  rgb 29, 24, 26
  rgb 22, 13, 16
  rgb 12, 4, 7

; Its OBJ palettes 5-7 of scenes 5 and 6.
second_form_obj_palettes_5_7_b:
  rgb 31, 31, 31
  rgb 29, 24, 28
  rgb 22, 13, 20
  rgb 12, 4, 11
  rgb 31, 31, 31
  rgb 28, 29, 24
  rgb 19, 22, 13
  rgb 10, 12, 4
  rgb 31, 31, 31
  rgb 24, 27, 29
  rgb 13, 19, 22
  rgb 4, 10, 12

; OBJ palette 5 of colour effect 6.
queued_obj_palette_5:
  rgb 31, 31, 31
  rgb 26, 29, 24
  rgb 16, 22, 13
  rgb 7, 12, 4

; OBJ palette 0 of colour effect 7.
queued_obj_palette_0:
  rgb 31, 31, 31
  rgb 24, 29, 26
  rgb 13, 22, 17
  rgb 4, 12, 8

; The BG palette sets of colour effect 9: day.
bg_palette_set_day:
  rgb 22, 28, 31
  rgb 24, 28, 29
  rgb 13, 19, 22
  rgb 4, 10, 12
  rgb 22, 28, 31
  rgb 29, 24, 27
  rgb 22, 13, 18
  rgb 12, 4, 9
  rgb 22, 28, 31
  rgb 27, 29, 24
  rgb 18, 22, 13
  rgb 9, 12, 4
  rgb 22, 28, 31
  rgb 24, 26, 29
  rgb 13, 17, 22
  rgb 4, 8, 12
  rgb 22, 28, 31
  rgb 29, 24, 26
  rgb 22, 13, 16
  rgb 12, 4, 7
  rgb 22, 28, 31
  rgb 25, 29, 24
  rgb 16, 22, 13
  rgb 7, 12, 4
  rgb 22, 28, 31
  rgb 24, 25, 29
  rgb 13, 15, 22
  rgb 4, 6, 12
  rgb 22, 28, 31
  rgb 29, 24, 24
  rgb 22, 13, 14
  rgb 12, 4, 6

; Evening.
bg_palette_set_evening:
  rgb 17, 23, 25
  rgb 19, 19, 24
  rgb 10, 11, 17
  rgb 4, 4, 10
  rgb 17, 23, 25
  rgb 24, 19, 19
  rgb 17, 10, 11
  rgb 10, 4, 4
  rgb 17, 23, 25
  rgb 19, 24, 19
  rgb 10, 17, 11
  rgb 4, 10, 4
  rgb 17, 23, 25
  rgb 19, 19, 24
  rgb 11, 10, 17
  rgb 4, 4, 10
  rgb 17, 23, 25
  rgb 24, 20, 19
  rgb 17, 12, 10
  rgb 10, 5, 4
  rgb 17, 23, 25
  rgb 19, 24, 20
  rgb 10, 17, 12
  rgb 4, 10, 5
  rgb 17, 23, 25
  rgb 21, 19, 24
  rgb 13, 10, 17
  rgb 6, 4, 10
  rgb 17, 23, 25
  rgb 24, 21, 19
  rgb 17, 13, 10
  rgb 10, 6, 4

; Morning.
bg_palette_set_morning:
  rgb 22, 28, 31
  rgb 26, 24, 29
  rgb 17, 13, 22
  rgb 8, 4, 12
  rgb 22, 28, 31
  rgb 29, 27, 24
  rgb 22, 18, 13
  rgb 12, 9, 4
  rgb 22, 28, 31
  rgb 24, 29, 27
  rgb 13, 22, 18
  rgb 4, 12, 9
  rgb 22, 28, 31
  rgb 28, 24, 29
  rgb 19, 13, 22
  rgb 10, 4, 12
  rgb 22, 28, 31
  rgb 29, 28, 24
  rgb 22, 20, 13
  rgb 12, 11, 4
  rgb 22, 28, 31
  rgb 24, 29, 29
  rgb 13, 22, 20
  rgb 4, 12, 11
  rgb 22, 28, 31
  rgb 29, 24, 29
  rgb 21, 13, 22
  rgb 12, 4, 12
  rgb 22, 28, 31
  rgb 29, 29, 24
  rgb 22, 22, 13
  rgb 12, 12, 4

; Night.
bg_palette_set_night:
  rgb 10, 13, 14
  rgb 13, 11, 13
  rgb 10, 6, 10
  rgb 6, 2, 6
  rgb 10, 13, 14
  rgb 13, 13, 11
  rgb 9, 10, 6
  rgb 5, 6, 2
  rgb 10, 13, 14
  rgb 11, 13, 13
  rgb 6, 9, 10
  rgb 2, 5, 6
  rgb 10, 13, 14
  rgb 13, 11, 13
  rgb 10, 6, 9
  rgb 6, 2, 5
  rgb 10, 13, 14
  rgb 12, 13, 11
  rgb 8, 10, 6
  rgb 4, 6, 2
  rgb 10, 13, 14
  rgb 11, 12, 13
  rgb 6, 8, 10
  rgb 2, 4, 6
  rgb 10, 13, 14
  rgb 13, 11, 12
  rgb 10, 6, 8
  rgb 6, 2, 4
  rgb 10, 13, 14
  rgb 12, 13, 11
  rgb 7, 10, 6
  rgb 3, 6, 2

; Cave.
bg_palette_set_cave:
  rgb 22, 28, 31
  rgb 29, 24, 26
  rgb 22, 13, 17
  rgb 12, 4, 8
  rgb 22, 28, 31
  rgb 25, 29, 24
  rgb 16, 22, 13
  rgb 7, 12, 4
  rgb 22, 28, 31
  rgb 24, 25, 29
  rgb 13, 15, 22
  rgb 4, 6, 12
  rgb 22, 28, 31
  rgb 29, 24, 24
  rgb 22, 13, 14
  rgb 12, 4, 6
  rgb 22, 28, 31
  rgb 24, 29, 24
  rgb 14, 22, 13
  rgb 5, 12, 4
  rgb 22, 28, 31
  rgb 24, 24, 29
  rgb 13, 13, 22
  rgb 5, 4, 12
  rgb 22, 28, 31
  rgb 29, 24, 24
  rgb 22, 14, 13
  rgb 12, 5, 4
  rgb 22, 28, 31
  rgb 24, 29, 25
  rgb 13, 22, 15
  rgb 4, 12, 6

; Cave, dark.
bg_palette_set_cave_dark:
  rgb 10, 13, 14
  rgb 13, 11, 11
  rgb 10, 7, 6
  rgb 6, 3, 2
  rgb 10, 13, 14
  rgb 11, 13, 11
  rgb 6, 10, 7
  rgb 2, 6, 3
  rgb 10, 13, 14
  rgb 11, 11, 13
  rgb 7, 6, 10
  rgb 3, 2, 6
  rgb 10, 13, 14
  rgb 13, 12, 11
  rgb 10, 7, 6
  rgb 6, 4, 2
  rgb 10, 13, 14
  rgb 11, 13, 12
  rgb 6, 10, 8
  rgb 2, 6, 4
  rgb 10, 13, 14
  rgb 12, 11, 13
  rgb 8, 6, 10
  rgb 4, 2, 6
  rgb 10, 13, 14
  rgb 13, 12, 11
  rgb 10, 8, 6
  rgb 6, 4, 2
  rgb 10, 13, 14
  rgb 11, 13, 13
  rgb 6, 10, 9
  rgb 2, 6, 5

; The last phase of every scene.
bg_palette_set_end:
  rgb 22, 28, 31
  rgb 29, 28, 24
  rgb 22, 20, 13
  rgb 12, 10, 4
  rgb 22, 28, 31
  rgb 24, 29, 28
  rgb 13, 22, 20
  rgb 4, 12, 11
  rgb 22, 28, 31
  rgb 29, 24, 29
  rgb 21, 13, 22
  rgb 12, 4, 12
  rgb 22, 28, 31
  rgb 29, 29, 24
  rgb 22, 22, 13
  rgb 12, 12, 4
  rgb 22, 28, 31
  rgb 24, 29, 29
  rgb 13, 21, 22
  rgb 4, 12, 12
  rgb 22, 28, 31
  rgb 29, 24, 29
  rgb 22, 13, 20
  rgb 12, 4, 11
  rgb 22, 28, 31
  rgb 28, 29, 24
  rgb 20, 22, 13
  rgb 10, 12, 4
  rgb 22, 28, 31
  rgb 24, 28, 29
  rgb 13, 19, 22
  rgb 4, 10, 12

; OBJ palette 4 by step 0-3.
obj_palette_4_steps:
  rgb 31, 31, 31
  rgb 28, 29, 24
  rgb 19, 22, 13
  rgb 10, 12, 4
  rgb 31, 31, 31
  rgb 24, 27, 29
  rgb 13, 18, 22
  rgb 4, 9, 12
  rgb 31, 31, 31
  rgb 29, 24, 27
  rgb 22, 13, 17
  rgb 12, 4, 9
  rgb 31, 31, 31
  rgb 26, 29, 24
  rgb 17, 22, 13
  rgb 8, 12, 4

; BG palette 0 by step 0-3.
bg_palette_0_steps:
  rgb 22, 28, 31
  rgb 27, 24, 29
  rgb 18, 13, 22
  rgb 9, 4, 12
  rgb 22, 28, 31
  rgb 29, 28, 24
  rgb 22, 19, 13
  rgb 12, 10, 4
  rgb 22, 28, 31
  rgb 24, 29, 28
  rgb 13, 22, 20
  rgb 4, 12, 11
  rgb 22, 28, 31
  rgb 29, 24, 29
  rgb 20, 13, 22
  rgb 11, 4, 12

; OBJ palette 2 by steps 1-8, the second half as the first.
obj_palette_2_steps:
  rgb 31, 31, 31
  rgb 24, 29, 24
  rgb 14, 22, 13
  rgb 5, 12, 4
  rgb 31, 31, 31
  rgb 24, 24, 29
  rgb 13, 13, 22
  rgb 4, 5, 12
  rgb 31, 31, 31
  rgb 29, 24, 24
  rgb 22, 14, 13
  rgb 12, 5, 4
  rgb 31, 31, 31
  rgb 24, 29, 24
  rgb 13, 22, 14
  rgb 4, 12, 6
  rgb 31, 31, 31
  rgb 25, 24, 29
  rgb 15, 13, 22
  rgb 6, 4, 12
  rgb 31, 31, 31
  rgb 29, 25, 24
  rgb 22, 16, 13
  rgb 12, 7, 4
  rgb 31, 31, 31
  rgb 24, 29, 26
  rgb 13, 22, 16
  rgb 4, 12, 8
  rgb 31, 31, 31
  rgb 26, 24, 29
  rgb 17, 13, 22
  rgb 8, 4, 12
