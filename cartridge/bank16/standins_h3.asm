; STAND-IN: actor 3 held by the player figure, until its routine lands: it
; neither moves nor draws the actor.
  org $47E6
  ret
