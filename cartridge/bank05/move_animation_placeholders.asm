; PLACEHOLDERS of their own translation: the animation steps and the dash
; sound of the dash, crawl, roll and recovery. Each returns at once (no frame
; is set, no sound requested).

  org $6FB6
sound_dash_step:
  ret
  org $730C
animate_dash:
  ret
  org $7342
animate_dash_jump:
  ret
  org $7368
animate_crawling:
  ret
  org $739B
animate_roll_wind_up:
  ret
  org $73B1
animate_rolling:
  ret
  org $74B8
animate_two_frames:
  ret
