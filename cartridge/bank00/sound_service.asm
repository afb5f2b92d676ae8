; The home bank's side of the sound driver: the per-frame service that turns
; the game's requests into driver calls, stop all sound and its resume. A
; request is cleared before its driver call, so a refused call loses it.

; Once a frame, after the VBlank wait: the effect request, then the music
; request, then one frame update of the driver. Nothing happens while all
; sound is stopped or a palette fade runs; the requests then stay pending.
  org $122E
sound_frame:
  ld a, (w_sound_stopped)
  and a
  ret nz
  ld a, (w_fade_active)
  and a
  ret nz
  ldh a, (h_sfx_request)
  cp $FF
  ld bc, 0                    ; FFAB = 0xFF: every effect stops
  jr z, .effect
  ldh a, (h_sfx_request + 1)
  ld c, a
  and a
  jr z, .music
.effect:
  xor a
  ldh (h_sfx_request), a
  ldh (h_sfx_request + 1), a
  call sound_start_effect
.music:
  ld hl, w_music_request + 1
  ld c, (hl)
  dec hl
  ld b, (hl)
  ld a, b
  inc a
  jr z, .silence              ; C69A = 0xFF: the music stops sounding
  ld a, b
  or c
  jr z, .update
  xor a
  ld (hl+), a
  ld (hl), a
  call sound_play_music
  jr .update
.silence:
  xor a
  ld (hl+), a
  ld (hl), a
  ld b, a
  ld c, a
  call sound_start_new_music
.update:
  call sound_update
  ret

; Stops all sound: the music paused where it stands, every effect freed and
; one frame update to silence their channels; until the resume, the
; per-frame service does nothing.
  org $1273
stop_all_sound:
  ld a, (w_sound_stopped)
  and a
  ret nz
  xor a
  ldh (h_sfx_request), a
  ldh (h_sfx_request + 1), a
  call sound_pause_music
  ld bc, 0                    ; every effect
  call sound_stop_effects
  call sound_update
  ld a, 1
  ld (w_sound_stopped), a
  ret

; The resume after a stop: the level's song continues where the stop paused
; it, or starts when it is another one.
  org $128F
restart_level_song:
  ld a, (w_sound_stopped)
  and a
  ret z
  xor a
  ldh (h_sfx_request), a
  ldh (h_sfx_request + 1), a
  ld a, (w_level_music)
  ld b, a
  ld a, (w_level_music + 1)
  ld c, a
  call sound_play_music
  xor a
  ld (w_sound_stopped), a
  ld (w_song_start_mark), a
  ret
