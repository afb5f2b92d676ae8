; The frame tables of the screens' actors drawn from bank 2F (through
; 14:43DB) that no object's table holds already, figures as bank 14's, with
; the frames of the objects that share them.
; The walkers' table (40F1), frames 0-0F, and sub-mode 1's actor 1's (44D0),
; frames 0-7; the alarm object's child of bank 30 shows puffs as frames
; 8-0x0C of 44D0.
  org $40F1
  four_frame_pointers 32
  four_frame_pointers 24
  four_frame_pointers 16
  four_frame_pointers 8
  actor_figure 0
  org $44D0
  four_frame_pointers 26
  four_frame_pointers 18
  dw .puff_small, .puff_medium, .puff_medium, .puff_large, .puff_medium
  actor_figure 1
; Actor 2 of the scene sequencer's scenes 1, 5 and 6 (5C8C), frames 0-3;
; bank 32's carrier of type 0x22 shows frames 4-7 of it too (4 and 5 facing
; right, dormant 6 and 7).
  org $5C8C
  four_frame_pointers 16
  dw .figure_facing_right, .figure_facing_right, .figure, .figure
  actor_figure 2
