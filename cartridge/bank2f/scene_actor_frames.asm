; The frame tables of the screens' actors drawn from bank 2F (through
; 14:43DB) that no object's table holds already, figures as bank 14's.
  org $40F1
  actor_frame_table 0
  org $44D0
  actor_frame_table 1
