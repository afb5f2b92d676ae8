; PLACEHOLDERS of the home-bank services that the level play state uses: the
; fade steps finish at once (the fade flags cleared, the sub-state moved on),
; the fade start only flags the fade, the palette uploads and the darker BGP
; do nothing. The home bank's services replace them.

  org $1B06                   ; fast fade-out step
fade_out_fast_done:
  jp fade_out_done
  org $1B13                   ; fade-out step
fade_out_done:
  xor a
  ld (w_fade_step), a
  ld (w_fade_active), a
  ld hl, w_game_substate
  inc (hl)
  ret
  org $1DA1                   ; fast fade-in step
fade_in_fast_done:
  jr fade_in_done
  org $1DB4                   ; fade-in step
fade_in_done:
  jp fade_out_done
  org $1D1E                   ; fade start
start_fade:
  ld a, 1
  ld (w_fade_active), a
  ret
  org $1C56                   ; BGP one shade darker
  ret
  org $2D8E                   ; B bytes to BCPD
  ret
  org $2E48                   ; B bytes of bank 1C to OCPD
  ret
  org $2FC9                   ; the additional sprite palette
  ret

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
