; PENDING: stand-ins for the scene actor set-ups and the sprite palette
; loaders that the scene set-up and the colour effects call, until their own
; routines land at these addresses. Each returns at once.

; The actor set-ups of the scene pages.
  org $4512
set_up_actors_1_0:
  ret
  org $4543
set_up_actors_1_1:
  ret
  org $4566
set_up_actors_1_2:
  ret
  org $4597
set_up_actors_1_3:
  ret
  org $45C8
set_up_actors_1_4:
  ret
  org $45E1
set_up_actors_1_5:
  ret
  org $4607
set_up_actors_1_6:
  ret
  org $4631
set_up_actors_2_0:
  ret
  org $4654
set_up_actors_2_1:
  ret
  org $46C2
set_up_actors_2_2:
  ret
  org $46E2
set_up_actors_3_0:
  ret
  org $4717
set_up_actors_3_1:
  ret
  org $477C
set_up_actors_4:
  ret
  org $47F2
set_up_actors_5_0:
  ret
  org $4803
set_up_actors_5_1:
  ret
  org $4814
set_up_actors_5_2:
  ret
  org $484B
set_up_actors_6_0:
  ret
  org $4891
set_up_actors_6_1:
  ret
  org $48CA
set_up_actors_6_2:
  ret
  org $490B
set_up_actors_7_1:
  ret
  org $4975
set_up_actors_8_0:
  ret
  org $49D5
set_up_actors_8_1:
  ret
  org $4A58
set_up_actors_10:
  ret
  org $4ACE
set_up_actors_9:
  ret
  org $4B44
set_up_actors_11_0:
  ret
  org $4B67
set_up_actors_11_1:
  ret

; The sprite palette loaders and the palette-number writer.
  org $71C6
write_obj_palette_bytes:
  ret
  org $71D4
load_initial_obj_palettes:
  ret
  org $71DE
load_default_obj_palettes:
  ret
  org $7217
load_scene_obj_palettes_1_6_7:
  ret
  org $7240
load_obj_palettes_0_5:
  ret
  org $7259
load_obj_palettes_6_7:
  ret
  org $7265
load_obj_palettes_5_7:
  ret
  org $7271
set_actor_palette_numbers:
  ret
  org $72A2
set_player_palette:
  ret
