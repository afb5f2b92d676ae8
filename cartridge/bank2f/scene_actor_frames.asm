; The frame tables of the screens' actors drawn from bank 2F (through
; 14:43DB) that no object's table holds already, figures as bank 14's.
; The walkers' table (40F1), frames 0-0F, and sub-mode 1's actor 1's (44D0),
; frames 0-7.
  org $40F1
  four_frame_pointers 32
  four_frame_pointers 24
  four_frame_pointers 16
  four_frame_pointers 8
  actor_figure 0
  org $44D0
  four_frame_pointers 16
  four_frame_pointers 8
  actor_figure 1
; Actor 2 of the scene sequencer's scenes 1, 5 and 6 (5C8C), frames 0-3.
  org $5C8C
  four_frame_pointers 8
  actor_figure 2
