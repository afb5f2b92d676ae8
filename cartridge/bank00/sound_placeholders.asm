; PLACEHOLDERS of the sound driver's home-bank interface: they keep the
; requests and the stopped flag as the driver does and play nothing.

; Stops all sound, once until the driver plays again.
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
  call sound_silence
  ld a, 1
  ld (w_sound_stopped), a
  ret

; PLACEHOLDER: the per-frame sound service; the requests stay pending.
  org $122E
sound_frame:
  ret

; PLACEHOLDER: the driver's initialisation.
  org $3F00
sound_init:
  ret

; PLACEHOLDERS: driver entries that stop the sound.
  org $3F06
sound_silence:
  ret
  org $3F1E
sound_stop_effects:
  ret
  org $3F24
sound_pause_music:
  ret
