; The metasprite frame-pointer tables of the actors drawn from bank 14, each
; with its frames right after it: a figure of two 8x16 sprites, its two
; frames alternating through the table's four entries (frames 0-3 of the
; sequences).

ACTOR_TILES equ SCENE_FIGURE_VILLAGER ; the figures of graphics/scene_figures.tiles

; A table with its figure from FIGURE's tiles.
actor_frame_table macro figure
  dw @ + 8, @ + 17, @ + 8, @ + 17
  sprite_pair -16, ACTOR_TILES + 4 * (figure)
  db END_OF_FRAME
  mirrored_sprite_pair -16, ACTOR_TILES + 4 * (figure)
  db END_OF_FRAME
  endm

; The figure's two frames, standing and stepping (9 bytes each).
actor_figure macro figure
  sprite_pair -16, ACTOR_TILES + 4 * (figure)
  db END_OF_FRAME
  mirrored_sprite_pair -16, ACTOR_TILES + 4 * (figure)
  db END_OF_FRAME
  endm

; A card of the card game, one 8x16 sprite centred on the origin: TILE.
card_sprite macro tile
  db -16, -4, tile, 0
  db END_OF_FRAME
  endm

; Four entries of a longer table, the two frames of the figure that starts
; AHEAD bytes on in turn.
four_frame_pointers macro ahead
  dw @ + (ahead), @ + (ahead) + 9, @ + (ahead), @ + (ahead) + 9
  endm

; The same for the counter screens' figures, whose states name frames up to
; 1F: 32 entries, the figure's two frames in turn.
counter_actor_frame_table macro figure
  dw @ + 64, @ + 73, @ + 64, @ + 73, @ + 64, @ + 73, @ + 64, @ + 73
  dw @ + 48, @ + 57, @ + 48, @ + 57, @ + 48, @ + 57, @ + 48, @ + 57
  dw @ + 32, @ + 41, @ + 32, @ + 41, @ + 32, @ + 41, @ + 32, @ + 41
  dw @ + 16, @ + 25, @ + 16, @ + 25, @ + 16, @ + 25, @ + 16, @ + 25
  sprite_pair -16, ACTOR_TILES + 4 * (figure)
  db END_OF_FRAME
  mirrored_sprite_pair -16, ACTOR_TILES + 4 * (figure)
  db END_OF_FRAME
  endm

; The scene actors' tables whose states show frames past 3: 20, 28 and 18
; entries.
  org $578E
actor_frames_1:
  four_frame_pointers 40
  four_frame_pointers 32
  four_frame_pointers 24
  four_frame_pointers 16
  four_frame_pointers 8
  actor_figure 0
  org $589C
actor_frames_2:
  four_frame_pointers 56
  four_frame_pointers 48
  four_frame_pointers 40
  four_frame_pointers 32
  four_frame_pointers 24
  four_frame_pointers 16
  four_frame_pointers 8
  actor_figure 1
; Eight entries: the scene sequencer's settling actor shows frame 6.
  org $5B01
actor_frames_3:
  four_frame_pointers 16
  four_frame_pointers 8
  actor_figure 2
  org $5B96
actor_frames_4:
  actor_frame_table 3
  org $5C6E
actor_frames_5:
  actor_frame_table 0
  org $5C8C
actor_frames_6:
  actor_frame_table 1
  org $5CC9
actor_frames_7:
  four_frame_pointers 36
  four_frame_pointers 28
  four_frame_pointers 20
  four_frame_pointers 12
  dw @ + 4, @ + 13
  actor_figure 2
  org $5D7F
actor_frames_8:
  actor_frame_table 3
  org $5F89
actor_frames_9:
  actor_frame_table 0
; Sixteen entries: the scene sequencer's looping actor 3 shows frame $0C.
  org $6195
actor_frames_10:
  four_frame_pointers 32
  four_frame_pointers 24
  four_frame_pointers 16
  four_frame_pointers 8
  actor_figure 1
  org $630C
actor_frames_11:
  actor_frame_table 2
  org $63B0
actor_frames_12:
  actor_frame_table 3
  org $63F2
actor_frames_13:
  actor_frame_table 0
  org $6428
actor_frames_14:
  counter_actor_frame_table 1
  org $684B
; The cards of the card game: frame 0 the back, 1-3 the card turning over
; (half turned, edge on, half turned), 4-11 the faces 1-8, and 0C the dealer's
; figure, which the dealer shows from this table after dealing.
card_frames:
  dw .back, .half_turned, .edge_on, .half_turned
  dw .face_1, .face_2, .face_3, .face_4, .face_5, .face_6, .face_7, .face_8
  dw .dealer
.back:
  card_sprite CARD_BACK
.half_turned:
  card_sprite CARD_HALF_TURNED
.edge_on:
  card_sprite CARD_EDGE_ON
.face_1:
  card_sprite CARD_FACES + 0
.face_2:
  card_sprite CARD_FACES + 2
.face_3:
  card_sprite CARD_FACES + 4
.face_4:
  card_sprite CARD_FACES + 6
.face_5:
  card_sprite CARD_FACES + 8
.face_6:
  card_sprite CARD_FACES + 10
.face_7:
  card_sprite CARD_FACES + 12
.face_8:
  card_sprite CARD_FACES + 14
.dealer:
  sprite_pair -16, ACTOR_TILES + 4 * 2
  db END_OF_FRAME
  org $6938
actor_frames_16:
  counter_actor_frame_table 3
  org $6CA0
actor_frames_17:
  counter_actor_frame_table 0
  org $6D0D
actor_frames_18:
  actor_frame_table 1
; The closing screens' actors, whose frames the timelines set: 16 entries,
; frames 0-0E the figure, 0F the empty frame that hides an actor (the frame
; an exit's glide gives it as it leaves the picture, and the section end).
  org $6D29
actor_frames_19:
  four_frame_pointers 32
  four_frame_pointers 24
  four_frame_pointers 16
  dw @ + 8, @ + 17, @ + 8, closing_actor_hidden_frame
  actor_figure 2
closing_actor_hidden_frame:
  db END_OF_FRAME
