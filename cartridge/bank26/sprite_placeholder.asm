; PLACEHOLDER: draws w_draw_sprite with the frame table 26:63B1; draws nothing.

  org $410E
draw_sprite_with_frames_of_26:
  ret
