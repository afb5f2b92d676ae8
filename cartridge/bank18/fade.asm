; The music's fade: from 0x40 the volume scale falls by 4 every A frames, and
; after 0 the music group is paused.

  org $4517
driver_fade_start:
  ld (w_sound_fade), a
  ld (w_sound_fade + 1), a
  ld a, $40
  ld (w_sound_fade + 2), a
  jp sound_exit

; Every frame, first: nothing while the music is paused or no fade runs.
  org $4525
fade_step:
  ld a, (w_sound_music_paused)
  and a
  ret nz
  ld hl, w_sound_fade
  ld a, (hl+)
  and a
  ret z
  dec (hl)
  ret nz
  ld (hl+), a
  ld a, (hl)
  sub 4
  jp c, end_fade
  ld (hl), a
  ld b, a
  ld de, $00FF                ; every music track
  ld a, 2                     ; the volume scale command
  jp command_dispatch
