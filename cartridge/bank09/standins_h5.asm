; STAND-IN for sub-mode 1's scene 1 steps and scene scripts: the two steps
; after the raster opening take the next step at once, each scene's first
; script ends its scene in its first frame, and scene 1's later scripts
; return.

opening_scene_stand_in_end macro
  xor a
  ld (w_scene_busy), a
  ret
  endm

  org $5323
  jp scene_next_substate
  org $52A5
  jp scene_next_substate
  org $53A4
  opening_scene_stand_in_end
  org $5457
  ret
  org $557B
  ret
  org $561D
  ret
  org $58ED
  opening_scene_stand_in_end
  org $57D8
  opening_scene_stand_in_end
  org $59B9
  opening_scene_stand_in_end
  org $5692
  opening_scene_stand_in_end
  org $59D2
  opening_scene_stand_in_end
  org $5A52
  opening_scene_stand_in_end
