; PLACEHOLDER of the scene screens of game states 2 and 7: shows nothing.

  org $4000
run_scene_screen:
  ret
