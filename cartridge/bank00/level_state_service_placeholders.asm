; PLACEHOLDER: the song of w_level_music restarted after a stop.
  org $128F
restart_level_song:
  ld a, (w_sound_stopped)
  and a
  ret z
  xor a
  ldh (h_sfx_request), a
  ldh (h_sfx_request + 1), a
  ld (w_sound_stopped), a
  ret

; PLACEHOLDER: a sound-driver command.
  org $3F36
sound_command:
  ret

; PLACEHOLDER: a Super Quorvel command packet, never sent without one.
  org $3144
xqv_packet:
  ret
