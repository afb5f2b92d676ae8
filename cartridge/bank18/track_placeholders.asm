; PLACEHOLDERS of the sequence player: the between-tick refresh, the track
; step, the gate steps and the channel output do nothing, so a placed track
; stays placed and nothing sounds.
  org $4545
track_refresh:
  ret
  org $4557
track_step:
  ret
  org $4C09
effect_gate_step:
  ret
  org $4C1B
music_gate_step:
  ret
  org $4C54
channel_output:
  ret
