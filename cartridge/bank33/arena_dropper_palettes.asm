; The dropper's colour-model palettes (object palette 5): warm colours at
; every attack start while its strength is 2, and its defeat colours.

  org $735F
arena_dropper_strength_2_palette:
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 2
  ret nz
  object_palette_5_colours $03FF, $015F, $000E

arena_dropper_defeat_palette:
  object_palette_5_colours $7C1F, $7F5A, $1400
