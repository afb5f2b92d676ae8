; PLACEHOLDERS of the Super Quorvel border uploads 4, 6 and 7 that the scene
; screens' border change reaches through its far-call snippets: each returns
; at once.
  org $4000
upload_scene_border_4:
  ret
  org $401F
upload_scene_border_6:
  ret
  org $403E
upload_scene_border_7:
  ret
