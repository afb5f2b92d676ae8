; Far calls that draw the scene's sprite record 2 with the metasprites of bank
; 02: relative to the camera, and at its screen position.

  org $0E21
draw_scene_record_2:
  far_call $02, $42D3
  org $0E35
draw_scene_record_2_on_screen:
  far_call $02, $433D
