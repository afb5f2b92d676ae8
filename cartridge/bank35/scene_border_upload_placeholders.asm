; PLACEHOLDERS of the Super Quorvel border uploads that the scene screens'
; border change reaches through its far-call snippets: each returns at once.
  org $403C
upload_scene_border_0:
  ret
  org $405B
upload_scene_border_2:
  ret
