; The ends of the scenes' own sections, run at the end of each of their
; frames: they wait for the section's script to finish, then take the next
; step, before a new screen also selecting it and stopping all sound.

  org $53E0
end_section_with_screen:
  return_while_scene_busy
  jp next_scene_step_with_screen

  org $544E
end_section_without_screen:
  return_while_scene_busy
  jp next_scene_step_without_tiles
