; PLACEHOLDERS of the Super Quorvel border uploads 1, 3 and 5 that the scene
; screens' border change reaches through its far-call snippets: each returns
; at once.
  org $4000
upload_scene_border_1:
  ret
  org $401F
upload_scene_border_3:
  ret
  org $403E
upload_scene_border_5:
  ret
