ACTOR_TILES equ $00              ; the scene pages' first sprite tiles

; A frame table of its own (for bank 2F): the same figure from FIGURE's tiles.
actor_frame_table macro figure
  dw @ + 8, @ + 17, @ + 8, @ + 17
  sprite_pair -16, ACTOR_TILES + 4 * (figure)
  db END_OF_FRAME
  mirrored_sprite_pair -16, ACTOR_TILES + 4 * (figure)
  db END_OF_FRAME
  endm

; The metasprite frame-pointer tables of the actors drawn from bank 14, each
; with its frames right after it: a figure of two 8x16 sprites, its two
; frames alternating through the table's four entries (frames 0-3 of the
; sequences).
  org $578E
actor_frames_1:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 0
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 0
  db END_OF_FRAME
  org $589C
actor_frames_2:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 4
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 4
  db END_OF_FRAME
  org $5B01
actor_frames_3:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 8
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 8
  db END_OF_FRAME
  org $5B96
actor_frames_4:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 12
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 12
  db END_OF_FRAME
  org $5C6E
actor_frames_5:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 0
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 0
  db END_OF_FRAME
  org $5C8C
actor_frames_6:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 4
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 4
  db END_OF_FRAME
  org $5CC9
actor_frames_7:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 8
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 8
  db END_OF_FRAME
  org $5D7F
actor_frames_8:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 12
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 12
  db END_OF_FRAME
  org $5F89
actor_frames_9:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 0
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 0
  db END_OF_FRAME
  org $6195
actor_frames_10:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 4
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 4
  db END_OF_FRAME
  org $630C
actor_frames_11:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 8
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 8
  db END_OF_FRAME
  org $63B0
actor_frames_12:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 12
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 12
  db END_OF_FRAME
  org $63F2
actor_frames_13:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 0
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 0
  db END_OF_FRAME
  org $6428
actor_frames_14:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 4
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 4
  db END_OF_FRAME
  org $684B
actor_frames_15:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 8
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 8
  db END_OF_FRAME
  org $6938
actor_frames_16:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 12
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 12
  db END_OF_FRAME
  org $6CA0
actor_frames_17:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 0
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 0
  db END_OF_FRAME
  org $6D0D
actor_frames_18:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 4
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 4
  db END_OF_FRAME
  org $6D29
actor_frames_19:
  dw .stand, .step, .stand, .step
.stand:
  sprite_pair -16, ACTOR_TILES + 8
  db END_OF_FRAME
.step:
  mirrored_sprite_pair -16, ACTOR_TILES + 8
  db END_OF_FRAME
